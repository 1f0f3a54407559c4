/*
 * Checks how reported deeds turn into achievement progress and toasts. A test fills the
 * achievement table through addGroup, reports deeds with refreshAchievementData or lets
 * AchieveUtils recount the profile, and compares the toasts that come out. The fixture routes
 * toastSink into m_toasts as texts of the form "name value/target", and toasts() hands them over
 * and empties the list, so an expectation sees just what is new since the last one. Groups have to
 * be in place before the first report, because addGroup restarts all progress.
 */
#include "profile/achievements.h"

#include "tests/support/core_fixture.h"

namespace cvn {
namespace {

using enum AchievementType;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr auto kAxis = AchieveCampType::TYPE_AXIS;
constexpr auto kAllies = AchieveCampType::TYPE_ALLINES;
constexpr auto kBoth = AchieveCampType::TYPE_ALL;

class AchievementTest : public support::CoreTest {
 protected:
  AchievementTest() {
    AchieveUtils::toastSink = [this](const TopToastItem& toast) {
      m_toasts.push_back(fmt::format("{} {}/{}", toast.m_des, toast.m_curVal, toast.m_targetVal));
    };
  }

  /// Adds a group whose stages are called "<name>0", "<name>1"... and starts all progress afresh.
  static void addGroup(std::string_view name, AchieveCampType camp, AchievementType type,
                       const std::vector<int>& targets, const AchieveFrameData& filter = {}) {
    // The gaps between the ids must not matter.
    const int id = 2 * static_cast<int>(GameData.mAchievementData.size());
    AchieveGroupData group{id, camp, type, {}};
    for (const int target : targets) {
      AchieveFrameData stage = filter;
      stage.m_des = fmt::format("{}{}", name, group.m_frameList.size());
      stage.m_targetNum = target;
      group.m_frameList.push_back(stage);
    }
    GameData.mAchievementData.add(id, group);
    PlayerData.initAchievementData();
  }

  std::vector<std::string> toasts() { return std::exchange(m_toasts, {}); }

