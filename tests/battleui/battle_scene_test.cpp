// The close-up, the result screens and the generals' dialogs, reached from the real battle scene.

#include <gtest/gtest.h>

#include "board/battle_screen.h"
#include "profile/player_data.h"
#include "tests/support/battle_fixture.h"
#include "tools/dev/battles.h"
#include "tools/dev/menu_setup.h"
#include "ui/ui_manager.h"

namespace cvn {
namespace {

// Two tanks stand side by side, and each is the object of a task: ours must survive and theirs
// must die. The loss of either one decides the battle, so a single exchange of fire reaches a
// result screen.
class BattleSceneTest : public support::BattleTest {
 protected:
  static constexpr support::At kOurs{5, 4};
  static constexpr support::At kTheirs{6, 4};

  // The mission is chosen first, because the level lookup depends on it, and the skirmish is
  // installed before the battle starts. Close-ups are switched on, since they are part of what is
  // tested.
  BattleSceneTest() {
    tools::settleIn();
    tools::chooseMission("river_line");
    GameData.mLevelDatas.at(Global.getCurfightLevelId()).mEndCinema = -1;
    Global.isSkipBattleAnim = false;
    install(skirmishText(R"(
      player
        light_tank_1 5,4 name=ours
      enemy
        light_tank_1 6,4 name=boss
      task protect ours
      task destroy boss)"));
    tools::startBattle(m_game);
    tools::awaitOrders(m_game);
  }

  // Orders the attack, then checks that the close-up is up, that pause cannot be tapped through
  // it, and that the banner's parent has not been scaled to nothing.
  void fightTo(const char* banner) {
    tools::panAndTap(m_game, kOurs.index());
    tools::panAndTap(m_game, kTheirs.index());
    EXPECT_TRUE(fightOverlay().isShowAndActive());
    EXPECT_FALSE(m_game.canTap("btnpause"));
    EXPECT_NE(m_game.waitFor(banner).parent()->worldScale().x, 0)
        << "the close-up hides the banner";
  }

  // The button is found by its command tag, so its place in the bar does not matter.
  void tapGeneralCommand() {
    for (engine::Node* button : tools::findNodes("commands/*")) {
      if (button->tag() == Global.CMD_TAG_GENERAL) return m_game.tap(*button);
    }
    FAIL() << "the bar does not offer it";
  }

  void leaveBy(const char* screen, const char* button) {
    m_game.waitFor(screen);
    m_game.wait(2);
    // Gift popups are removed before the tap, so that they cannot get in its way.
    for (engine::Node* gift : tools::findNodes("ShopGift")) gift->destroy();
    m_game.tap(button);
    m_game.wait(1);
    EXPECT_FALSE(Global.mBoardLogic);
  }
};

TEST_F(BattleSceneTest, AWinningBlowLeadsThroughBannerAndRewardToTheMap) {
  tools::addTroop("Falke", piece(kOurs).mPiecesIdx);
  PlayerData.m_isTeachBuyTroop = true;
  // Read before the fight, so that the reward can be checked as a difference.
  const int before = PlayerData.Money;
  piece(kTheirs).setHp(1);
  fightTo("ui_veictory_eft/won");
  leaveBy("ui_Settlement", "btn_map");
  EXPECT_EQ(UIManager::get().curView(), ui_view::ui_view_mission);
  EXPECT_EQ(PlayerData.Money, before + Global.currentLevel()->getMoney(0));
}

TEST_F(BattleSceneTest, AFatalCounterAttackLeadsThroughTheDefeatScreenToTheMap) {
  // Our own attack leaves the enemy alive, and the return shot then kills the tank that had to be
  // protected.
  piece(kOurs).setHp(1);
  fightTo("ui_veictory_eft/lost");
  leaveBy("ui_Settlement_faild", "btn_map");
  EXPECT_EQ(UIManager::get().curView(), ui_view::ui_view_mission);
}

TEST_F(BattleSceneTest, TheGeneralCommandAssignsOneAndThenShowsHisCard) {
  tools::addGeneral(0);
  // The level decides which rank the card should show at the end.
  PlayerData.m_Generals.at(0).Level = 2;
  tools::panAndTap(m_game, kOurs.index());
  tapGeneralCommand();
  m_game.tap("Content/*[0]/Button");
  m_game.tap("Button2");
  m_game.waitUntilGone("ui_dialog_generalselected");
  EXPECT_EQ(piece(kOurs).GeneralIdx(), 0);

  // The same command now opens the card, because the tank already has a general.
  tapGeneralCommand();
  m_game.wait(1);
  EXPECT_EQ(m_game.label("Text_junxian"), Global.getJunxianMingchenByLevel(2));
}

}  // namespace
}  // namespace cvn
