/*
 * Shows today's tasks with their progress and pays for the finished ones. The panel works directly
 * on the profile's task list: a claim marks the entry there, pays, and has everything redrawn from
 * the list. Navigation goes through the mission screen found among the panel's parents, so the
 * panel must be opened beneath it. Other code asks for a redraw through the static isRefresh,
 * which onUpdate picks up in the next frame.
 */
#include "services/daily_task_view.h"

#include <algorithm>

#include <fmt/core.h>

#include "core/global.h"
#include "core/host_bridge.h"
#include "engine/io/log.h"
#include "engine/io/text.h"
#include "engine/scene/prefab.h"
#include "engine/scene/schema.h"
#include "engine/widgets/button.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text.h"
#include "menus/mission_progress.h"
#include "menus/mission_selected.h"
#include "profile/player_data.h"
#include "services/purchase.h"
#include "ui/advisor.h"
#include "ui/tr.h"

namespace cvn {

using namespace engine;

namespace {

constexpr int kTasksForMainReward = 3;
constexpr int kMainRewardMedals = 10;

// A task whose index is not in the game data counts as unfinished. The rows and the main reward
// both use this test, so they agree.
bool isComplete(const dailyTaskItem& progress) {
  const dailyTask* task = GameData.m_dailyTask.find(progress.m_idx);
  return task && progress.m_curVal >= task->m_dailyTarNum;
}

// Rows are filled again on every refresh, so the old listeners must go; otherwise one tap would
// act once for each refresh so far.
Button& rebind(Node& row, std::string_view name, bool isShown) {
  auto& button = row.at<Button>(name);
  button.node().setActive(isShown);
  button.clicked.clear();
  return button;
}

}  // namespace

void dailyTaskView::describe(Schema& schema) {
  BaseUI::describe(schema);
  schema.field("m_taskPancel", &dailyTaskView::m_taskPancel)
      .field("mainPancel", &dailyTaskView::mainPancel)
      .handler("getMainReward", &dailyTaskView::getMainReward)
      .handler("keyExit", &dailyTaskView::keyExit);
}

dailyTaskView& dailyTaskView::open(Node& missionScreen) {
  return instantiate<dailyTaskView>("Prefabs/uiPrefab/UI_Dailytask", &missionScreen);
}

void dailyTaskView::onStart() {
  BaseUI::onStart();
  // refreshTask reads through this pointer, so it has to be set first.
  m_Task = &PlayerData.getDailyTask();
  refreshTask();
}

void dailyTaskView::onUpdate() {
  refreshTimeTxt();
  if (isRefresh) refreshTask();
}

MissionSelected& dailyTaskView::hub() const {
  return *Ref(node().getInParents<MissionSelected>());
}

void dailyTaskView::refreshTask() {
  // Cleared on direct calls too, so a request that was pending is not served a second time.
  isRefresh = false;
  hub().checkTaskRed();
  // Rows and tasks are matched by position. A row without a task, or whose task is unknown to the
  // game data, is hidden: five rows and three known tasks leave two hidden.
  for (std::size_t place = 0; Node * row : m_taskPancel->children()) {
    dailyTaskItem* progress = place < m_Task->size() ? &(*m_Task)[place] : nullptr;
    const dailyTask* task = progress ? GameData.m_dailyTask.find(progress->m_idx) : nullptr;
    row->setActive(task != nullptr);
    if (task) fillRow(*row, *progress, *task);
    ++place;
  }
  fillMainReward();
}

void dailyTaskView::fillRow(Node& row, const dailyTaskItem& progress, const dailyTask& task) {
  const int target = task.m_dailyTarNum;
  const bool isDone = isComplete(progress);
  // The slider gets a fraction: 3 of 12 is 0.25, and a finished task is exactly 1 however far it
  // overshot. The lower bound of 1 keeps the divisor from being zero.
  row.at<Slider>("tarSlider")
      .setValue(isDone ? 1
                       : static_cast<float>(progress.m_curVal) /
                             static_cast<float>(std::max(target, 1)));
  row.at<Text>("des").text = task.m_des;
  // Progress past the target is shown as the target, so 15 of 12 reads "12/12".
  row.at<Text>("curval").text = fmt::format("{}/{}", std::min(progress.m_curVal, target), target);
  row.child("reward").child(0).require<Text>().text = task.m_rewardNum;

  // Exactly one of three things is visible: the mark of a claimed reward, the button that leads to
  // an unfinished task, or the button that claims a finished one.
  const bool isClaimed = progress.isGetReward;
  row.child("cmoplBut").setActive(isClaimed);
  rebind(row, "goTarBut", !isClaimed && !isDone).clicked.connect(this, [this, &task] {
    goToTar(task.m_dailyType, task.m_levelType);
  });
  rebind(row, "getRewBut", !isClaimed && isDone).clicked.connect(this, [this, &task] {
    claim(task);
  });
}

void dailyTaskView::fillMainReward() {
  constexpr float kLockedAlpha = 0.5f;
  const auto completed = std::ranges::count_if(*m_Task, isComplete);
  const bool isEarned = completed >= kTasksForMainReward;
  // The profile's flag counts here once three tasks are complete; before that the button stays
  // visible but locked.
  const bool isTaken = isEarned && PlayerData.m_isGetDailyReward;
  mainPancel->at<Text>("num").text = fmt::format("{}/{}", completed, kTasksForMainReward);
  mainPancel->child("cmoplBut").setActive(isTaken);

  Node& button = mainPancel->child("getr");
  button.setActive(!isTaken);
  // getMainReward does not count the tasks itself, so the button has to be locked here until the
  // reward is earned.
  button.require<Button>().interactable = isEarned;
  button.child(0).require<Text>().color.a = isEarned ? 1 : kLockedAlpha;
}

// The entry is looked up again by index when the button is tapped, so the handler holds no pointer
// into the profile's list.
void dailyTaskView::claim(const dailyTask& task) {
  const auto progress = std::ranges::find(*m_Task, task.idx, &dailyTaskItem::m_idx);
  if (progress == m_Task->end() || progress->isGetReward) return;
  // The amount is parsed before anything is marked, so a reward that can't be read stays
  // unclaimed.
  const std::optional<int> money = parseInt(task.m_rewardNum);
  if (!money) {
    logError("The reward \"{}\" of daily task {} is no number", task.m_rewardNum, task.idx);
    return;
  }
  androidMethd::onEvent(fmt::format("complete_{}", task.idx));
  // Marked before the payment, and with the test above this makes a repeated claim pay nothing.
  progress->isGetReward = true;
  getReward(*money);
  refreshTask();
}

// The money is added at once, but the profile is written in the callback given to ncpPanel::say.
void dailyTaskView::getReward(int num) {
  playClick();
  PlayerData.Money += num;
  ncpPanel::say(moneyText(num), [] { PlayerData.saveToFile(); });
  hub().updateXunzhang();
}

void dailyTaskView::getMainReward() {
  playClick();
  PlayerData.xuanzhang += kMainRewardMedals;
  PlayerData.m_isGetDailyReward = true;
  ncpPanel::say(medalsText(kMainRewardMedals), [] {
    // The achievement is updated before the save so that the file contains it.
    PlayerData.refreshAchievementData(AchievementType::TYPE_COMPLETE_DAILY_TASK);
    PlayerData.saveToFile();
  });
  refreshTask();
  hub().updateXunzhang();
}

// Leaving the switch by break closes the panel; a return keeps it open. That happens for adverts,
// for unknown types and when the wanted difficulty is locked.
void dailyTaskView::goToTar(dailyTaskLimit type, int levelType) {
  using enum dailyTaskLimit;
  playClick();
  switch (type) {
    case limit_passLevel:
    case limit_killEnemyAllLevel:
    case limit_killEnemyOneLevel:
    case limit_buildNum:
    case limit_useSkill:
      if (!goToBattle(levelType == kAny ? 0 : levelType)) return;
      break;
    case limit_unlockTech:
      hub().keyTectree();
      break;
    case limit_troopUpgrade:
      hub().keyTroop();
      break;
    case limit_generUpgrade:
    case limit_peixunGeneral:
      hub().keyGeneral();
      break;
    case limit_watchGg:
      hub().keyADs();
      return;
    default:
      return;
  }
  node().destroy();
}

bool dailyTaskView::goToBattle(int difficulty) {
  const Camp camp = Global.m_curSelectedCamp;
  // With neither camp selected no mission is chosen, and the true result just lets goToTar close
  // the panel.
  if (camp != Camp::Camp_Axis && camp != Camp::Camp_Allies) return true;
  const std::optional<int> level = furthestLevelOn(difficulty);
  if (!level) {
    ShowToast(canvasNode(), tr("key_trs_nolock"), kWhite, kToastFontSize);
    return false;
  }
  // The level was looked up for this difficulty, so the mission screen is switched to it before
  // the mission is selected.
  if (toInt(Global.m_diffMode) != difficulty) hub().keySelectedDifMode(difficulty);
  hub().keySelectedMission(*level);
  return true;
}

void dailyTaskView::keyExit() {
  playClick();
  node().destroy();
}

std::string dailyTaskView::getTimeTxt() {
  const DateTime::Parts now = engine::clock().now().parts();
  // Each part is subtracted separately without borrowing, so 21:30:15 gives "02:29:44" and the
  // last second of the day gives "00:00:00".
  return fmt::format("{:02}:{:02}:{:02}", 23 - now.hour, 59 - now.minute, 59 - now.second);
}

void dailyTaskView::refreshTimeTxt() {
  mainPancel->at<Text>("timeTxt").text = getTimeTxt();
}

}  // namespace cvn
