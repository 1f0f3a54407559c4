// The questions that a decision tree can ask about a unit.
#include "ai/decision_tree.h"
#include "ai/targets.h"

namespace cvn {
namespace {

using enum pieces_type;

/// Enemies nearer than this to a guarded piece threaten it.
constexpr int kThreatDistance = 3;

const PieceManager::Pieces& allPieces() {
  return PieceManager::mInstance().m_nonTerrain;
}

// Without the first test, a guard that has no ward would match the pieces that carry no id either.
bool isWardOf(const PiecesLogic& guard, const PiecesLogic& piece) {
  return guard.m_tarProtectID != AIProtect::AI_PROTECT_NONE &&
         piece.m_curProtectId == guard.m_tarProtectID;
}

bool canHit(const PiecesLogic& unit, const PiecesLogic& other) {
  return other.countryCamp != unit.countryCamp && other.attackedAble() &&
         unit.reachesDomainOf(other);
}

// Any one reason is enough, and a target that the attack would destroy counts too. The distance is
// taken from the attacker's present tile: at distance 3, a target that reaches only 2 cannot
// answer.
bool isDefenceless(PiecesLogic& target, PiecesLogic& attacker) {
  return !target.cheackAttackByBullet() || !target.canBattleAble() ||
         target.getDamage(&attacker) <= 0 ||
         BoardLogic::getDistanceByTile(*attacker.tile(), *target.tile()) >
             target.getAttackDistance() ||
         attacker.getDamage(&target) >= target.m_curHp ||
         (attacker.isPlane() && !target.mPiecesData.m_attackPlane);
}

bool isStarved(const PiecesLogic& piece) {
  return isRunningLow(piece.m_curBullet, piece.m_allBullet) ||
         isRunningLow(piece.m_curOil, piece.m_allOil);
}

/// A tile in reach on the far side from the unit's adjacent target, or null.
BoardTile* retreatOf(PiecesLogic& unit) {
  if (!unit.m_aiTempObject) return nullptr;
  const hex::Ring ring = BoardLogic::getSurroundTileIdxs(*unit.tile());
  const auto side =
      static_cast<std::size_t>(std::ranges::find(ring, unit.m_aiTempObject->mIdx) - ring.begin());
  // The target is not on a neighbouring tile, so there is no far side to step to.
  if (side == ring.size()) return nullptr;

  unit.findMoveRange(*unit.tile());
  // Of the six neighbours in the ring, those 2, 3 and 4 places on from the target are the ones
  // that do not touch its tile. With the target at 5 they are 1, 2 and 3. The first that can be
  // entered wins, so the tile straight behind has no preference.
  for (const std::size_t turn : {2u, 3u, 4u}) {
    BoardTile* behind = battle().getTileDataByIdx(ring[(side + turn) % ring.size()]);
    if (behind && unit.canMoveTo(behind)) return behind;
  }
  return nullptr;
}

// A guard whose ward is not among the pieces at all counts as having lost it.
bool isWardLost(const PiecesLogic& guard) {
  const auto ward = std::ranges::find_if(
      allPieces(), [&](const PiecesLogic* piece) { return isWardOf(guard, *piece); });
  return ward == allPieces().end() || (*ward)->countryCamp != guard.countryCamp;
}

// Distances 0 to 2 count as a threat. Without a ward the answer is false, so a ward that is gone
// shows up only through isWardLost.
bool isWardThreatened(const PiecesLogic& guard) {
  const BoardTile* ward = wardOf(guard);
  return ward && std::ranges::any_of(allPieces(), [&](const PiecesLogic* piece) {
           return piece->tile() && piece->countryCamp != guard.countryCamp && !piece->isDiLei() &&
                  !piece->isPlane() &&
                  BoardLogic::getDistanceByTile(*piece->tile(), *ward) < kThreatDistance;
         });
}

// The candidates come from attackAbleTile, so lookForTargets has to run first; each condition that
// uses this repeats that work.
template <class Test>
BoardTile* weakestInRange(PiecesLogic& unit, Test passes) {
  lookForTargets(unit);
  return weakestOn(unit.attackAbleTile, passes);
}

/// The target that a searching condition finds, or null.
BoardTile* search(PiecesLogic& unit, ai_state condition, pieces_type kind) {
  using enum ai_state;
  const auto around = unit.tile()->clockwiseNeighbours();
  switch (condition) {
    case ai_state_hasSuppressEnemyInMap:
      return nearestOf(BoardLogic::getPieceDatasWithSupress(unit, unit.countryCamp), unit,
                       anyPiece);
    case ai_state_hasenemyTypeInMap:
      return nearestOf(PieceManager::mInstance().getPieceDatasWithType(kind, battle().playerCamp()),
                       unit, anyPiece);
    case ai_state_hasenemyTypeAround:
      return weakestOn(around, [&](const PiecesLogic& other) {
        return other.countryCamp != unit.countryCamp && other.is(kind);
      });
    case ai_state_hasSuppressEnemyAround:
      return weakestOn(around, [&](const PiecesLogic& other) {
        return canHit(unit, other) && !other.is(pieces_qianting) &&
               unit.isSuppress(other.getPieceType());
      });
    case ai_state_hasAttackAbleEnemyAround:
      return weakestOn(around, [&](const PiecesLogic& other) {
        return canHit(unit, other) && !(other.is(pieces_qianting) && unit.is(pieces_hongzhaji));
      });
    case ai_state_hasAttackAbleEnemy:
      return weakestInRange(unit, anyPiece);
    case ai_state_hasDefAirPieces:
      return weakestInRange(
          unit, [](const PiecesLogic& other) { return other.mPiecesData.m_attackPlane; });
    case ai_state_unAttackBackEnemy:
      return weakestInRange(unit, [&](PiecesLogic& other) { return isDefenceless(other, unit); });
    case ai_state_hasLowResEnemy:
      return weakestInRange(unit, isStarved);
    case ai_state_hasSurroundedInAttackRange:
      return weakestInRange(
          unit, [](const PiecesLogic& other) { return BoardLogic::cheackBaowei(*other.tile()); });
    case ai_state_backable:
      return retreatOf(unit);
    default:
      return nullptr;
  }
}

}  // namespace

BoardTile* wardOf(const PiecesLogic& guard) {
  // Searches from the end, so the last match wins when several pieces share the id, while
  // isWardLost judges by the first.
  const auto ward = std::find_if(allPieces().rbegin(), allPieces().rend(),
                                 [&](const PiecesLogic* piece) { return isWardOf(guard, *piece); });
  return ward == allPieces().rend() ? nullptr : (*ward)->tile();
}

// Answers a node's question for the walk through the tree. The searching conditions also store the
// tile they find in m_aiTempObject, from which pursueTarget later works, so the last successful
// search on the path decides the target.
bool PiecesLogic::cheachAIState(const AILogicData& logicdata) {
  using enum ai_state;
  const ai_state condition = logicdata.m_curState;
  // A condition outside the enumerators counts as true, so the walk goes on along m_nextLogic.
  if (condition < ai_state_hph || condition > ai_state_targetSurroundHasEnemy) return true;

  const int value = logicdata.m_intvalue;
  const float healthPercent = m_curHp * 100 / m_allHp;
  switch (condition) {
    case ai_state_hph:
      return healthPercent >= static_cast<float>(value);
    case ai_state_hpl:
      return healthPercent <= static_cast<float>(value);
    // The limits for ammunition and fuel are exclusive, those for health and morale inclusive.
    // With a value of 5, a unit with 5 rounds passes neither ammunition test, but one with a
    // morale of 5 passes both morale tests.
    case ai_state_bulleth:
      return m_curBullet > value;
    case ai_state_bulletl:
      return m_curBullet < value;
    case ai_state_oilh:
      return m_curOil > value;
    case ai_state_oill:
      return m_curOil < value;
    case ai_state_shiqih:
      return m_shiqi >= value;
    case ai_state_shiqil:
      return m_shiqi <= value;
    case ai_state_onCity:
      return ground() && ground()->canOccupied() && !ground()->isPlayerCamp();
    case ai_state_targetIsEnemy:
      return isWardLost(*this);
    case ai_state_targetSurroundHasEnemy:
      return isWardThreatened(*this);
    default:
      // The searching conditions go on below, where the value stands for a kind of unit rather
      // than a limit.
      break;
  }
  // A search that finds nothing leaves an earlier target in place.
  BoardTile* found = search(*this, condition, static_cast<pieces_type>(value));
  if (found) m_aiTempObject = found;
  return found != nullptr;
}

}  // namespace cvn
