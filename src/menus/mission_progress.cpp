/*
 * Answers how far the player has come, for the map and the prompts of the mission screen. Each
 * answer is read afresh from the profile and the level data through the camp and difficulty
 * selected in Global. Nothing is cached, so a change of either shows in the next call.
 */
#include "menus/mission_progress.h"

#include <algorithm>

#include "core/game_data.h"
#include "core/global.h"
#include "profile/player_data.h"

namespace cvn {
namespace {

/// A level that the profile has no entry for has not been played.
template <class Entry>
Entry entryOf(const std::vector<Entry>& byLevel, int levelId) {
  const auto index = static_cast<std::size_t>(levelId);
  return index < byLevel.size() ? byLevel[index] : Entry{};
}

}  // namespace

int openLevel() {
  return PlayerData.openLevel(Global.m_curSelectedCamp);
}

const LevelData* findLevel(int levelId) {
  return GameData.levelsOf(Global.m_curSelectedCamp).find(levelId);
}

bool isOnMap(const LevelData& level) {
  // A negative m_lastId means no branch. A level with m_lastId 4 appears once the open level is 5.
  return openLevel() >= level.m_realLevel || (level.m_lastId >= 0 && level.m_lastId < openLevel());
}

bool isDifficultyOpen(int levelId) {
  return entryOf(PlayerData.openedModes(Global.m_curSelectedCamp), levelId) >=
         toInt(Global.m_diffMode);
}

bool hasStar(int levelId, int task) {
  const LevelStars stars = entryOf(PlayerData.stars(Global.m_curSelectedCamp), levelId);
  // Each task holds one bit per difficulty: a value of 5 means that the star was earned on
  // difficulties 0 and 2.
  return (stars.at(static_cast<std::size_t>(task)) & (1 << toInt(Global.m_diffMode))) != 0;
}

int starCount(int levelId) {
  int count = 0;
  for (int task = 0; task < kStarTasksPerLevel; ++task) count += hasStar(levelId, task);
  return count;
}

std::optional<int> furthestLevelOn(int difficulty) {
  const std::vector<int>& opened = PlayerData.openedModes(Global.m_curSelectedCamp);
  const auto isOpen = [&](int level) {
    return level < std::ssize(opened) && opened[static_cast<std::size_t>(level)] >= difficulty;
  };
  // Difficulty 0 skips this test, so it yields a level even for a profile without entries; the
  // search below then ends at level 0.
  if (difficulty > 0 && !isOpen(0)) return std::nullopt;
  const int levels = Global.playsAllies() ? Global.m_maxLevelAllines : Global.m_maxLevel;
  int level = std::clamp(openLevel(), 0, levels - 1);
  while (level > 0 && !isOpen(level)) --level;
  return level;
}

}  // namespace cvn
