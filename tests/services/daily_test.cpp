/*
 * Covers what the game gives out by the day: the sign-in calendar, the gifts of a VIP card and the
 * daily tasks. The SignIn tests move the clock with skipDays and restart the game, so that what
 * counts is the saved state rather than what is in memory. The DailyTasks tests place their own
 * task list in PlayerData before opening the view, and change rows of the shared task table where
 * they need special ones.
 */
#include <gmock/gmock.h>

#include "services/daily_task_view.h"
#include "services/purchase.h"
#include "services/sign_in.h"
#include "tests/services/services_fixture.h"
#include "tools/dev/menu_setup.h"

namespace cvn {
namespace {

class SignIn : public support::ServicesTest {
 protected:
  /// Opens and closes the calendar, and answers whether it collected a reward.
  bool visit() {
    bool collected = false;
    // The callback writes to a local variable, so the calendar has to be gone before this method
    // returns.
    SignInUnits::open([&](bool gotReward) { collected = gotReward; });
    m_game.step();
    m_game.waitFor("btn_OK");
    m_game.tap("btn_OK");
    m_game.waitUntilGone("ui_daily");
    return collected;
  }

  void comeBackTomorrow() {
    skipDays(1);
    restart();
  }
};

TEST_F(SignIn, AMonthWithRestartsPaysEveryDayOnceAndStartsOver) {
  const int moneyBefore = money();
  const int medalsBefore = medals();
  for (int day = 0; day < kCalendarDays; ++day) {
    // Both values are set to the opposite of what a visit leaves behind, so that the checks below
    // prove this visit changed them.
    Global.mAdsCount = 0;
    PlayerData.m_isGetDailyReward = true;
    ASSERT_TRUE(visit()) << day;
    EXPECT_EQ(Global.mAdsCount, 10);
    EXPECT_FALSE(PlayerData.m_isGetDailyReward);
    // A restart on the same day must not make the reward due again.
    restart();
    EXPECT_FALSE(SignInUnits::canGetReward());
    comeBackTomorrow();
  }
  EXPECT_EQ(money() - moneyBefore, 94'500);
  EXPECT_EQ(medals() - medalsBefore, 175);
  EXPECT_TRUE(PlayerData.m_Generals.contains(2));
  EXPECT_EQ(PlayerData.dayKey, 0);

  // Day 2 gives the general with id 2, whom the player owns by now. He gets 10 medals in his
  // place, which takes the gain from 175 to 185.
  PlayerData.dayKey = 2;
  visit();
  EXPECT_EQ(medals() - medalsBefore, 185);
  EXPECT_FALSE(visit());
}

TEST_F(SignIn, NothingIsDueWithoutADateThatTheClockAgreesWith) {
  // These are an empty text, one that is no date, one without a day, and dates that are invalid or
  // do not match the clock. Below, the 15th and the 16th pass while the 14th and the 17th fail
  // here; a trailing line end does no harm.
  for (const char* date :
       {"", "soon", "2025,5", "2025,12,15", "2025,5,31", "2025,5,14", "2025,5,17"}) {
    Global.m_timeData = date;
    EXPECT_FALSE(SignInUnits::canGetReward()) << date;
  }
  for (const char* date : {"2025,5,15\r\n", "2025,5,16"}) {
    Global.m_timeData = date;
    EXPECT_TRUE(SignInUnits::canGetReward()) << date;
  }
}

TEST_F(SignIn, ADayOutsideTheCalendarCountsAsTheFirst) {
  // Both -3 and 28 are treated as day 0: the exit dialog shows the first reward, and the visit
  // moves the key on to 1.
  for (const int stored : {-3, 28}) {
    PlayerData.dayKey = stored;
    m_game.back();
    m_game.step();
    EXPECT_EQ(m_game.label("exitGameView/first"), "X 1500");
    m_game.tap("btn_no");
    visit();
    EXPECT_EQ(PlayerData.dayKey, 1);
    comeBackTomorrow();
  }
}

TEST_F(SignIn, AVipCardLosesNoDayWhenTheGameEndsBeforeItsNotice) {
  // The first card brings 7 * 120 = 840 medals, the second 8 * 120 = 960. Asking twice a day must
  // not pay twice, and ten days are enough for the card to run out.
  for (const int gifts : {7, 8}) {
    const int before = medals();
    completeStorePurchase("13,1");
    for (int day = 0; day < 10; ++day) {
      comeBackTomorrow();
      SignInUnits::canGetReward();
      SignInUnits::canGetReward();
    }
    restart();
    EXPECT_FALSE(PlayerData.m_isVip);
    EXPECT_EQ(medals() - before, gifts * 120);
  }
}

TEST_F(SignIn, AVipGiftIsAnnouncedWhenTheCalendarCloses) {
  completeStorePurchase("13,1");
  comeBackTomorrow();
  ASSERT_TRUE(SignInUnits::canGetReward());
  EXPECT_FALSE(m_game.isShown("ui_npcPanel"));
  // Taken after canGetReward has credited the gift, so the equal count at the end shows that the
  // notice pays nothing more.
  const int paid = medals();
  visit();
  m_game.wait(1);
  EXPECT_TRUE(m_game.showsText(vipGiftText()));
  EXPECT_EQ(medals(), paid);
}

TEST_F(SignIn, TheBackKeyKeepsOneExitDialogAndOutlivesItsLoss) {
  PlayerData.dayKey = 2;
  m_game.back();
  m_game.back();
  m_game.step();
  EXPECT_EQ(m_game.label("exitGameView/first"), GameData.mGeneralDatas.find(2)->m_name);
  // Once its dialog has been destroyed from outside, the back key must open a new one instead of
  // relying on the old.
  m_game.node("exitGameView").destroy();
  m_game.step();

  m_game.back();
  m_game.tap("btn_yes");
  EXPECT_TRUE(m_game.hasQuit());
}

class DailyTasks : public support::GameTest {
 protected:
  DailyTasks() {
    m_game.loadData();
    tools::settleIn();
    tools::advanceCampaign(Camp::Camp_Axis, 3);
    // Keeps difficulty 2 closed, which the test of the "go there" buttons relies on.
    PlayerData.m_curOpenedMode[2] = 0;
    tools::openMissionScreen(m_game);
  }

  void openWith(std::vector<dailyTaskItem> tasks) {
    PlayerData.m_dailyTask = std::move(tasks);
    dailyTaskView::open(m_game.node("ui_missionSelected"));
    m_game.step(2);
  }
  void closeAdvisor() {
    m_game.step();
    m_game.tapAt({30, 500});
  }
  static dailyTask& task(int id) { return *GameData.m_dailyTask.find(id); }
};

TEST_F(DailyTasks, EachRewardIsPaidOnceAndKept) {
  // The expected sums are worked out before anything is claimed: the reward of task 0 in money,
  // and 10 medals for the button that needs all tasks done.
  const int money = PlayerData.Money + std::stoi(task(0).m_rewardNum);
  const int medals = PlayerData.xuanzhang + 10;
  // Progress of 99 against a target of 1 is shown capped, as 1/1. Task 2 is still at 0 and keeps
  // the common reward locked.
  openWith({{0, 99}, {1, 99}, {2, 0}});
  EXPECT_EQ(m_game.label("task0/curval"), "1/1");
  EXPECT_FALSE(m_game.canTap("getr"));
  m_game.tap("task0/getRewBut");
  closeAdvisor();
  EXPECT_TRUE(m_game.isShown("task0/cmoplBut"));

  PlayerData.m_dailyTask[2].m_curVal = 1;
  // The progress was changed behind the view's back, so the view has to be told to read it again.
  dailyTaskView::isRefresh = true;
  m_game.tap("getr");
  closeAdvisor();
  EXPECT_FALSE(m_game.isShown("getr"));

  m_game.restart();
  m_game.loadData();
  EXPECT_EQ(PlayerData.Money, money);
  EXPECT_EQ(PlayerData.xuanzhang, medals);
  EXPECT_TRUE(PlayerData.m_dailyTask[0].isGetReward && PlayerData.m_isGetDailyReward);
}

TEST_F(DailyTasks, FaultyRowsAreHiddenOrStayUnclaimed) {
  task(0).m_dailyTarNum = 0;
  task(0).m_rewardNum = "lots";
  // Id 4711 is not in the table, so its row stays hidden like the unused third one. Task 0 is
  // shown, but its reward cannot be read as a number: the claim logs an error and stays open.
  openWith({{0}, {4711}});
  EXPECT_FALSE(m_game.isShown("task1") || m_game.isShown("task2"));
  m_game.tap("task0/getRewBut");
  EXPECT_EQ(m_log.takeErrors().size(), 1U);
  EXPECT_FALSE(PlayerData.m_dailyTask[0].isGetReward);
}

TEST_F(DailyTasks, GoingThereOpensTheFurthestLevelOfAnOpenDifficulty) {
  task(0).m_levelType = 2;
  task(1).m_levelType = 1;
  openWith({{0}, {1}});
  m_game.tap("task0/goTarBut");
  EXPECT_TRUE(m_game.showsText(tr("key_trs_nolock")));

  m_game.tap("task1/goTarBut");
  m_game.wait(1);
  EXPECT_FALSE(m_game.isShown("UI_Dailytask"));
  EXPECT_EQ(toInt(Global.m_diffMode), 1);
  EXPECT_TRUE(m_game.showsText(GameData.mLevelDatas.find(1)->mDescrib.substr(0, 40)));
}

TEST_F(DailyTasks, TheCountdownRunsToMidnight) {
  // This is 20,255 * 86,400, a whole number of days. The countdown aims at the last second of the
  // day, so one second before midnight it already shows zero.
  constexpr double kMidnight = 1'750'032'000;
  m_game.clock.seconds = kMidnight - 1;
  EXPECT_EQ(dailyTaskView::getTimeTxt(), "00:00:00");
  m_game.clock.seconds = kMidnight;
  EXPECT_EQ(dailyTaskView::getTimeTxt(), "23:59:59");
}

}  // namespace
}  // namespace cvn
