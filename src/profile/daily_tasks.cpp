// Drawing the day's tasks and counting progress on them.

#include <algorithm>

#include <fmt/format.h>

#include "core/game_data.h"
#include "core/host_bridge.h"
#include "engine/io/random.h"
#include "profile/deed.h"
#include "profile/player_data.h"

namespace cvn {
namespace {

constexpr std::size_t kTasksPerDay = 5;
/// Every day begins with this task.
constexpr int kStandingTask = 0;
// Tasks with this group do not exclude one another, so several of them can fall on one day.
constexpr int kNoGroup = -1;
constexpr int kRetiredGroup = 9;

// A level outside the list counts as not passed. The list holds how many difficulties were passed,
// so a value of 2 satisfies a demand for 1 or 2 but not for 3.
bool hasPassed(const std::vector<int>& openedModes, int level, int difficulties) {
  return level >= 0 && level < std::ssize(openedModes) &&
         openedModes[static_cast<std::size_t>(level)] >= difficulties;
}

// Passing the level in either campaign is enough; -1 asks for no level at all.
bool isUnlocked(const dailyTask& task, const Profile& profile) {
  return task.m_unlockLevel == -1 ||
         hasPassed(profile.m_curOpenedMode, task.m_unlockLevel, task.m_levelDif) ||
         hasPassed(profile.m_curOpenedModeAllines, task.m_unlockLevel, task.m_levelDif);
}

// The pointers lead into the table itself, so they must not outlive it.
std::vector<const dailyTask*> drawableTasks(const Profile& profile) {
  std::vector<const dailyTask*> pool;
  for (const auto& [id, task] : GameData.m_dailyTask) {
    if (id != kStandingTask && task.m_limitType != kRetiredGroup && isUnlocked(task, profile)) {
      pool.push_back(&task);
    }
  }
  return pool;
}

/// Takes a task out of the pool at random, and with it the rest of its group.
const dailyTask& drawFrom(std::vector<const dailyTask*>& pool) {
  // The pool must not be empty here; refreshDailyTask tests that before each draw.
  const int place = engine::random().nextInt(0, static_cast<int>(pool.size()));
  const dailyTask& drawn = *pool[static_cast<std::size_t>(place)];
  // The reference leads to the task in the table, not to the pool's element, so it stays valid
  // while the pool shrinks.
  std::erase_if(pool, [&](const dailyTask* task) {
    return task == &drawn ||
           (drawn.m_limitType != kNoGroup && task->m_limitType == drawn.m_limitType);
  });
  return drawn;
}

int progressAfter(const dailyTask& task, int progress, const Deed& deed) {
  using enum dailyTaskLimit;
  switch (task.m_dailyType) {
    case limit_passLevel:
      return deed.hasDifficultyOf(task) ? progress + 1 : progress;
    case limit_killEnemyAllLevel:
      return deed.isKillFor(task) ? progress + deed.amount : progress;
    case limit_killEnemyOneLevel:
      // Keeps the best single report instead of a sum: from 12, a report of 9 leaves 12 and one of
      // 15 gives 15.
      return deed.isKillFor(task) ? std::max(progress, deed.amount) : progress;
    case limit_buildNum:
      return deed.isBuildFor(task) ? progress + deed.amount : progress;
    case limit_generUpgrade:
      return progress + deed.amount;
    // These count occasions, so the reported amount has no effect.
    case limit_useSkill:
    case limit_unlockTech:
    case limit_troopUpgrade:
    case limit_peixunGeneral:
    case limit_watchGg:
      return progress + 1;
    default:
      return progress;
  }
}

}  // namespace

void Profile::refreshDailyTask() {
  m_dailyTask.clear();
  m_isGetDailyReward = false;
  const auto assign = [this](int id) {
    m_dailyTask.push_back({.m_idx = id});
    androidMethd::onEvent(fmt::format("show_{}", id));
  };

  // The pool leaves this task out, so it cannot be drawn a second time.
  if (GameData.m_dailyTask.contains(kStandingTask)) assign(kStandingTask);
  std::vector<const dailyTask*> pool = drawableTasks(*this);
  while (m_dailyTask.size() < kTasksPerDay && !pool.empty()) assign(drawFrom(pool).idx);
}

// One event can advance several of today's tasks. An item whose id the table no longer has keeps
// its progress unchanged, and a task whose reward was taken still counts on.
void Profile::comDailyTask(dailyTaskLimit taskType, int num, int level, int excuteMber,
                           int tarMber) {
  const Deed deed{.amount = num, .difficulty = level, .actor = excuteMber, .target = tarMber};
  for (dailyTaskItem& item : m_dailyTask) {
    const dailyTask* task = GameData.m_dailyTask.find(item.m_idx);
    if (task && task->m_dailyType == taskType) {
      item.m_curVal = progressAfter(*task, item.m_curVal, deed);
    }
  }
}

}  // namespace cvn
