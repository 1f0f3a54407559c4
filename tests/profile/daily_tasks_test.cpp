/*
 * Checks how the daily tasks are drawn and how reports advance them. draw() renews the list from
 * the tasks that addTask put into GameData and returns their ids, while the counting test writes
 * its own table row and list entry and then feeds comDailyTask. The fixture's m_random lets a test
 * dictate the draw.
 */
#include "tests/support/core_fixture.h"

namespace cvn {
namespace {

using enum dailyTaskLimit;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

class DailyTaskTest : public support::CoreTest {
 protected:
  static void addTask(int id, int group, int unlockLevel = -1, int difficulties = 0) {
    GameData.m_dailyTask.add(id, {.idx = id,
                                  .m_limitType = group,
                                  .m_unlockLevel = unlockLevel,
                                  .m_levelDif = difficulties});
  }

  static std::vector<int> draw() {
    PlayerData.refreshDailyTask();
    std::vector<int> ids;
    for (const dailyTaskItem& item : PlayerData.getDailyTask()) ids.push_back(item.m_idx);
    return ids;
  }
};

TEST_F(DailyTaskTest, DrawsTheStandingTaskAndFourFromDifferentGroups) {
  runOn(engine::Platform::Android);
  int id = 0;
  for (const int group : {1, 1, 1, 9, -1, -1, 2, 3}) addTask(id++, group);
  PlayerData.m_isGetDailyReward = true;

  // A queued 0 takes the first candidate left. Task 1 shuts out task 2 of the same group, tasks 4
  // and 5 both come because group -1 excludes nothing, and task 6 is next. The standing task 0
  // does not block its own group.
  m_random.ints = {0, 0, 0, 0};
  EXPECT_THAT(draw(), ElementsAre(0, 1, 4, 5, 6));
  EXPECT_FALSE(PlayerData.m_isGetDailyReward);
  EXPECT_THAT(m_host.calls, testing::SizeIs(5));
  EXPECT_EQ(m_host.calls.front(), "tdEvent(show_0|param,1)");

  // Later draws vary, and over 50 of them every task turns up except task 3, the one in group 9.
  std::set<int> seen;
  for (int day = 0; day < 50; ++day) std::ranges::copy(draw(), std::inserter(seen, seen.end()));
  EXPECT_THAT(seen, ElementsAre(0, 1, 2, 4, 5, 6, 7));
}

TEST_F(DailyTaskTest, EndsWithAShorterListWhenTooFewAreUnlocked) {
  addTask(1, -1);
  addTask(2, -1, 3, 2);
  addTask(3, -1, 40, 1);
  // Task 2 needs an entry of at least 2 at level 3, which the Allied list provides further down.
  // Level 40 lies beyond both lists, so task 3 stays locked.
  PlayerData.m_curOpenedMode = {3, 3, 3, 1};
  EXPECT_THAT(draw(), ElementsAre(1));
  PlayerData.m_curOpenedModeAllines = {0, 0, 0, 2};
  EXPECT_THAT(draw(), UnorderedElementsAre(1, 2));
}

TEST_F(DailyTaskTest, CountsByTheRuleOfItsKind) {
  // Each task hears of 3 and then 2, on normal difficulty, by kind 6 against kind 10.
  const struct {
    dailyTaskLimit kind;
    int difficulty;
    int actor;
    int target;
    int progress;
  } cases[] = {
      {limit_passLevel, 1, -1, -1, 2},
      {limit_passLevel, 2, -1, -1, 0},
      {limit_killEnemyAllLevel, kAny, kAny, kAny, 5},
      {limit_killEnemyAllLevel, 1, 6, 10, 5},
      {limit_killEnemyAllLevel, 1, 7, 10, 0},
      {limit_killEnemyOneLevel, kAny, kAny, 10, 3},
      {limit_killEnemyOneLevel, kAny, kAny, 11, 0},
      {limit_buildNum, kAny, -1, 10, 5},
      {limit_buildNum, kAny, kAny, kAny, 0},
      {limit_generUpgrade, 0, -1, -1, 5},
      {limit_watchGg, 0, -1, -1, 2},
  };
  for (const auto& [kind, difficulty, actor, target, progress] : cases) {
    GameData.m_dailyTask[1] = {.m_dailyType = kind,
                               .m_levelType = difficulty,
                               .m_excuteMber = {actor},
                               .m_tarMber = {target}};
    PlayerData.m_dailyTask = {{.m_idx = 99}, {.m_idx = 1}};
    // A report of another kind must add nothing. Entry 99, which has no row in the table, must not
    // keep the entry behind it from counting.
    PlayerData.comDailyTask(limit_useSkill);
    // A sum gives 5, a count of reports 2, and a best single result 3. The larger amount comes
    // first, so that keeping the latest result would give 2 and be told apart from keeping the
    // best.
    for (const int amount : {3, 2}) PlayerData.comDailyTask(kind, amount, 1, 6, 10);
    EXPECT_EQ(PlayerData.m_dailyTask[1].m_curVal, progress) << toInt(kind) << " on " << target;
  }
}

}  // namespace
}  // namespace cvn
