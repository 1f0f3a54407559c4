// The turn of a unit that the computer plays: its decision, its move and its attack.
#include "ai/ai_datas.h"
#include "ai/targets.h"
#include "engine/io/log.h"
#include "engine/io/random.h"

namespace cvn {
namespace {

using enum ai_action;

constexpr float kPauseBeforeMove = 0.2f;
constexpr float kPauseBeforeAttack = 0.3f;
constexpr float kLongPauseBeforeAttack = 1.5f;
/// Below this share of its hit points, a unit on another errand picks no fight.
constexpr float kFightingHealth = 0.4f;

// Follows m_nextLogic from a node that holds and m_otherlogic from one that does not, until that
// link is null, and answers the action of the last node reached. If the root fails, its other node
// counts as true, so the walk goes straight on to that node's m_nextLogic, which is tested again.
// A test may set the unit's target, so a skipped test also leaves the target alone.
ai_action walk(const AILogicData& root, PiecesLogic& unit) {
  const AILogicData* node = &root;
  for (bool holds = unit.cheachAIState(root);;) {
    const AILogicData* next = (holds ? node->m_nextLogic : node->m_otherlogic).get();
    if (!next) return node->m_curaction;
    node = next;
    holds = !holds || unit.cheachAIState(*node);
  }
}

template <class Tiles>
BoardTile* randomOf(const Tiles& tiles) {
  // The range for the random index would be empty here, so null stands for no choice.
  if (tiles.empty()) return nullptr;
  return tiles[static_cast<std::size_t>(
      engine::random().nextInt(0, static_cast<int>(tiles.size())))];
}

/// The nearest building of those kinds on which no unit stands: of the unit's camp, or of any
/// other.
BoardTile* nearestFreeBuilding(const PiecesLogic& unit, KindMask kinds, bool own) {
  const PiecesLogic* nearest = leastOf(
      PieceManager::mInstance().m_nonTerrain,
      [&](const PiecesLogic& piece) {
        // A building that is the top piece of its tile has no unit on it. This also leaves out the
        // building on which the unit itself stands.
        return piece.isAnyOf(kinds) && piece.tile() && piece.tile()->top() == &piece &&
               (piece.countryCamp == unit.countryCamp) == own;
      },
      [feet = unit.node().position()](const PiecesLogic& piece) {
        return distanceBetween(feet, piece.tile()->position());
      });
  return nearest ? nearest->tile() : nullptr;
}

// An enemy building that cannot fight is a goal only for a unit that can capture it, a submarine
// only for the kinds that hunt it, and a mine for none.
bool isWorthMarchingOn(const PiecesLogic& unit, const PiecesLogic& goal) {
  if (goal.countryCamp == unit.countryCamp || goal.isDiLei()) return false;
  if (goal.is(pieces_type::pieces_qianting) && !unit.isAnyOf(kSubmarineHunterKinds)) return false;
  return (goal.canBattleAble() || (goal.canOccupied() && unit.occupyAble())) &&
         unit.reachesDomainOf(goal);
}

}  // namespace

// Only raises the flag; the pause before the next piece is counted by AILogic::isPauseOver.
void PiecesLogic::ToNextAIByDelay() {
  Global.m_curPiecesAiIsEnding = true;
}

// Each path from here has to end in ToNextAIByDelay, or in a move or attack that ends the action
// later. Otherwise the computer's turn stands still, since AILogic::onUpdate waits for the flag.
void PiecesLogic::excuteAi() {
  if (!tile()) return ToNextAIByDelay();

  const bool isJammed =
      !isPlayerCamp() && battle().checkGeneralSkillEnable(
                             *this, GeneralSpecialSkillType::GENERAL_SPEICLSKILL_cantoMove);
  // Such a unit stays put. It is marked as moved, takes the weakest target in range, and ends its
  // action at once if there is none.
  if (isJammed || m_workState == workstate::WORK_STATE_BeiChaiXie) {
    m_isMoved = true;
    lookForTargets(*this);
    m_aiTempObject = getHPLowestAtkTarget();
    if (!m_aiTempObject) return ToNextAIByDelay();
    m_curAiAction = ai_action_goattack;
  } else {
    m_curAiAction = decideAction();
  }

  if (isPao() && hasSkill(specialTechType::activeSkill_SanShe))
    m_workState = workstate::WORK_STATE_SANSHE;

  switch (m_curAiAction) {
    case ai_action_attack:
    case ai_action_goattack:
    case ai_action_attack_dimian:
      return pursueTarget();
    case ai_action_attack_buji:
      return approachOrHold(nearestFreeBuilding(*this, kSettlementKinds, true));
    case ai_action_attack_zhanling:
      return approachOrHold(nearestFreeBuilding(*this, kCapturableKinds, false));
    case ai_action_attack_daiji:
      return excuteAiAttack();
    case ai_action_shouhu: {
      // moveForTarget stops at the reachable tile nearest to the chosen neighbour, so that
      // neighbour need not be reachable itself. Without a ward the unit holds its place.
      const BoardTile* ward = wardOf(*this);
      return approachOrHold(ward ? randomOf(ward->neighbours()) : nullptr);
    }
    default:
      return ToNextAIByDelay();
  }
}

// A unit changes its role at most once a turn, since both of its trees might ask for that.
ai_action PiecesLogic::decideAction() {
  // The first pass may switch the role, and the second walks the new tree; if that asks for a
  // change again, the unit advances instead. The target is cleared in each pass, so that one found
  // by the old tree does not reach the new one.
  for (const bool mayChangeRole : {true, false}) {
    m_aiTempObject = nullptr;
    const AIDatas* trees = AIDatas::s_Instance();
    const AIData* tree = trees ? trees->getAIData(m_AIName) : nullptr;
    if (!tree || m_isMoved) break;
    const ai_action action = walk(*tree->m_aiLink, *this);
    if (action == ai_action_none) {
      engine::logWarning("logicdata==null:{}", m_AIName);
      break;
    }
    if (action != ai_action_changeAi) return action;
    if (mayChangeRole) changeAi();
  }
  return ai_action_goattack;
}

// Drops a target whose tile has no piece left on it. Without a target the unit marches on a more
// distant goal, with one that it cannot attack it moves closer, and otherwise it attacks from
// where it stands.
void PiecesLogic::pursueTarget() {
  lookForTargets(*this);
  if (m_aiTempObject && !m_aiTempObject->top()) m_aiTempObject = nullptr;
  if (!m_aiTempObject) {
    findMoveRange(*tile());
    return goAndAttack(getTileFromMoveList(), false);
  }
  if (!attackAble(m_aiTempObject)) return moveForTarget(*m_aiTempObject);

  // Reads the tile and the target when it runs, which may be after the camera has arrived, not
  // when it is created.
  const auto attack = [this] { battle().excuteAtk(tile(), m_aiTempObject); };
  if (Global.m_skipAIEft) return attack();
  battleCamera().CameraMove(node().position()).then(this, attack);
}

void PiecesLogic::approachOrHold(BoardTile* goal) {
  if (goal) {
    moveForTarget(*goal);
  } else {
    excuteAiAttack();
  }
}

void PiecesLogic::moveForTarget(BoardTile& taret) {
  // This has to come first, as getMoveEndTileForTarget chooses from moveAblePath.
  findMoveRange(*tile());
  goAndAttack(getMoveEndTileForTarget(taret), m_isPlayerAi);
}

BoardTile* PiecesLogic::getMoveEndTileForTarget(const BoardTile& objtarget) const {
  return leastOf(
      moveAblePath, [](const BoardTile&) { return true; },
      [goal = objtarget.position()](const BoardTile& stop) {
        return distanceBetween(stop.position(), goal);
      });
}

BoardTile* PiecesLogic::getTileFromMoveList() const {
  if (moveAblePath.empty()) return nullptr;
  const BoardTile* goal =
      nearestOf(PieceManager::mInstance().m_nonTerrain, *this,
                [this](const PiecesLogic& piece) { return isWorthMarchingOn(*this, piece); });
  // With nothing worth marching on, the unit wanders to a random tile in reach.
  return goal ? getMoveEndTileForTarget(*goal) : randomOf(moveAblePath);
}

void PiecesLogic::goAndAttack(BoardTile* destination, bool followIntoFog) {
  if (!destination) return ToNextAIByDelay();

  const bool endsInFog = BoardLogic::isInMiWu(*destination);
  // Both ends must lie in the fog; a unit that enters or leaves it is still shown.
  if (endsInFog && BoardLogic::isInMiWu(*tile())) Global.m_skipAIEft = true;
  if (Global.m_skipAIEft) {
    if (makeAiMove(*destination, false)) excuteAiAttack();
    return;
  }
  // The camera must not give away where in the fog an enemy goes.
  const BoardTile& watched = endsInFog && !followIntoFog ? *tile() : *destination;
  battleCamera().CameraMove(watched.position()).then(this, [this, destination] {
    startRoutine(aiMove(destination));
  });
}

// Answers the seconds of the walk, or none when a mine or an ambush has taken over the action and
// will end it.
std::optional<float> PiecesLogic::makeAiMove(BoardTile& destination, bool withSound) {
  m_isMoved = true;
  const float seconds = battle().excuteMove(*tile(), destination, withSound);
  if (m_isAttack || isRemoved()) return std::nullopt;
  return seconds;
}

engine::Routine PiecesLogic::aiMove(BoardTile* endtile) {
  co_await engine::Seconds{kPauseBeforeMove};
  const std::optional<float> walk = makeAiMove(*endtile, true);
  if (!walk) co_return;
  // Each step ends on a whole frame, so the walk may outlast its nominal time.
  co_await engine::Seconds{*walk};
  while (battle().isActing()) co_await engine::NextFrame{};
  excuteAiAttack();
}

void PiecesLogic::excuteAiAttack() {
  // The range test relies on ai_action keeping the enumerators from ai_action_attack_buji to
  // ai_action_attack_daiji together. At a health of 0.39, a unit sent to capture ends its action
  // here without attacking.
  const bool isOnErrand =
      m_curAiAction == ai_action_none ||
      (m_curAiAction >= ai_action_attack_buji && m_curAiAction <= ai_action_attack_daiji);
  if (!tile() || battle().isDecided() || m_isAttack || (m_isMoved && !canFireAfterMoving()) ||
      (isOnErrand && health() < kFightingHealth)) {
    return ToNextAIByDelay();
  }
  lookForTargets(*this);
  m_isMoved = true;
  clearMoveAbleList();
  BoardTile* target = getHPLowestAtkTarget();
  if (!target) return ToNextAIByDelay();
  startRoutine(aiAttack(target));
}

BoardTile* PiecesLogic::getHPLowestAtkTarget() const {
  return weakestOn(attackAbleTile, anyPiece);
}

// Nothing here ends the action; that is left to the attack that excuteAtk begins.
engine::Routine PiecesLogic::aiAttack(BoardTile* target) {
  if (!Global.m_skipAIEft) {
    co_await engine::Seconds{m_isCanAiAtk ? kPauseBeforeAttack : kLongPauseBeforeAttack};
  }
  battle().excuteAtk(tile(), target);
}

}  // namespace cvn
