#pragma once

// What the end of the current mission means for the profile, apart from any screen.

#include <array>
#include <string>
#include <vector>

#include "core/records.h"

namespace cvn {

struct troopData;

/// One of the mission's star tasks, judged by the battle's statistics.
struct JudgedTask {
  std::string description;
  bool isMet = false;
  /// The medals for meeting it the first time.
  int bonus = 0;
};
using JudgedTasks = std::array<JudgedTask, kStarTasksPerLevel>;

/// The tasks of the difficulty that was played. One that the tables lack is blank and not met.
JudgedTasks judgeStarTasks();

/// With a VIP's share.
int victoryMoney();
/// Enters the stars in the profile, and answers the medals due for those that are new.
int recordStars(const JudgedTasks& tasks);

/// The mission is the furthest of its campaign that is open, so a win opens the next.
bool isAtCampaignFront();
/// The unit types that the next mission brings; none unless this win opens it.
std::vector<piecesData> unitsUnlockedByVictory();
void openNextLevel();
/// False when the next one was open already.
bool openNextDifficulty();

/// Adds a fresh troop of that unit type to the selected camp's army, under a random name and badge.
troopData& raiseTroop(int unitType);

}  // namespace cvn
