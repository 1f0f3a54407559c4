/*
 * Derives values from rows of the design tables: membership of piece kinds, a general's bonus
 * factors at a level, a skill's text and the money of a difficulty. Both of a general's factors
 * come from one points formula. Lookups by position or difficulty check the number first, so a bad
 * one yields 0 or changes nothing.
 */
#include "core/records.h"

#include "engine/io/text.h"

namespace cvn {
namespace {

constexpr int kFirstParatrooperType = 126;
constexpr int kLastParatrooperType = 129;

constexpr KindMask kSubmarineHunters =
    maskOf(pieces_type::pieces_hongzhaji, pieces_type::pieces_qianting,
           pieces_type::pieces_quzujian, pieces_type::pieces_zhanliejian);

/// The kinds that each of a general's abilities serves; the last ability is movement.
constexpr std::array kKindsOfAbility{kInfantryKinds, kArmourKinds, kArtilleryKinds, kAircraftKinds,
                                     kShipKinds};
// Index 5, one past the five masks, which is the sixth entry of `Abilities`.
constexpr std::size_t kMovementAbility = kKindsOfAbility.size();
constexpr float kCombatBonusPerPoint = 0.06f;
constexpr float kMovementBonusPerPoint = 0.08f;

float abilityPoints(const GeneralData& general, std::size_t ability, int level) {
  // Integer division grants a point only for a full step: ability 3 with divisor 4 gives 4 at
  // level 7 and 5 at level 8.
  const int wholePoints = general.m_Ability[ability] + level / general.m_Ability_coe[ability];
  return static_cast<float>(wholePoints);
}

bool isDifficulty(int number) {
  return number >= 0 && number < kDifficultyCount;
}

}  // namespace

bool piecesData::isSanBing() const {
  return mIdx >= kFirstParatrooperType && mIdx <= kLastParatrooperType;
}

bool piecesData::canAttackQianting() const {
  return hasKind(kSubmarineHunters, mType);
}

int piecesData::materialAmount(std::size_t position) const {
  return position < m_materialsNum.size() ? m_materialsNum[position] : 0;
}

float GeneralData::getCoeByType(pieces_type type, int level) const {
  for (std::size_t ability = 0; ability < kKindsOfAbility.size(); ++ability) {
    if (hasKind(kKindsOfAbility[ability], type)) {
      return abilityPoints(*this, ability, level) * kCombatBonusPerPoint;
    }
  }
  return 0;
}

float GeneralData::getMoveCoe(int level) const {
  return abilityPoints(*this, kMovementAbility, level) * kMovementBonusPerPoint;
}

std::string skillData::getDescrib(int level) const {
  // The base value alone decides the form, so it stays the same at each level: base 0.05 plus 0.01
  // per level shows 8 at level 3.
  const bool isFraction = m_baseValue < 1;
  const float value = isFraction ? valueAt(level) * 100 : valueAt(level);
  // NOLINTNEXTLINE(*-incorrect-roundings): half up, also below zero.
  return engine::replaceAll(m_describ, "%A", std::to_string(static_cast<int>(value + 0.5f)));
}

int LevelData::getMoney(int difmode) const {
  return isDifficulty(difmode) ? mMoney[static_cast<std::size_t>(difmode)] : 0;
}

void LevelData::setMoney(int difmode, int value) {
  if (isDifficulty(difmode)) mMoney[static_cast<std::size_t>(difmode)] = value;
}

}  // namespace cvn
