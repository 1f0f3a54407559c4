/*
 * Works out what a won mission brings: money, star medals, new unit types, the next level or
 * difficulty, and a fresh troop. It keeps no state of its own, but reads the mission, camp and
 * difficulty from Global and changes PlayerData in memory, without saving it. The tasks that
 * judgeStarTasks answers are what recordStars enters. The new unit types have to be asked for
 * before openNextLevel, because both depend on the mission still being the furthest open one.
 */
#include "battleui/victory_rewards.h"

#include <algorithm>

#include "core/game_data.h"
#include "core/global.h"
#include "engine/io/random.h"
#include "menus/troop_name_dialog.h"
#include "profile/player_data.h"

namespace cvn {
namespace {

constexpr int kTroopBadges = 8;

/// Null outside the list.
template <class List>
auto* entryOf(List& list, int index) {
  // A list of three accepts 0 to 2. The answer points into the list itself, so writing through it
  // changes the entry.
  return index >= 0 && index < std::ssize(list) ? &list[static_cast<std::size_t>(index)] : nullptr;
}

// A missing id or task gives a blank result, while a missing bonus only makes the medals 0 and the
// task can still be met.
JudgedTask judge(const LevelData& level, int position) {
  const int* id = entryOf(level.mTaskIds, position);
  const levelStarTast* task = id ? GameData.mLevelTasks.find(*id) : nullptr;
  if (!task) return {};
  const int* bonus = entryOf(level.XunzhangBonus, position);
  return {task->mDescrib, Global.achieves(*task), bonus ? *bonus : 0};
}

}  // namespace

JudgedTasks judgeStarTasks() {
  JudgedTasks tasks;
  if (const LevelData* level = Global.currentLevel()) {
    // The tasks of one difficulty lie side by side in the tables, so only the place of the first
    // is computed.
    int position = LevelData::starPlace(0, toInt(Global.m_diffMode));
    for (JudgedTask& task : tasks) task = judge(*level, position++);
  }
  return tasks;
}

int victoryMoney() {
  const LevelData* level = Global.currentLevel();
  const int money = level ? level->getMoney(toInt(Global.m_diffMode)) : 0;
  const float factor = PlayerData.m_isVip ? 1 + Global.m_VipIncreaseMoneyPrecent : 1;
  // The share is a fraction added to 1: with 0.5, 200 becomes 300. What remains after the point is
  // dropped.
  return static_cast<int>(static_cast<float>(money) * factor);
}

int recordStars(const JudgedTasks& tasks) {
  LevelStars* stars =
      entryOf(PlayerData.stars(Global.m_curSelectedCamp), Global.getCurfightLevelId());
  if (!stars) return 0;

  // Each difficulty has its own bit in a task's number. Difficulty 2 has the bit 4, so an entry of
  // 1 becomes 5, and meeting the task there again brings no medals.
  const int difficultyBit = 1 << toInt(Global.m_diffMode);
  int medals = 0;
  for (std::size_t task = 0; task < tasks.size(); ++task) {
    int& earned = (*stars)[task];
    if (!tasks[task].isMet || (earned & difficultyBit) != 0) continue;
    earned |= difficultyBit;
    medals += tasks[task].bonus;
  }
  return medals;
}

bool isAtCampaignFront() {
  return Global.isInRealLevel() &&
         PlayerData.openLevel(Global.m_curSelectedCamp) == Global.getCurFightLevel();
}

std::vector<piecesData> unitsUnlockedByVictory() {
  std::vector<piecesData> unlocked;
  if (!isAtCampaignFront()) return unlocked;
  // Units are tied to the mission that this win opens, not to the one just played.
  const int next = Global.getCurFightLevel() + 1;
  for (const auto& [id, type] : GameData.mPiecesData) {
    if (type.unlockTaskLevel == next && type.m_camp == toInt(Global.m_curSelectedCamp)) {
      unlocked.push_back(type);
    }
  }
  return unlocked;
}

void openNextLevel() {
  if (!isAtCampaignFront()) return;
  int& open = PlayerData.openLevel(Global.m_curSelectedCamp);
  // At the last mission of the side the number stays where it is.
  open = std::min(open + 1, Global.playsAllies() ? Global.m_maxLevelAllines : Global.m_maxLevel);
}

bool openNextDifficulty() {
  int* passed =
      entryOf(PlayerData.openedModes(Global.m_curSelectedCamp), Global.getCurfightLevelId());
  // Only a win at the furthest difficulty open for this mission opens another.
  if (!passed || *passed != toInt(Global.m_diffMode)) return false;
  ++*passed;
  return true;
}

troopData& raiseTroop(int unitType) {
  troopData troop;
  // The size before adding, which is the place that the troop is about to take.
  troop.m_idx = static_cast<int>(PlayerData.m_troopDatas.size());
  troop.m_name = drawTroopName();
  troop.m_iconIdx = engine::random().nextInt(1, kTroopBadges + 1);
  troop.m_camp = toInt(Global.m_curSelectedCamp);
  troop.m_piecesIdx = unitType;
  troop.m_useablePiecesIdx = {unitType};
  troop.m_PiecesLevel = {0};
  return PlayerData.m_troopDatas.emplace_back(std::move(troop));
}

}  // namespace cvn
