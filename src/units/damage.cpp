// Gathers the terms of a fight for units/combat_rules.h, and applies what comes of it.
#include "ai/ai_datas.h"
#include "profile/army.h"
#include "units/battle.h"

namespace cvn {
namespace {

using enum attribute_type;
using enum GeneralSpecialSkillType;
using enum pieces_type;
using enum skillValueType;

/// Below this share of its hit points, a unit ought to be repaired.
constexpr float kRepairHintHealth = 0.6f;

float nearbyTechs(const PiecesLogic& piece, skillValueType type, attribute_type attribute) {
  return TechLogic::getSurroundTechValue(&piece, toInt(type), attribute);
}

float withTechs(const PiecesLogic& piece, attribute_type attribute, float value) {
  return value + techBonus(piece, attribute, value);
}

int criticalChance(const PiecesLogic& piece) {
  float chance = techBonus(piece, attribute_type_critical, 0);
  for (const auto skill : {GENERAL_SPEICLSKILL_baoJiHuoPao, GENERAL_SPEICLSKILL_baojibufanji,
                           GENERAL_SPEICLSKILL_baojizhuangjia}) {
    // getvalByGeneralSkill answers 0 for a skill other than the leader's running one, so at most
    // one of the three raises the chance.
    chance += battle().getvalByGeneralSkill(&piece, 0, skill);
  }
  return truncated(chance);
}

/// Neither defence nor the minimum loss holds these back. A malus among them cannot heal.
float withFlatBonuses(float loss, const PiecesLogic& attacker, const PiecesLogic& victim) {
  // This tech is handed the loss before the flat bonuses are in it, so moving it down would change
  // its base.
  loss += TechLogic::checkTempTech(&attacker, &victim, loss, 0);
  loss += attacker.getGeneralSkillVal(attribute_type_atk, skillValueType_num);
  loss += auraBonus(attacker, skillValueType_num, attribute_type_atk);
  loss += nearbyTechs(attacker, skillValueType_num, attribute_type_atk);
  return std::max(loss, 0.0f);
}

}  // namespace

// Attack

float PiecesLogic::getBaseAtk() const {
  float value = mPiecesData.mDamage;
  // The troop's buffer comes first, so the techs work on the value that it has already changed.
  if (const troopData* troop = getTroopData()) value *= 1 + troop->getAtkBufferValue() / 100;
  return withTechs(*this, attribute_type_atk, value);
}

float PiecesLogic::getDamagePlusPecent() const {
  // Nearby techs and auras count for a unit without a general too. Only the two terms in the
  // branch need one of its own.
  float bonus = nearbyTechs(*this, skillValueType_pecent, attribute_type_atk);
  if (const GeneralData* own = general()) {
    bonus += own->getCoeByType(getPieceType(), m_GeneralLevl) +
             getGeneralSkillVal(attribute_type_atk, skillValueType_pecent);
  }
  return bonus + auraBonus(*this, skillValueType_pecent, attribute_type_atk);
}

int PiecesLogic::getSurAtk() const {
  return truncated(nearbyTechs(*this, skillValueType_num, attribute_type_atk));
}

float PiecesLogic::getGeneralSkillValueDamage(const PiecesLogic* pl2) const {
  return getGeneralSkillVal(attribute_type_atk, skillValueType_num, pl2);
}

// Besides returning the value, this leaves in damgeContinesCritical whether the hit was critical,
// which getFightBackDamage reads straight after the call. Without a target, suppression and
// encirclement keep their zero defaults and attackValue skips both.
float PiecesLogic::getDamage(const PiecesLogic* target) {
  AttackTerms terms{.base = getBaseAtk(), .health = health(), .level = m_level, .morale = m_shiqi};
  if (terms.base <= 0) return 0;
  terms.bonus = getDamagePlusPecent();
  if (target) {
    terms.suppression = getSuppressData(target->getPieceType());
    terms.unitsAroundTarget = BoardLogic::getEnemySurroundNum(*target);
  }
  if (const PiecesLogic* under = ground()) {
    // The attacker gets the ground's own percentage plus what techs add to it, whereas getDefense
    // takes the tech part alone.
    terms.groundPercent =
        withTechs(*under, attribute_type_cityAttack, under->mPiecesData.m_terrain[0]);
  }
  const float value = attackValue(terms);
  // Cleared before the roll, because only withCriticalHit sets it and a flag left by the last
  // attack would mark this one as critical.
  damgeContinesCritical = false;
  return rollChance(criticalChance(*this)) ? withCriticalHit(value) : value;
}

float PiecesLogic::withCriticalHit(float value) {
  damgeContinesCritical = true;
  // The techs work on the value after the critical coefficient, not on the plain attack.
  return withTechs(*this, attribute_type_criticalHurt, value * Global.m_criticalCoe);
}

// Defence

float PiecesLogic::getBaseDef() const {
  float value = mPiecesData.mDefense;
  if (const troopData* troop = getTroopData()) value *= 1 + troop->getDefBufferValue() / 100;
  return withTechs(*this, attribute_type_def, value);
}

float PiecesLogic::getDefensePlusPecent() const {
  return nearbyTechs(*this, skillValueType_pecent, attribute_type_def) +
         getGeneralSkillVal(attribute_type_def, skillValueType_pecent) +
         auraBonus(*this, skillValueType_pecent, attribute_type_def);
}

int PiecesLogic::getSurDef() const {
  return truncated(nearbyTechs(*this, skillValueType_num, attribute_type_def));
}

float PiecesLogic::getDefense(const PiecesLogic* target) const {
  const PiecesLogic* under = ground();
  DefenceTerms terms{.base = getBaseDef(), .bonus = getDefensePlusPecent(), .level = m_level};
  // The ground shields a unit only by what a tech adds to it.
  if (under) {
    terms.groundPercent =
        techBonus(*under, attribute_type_cityDefence, under->mPiecesData.m_terrain[0]);
  }
  float armour = armourValue(terms);
  // The tech works on the armour after level and ground, but before flat bonuses and morale.
  if (target) armour += TechLogic::checkTempTech(this, target, armour, 0);
  // Passing the ground as the second piece lets a skill count that lists this kind of ground, even
  // if it does not list the unit.
  const float flat = getGeneralSkillVal(attribute_type_def, skillValueType_num, under) +
                     nearbyTechs(*this, skillValueType_num, attribute_type_def);
  return defenceValue(flat, armour, m_shiqi);
}

// Losses

float PiecesLogic::excuteDamage(float damage, PiecesLogic* target, bool isSkill) {
  // Here `target` is the piece that deals the damage, and null means that there is none, as with
  // fire. The result is the full loss, which can be more than the hit points that were left.
  if (damage <= 0) return 0;
  if (target && target->m_ranShaoBullet >= 1) {
    --target->m_ranShaoBullet;
    // The fire takes its strength from the damage before defence, so armour does not weaken what
    // is stored for the next tick.
    ignite(damage);
  }
  // A damage of 30 against a defence of 28 costs 5 rather than 2, because of the minimum loss.
  float loss = lossThroughDefence(damage, getDefense(target));
  if (target) loss = withFlatBonuses(loss, *target, *this);
  // The dodge is rolled, and so moves the dice on, but spares nothing.
  battle().getvalByGeneralSkill(this, 0, GENERAL_SPEICLSKILL_bubingshanbi);

  m_curHp = std::max(m_curHp - loss, 0.0f);
  // A skill leaves its victim with 1 hit point, so perish is not reached from here.
  if (isSkill && m_curHp <= 0) m_curHp = 1;
  // Records and the number on screen use whole points, while m_curHp keeps the fraction.
  const int wholeLoss = truncated(loss);
  addTroopDefsDamage(wholeLoss);
  if (target) {
    target->addTroopAtkDamage(wholeLoss);
    target->setTroopAtkDamage(getBattleType(), wholeLoss);
  }
  storeTroopHealth();
  showDamage(wholeLoss, target && target->DamgeContinesCritical());
  updateHpPecent();

  if (m_curHp <= 0) perish(target);
  if (isPlayerCountry() && !m_isPlayerAi && health() < kRepairHintHealth) {
    noteHint(Global.m_isTeachFix, "TeachFix");
  }
  return loss;
}

/// A piece destroyed in a fight is removed when the fight is settled; fire removes it at once.
void PiecesLogic::perish(const PiecesLogic* killer) {
  enterCounter(nullptr);
  if (killer) {
    killer->setTroopKilledNumm(getBattleType());
    if (!isPlayerCamp()) {
      // The first index is the kind of the killer, the second that of the victim. Losses in the
      // player's camp stay out of this count.
      ++battle().m_KillNumTask[toInt(killer->getPieceType())][toInt(getPieceType())];
    }
  }
  if (PiecesLogic* structure = m_workPiece()) structure->clearBuildState();
  if (!Global.m_skipAIEft) {
    showDeadEft();
    if (!fightOverlay().isShowAndActive()) playSound("hmk_explosive");
  }
  // With a killer, BoardLogic::PiecesDie records the loss and removes the piece, so doing it here
  // as well would count it twice. The record comes before the removal because it still reads the
  // tile and the cargo.
  if (!killer) {
    battle().recordLoss(*this);
    PieceManager::mInstance().removePiece(this);
  }
}

// A new fire replaces the old one instead of adding to it. A damage of 100 stores 20 for a single
// tick.
void PiecesLogic::ignite(float damage) {
  m_isRanShao = true;
  m_isRanShaoNum = 1;
  m_ranshaoVal = kBurnShare * damage;
  showFlame(true);
}

void PiecesLogic::tickBurning() {
  if (!m_isRanShao) return;
  // The counter and the flame are settled before the damage, since a burn has no killer and perish
  // can then take the piece out of the battle.
  m_isRanShao = --m_isRanShaoNum > 0;
  showFlame(m_isRanShao);
  excuteDamage(m_ranshaoVal, nullptr);
}

// A troop's record

pieces_battle_type PiecesLogic::getBattleType() const {
  using enum pieces_battle_type;
  constexpr KindMask kTanks = maskOf(pieces_type_tangke, pieces_medium_tangke, pieces_zhontangke,
                                     pieces_huojianche, pieces_tanjian);
  constexpr KindMask kEmplacements =
      kFortificationKinds |
      maskOf(pieces_fangkongpao, pieces_qing_paota, pieces_zhong_paota, piece_dilei);
  // The groups are tested in this order and the first match wins, so a kind that fits two of them
  // is recorded under the earlier one.
  if (isBubing() || is(pieces_type_paobing)) return battle_type_bubing;
  if (isAnyOf(kTanks)) return battle_type_tanke;
  if (isPlane()) return battle_type_feiji;
  if (isAnyOf(kEmplacements)) return battle_type_dimian;
  return isNavy() ? battle_type_chuan : battle_type_none;
}

void PiecesLogic::addTroopDefsDamage(int loss) const {
  if (troopData* troop = getTroopData()) troop->m_mainDefDamage += loss;
}

void PiecesLogic::addTroopAtkDamage(int loss) const {
  if (troopData* troop = getTroopData()) troop->m_mainAtkDamage += loss;
}

void PiecesLogic::setTroopAtkDamage(pieces_battle_type victim, int loss) const {
  troopData* troop = getTroopData();
  // A victim that belongs to no group is left out of this table, though addTroopAtkDamage still
  // counts it in the total.
  if (troop && victim != pieces_battle_type::battle_type_none) troop->m_atkDanage[victim] += loss;
}

void PiecesLogic::setTroopKilledNumm(pieces_battle_type victim) const {
  troopData* troop = getTroopData();
  if (troop && victim != pieces_battle_type::battle_type_none) ++troop->m_killedNum[victim];
}

// Counter-attacks

bool PiecesLogic::fightBackAble(const PiecesLogic* enemyp, BoardTile& atackerTile,
                                BoardTile& myTile) const {
  if (m_createRound > 0 || !cheackAttackByBullet()) return false;
  if (!enemyp || !enemyp->attackedAble() || !reachesDomainOf(*enemyp)) return false;
  if (is(pieces_hongzhaji) && enemyp->is(pieces_qianting)) return false;
  // Distance and range are measured from the tiles passed in, not from where the pieces stand, so
  // the caller decides which positions are compared.
  if (BoardLogic::getDistanceByTile(myTile, atackerTile) < mPiecesData.m_minAtkDis) return false;

  TileList range;
  BoardLogic::getAttackAbleTile(range, myTile, getAttackDistance());
  // checkGeneralSkillEnable is false for the player's own country, so these two skills silence
  // only other units.
  return contains(range, &atackerTile) &&
         !battle().checkGeneralSkillEnable(*this, GENERAL_SPEICLSKILL_planeFanji) &&
         !battle().checkGeneralSkillEnable(*this, GENERAL_SPEICLSKILL_baojibufanji);
}

float PiecesLogic::getFightBackDamage(const BoardTile& atackerTile) {
  if (m_createRound > 0 || m_curHp <= 0) return 0;
  float value = getDamage(atackerTile.top());
  // The skill turns an ordinary hit into a critical one. A hit that is critical already must not
  // be multiplied a second time.
  if (!damgeContinesCritical &&
      battle().checkGeneralSkillEnable(*this, GENERAL_SPEICLSKILL_fanji)) {
    value = withCriticalHit(value);
  }
  value *= kCounterAttackShare;
  // The skill's share is taken from the reduced value: an attack of 100 becomes 90, and a share of
  // 0.2 then adds 18.
  return value + battle().getvalByGeneralSkill(this, value, GENERAL_SPEICLSKILL_fanji);
}

// Suppression

float PiecesLogic::getSuppressData(pieces_type mtype) const {
  const AIDatas* data = AIDatas::s_Instance();
  // Without the table the answer is 0, which attackValue takes as no entry.
  return data ? data->suppression(getPieceType(), mtype) : 0;
}

std::vector<PiecesLogic*> BoardLogic::getPieceDatasWithSupress(const PiecesLogic& pl,
                                                               int countryCamp) {
  std::vector<PiecesLogic*> suppressed;
  for (PiecesLogic* other : PieceManager::mInstance().m_nonTerrain) {
    // `countryCamp` is the camp to leave out. Pieces without a tile are passed over, as are mines.
    if (other->countryCamp != countryCamp && other->tile() && !other->isDiLei() &&
        other->attackedAble() && pl.isSuppress(other->getPieceType())) {
      suppressed.push_back(other);
    }
  }
  return suppressed;
}

}  // namespace cvn
