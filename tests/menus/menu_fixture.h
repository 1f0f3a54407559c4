#pragma once

#include <gmock/gmock.h>

#include "core/global.h"
#include "engine/io/settings.h"
#include "engine/scene/scene.h"
#include "engine/widgets/image.h"
#include "menus/mission_selected.h"
#include "profile/player_data.h"
#include "tests/support/game_fixture.h"
#include "tools/dev/menu_setup.h"
#include "ui/tr.h"

namespace cvn {

// The Axis' unit types and a general who can lead.
inline constexpr int kTank = 55;
inline constexpr int kBomber = 35;
inline constexpr int kDestroyer = 38;
inline constexpr int kLeader = 9;

inline constexpr int kRiverLine = 3;

/// A player who has seen every lesson, with the game's data loaded.
class MenuTest : public support::GameTest {
 protected:
  MenuTest() { beginAfresh(); }

  /// Starts the program anew with a new profile, for the next case of a table.
  void beginAfresh() {
    m_game.options.dataFolder = m_folder.path() / std::to_string(++m_runs);
    m_game.restart();
    m_game.loadData();
    tools::settleIn();
  }

  void openMap(int openLevel, Camp camp = Camp::Camp_Axis) {
    tools::advanceCampaign(camp, openLevel);
    tools::openMissionScreen(m_game);
  }

  void waitForScene(std::string_view name) {
    m_game.waitUntil([name] { return engine::scene().name() == name; }, name);
  }

  MissionSelected& screen() { return m_game.node("ui_missionSelected").require<MissionSelected>(); }
  std::string spriteOf(std::string_view path) {
    return std::string(m_game.node(path).require<engine::Image>().sprite.name());
  }
  /// Gives a panel the time to unfold first.
  bool says(std::string_view key) {
    m_game.wait(2);
    return m_game.showsText(tr(key));
  }

 private:
  int m_runs = 0;
};

}  // namespace cvn
