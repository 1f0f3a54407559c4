#pragma once

#include <gmock/gmock.h>

#include "engine/scene/scene.h"
#include "profile/player_data.h"
#include "tests/battleui/screen_fixture.h"
#include "tools/dev/menu_setup.h"

namespace cvn {

/// A player who has won his first mission and seen every lesson, on his way into the menus.
class ScreensTest : public support::BattleScreenTest {
 protected:
  static constexpr int kMoney = 50000;
  static constexpr int kMedals = 200;

  ScreensTest() {
    tools::settleIn();
    tools::advanceCampaign(Camp::Camp_Axis, 1);
    PlayerData.m_isteachGeneralTrain = true;
    PlayerData.Money = kMoney;
    PlayerData.xuanzhang = kMedals;
  }

  /// Comes to the mission screen and taps that button of its hub.
  void enterBy(std::string_view button) {
    tools::openMissionScreen(m_game);
    m_game.tap(button);
  }

  /// Closes the game and starts it again after that long, on what it has saved.
  void reopen(double secondsLater = 0) {
    m_game.restart();
    m_game.clock.seconds += secondsLater;
    m_game.loadData();
  }

  /// The second tap lands on whatever is there by then.
  void tapTwice(std::string_view path) {
    m_game.waitUntil([&] { return m_game.canTap(path); }, path);
    m_game.wait(1);
    const engine::Vec2 point = m_game.pointOf(path);
    m_game.tapAt(point);
    m_game.tapAt(point);
  }

  static int cash() { return PlayerData.Money; }
  static int medals() { return PlayerData.xuanzhang; }
};

}  // namespace cvn
