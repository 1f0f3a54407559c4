/*
 * Answers questions about the state that menus and battles share: which level is chosen, where its
 * save lies, whether a star task is earned, and how experience and ranks convert. Level queries
 * look up the chosen id in the selected camp's table on each call, so they need both the camp and
 * the id to be set first. Star tasks are judged from counters that describe one battle.
 */
#include "core/global.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/game_data.h"
#include "core/server_date.h"
#include "engine/io/files.h"
#include "engine/io/log.h"
#include "profile/player_data.h"

namespace cvn {
namespace {

/// The experience for troop ranks 1 and up.
constexpr std::array kRankExperience{15, 35, 60, 300, 900};

// The suffix is part of the save's file name, so changing one would make existing saves
// unfindable. Easy adds nothing.
std::string_view difficultySuffix(game_DiffcultMode mode) {
  switch (mode) {
    case game_DiffcultMode::game_DiffcultMode_normal:
      return "_game_DiffcultMode_normal";
    case game_DiffcultMode::game_DiffcultMode_hard:
      return "_game_DiffcultMode_hard";
    default:
      return "";
  }
}

/// The current level's row, with a line in the log when there is none.
const LevelData* expectedLevel(const GlobalState& state) {
  const LevelData* level = state.currentLevel();
  if (!level) engine::logWarning("Level {} is not in its camp's table", state.m_curFightLevel);
  return level;
}

}  // namespace

GlobalState Global;

void GlobalState::timeCallBack(int stage, const std::string& data) {
  constexpr int kSuccess = 1;
  // A failed or unparsable reply also clears a date that was received earlier.
  m_timeData = stage == kSuccess && parseServerDate(data) ? data : "";
}

bool GlobalState::isMainLevel(const LevelData& level, Camp camp) {
  // With a limit of 19, position 18 is still in the campaign and 19 is an extra level.
  return level.m_realLevel < (camp == Camp::Camp_Allies ? m_maxLevelAllines : m_maxLevel);
}

const LevelData* GlobalState::currentLevel() const {
  return GameData.levelsOf(m_curSelectedCamp).find(m_curFightLevel);
}

int GlobalState::getCurFightLevel() const {
  const LevelData* level = expectedLevel(*this);
  // A level that is not in the table counts as position 0.
  if (!level) return 0;
  return isMainLevel(*level, m_curSelectedCamp) ? level->m_realLevel
                                                : PlayerData.openLevel(m_curSelectedCamp);
}

bool GlobalState::isInRealLevel() const {
  const LevelData* level = expectedLevel(*this);
  return level && isMainLevel(*level, m_curSelectedCamp);
}

std::string GlobalState::missionFile(int levelId, game_DiffcultMode mode, Camp camp) const {
  // Allied level 12 on hard gives gameLevel12_game_DiffcultMode_hardallines.assets, straight after
  // the folder.
  return fmt::format("{}gameLevel{}{}{}.assets", mWritePath, levelId, difficultySuffix(mode),
                     camp == Camp::Camp_Allies ? "allines" : "");
}

std::string GlobalState::missionFile() const {
  return missionFile(m_curFightLevel, m_diffMode, m_curSelectedCamp);
}

bool GlobalState::HasMissionFile(int lvid, int pDifmode, int pCamp) const {
  return engine::fileExists(
      missionFile(lvid, static_cast<game_DiffcultMode>(pDifmode), static_cast<Camp>(pCamp)));
}

std::string GlobalState::missionTag() const {
  return fmt::format("{}:{}:{}", playsAllies() ? 's' : 'd', m_curFightLevel, toInt(m_diffMode));
}

void GlobalState::resetBattleStatistics() {
  m_roundInGame = m_lostInGame = m_productInGame = m_killedInGame = 0;
  m_curEnemyNum = m_curPlayerUnitNum = 0;
  m_conscriptIdx1 = m_conscriptIdx2 = -1;
  m_isGameWin = m_flushOccupEft = m_skipAIEft = m_skipAIEftTmp = false;
  m_lossData.clear();
  m_curUsedGeneralIngame.clear();
}

bool GlobalState::achieves(const levelStarTast& task) const {
  using enum level_task;
  // Rounds, losses and production are upper limits and kills a lower one, all inclusive: a round
  // task of 10 is earned at 10 rounds and missed at 11.
  switch (task.mType) {
    case level_task_round:
      return m_roundInGame <= task.mValue;
    case level_task_lost:
      return m_lostInGame <= task.mValue;
    case level_task_product:
      return m_productInGame <= task.mValue;
    case level_task_killed:
      return m_killedInGame >= task.mValue;
    case level_task_OccupyAll:
      // The count starts at -1, so the task is not earned before a real count is stored.
      return m_leftCity == 0;
    case level_task_killedAll:
      return m_curEnemyNum == 0;
    default:
      return false;
  }
}

int GlobalState::getGeneralUpgradeMoney(int level, int baseprice) {
  // Promoting from level 2 at a base price of 100 costs 3 * 3 * 100 = 900.
  return (level + 1) * (level + 1) * baseprice;
}

int GlobalState::expByJunJieLevel(int level) {
  // Ranks count from 1 but the array from 0, so rank 3 reads index 2 and needs 60. Rank 0 and
  // ranks above 5 give 0.
  if (level < 1 || level > std::ssize(kRankExperience)) return 0;
  return kRankExperience[static_cast<std::size_t>(level - 1)];
}

int GlobalState::getJunJieLevelByExp(int exp) {
  // The index of the first threshold above exp equals the number of thresholds reached: 34 gives
  // rank 1, 35 gives 2, and 900 or more gives 5. This needs the array in ascending order.
  return static_cast<int>(std::ranges::upper_bound(kRankExperience, exp) - kRankExperience.begin());
}

std::string GlobalState::getCurDiffModeStr(int mode) {
  constexpr std::array<const char*, kDifficultyCount> kNames{"elevel", "nlevel", "hlevel"};
  return mode >= 0 && mode < kDifficultyCount ? kNames[static_cast<std::size_t>(mode)] : "";
}

}  // namespace cvn
