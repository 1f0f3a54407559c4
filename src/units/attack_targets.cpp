// Whom a unit can attack.
#include <limits>

#include "units/battle.h"

namespace cvn {
namespace {

using enum pieces_type;

// In such a berth a submarine loses the protection that canTarget gives it against other weapons.
bool isInDock(const BoardTile& tile) {
  const PiecesLogic* berth = tile.lower();
  return berth && berth->canProductAble();
}

}  // namespace

// The two bonuses are truncated separately. Base 3 with a share of 0.5 and a flat 0.6 gives 3 + 1
// + 0 = 4, although the sum 5.1 would truncate to 5. A piece without damage gets 0, which the
// callers here treat as unable to attack.
int PiecesLogic::getAttackDistance() const {
  using enum skillValueType;
  constexpr auto kRange = attribute_type::attribute_type_atkRange;
  if (mPiecesData.mDamage <= 0) return 0;
  const int base = mPiecesData.mAttackDistance;
  return base +
         truncated(getGeneralSkillVal(kRange, skillValueType_pecent) * static_cast<float>(base)) +
         truncated(getGeneralSkillVal(kRange, skillValueType_num));
}

// Planes are tested first; whatever is neither plane nor navy counts as land.
bool PiecesLogic::reachesDomainOf(const piecesData& weapon, const PiecesLogic& target) {
  if (target.isPlane()) return weapon.m_attackPlane;
  return target.isNavy() ? weapon.m_canAtkSea : weapon.m_canAtkLand;
}

bool PiecesLogic::canFireAfterMoving() const {
  return !isAnyOf(kTowedGunKinds) || hasSkill(specialTechType::activeSkill_XianDaiKeJi) ||
         battle().getvalByGeneralSkill(
             this, 0, GeneralSpecialSkillType::GENERAL_SPEICLSKILL_baoJiHuoPao) > 0;
}

bool PiecesLogic::firesScatterShots() const {
  return is(pieces_huojianche) || m_workState == workstate::WORK_STATE_SANSHE;
}

// Leaves distance out; getAttackAbleList asks it about tiles that rangeFrom has already limited.
bool PiecesLogic::canTarget(const BoardTile& tile) const {
  const PiecesLogic* target = tile.top();
  if (!target || !tile.useable || !target->attackedAble() || target->isDiLei()) return false;
  if (target->countryCamp == countryCamp || target->m_ishide) return false;
  if (!reachesDomainOf(*target)) return false;
  return !target->is(pieces_qianting) || isAnyOf(kSubmarineHunterKinds) || isInDock(tile);
}

PiecesLogic::Tiles PiecesLogic::rangeFrom(const BoardTile& stand) const {
  Tiles range;
  if (getAttackDistance() < 1) return range;
  BoardLogic::getAttackAbleTile(range, stand, getAttackDistance());
  // Cuts out the blind zone around the stand: with m_minAtkDis 2 and a range of 3, tiles at
  // distances 2 and 3 remain.
  std::erase_if(range, [&](const BoardTile* inRange) {
    return BoardLogic::getDistanceByTile(stand, *inRange) < mPiecesData.m_minAtkDis;
  });
  return range;
}

void PiecesLogic::getAttackAbleList(BoardTile& btl) {
  // This return leaves both lists as they were, so targets from an earlier call stay in them.
  if (getAttackDistance() < 1 || m_isAttack || m_createRound >= 1) return;
  attackRangeTile = rangeFrom(btl);
  attackAbleTile.clear();
  for (BoardTile* inRange : attackRangeTile) {
    if (canTarget(*inRange)) attackAbleTile.push_back(inRange);
  }
}

// With showatkflag false the lists are left as getAttackAbleList made them, even for a gun that
// cannot fire after moving.
void PiecesLogic::getAttackAbleListAtOtherTile(BoardTile& standtile, bool showatkflag) {
  getAttackAbleList(standtile);
  if (!showatkflag) return;
  if (!m_isAttack && canFireAfterMoving()) {
    showAttackAblePath();
  } else {
    clearAttackAbleList();
  }
}

// Answers from the last list computed, so getAttackAbleList must have run for the tile in
// question.
bool PiecesLogic::attackAble(const BoardTile* bt) const {
  return contains(attackAbleTile, bt);
}

void PiecesLogic::showAttackAblePath() {
  // The tutorial has the player move first.
  if (battle().m_teachstep == teach_step::teach_step_atk_1) return;
  mAttackFlag.clear();
  for (const BoardTile* target : attackAbleTile) {
    // The list may be older than the board: a target can have left or gone into hiding since.
    if (!target->top() || target->top()->m_ishide) continue;
    const engine::Node* marker = mAttackFlag.add(Global.m_attackFlag, *target);
    if (engine::Node* sight = marker ? marker->find("atkflag") : nullptr) sight->setActive(true);
  }
}

void PiecesLogic::clearAttackAbleList() {
  attackAbleTile.clear();
  attackRangeTile.clear();
  disAttackAblePath();
}

BoardTile* PiecesLogic::getNearsetAtkTarget() const {
  const engine::Vec2 here = node().position();
  // A tile whose piece has gone gets the largest distance, so it is chosen only if no listed tile
  // holds a piece. Ties go to the earlier tile.
  const auto nearest = std::ranges::min_element(attackAbleTile, {}, [&](const BoardTile* target) {
    const PiecesLogic* piece = target->top();
    return piece ? glm::distance(here, engine::Vec2(piece->node().position()))
                 : std::numeric_limits<float>::max();
  });
  return nearest == attackAbleTile.end() ? nullptr : *nearest;
}

// The camp is not asked, so scatter can hit the shooter's own side.
bool PiecesLogic::isInScatterOf(const PiecesLogic& shooter) const {
  return this != &shooter && attackedAble() && !isPlane();
}

bool PiecesLogic::isSparedBy(const PiecesLogic& shooter) const {
  return countryCamp == battle().m_trunData.m_curRoundCounterCamp &&
         shooter.hasSkill(specialTechType::activeSkill_JingZhun);
}

// Adds to the list without clearing it, and adds nothing for a piece off the board.
void PiecesLogic::getSurroundEnemy(Tiles& list, const PiecesLogic& atker) const {
  if (!m_tileObject) return;
  for (BoardTile* neighbour : m_tileObject->neighbours()) {
    const PiecesLogic* piece = neighbour->top();
    if (piece && piece->isInScatterOf(atker) && !piece->isSparedBy(atker))
      list.push_back(neighbour);
  }
}

void PiecesLogic::getSurrodTile(Tiles& list) const {
  if (m_tileObject) std::ranges::copy(m_tileObject->neighbours(), std::back_inserter(list));
}

}  // namespace cvn
