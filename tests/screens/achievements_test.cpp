/*
 * Plays through the achievements panel: progress is earned or set, rewards are claimed, and the
 * game is reopened to see what was saved. Most cases replace the achievement table with a single
 * group through only(), then open a tab and compare money, medals and labels. The table has to be
 * in place before the panel opens.
 */
#include "engine/widgets/button.h"
#include "tests/screens/screens_fixture.h"
#include "ui/tr.h"

namespace cvn {
namespace {

using enum AchievementType;

constexpr int kMoneyReward = AchieveFrameData::kRewardMoney;
constexpr int kMedalReward = AchieveFrameData::kRewardMedals;
constexpr int kInfantryKills = 20;

class AchievementsTest : public ScreensTest {
 protected:
  /// Makes this the only group, with the Axis' progress at that value.
  static void only(AchievementType type, std::vector<AchieveFrameData> stages, int value = 0) {
    GameData.mAchievementData = {{0, {0, AchieveCampType::TYPE_AXIS, type, std::move(stages)}}};
    // Progress is built from the new table, so the value can be set only after this call.
    PlayerData.initAchievementData();
    PlayerData.m_achieveDataAxis.at(0).m_curVal = value;
  }
  static AchieveFrameData stage(int target, std::vector<int> types, std::vector<int> amounts,
                                int levelType = kAny) {
    AchieveFrameData made;
    made.m_targetNum = target;
    made.m_rewardType = std::move(types);
    made.m_rewardNum = std::move(amounts);
    made.m_levelType = levelType;
    return made;
  }

  void openPanel(const std::string& tab = "tab0") {
    enterBy("btn_achieve");
    m_game.waitFor("ui_AchieveView");
    m_game.wait(1);
    m_game.tapAt(m_game.pointOf("ui_AchieveView/" + tab));
  }
};

TEST_F(AchievementsTest, OneEarnedInBattleIsClaimedOnce) {
  const AchieveFrameData first = GameData.mAchievementData.at(kInfantryKills).m_frameList[0];
  PlayerData.m_achieveDataBoth.at(kInfantryKills).m_curVal = first.m_targetNum - 1;
  PlayerData.m_isTeachBuyTroop = true;
  begin(
      "  player\n    light_tank_1 2,2\n  enemy\n    infantry_1 3,2 name=boss\n  task destroy boss");
  GameData.mLevelDatas.at(Global.getCurfightLevelId()).mEndCinema = -1;
  // With one hit point left, the boss falls to a single attack, which supplies the one kill still
  // wanting.
  piece({3, 2}).setHp(1);
  touch({2, 2});
  touch({3, 2});
  m_game.waitFor("ui_Settlement");
  m_game.wait(2);

  reopen();
  // Read after the battle has been settled, so that the difference below comes from the claim
  // alone.
  const int before = cash();
  openPanel();
  EXPECT_TRUE(m_game.isShown("tab0/Warming"));
  m_game.tap("btn_get");
  m_game.wait(1);
  EXPECT_TRUE(m_game.showsText(tr("key_trs_money") + std::to_string(first.m_rewardNum[0])));
  // A second finger on the button, and the game closed before the advisor is tapped away.
  m_game.node("btn_get").require<engine::Button>().invokeClick();
  reopen();
  EXPECT_EQ(cash(), before + first.m_rewardNum[0]);
  openPanel();
  EXPECT_FALSE(m_game.isShown("btn_get"));
  EXPECT_FALSE(m_game.isShown("tab0/Warming"));
}

TEST_F(AchievementsTest, ClaimingAllCollectsEveryReachedStageAndSkipsBrokenRewards) {
  // All four stages are reached at 12. The second has no amount for its money, so it pays 3 medals
  // only. The third has an unknown type and no amounts, and pays nothing. The last pays the
  // general and 100 money.
  only(TYPE_KILL_ENEMY,
       {stage(0, {}, {}), stage(5, {kMedalReward, kMoneyReward}, {3}), stage(10, {999, 2}, {}),
        stage(12, {2, kMoneyReward}, {1, 100})},
       12);
  // Progress for a group that the table lacks must not stop the claim.
  PlayerData.m_achieveDataBoth.add(77, {77, 0, 5});
  openPanel("tab4");
  // The kill group is listed under tab0, so claiming all is not limited to the open tab. The
  // second tap must not pay again.
  tapTwice("btn_getAll");
  EXPECT_EQ(cash(), kMoney + 100);
  EXPECT_EQ(medals(), kMedals + 3);
  EXPECT_EQ(PlayerData.m_Generals.size(), 1u);

  m_game.tap("ui_AchieveView/tab0");
  EXPECT_TRUE(m_game.isShown("btn_finished"));
  EXPECT_EQ(m_game.label("progress_txt"), "<color=green>12</color>/<color=green>12</color>");
}

TEST_F(AchievementsTest, AFlagStartsAfreshAfterItsClaimAndBelongsToItsCamp) {
  // A progress of 1 is enough here although the stage's target is 3, and the label counts up to 1.
  // The claim sets progress back to 0, so the second stage has to be earned anew.
  only(TYPE_HAVE_MORE_TROOP, {stage(3, {kMedalReward}, {5}), stage(6, {kMedalReward}, {5})}, 1);
  Global.m_curSelectedCamp = Camp::Camp_Allies;
  openPanel("tab4");
  EXPECT_FALSE(m_game.isShown("progress_txt"));

  Global.m_curSelectedCamp = Camp::Camp_Axis;
  openPanel("tab4");
  m_game.tap("btn_get");
  m_game.tap("ui_npcPanel/Panel");
  EXPECT_EQ(m_game.label("progress_txt"), "<color=red>0</color>/<color=green>1</color>");
  EXPECT_EQ(medals(), kMedals + 5);
}

TEST_F(AchievementsTest, GoingThereOpensThePlaceWhereItIsEarned) {
  const struct {
    AchievementType type;
    const char* tab;
    const char* place;
  } cases[] = {{TYPE_UNLOCK_GUN_TECH, "tab2", "firing_tables_0"},
               {TYPE_BETTER_GENERAL, "tab4", "ui_GeneralView"},
               {TYPE_HAVE_MORE_TROOP, "tab4", "ui_TroopView"},
               {TYPE_COMPLETE_DAILY_TASK, "tab4", "timeTxt"},
               {TYPE_KILL_ENEMY, "tab0", "start"}};
  tools::addTroop("Falcon", 55);
  for (const auto& [type, tab, place] : cases) {
    // Progress stays at 0 of 5, which leaves the stage unreached and gives the button that leads
    // to the place.
    only(type, {stage(5, {kMedalReward}, {1})});
    openPanel(tab);
    m_game.tap("btn_goto");
    m_game.waitFor(place);
    EXPECT_FALSE(m_game.isShown("ui_AchieveView"));
  }

  // The stage's level type of 2 goes with the hard mode. Here the player gets a message and the
  // panel stays open.
  only(TYPE_COLLECT_STARS, {stage(50, {kMedalReward}, {1}, 2)});
  openPanel("tab4");
  m_game.tap("btn_goto");
  EXPECT_TRUE(m_game.showsText(tr("key_trs_nolock")));
  EXPECT_EQ(Global.m_diffMode, game_DiffcultMode::game_DiffcultMode_hard);
  EXPECT_TRUE(m_game.isShown("ui_AchieveView"));
}

}  // namespace
}  // namespace cvn
