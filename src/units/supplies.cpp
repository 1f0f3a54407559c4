// Fuel, ammunition and healing.
#include "units/battle.h"

namespace cvn {
namespace {

using enum attribute_type;
using enum skillValueType;

/// A plane is low on fuel with this many turns left. Burning fuel warns a turn sooner.
constexpr int kPlaneReserve = 2;
constexpr int kPlaneReserveAfterBurn = 3;
constexpr float kPulseScale = 0.9f;
constexpr float kPulseSeconds = 0.7f;
constexpr float kSettlementHealing = 0.08f;

}  // namespace

// A piece without a fuel capacity is never low. For a plane costing 5 a move, a reserve of 2 makes
// 10 or less low, and a reserve of 3 makes it 15 or less, even if the general threshold is not
// reached.
bool PiecesLogic::isLowOnFuel(int planeMovesInReserve) const {
  if (m_allOil <= 0) return false;
  return isRunningLow(m_curOil, m_allOil) ||
         (isPlane() && m_curOil <= planeMovesInReserve * mPiecesData.mCostGongOil);
}

void PiecesLogic::showWarning(engine::Node* warning, bool shown) const {
  if (!warning) return;
  shown = shown && isPlayerCountry();
  // Leaving when nothing changes keeps repeated calls from stacking a second endless pulse on the
  // icon.
  if (warning->isActive() == shown) return;
  warning->setActive(shown);
  if (shown) {
    // The last pulse may have been killed halfway, so the scale is reset before a new one starts.
    warning->setLocalScale(1);
    engine::tween::scale(*warning, kPulseScale, kPulseSeconds)
        .loops(engine::Tween::kForever, engine::Tween::Loop::BackAndForth);
  } else {
    engine::tween::kill(*warning);
  }
}

void PiecesLogic::noteLowSupplies() const {
  if (isPlayerCountry()) noteHint(Global.m_isTeachSuppy, "TeachSuppy");
}

// Fuel is taken before the checks, so the warning reflects what is left after the move. The
// warning is only switched on here; refuelling through addOil can switch it off.
void PiecesLogic::costOil() {
  if (!canBattleAble() || m_isAttack) showCanAct(false);
  // The computer's units never run dry.
  if (mPiecesData.m_oilCap <= 0 || !isPlayerControlled()) return;
  m_curOil -= mPiecesData.mCostGongOil;
  if (isLowOnFuel(kPlaneReserveAfterBurn)) showWarning(m_lowOilFlag, true);
  if (isRunningLow(m_curOil, m_allOil)) noteLowSupplies();
}

void PiecesLogic::useButtle() {
  showCanAct(false);
  if (!isPlayerControlled()) return;
  --m_curBullet;
  const bool isLow = isRunningLow(m_curBullet, m_allBullet);
  showWarning(m_lowBulletFlag, isLow);
  if (isLow) noteLowSupplies();
}

// Takes no more than the missing amount and returns what was taken: an offer of 30 with 12 missing
// adds and returns 12. Pieces without a tank take 0.
int PiecesLogic::addOil(int num) {
  if (mPiecesData.m_oilCap <= 0) return 0;
  const int taken = std::min(num, getOilBujiNum());
  m_curOil += taken;
  showWarning(m_lowOilFlag, isLowOnFuel(kPlaneReserve));
  return taken;
}

int PiecesLogic::addBullet(int num) {
  const int taken = std::min(num, getBulletBujiNum());
  m_curBullet += taken;
  showWarning(m_lowBulletFlag, isRunningLow(m_curBullet, m_allBullet));
  return taken;
}

void PiecesLogic::fullOil() {
  addOil(getOilBujiNum());
}

// Sets the count straight to the cap instead of going through addBullet, then refreshes the
// warning.
void PiecesLogic::fullBullet() {
  m_curBullet = mPiecesData.m_bulletCap;
  showWarning(m_lowBulletFlag, isRunningLow(m_curBullet, m_allBullet));
}

void PiecesLogic::setCurOil(int v) {
  m_curOil = v;
  if (isLowOnFuel(kPlaneReserve)) showWarning(m_lowOilFlag, true);
}

// Hands back the fuel cost of one move, the same amount that costOil subtracts.
void PiecesLogic::resumeOil() {
  showCanAct(true);
  if (mPiecesData.m_oilCap > 0) m_curOil += mPiecesData.mCostGongOil;
  showWarning(m_lowOilFlag, isRunningLow(m_curOil, m_allOil));
}

void PiecesLogic::updateOil() {
  if (m_curOil < m_allOil && isLowOnFuel(kPlaneReserve)) showWarning(m_lowOilFlag, true);
}

void PiecesLogic::updateBullet() {
  if (!canBattleAble() || m_curBullet == mPiecesData.m_bulletCap) return;
  showWarning(m_lowBulletFlag, isRunningLow(m_curBullet, m_allBullet));
}

// The sources add up and are applied as one addHp call. A unit at full health leaves before any of
// them is worked out.
void PiecesLogic::checkRecover() {
  if (m_curHp >= m_allHp) return;
  const float healing = checkCityBuildRecover() + checkGeneralRecover() +
                        techBonus(*this, attribute_type_unitRecover, m_allHp) +
                        battle().getvalByGeneralSkill(
                            this, m_allHp, GeneralSpecialSkillType::GENERAL_SPEICLSKILL_huifu) +
                        m_allHp * auraBonus(*this, skillValueType_pecent, attribute_type_hp);
  if (healing > 0) addHp(healing);
}

// Only a settlement of the same camp under the unit heals, by 8 percent of full health: 8 for a
// unit with 100.
float PiecesLogic::checkCityBuildRecover() const {
  const PiecesLogic* building = ground();
  if (!building || !building->isAnyOf(kSettlementKinds) || building->countryCamp != countryCamp) {
    return 0;
  }
  const float healing = m_allHp * kSettlementHealing;
  // The technology bonus needs a building of the player's country, and for a plane that building
  // must be the airfield. It is worked out from the base healing, not from full health.
  const bool hasWorkshop =
      building->isPlayerCountry() && (!isPlane() || building->mPiecesIdx == kAirfieldId);
  return hasWorkshop ? healing + techBonus(*building, attribute_type_cityRecover, healing)
                     : healing;
}

// Adds a flat value and a share of full health: with 100 health, a flat 5 and a share of 0.1 give
// 15.
float PiecesLogic::checkGeneralRecover() const {
  return getGeneralSkillVal(attribute_type_hp, skillValueType_num) +
         m_allHp * getGeneralSkillVal(attribute_type_hp, skillValueType_pecent);
}

}  // namespace cvn
