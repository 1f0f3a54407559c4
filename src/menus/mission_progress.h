#pragma once

// How far the player has come in the selected camp, on the selected difficulty.

#include <optional>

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
/// The furthest level of the main line that is open on that difficulty; none while the first is
/// not.
std::optional<int> furthestLevelOn(int difficulty);

}  // namespace cvn