  const AchieveFrameData kAnything{
      .m_levelType = kAny, .m_excuteMber = {kAny}, .m_tarMber = {kAny}};
  std::vector<std::string> m_toasts;
};

TEST_F(AchievementTest, EachReachedStageIsAnnouncedOnce) {
  addGroup("kills", kBoth, TYPE_KILL_ENEMY, {5, 10, 20}, kAnything);
  PlayerData.refreshAchievementData(TYPE_KILL_ENEMY, 3);
  EXPECT_FALSE(AchieveUtils::showMissionSelectRedDot());
  for (const int kills : {4, 1, 4}) PlayerData.refreshAchievementData(TYPE_KILL_ENEMY, kills);
  // 3 + 4 = 7 passes 5, the 8 after it changes nothing, and 12 passes 10. The toast names the
  // stage just reached, but the number behind the slash stays 5 as long as the first stage is
  // unclaimed.
  EXPECT_THAT(toasts(), ElementsAre("kills0 7/5", "kills1 12/5"));
  EXPECT_TRUE(AchieveUtils::showMissionSelectRedDot());

  // With no sink, 12 + 8 = 20 reaches the third stage unseen. Its mark must stay off, because a
  // marked stage counts as announced.
  AchieveUtils::toastSink = nullptr;
  PlayerData.refreshAchievementData(TYPE_KILL_ENEMY, 8);
  EXPECT_FALSE(PlayerData.m_achieveDataBoth.at(0).m_canShowList[2]) << "lost, but marked";
}

TEST_F(AchievementTest, AReportReachesTheSelectedCampAndPassesTheFilters) {
  addGroup("axis", kAxis, TYPE_KILL_ENEMY, {1}, kAnything);
  addGroup("allies", kAllies, TYPE_KILL_ENEMY, {1}, kAnything);
  addGroup("tanks", kBoth, TYPE_KILL_ENEMY, {1},
           {.m_levelType = 2, .m_excuteMber = {kAny}, .m_tarMber = {10}});
  addGroup("anything", kBoth, TYPE_BUILD_BY_BUILDING_OR_SOLDIER, {1}, kAnything);
  addGroup("guns", kBoth, TYPE_BUILD_BY_BUILDING_OR_SOLDIER, {1},
           {.m_levelType = kAny, .m_tarMber = {11}});
  // Reports go to groups of the selected camp and of both camps, so the axis group stays silent
  // throughout.
  Global.m_curSelectedCamp = Camp::Camp_Allies;

  // After the type come amount, difficulty, actor and target. The first report misses tanks by
  // difficulty (1, not 2), the second by target (6, not 10), and the third fits both, so tanks
  // starts at 3.
  PlayerData.refreshAchievementData(TYPE_KILL_ENEMY, 1, 1, -1, 10);
  PlayerData.refreshAchievementData(TYPE_KILL_ENEMY, 1, 2, -1, 6);
  PlayerData.refreshAchievementData(TYPE_KILL_ENEMY, 3, 2, -1, 10);
  // Wildcards that accept a kill do not accept a build: guns names target 11 and counts 2, while
  // the group with kAny for both members gets nothing.
  PlayerData.refreshAchievementData(TYPE_BUILD_BY_BUILDING_OR_SOLDIER, 2, 0, -1, 11);
  EXPECT_THAT(toasts(), ElementsAre("allies0 1/1", "tanks0 3/1", "guns0 2/1"));
}

TEST_F(AchievementTest, StarsAreATotalAndDaysCountOneEach) {
  addGroup("stars", kAxis, TYPE_COLLECT_STARS, {6});
  addGroup("days", kBoth, TYPE_COMPLETE_DAILY_TASK, {2});
  for (int report = 0; report < 2; ++report) {
    PlayerData.refreshAchievementData(TYPE_COLLECT_STARS, 5);
    PlayerData.refreshAchievementData(TYPE_COMPLETE_DAILY_TASK, 5);
  }
  // Two reports of 5 stars leave the total at 5, short of 6; added up they would make 10. A daily
  // report counts 1 whatever its amount, which gives 2.
  EXPECT_THAT(toasts(), ElementsAre("days0 2/2"));
}

TEST_F(AchievementTest, OnlyMainLevelsOnTheStagesDifficultyCountAsPassed) {
  addGroup("pass", kAxis, TYPE_PASSLEVEL_FIRST, {5, 10}, {.m_levelType = 1});
  GameData.mLevelDatas.add(19, {.m_realLevel = 1203});
  const auto win = [](int level, int difficulty) {
    PlayerData.refreshAchievementData(TYPE_PASSLEVEL_FIRST, 1, difficulty, -1, -1, level);
  };
  // Level indexes start at 0 and targets at 1, so target 5 means index 4. Index 3 is too low,
  // index 4 on difficulty 0 is the wrong difficulty, and index 19 is an extra level by its
  // m_realLevel.
  win(3, 1);
  win(4, 0);
  win(19, 1);
  EXPECT_FALSE(AchieveUtils::showMissionSelectRedDot());
  win(4, 1);
  EXPECT_THAT(toasts(), ElementsAre("pass0 1/5"));
  EXPECT_TRUE(AchieveUtils::showMissionSelectRedDot());

  // After the claim, the recount looks past the extra level to the last main one.
  PlayerData.m_achieveDataAxis.at(0) = {.m_step = 1};
  PlayerData.m_curOpenedMode.resize(22);
  // An entry of 1 is not yet a pass on difficulty 1, while the 2 set further down is. The 3 at
  // index 19 must not stand in for it.
  PlayerData.m_curOpenedMode[9] = 1;
  PlayerData.m_curOpenedMode[19] = 3;
  AchieveUtils::refreshPlayerPassLevelData();
  EXPECT_THAT(toasts(), IsEmpty());
  PlayerData.m_curOpenedMode[9] = 2;
  AchieveUtils::refreshPlayerPassLevelData();
  EXPECT_THAT(toasts(), ElementsAre("pass1 1/10"));
}

TEST_F(AchievementTest, ACombinationWaitsForOneEventAtATime) {
  addGroup("feat", kBoth, TYPE_COMBINATION, {1, 1, 2}, {.m_childType = TYPE_CAR_TO_SUPPLY});
  GameData.mAchievementData.at(0).m_frameList[1].m_childType = TYPE_CAR_LOAD_PIECE;
  GameData.mAchievementData.at(0).m_frameList[2].m_childType = TYPE_BUILD_AIR_SOLDIER;
  const auto report = [] { PlayerData.refreshAchievementData(TYPE_COMBINATION); };
  // Moves on to the next stage with the count at zero, since the next stage waits for a different
  // event.
  const auto claim = [] {
    AchieveItem& item = PlayerData.m_achieveDataBoth.at(0);
    ++item.m_step;
    item.m_curVal = 0;
  };

  EXPECT_TRUE(AchieveUtils::needSaveSpecial(TYPE_CAR_TO_SUPPLY));
  EXPECT_FALSE(AchieveUtils::needSaveSpecial(TYPE_CAR_LOAD_PIECE));
  report();
  claim();
  // The second stage counts a report once entry 6 of m_specialAchieve has come to 6; at 5 the
  // report leaves no trace.
  PlayerData.m_specialAchieve[6] = 5;
  report();
  EXPECT_THAT(toasts(), ElementsAre("feat0 1/1"));
  PlayerData.m_specialAchieve[6] = 6;
  report();
  claim();
  report();
  report();
  EXPECT_THAT(toasts(), ElementsAre("feat1 1/1", "feat2 2/2"));
}

TEST_F(AchievementTest, CatchingUpCreditsEachCampWithItsOwnDeedsStageByStage) {
  addGroup("tanks", kAllies, TYPE_UNLOCK_TANK_TECH, {1, 2, 3});
  addGroup("troops", kAxis, TYPE_HAVE_MORE_TROOP, {2, 3});
  addGroup("axisStaff", kAxis, TYPE_BETTER_GENERAL, {1});
  addGroup("alliedStaff", kAllies, TYPE_BETTER_GENERAL, {1});
  // General 2 counts as fully trained in spite of his empty first slot, while the empty last slot
  // keeps general 1 from counting. General 77 has no row here and must not upset the recount.
  GameData.mGeneralDatas.add(1, {.skillidx = {1, 2, 3, 4, -1}, .m_camp = 0});
  GameData.mGeneralDatas.add(2, {.skillidx = {-1, 2, 3, 4, 5}, .m_camp = 1});
  for (const int id : {1, 2, 77}) PlayerData.m_Generals.add(id, OwnedGeneral(id));
  PlayerData.m_PlayerTech = {23, 24, 25};
  PlayerData.m_PlayerTechAllines = {21, 22, 44, 45};
  PlayerData.m_troopDatas.resize(2);

  AchieveUtils::initData(PlayerData);
  // Catching up announces the reached stages one by one, so a count of 2 gives both tanks0 and
  // tanks1. The troop toast shows 1 for "met" instead of the number of troops: two troops satisfy
  // 2 but not 3.
  EXPECT_THAT(toasts(), ElementsAre("tanks0 2/1", "tanks1 2/1", "troops0 1/2", "alliedStaff0 1/1"));
  EXPECT_TRUE(AchieveUtils::isFirst && AchieveUtils::isFirstFinish);
}

TEST_F(AchievementTest, AGeneralsStageIsMetByScoreOneForAFullyTrainedGeneral) {
  struct Case {
    int target;
    std::array<int, kSkillSlots> skills;
    bool met;
  };
  // The score is 1 or 0, so target 0 is met even by a general with an empty slot, and target 2
  // stays out of reach of a single trained one.
  const Case cases[] = {
      {1, {1, 2, 3, 4, 5}, true},
      {1, {1, 2, 3, 4, -1}, false},
      {0, {1, 2, 3, 4, -1}, true},
      {2, {1, 2, 3, 4, 5}, false},
  };
  for (const Case& c : cases) {
    // Emptying the table makes the new group the only one, which the look at begin() below relies
    // on.
    GameData.mAchievementData.clear();
    GameData.mGeneralDatas.clear();
    GameData.mGeneralDatas.add(1, {.skillidx = c.skills, .m_camp = 0});
    PlayerData.m_Generals = {{1, OwnedGeneral(1)}};
    addGroup("staff", kAxis, TYPE_BETTER_GENERAL, {c.target});
    PlayerData.refreshAchievementData(TYPE_BETTER_GENERAL);
    EXPECT_EQ(PlayerData.m_achieveDataAxis.begin()->second.m_curVal, c.met ? 1 : 0) << c.target;
  }
}

TEST_F(AchievementTest, ProgressThatNoLongerFitsTheTableIsSkipped) {
  addGroup("empty", kBoth, TYPE_COLLECT_STARS, {});
  addGroup("overrun", kBoth, TYPE_COLLECT_STARS, {1});
  addGroup("grown", kBoth, TYPE_COLLECT_STARS, {1, 2});
  // The groups have the ids 0, 2 and 4. In turn these are a group without stages, a step past the
  // only stage, a default item for two stages, and an id that has no group.
  PlayerData.m_achieveDataBoth = {{0, {}}, {2, {.m_step = 1}}, {4, {}}, {99, {}}};

  EXPECT_FALSE(AchieveUtils::showMissionSelectRedDot());
  PlayerData.refreshAchievementData(TYPE_COLLECT_STARS, 2);
  // A total of 2 reaches both stages in one report, and just the last of them is announced.
  EXPECT_THAT(toasts(), ElementsAre("grown1 2/1"));
}

}  // namespace
}  // namespace cvn
