#pragma once

// How far the player has come in the selected camp, on the selected difficulty.

namespace cvn {

struct LevelData;

/// The campaign position of the level to play next.
int openLevel();
/// Null for an id that the campaign lacks.
const LevelData* findLevel(int levelId);
/// The campaign has reached the level, or passed the one from which it branches off.
bool isOnMap(const LevelData& level);
bool isDifficultyOpen(int levelId);
bool hasStar(int levelId, int task);
int starCount(int levelId);

}  // namespace cvn
