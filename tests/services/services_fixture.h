#pragma once

#include <string>

#include <fmt/format.h>

#include "core/global.h"
#include "engine/io/settings.h"
#include "engine/platform/headless.h"
#include "engine/scene/prefab.h"
#include "engine/scene/scene.h"
#include "profile/player_data.h"
#include "tests/support/game_fixture.h"
#include "tests/support/recording_host.h"
#include "ui/tr.h"

namespace support {

/// The game's data, a main camera that takes the host's messages, and input.
class ServicesTest : public GameTest {
 protected:
  ServicesTest() { setUpScene(); }

  void setUpScene() {
    make(R"(<node name="camera"><Camera/><AudioSource/><MianCamera/></node>)");
    make(R"(<node name="input"><EventSystem/></node>)");
    m_game.step(3);
  }

  void restart() {
    m_game.restart();
    setUpScene();
  }

  void restartOn(engine::Platform platform) {
    m_game.options.platform = platform;
    restart();
  }

  void skipDays(double days) { m_game.clock.seconds += days * 24 * 3600; }
  /// Whether that message is on the screen once dialogs have had the time to unfold.
  bool shows(std::string_view key) {
    m_game.wait(0.5f);
    return m_game.showsText(cvn::tr(key));
  }

  void dismissAdvisor() {
    m_game.waitFor("ui_npcPanel");
    m_game.step();
    m_game.tapAt({30, 500});
  }

  static int money() { return cvn::PlayerData.Money; }
  static int medals() { return cvn::PlayerData.xuanzhang; }
};

}  // namespace support
