#pragma once

#include <string>

namespace cvn {

/// Clears away the board, its pieces and the level maps, and loads that scene.
void leaveBattleFor(std::string sceneName);

/// Deletes the current mission's save, and frees the troops and the general who are tied to it.
void dropMissionSave();

}  // namespace cvn
