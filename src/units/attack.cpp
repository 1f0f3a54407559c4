// The course of an attack: shot, impact, perhaps the counter-attack's shot and impact, and then
// all the damage at once.
#include "engine/io/random.h"
#include "engine/motion/skeleton.h"
#include "units/battle.h"
#include "units/tutorial_steps.h"

namespace cvn {
namespace {

// Limits the scatter explosions shown, not the damage: with 12 tiles listed, at most 10 show an
// impact and applyScatterDamage still goes through 12.
constexpr int kSpareHitEffects = 10;
constexpr float kImpactSpeed = 2.5f;
/// The chance in percent that a unit with the gunnery tech strikes back.
constexpr int kGunneryReplyChance = 20;

void forgetLastFight() {
  Global.m_isFanji = Global.m_atkCritical = Global.m_atkBackCritical = false;
  // Minus one stands for no blow struck, which keeps it apart from a blow that did 0 damage.
  Global.m_aktVal = Global.m_fanjiVal = -1;
}

bool isFoughtCloseUp(const PiecesLogic& attacker, const PiecesLogic& defender) {
  return !Global.isSkipBattleAnim && !Global.m_isAiContral &&
         attacker.m_workState != workstate::WORK_STATE_SANSHE && !attacker.isBuildPiece() &&
         !defender.isBuildPiece();
}

void openCloseUp(const PiecesLogic& attacker, const PiecesLogic& defender) {
  Global.m_attkerGm = &attacker.node();
  Global.m_hurterGm = &defender.node();
  Global.m_attkerPlane = attacker.ground();
  Global.m_defencePlane = defender.ground();
  fightOverlay().showView(attacker.m_curHp, defender.m_curHp);
}

/// Small arms throw up dust where heavier weapons explode; `weapon` says which it is.
engine::Skeleton& playImpact(engine::Node& effect, const BoardTile& at, const PiecesLogic& weapon) {
  effect.setPosition(engine::Vec3{engine::Vec2(at.position()), kEffectDepth});
  if (at.top()) effect.setLocalScale(at.top()->node().localScale());
  return playOnce(effect, weapon.isBubing() ? "hurt1" : "hurt", kImpactSpeed);
}

// Call it once per attack, as the gunnery tech draws anew each time. A draw of 19 lets the reply
// go on to fightBackAble, a draw of 20 refuses it.
bool strikesBackAt(const PiecesLogic& defender, const PiecesLogic& attacker) {
  if (defender.hasSkill(specialTechType::activeSkill_HuoPaoKeJi) &&
      engine::random().nextInt(0, 100) >= kGunneryReplyChance) {
    return false;
  }
  return defender.fightBackAble(&attacker, *attacker.tile(), *defender.tile());
}

void turnIfMobile(PiecesLogic* piece, bool left) {
  if (piece && !piece->isNavy() && piece->getMoveDistance() > 0) piece->face(left);
}

}  // namespace

// If the first effect cannot be made, m_hurtEft stays null, no spares are tried, and
// attackEftAnimaComplete goes on without an impact.
void BoardLogic::createHitEffects() {
  const auto create = [] {
    engine::Node* effect = instantiatePrefab("hurtEft");
    if (effect) effect->setActive(false);
    return effect;
  };
  m_hurtEft = create();
  for (int i = 0; m_hurtEft && i < kSpareHitEffects; ++i) m_sansheEft.emplace_back(create());
}

// Control reaches hurtEftAnimaComplete directly when there is no shooter, effects are skipped or
// the close-up opens, and otherwise through playShot and the animation callbacks.
void BoardLogic::excuteAtk(BoardTile* attacker, BoardTile* hurter) {
  forgetLastFight();
  m_isZaoYuZhan = false;
  m_attacker = attacker;
  m_hurter = hurter;
  m_attackIndex = 0;
  battleScreen().showBackButton(false);
  battleScreen().showEndTurnButton(false);

  PiecesLogic* shooter = attackingPiece();
  if (!shooter) {
    hurtEftAnimaComplete();
    return;
  }
  m_isAttacking = true;
  // Just the computer aims here. In the player's turn the scatter flag and list are taken as they
  // stand, so they must be set beforehand.
  if (Global.m_isAiContral) {
    m_sanSheAttacker.clear();
    if (shooter->firesScatterShots()) aimScatterShot(*shooter, *hurter);
  }
  if (shooter->isCamouflaged()) shooter->changeWorkState(workstate::WORK_STATE_NONE);
  if (Global.m_skipAIEft) {
    hurtEftAnimaComplete();
    return;
  }

  Global.m_clearInput = true;
  if (isFoughtCloseUp(*shooter, *hurter->top())) {
    openCloseUp(*shooter, *hurter->top());
    hurtEftAnimaComplete();
  } else {
    faceEachOther();
    shooter->clearAttackAbleList();
    playShot(*shooter, shooter->firesScatterShots());
  }
}

/// The piece that opened fire; null unless both it and its target are still there.
PiecesLogic* BoardLogic::attackingPiece() const {
  const PiecesLogic* target = m_hurter ? m_hurter->top() : nullptr;
  if (!m_attacker || !target || target->isGround()) return nullptr;
  // A tile that attacks itself stands for a mine under the unit on it, so the shooter comes from
  // the mine slot and not from the top.
  if (m_attacker == m_hurter) {
    return m_attacker->hasEnemyDeiLei(target->countryCamp) ? m_attacker->mine() : nullptr;
  }
  PiecesLogic* piece = m_attacker->top();
  return piece && !piece->isGround() ? piece : nullptr;
}

// With the attacker at x = 5 and the target at x = 2, the attacker turns left and the target
// right. On equal x the attacker turns right and the target left.
void BoardLogic::faceEachOther() const {
  const bool attackerIsRight = m_attacker->position().x > m_hurter->position().x;
  turnIfMobile(m_attacker->top(), attackerIsRight);
  turnIfMobile(m_hurter->top(), !attackerIsRight);
}

// Keeps the effect's name as well as its node, because attackEftAnimaComplete needs both to return
// it to the pool. A piece without an attack sound is silent in scatter fire too.
void BoardLogic::playShot(PiecesLogic& shooter, bool soundsLikeScatter) {
  const std::string& sound = shooter.mPiecesData.m_atkAudio;
  if (!sound.empty() && !fightOverlay().isShowAndActive()) {
    playSound(soundsLikeScatter ? "hmk_sanshe" : sound);
  }
  m_atkEftName = shooter.attackEffectName();
  m_atkEft = shooter.getAttackEft(1, false);
  if (m_atkEft) {
    m_atkEft->require<engine::Skeleton>().completed.connect(this,
                                                            &BoardLogic::attackEftAnimaComplete);
  } else {
    // No effect means no signal, so the next stage is called directly or the attack would hang.
    attackEftAnimaComplete();
  }
}

void BoardLogic::attackEftAnimaComplete() {
  returnPooled(m_atkEftName, std::exchange(m_atkEft, nullptr));
  // Looked up afresh, since either piece may have gone while the shot was playing.
  const PiecesLogic* attacker = attackingPiece();
  if (!attacker || !m_hurtEft) {
    hurtEftAnimaComplete();
    return;
  }
  // Index 0 is the opening shot. For the reply the roles swap: the piece on m_hurter fires and the
  // impact plays on m_attacker.
  const bool isReply = m_attackIndex != 0;
  const PiecesLogic& shooter = isReply ? *m_hurter->top() : *attacker;
  playSound(shooter.mPiecesData.m_bombAudio);
  playImpact(*m_hurtEft, isReply ? *m_attacker : *m_hurter, shooter)
      .completed.connect(this, &BoardLogic::hurtEftAnimaComplete);

  if (isReply || m_isZaoYuZhan || !isSanSheAtk) return;
  for (std::size_t i = 0; i < std::min(m_sanSheAttacker.size(), m_sansheEft.size()); ++i) {
    const BoardTile& tile = *m_sanSheAttacker[i];
    if (tile.top()) playImpact(*m_sansheEft[i], tile, *tile.top());
  }
}

// The junction for attacks and ambushes: it is reached after an impact, and also directly when a
// stage has nothing to show.
void BoardLogic::hurtEftAnimaComplete() {
  if (m_hurtEft) m_hurtEft->setActive(false);
  for (engine::Node* spare : m_sansheEft) spare->setActive(false);

  PiecesLogic* attacker = attackingPiece();
  if (m_isZaoYuZhan) {
    if (attacker) {
      resolveAmbush(*attacker, *m_hurter->top());
    } else {
      continueAmbush(nullptr);
    }
  } else if (!attacker) {
    // This shot was not resolved, so the scatter flag is dropped here, or it would carry over into
    // the next attack.
    isSanSheAtk = false;
    reopenTurnControls();
    endAction();
  } else {
    advanceAttack(*attacker, *m_hurter->top());
  }

  if (m_teachstep == teach_step::teach_step_none) battleScreen().resetSelectTile();
  battleScreen().updateSurplusNum();
}

// On the first pass the index goes from 0 to 1, and without a reply the damage follows at once.
// With a reply the defender's shot plays and leads back here with index 1, which resolves both
// blows. Skipped effects resolve both on the first pass. The test of isFirst comes before
// strikesBackAt, so the second pass does not draw for the reply again.
void BoardLogic::advanceAttack(PiecesLogic& attacker, PiecesLogic& defender) {
  const bool isFirst = std::exchange(m_attackIndex, 1) == 0;
  if (isFirst && !strikesBackAt(defender, attacker)) {
    resolveAttack(attacker, defender, false);
  } else if (!isFirst || Global.m_skipAIEft) {
    resolveAttack(attacker, defender, true);
  } else {
    // Behind the close-up too: the overlay reads the damage only after this has played.
    playShot(defender, defender.m_workState == workstate::WORK_STATE_SANSHE);
  }
}

// Both blows are dealt before either of the two is removed, so the reply is still computed for a
// defender brought to zero.
void BoardLogic::resolveAttack(PiecesLogic& attacker, PiecesLogic& defender, bool strikesBack) {
  reopenTurnControls();
  applyScatterDamage(attacker);

  Global.m_aktVal = defender.excuteDamage(attacker.getDamage(&defender), &attacker);
  Global.m_atkCritical = attacker.DamgeContinesCritical();
  attacker.useButtle();
  if (strikesBack) {
    Global.m_fanjiVal = attacker.excuteDamage(defender.getFightBackDamage(*m_attacker), &defender);
    Global.m_atkBackCritical = defender.DamgeContinesCritical();
    defender.useButtle();
  }
  if (!Global.m_isAiContral && fightOverlay().isShowAndActive()) Global.m_isFanji = strikesBack;

  attacker.m_isAttack = true;
  // m_isAttack stays true, so this skill gives back the move and not the attack.
  if (getvalByGeneralSkill(&attacker, 0, GeneralSpecialSkillType::GENERAL_SPEICLSKILL_Lianji) > 0) {
    attacker.m_isMoved = false;
    attacker.showCanAct(true);
    resetCurrentTile();
  }
  attacker.clearAttackAbleList();

  // Noted before PiecesDie may remove the defender. If both fall, the defender earns no reward and
  // no kill.
  const bool defenderStands = defender.m_curHp > 0;
  PiecesDie(defender, attacker);
  if (attacker.m_curHp <= 0) {
    if (defenderStands) {
      rewardKill(defender, attacker);
      defender.addKillNum();
    }
    removeFallen(attacker);
  }

  endAction();
  if (strikesBack) tutorial::afterExchange(*this);
  cheackWin();
}

void BoardLogic::reopenTurnControls() {
  if (Global.m_isAiContral) return;
  battleScreen().showEndTurnButton(true);
  if (Global.m_isInTeach) cheackEndTurnTeach();
}

/// Hands back to whoever is playing. An open close-up frees the input itself when it closes.
void BoardLogic::endAction() {
  m_isAttacking = false;
  if (Global.m_isAiContral) {
    Global.m_curPiecesAiIsEnding = true;
  } else if (!fightOverlay().isShowAndActive()) {
    releaseInput();
  }
}

// Scatter fire

void BoardLogic::aimScatterShot(const PiecesLogic& shooter, const BoardTile& target) {
  isSanSheAtk = true;
  m_sanSheAttacker.clear();
  if (target.top()) target.top()->getSurroundEnemy(m_sanSheAttacker, shooter);
  if (!Global.m_skipAIEft) showSangSheEffect({engine::Vec2(target.position()), kEffectDepth});
}

void BoardLogic::showSangSheEffect(engine::Vec3 position) {
  playPooledEffect(Global.sangshe_atkeft, &node(), position, "bomb");
}

void BoardLogic::applyScatterDamage(PiecesLogic& attacker) {
  // Reading the flag also resets it, so one scatter shot is applied once.
  if (!std::exchange(isSanSheAtk, false)) return;
  // Iterates over a copy, so changes to m_sanSheAttacker while pieces die cannot upset the loop.
  for (const BoardTile* tile : TileList(m_sanSheAttacker)) {
    PiecesLogic* victim = tile->top();
    if (!victim || victim->isGround()) continue;
    // The computer spares its own side; the player has been warned by the preview.
    if (Global.m_isAiContral && victim->countryCamp == attacker.countryCamp) continue;
    victim->excuteDamage(kScatterShare * attacker.getDamage(victim), &attacker);
    PiecesDie(*victim, attacker);
  }
}

}  // namespace cvn
