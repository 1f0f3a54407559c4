// Mines and hidden enemies fire at a unit that walks up to them, one after the other, and it
// cannot strike back.
#include "ai/ai_logic.h"
#include "units/battle.h"
#include "units/tutorial_steps.h"

namespace cvn {
namespace {

constexpr engine::Vec3 kMineWarningOffset{0, 0.3f, 0};

// There are three grounds: a battle-ready piece in the fog, a camouflaged one anywhere, or one in
// WORK_STATE_FANGWEI when the mover is a plane.
bool liesInWait(const PiecesLogic& piece, const BoardTile& tile, const PiecesLogic& mover) {
  return (BoardLogic::isInMiWu(tile) && piece.canBattleAble()) || piece.isCamouflaged() ||
         (piece.m_workState == workstate::WORK_STATE_FANGWEI && mover.isPlane());
}

bool canHit(const PiecesLogic& piece, const PiecesLogic& mover) {
  return piece.cheackAttackByBullet() && piece.reachesDomainOf(mover) &&
         (!mover.is(pieces_type::pieces_qianting) || piece.isAnyOf(kSubmarineHunterKinds));
}

}  // namespace

// Queues the neighbours that will fire and fires nothing itself; startNextAmbush empties the queue
// later. Hostile means a camp other than the one on turn, so the mover is taken to belong to the
// camp on turn.
void BoardLogic::cheackZaoYuZhan(const BoardTile& tile) {
  const PiecesLogic* mover = tile.top();
  if (!mover || mover->hasSkill(specialTechType::activeSkill_ZhenCha)) return;
  for (BoardTile* neighbour : tile.neighbours()) {
    PiecesLogic* piece = neighbour->top();
    if (!piece || piece->countryCamp == m_trunData.m_curRoundCounterCamp) continue;
    if (!liesInWait(*piece, *neighbour, *mover) || !canHit(*piece, *mover)) continue;
    // The stance is used up on queuing, before the shot, so it cannot be the reason for a second
    // shot at a later tile.
    if (piece->isCamouflaged() || piece->m_workState == workstate::WORK_STATE_FANGWEI) {
      piece->changeWorkState(workstate::WORK_STATE_NONE);
    }
    m_zaoYuZhanAttacker.push_back(neighbour);
  }
}

// Queues the unit's own tile, which attackingPiece later reads as a mine because attacker and
// hurter are the same. The queue is served from the back, so a mine added last goes off first.
void BoardLogic::armMineUnder(const PiecesLogic& unit) {
  if (!unit.isPlane() && unit.tile() && unit.tile()->hasEnemyDeiLei(unit.countryCamp)) {
    m_zaoYuZhanAttacker.push_back(unit.tile());
  }
}

/// The unit has arrived, and no shot is in the air: whoever is left fires now.
void BoardLogic::springAmbushOn(PiecesLogic& unit) {
  if (m_zaoYuZhanAttacker.empty()) {
    endAmbush(&unit);
    return;
  }
  clearCmd();
  battleScreen().showCommandBar(false);
  // Being ambushed costs the unit its attack: getAttackAbleList looks for no targets while this is
  // set.
  unit.m_isAttack = true;
  unit.showCanAct(false);
  startNextAmbush(*unit.tile());
}

void BoardLogic::startNextAmbush(BoardTile& victim) {
  BoardTile& ambusher = *m_zaoYuZhanAttacker.back();
  // Taken off before the shot, because without effects the shot resolves within this call and
  // continueAmbush looks at the queue again.
  m_zaoYuZhanAttacker.pop_back();
  excuteZaoYuZhanAtk(ambusher, victim);
}

void BoardLogic::excuteZaoYuZhanAtk(BoardTile& attacker, BoardTile& hurter) {
  m_attacker = &attacker;
  m_hurter = &hurter;
  m_attackIndex = 0;
  // hurtEftAnimaComplete picks the ambush branch by this flag, so it must be set before that is
  // called.
  m_isZaoYuZhan = true;
  PiecesLogic* shooter = attackingPiece();
  if (!shooter || Global.m_skipAIEft) {
    hurtEftAnimaComplete();
    return;
  }
  Global.m_clearInput = true;
  battleScreen().showEndTurnButton(false);
  if (shooter->isDiLei()) {
    playSound("hmk_mine_bomb");
    showMineWaring(shooter->node());
  } else {
    faceEachOther();
  }
  playShot(*shooter, shooter->firesScatterShots());
}

void BoardLogic::resolveAmbush(PiecesLogic& shooter, PiecesLogic& victim) {
  victim.excuteDamage(shooter.getDamage(&victim), &shooter);
  victim.m_isAttack = true;
  shooter.useButtle();
  if (victim.m_curHp <= 0) {
    rewardKill(shooter, victim);
    if (!victim.isPlayerCamp()) shooter.addKillNum();
    recordLoss(victim);
    PieceManager::mInstance().removePiece(&victim);
    // A dead victim takes no more fire; otherwise the rest would be sent against a tile it has
    // left.
    m_zaoYuZhanAttacker.clear();
  }
  if (shooter.isDiLei()) PieceManager::mInstance().removePiece(&shooter);

  continueAmbush(&victim);
  tutorial::afterAmbush(*this);
  cheackWin();
}

void BoardLogic::continueAmbush(PiecesLogic* victim) {
  if (!m_zaoYuZhanAttacker.empty() && m_hurter) {
    startNextAmbush(*m_hurter);
    return;
  }
  m_isZaoYuZhan = false;
  if (m_mover && m_mover->isRemoved()) m_mover = nullptr;
  // A unit that is still on its way may yet step on a mine, so its arrival ends the ambush.
  if (!m_mover) endAmbush(victim);
}

void BoardLogic::endAmbush(PiecesLogic* victim) {
  m_isMoveAmbushed = false;
  if (victim) victim->disAttackAblePath();
  reopenTurnControls();
  // The computer waits only for the unit that it is playing.
  const PiecesLogic* played = Global.m_isAiContral ? AILogic::getCurrentActivePieces() : nullptr;
  // In the player's turn played is null and the action ends here. In the computer's turn a victim
  // other than the played piece leaves the action open, while a null victim closes it.
  if (!played || !victim || played == victim) endAction();
}

void BoardLogic::showMineWaring(const engine::Node& mine) {
  const engine::Vec2 place = mine.position() + kMineWarningOffset;
  playPooledEffect(Global.m_minewaring, node().parent(), {place, kEffectDepth},
                   Global.isChinese() ? "2" : "1");
}

}  // namespace cvn
