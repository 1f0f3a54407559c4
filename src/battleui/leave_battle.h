#pragma once

#include <string>

namespace cvn {

/// Clears away the board, its pieces and the level maps, and loads that scene.
void leaveBattleFor(std::string sceneName);

/// Deletes the current mission's save, and frees the troops and the general who are tied to it.
void dropMissionSave();
/// Frees the troops and the general who are tied to the mission.
void releaseMissionArmy();

/// Tells the analytics in which round of which mission the battle ended.
void reportRounds(const char* axisEvent, const char* alliesEvent);

}  // namespace cvn
