// The level's tasks, and the end of a battle.

#include <algorithm>
#include <array>

#include "board/battle_screen.h"
#include "board/board_logic.h"
#include "core/global.h"
#include "profile/player_data.h"
#include "units/piece_manager.h"
#include "units/pieces_logic.h"

namespace cvn {
namespace {

using Task = BoardLogic::GameTaskData;
using Pieces = PieceManager::Pieces;
using enum BoardLogic::GameMianTask;

constexpr float kBeforeVictoryScreenSeconds = 1.5f;
constexpr float kRetrySeconds = 0.25f;
/// At this campaign position a capture task has its limit only on easy.
constexpr int kUnhurriedLevel = 6;
/// The first conscription offer of each camp: its light tank.
constexpr int kFirstAxisConscript = 10;
constexpr int kFirstAlliesConscript = 103;

enum class Verdict {
  Met,      ///< The next task decides.
  Pending,  ///< No later task is looked at.
  Won,
  Failed,
  Captured,  ///< Failed because the enemy took what was to be protected.
};

Verdict metUnless(bool isPending) {
  return isPending ? Verdict::Pending : Verdict::Met;
}

bool isForeign(const PiecesLogic* piece) {
  return !piece->isPlayerCamp();
}

bool isForeignBuilding(const PiecesLogic* piece) {
  return piece->canOccupied() && isForeign(piece);
}

bool isTown(const PiecesLogic* piece) {
  return piece->is(pieces_type::pieces_type_town);
}

// A negative countryIdx never counts, even outside the player's camp. Otherwise a piece counts if
// it can fight, carry, move or is a town, so clearing the enemy includes taking his towns.
bool isEnemyForce(const PiecesLogic* piece) {
  return isForeign(piece) && piece->countryIdx >= 0 &&
         (piece->canBattleAble() || piece->mPiecesData.m_loadingCap >= 1 || isTown(piece) ||
          piece->getMoveDistance() >= 1);
}

// Empty references and removed pieces are dropped, so a result shorter than m_objList means that
// targets were lost.
Pieces standing(const Task& task) {
  Pieces targets;
  for (const PieceRef& target : task.m_objList) {
    if (target && !target->isRemoved()) targets.push_back(target);
  }
  return targets;
}

bool isLimitReached(const Task& task, int round) {
  if (task.m_taskType == GameMianTask_occupyTargets &&
      Global.getCurFightLevel() == kUnhurriedLevel &&
      Global.m_diffMode != game_DiffcultMode::game_DiffcultMode_easy) {
    return false;
  }
  // A negative m_TurnNum means no limit. A limit of 10 is reached in round 10 itself, not after
  // it.
  return task.m_TurnNum >= 0 && task.m_TurnNum <= round;
}

// The strict kind fails on the first loss: with 3 targets, 2 standing is a failure and 1 captured
// building is a capture. The other kind fails only when no target stands or every standing
// building is taken, so with 2 buildings 1 may fall.
Verdict judgeProtection(const Task& task) {
  const Pieces targets = standing(task);
  const auto captured = std::ranges::count_if(targets, isForeignBuilding);
  if (task.m_taskType == GameMianTask_protectedTargets) {
    if (targets.size() < task.m_objList.size()) return Verdict::Failed;
    if (captured > 0) return Verdict::Captured;
  } else {
    if (targets.empty() && !task.m_objList.empty()) return Verdict::Failed;
    const auto buildings = std::ranges::count_if(targets, &PiecesLogic::canOccupied);
    if (buildings > 0 && captured == buildings) return Verdict::Captured;
  }
  // With a limit the task stays pending until judge turns it into a win at that round. Without one
  // it counts as met for now, so that it does not block the tasks after it.
  return metUnless(task.m_TurnNum >= 0);
}

Verdict judge(const Task& task, int round) {
  using std::ranges::any_of;
  const PieceManager& registry = PieceManager::mInstance();
  const bool isTimeUp = isLimitReached(task, round);
  // The limit outweighs the goal: a task with limit 10 must be found met by round 9, because from
  // round 10 on it fails whatever the board shows.
  const auto inTime = [&](bool isPending) {
    return isTimeUp ? Verdict::Failed : metUnless(isPending);
  };
  switch (task.m_taskType) {
    case GameMianTask_occupyAllCity:
      return inTime(any_of(registry.mCityBulid, [](const PiecesLogic* city) {
        return isTown(city) && isForeign(city);
      }));
    case GameMianTask_clearEnemy:
      return inTime(any_of(registry.m_nonTerrain, isEnemyForce));
    case GameMianTask_occupyTargets:
      return inTime(any_of(standing(task), isForeignBuilding));
    case GameMianTask_clearTarget:
      return inTime(any_of(standing(task), [](const PiecesLogic* target) {
        // A unit has to be gone, while a building is also dealt with once it belongs to the
        // player's camp.
        return !target->canOccupied() || isForeign(target);
      }));
    case GameMianTask_protectedTargets:
    case GameMianTask_protectedTargetsAll:
      return isTimeUp ? Verdict::Won : judgeProtection(task);
  }
  return Verdict::Met;
}

/// Offers the types of the two units with the most kills, the earlier one first among equals.
void pickConscripts() {
  Pieces veterans = PieceManager::mInstance().m_nonTerrain;
  std::erase_if(veterans, [](const PiecesLogic* unit) {
    return !unit->isPlayerCountry() || unit->m_troopId != -1 || unit->canOccupied() ||
           unit->m_isPlayerAi || unit->getMoveDistance() <= 0 || !unit->canBattleAble();
  });
  std::ranges::stable_sort(veterans, std::greater{}, &PiecesLogic::getKillNum);
  const auto typeAt = [&](std::size_t rank) {
    // A rank without a veteran gives -1, so with one candidate only the first offer is filled.
    return rank < veterans.size() ? veterans[rank]->mPiecesData.mIdx : -1;
  };
  Global.m_conscriptIdx1 = typeAt(0);
  Global.m_conscriptIdx2 = typeAt(1);
  // With no level opened yet in this camp, the first offer is replaced whatever the kills say; the
  // second stays.
  if (PlayerData.openLevel(Global.m_curSelectedCamp) == 0) {
    Global.m_conscriptIdx1 = Global.playsAllies() ? kFirstAlliesConscript : kFirstAxisConscript;
  }
}

}  // namespace

bool BoardLogic::cheackWin() {
  // A decided battle is not judged again, so win and lose are each started from here at most once.
  if (isDecided()) return m_outcome == Outcome::Won;

  Verdict verdict = Verdict::Met;
  // The first task that is not met settles the verdict, so order matters: a pending task hides a
  // failure behind it. If all are met, or there are none, the battle is won.
  for (const Task& task : m_GameTask) {
    verdict = judge(task, m_trunData.m_RoundCount);
    if (verdict != Verdict::Met) break;
  }
  if (verdict == Verdict::Failed || verdict == Verdict::Captured) lose();
  if (verdict == Verdict::Met || verdict == Verdict::Won) win();
  return m_outcome == Outcome::Won;
}

void BoardLogic::win() {
  // Set at once although the screen follows 1.5 seconds later; until then isDecided already stops
  // further judging and taps.
  m_outcome = Outcome::Won;
  pickConscripts();
  Global.m_isGameWin = true;
  callLater(kBeforeVictoryScreenSeconds, &BoardLogic::showWin);
}

// The blow that decides a battle is watched to its end before the result is told.

void BoardLogic::lose() {
  m_outcome = Outcome::Lost;
  getNotOccupyCity();
  // While the fight is still shown, the whole method runs again every 0.25 seconds, which sets the
  // same outcome and counts the cities anew.
  if (fightOverlay().isShowAndActive()) return callLater(kRetrySeconds, &BoardLogic::lose);
  battleScreen().showFaildPanel();
}

void BoardLogic::showWin() {
  if (fightOverlay().isShowAndActive()) return callLater(kRetrySeconds, &BoardLogic::showWin);
  getNotOccupyCity();
  battleScreen().showWinPanel();
}

void BoardLogic::getNotOccupyCity() {
  Global.m_leftCity =
      static_cast<int>(std::ranges::count_if(PieceManager::mInstance().mCityBulid, isForeign));
}

}  // namespace cvn
