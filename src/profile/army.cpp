/*
 * Derives a troop's levels, prices and fighting values, and a general's skills, from the player's
 * records and the tables in GameData. Nothing derived is stored: each call looks up the unit type
 * or the general again, so a changed record shows at once. A troop has two kinds of level, one
 * that follows from Exp and one per unit type in m_PiecesLevel; the second feeds the upgrade price
 * and the bonuses. A general's fixed skills come from his table row, and learned ones fill the
 * slots that the row leaves at -1.
 */
#include "profile/army.h"

#include <algorithm>

#include "core/game_data.h"
#include "core/global.h"
#include "profile/tech_logic.h"

namespace cvn {
namespace {

constexpr float kAttackShare = 0.6f;
constexpr float kDefenceShare = 0.5f;

/// What a unit level adds to hit points, in percent. Each level adds less than the one before.
float levelBonus(int level) {
  // Level 0 already gives 4.75, level 1 gives 9.5 and level 9 gives 29.5. The curve peaks at 29.75
  // on level 10 and falls after it.
  const float x = static_cast<float>(level) + 1;
  return 5.5f * x - 0.25f * x * x - 0.5f;
}

float withTechs(float value, const piecesData& type, attribute_type attribute) {
  // The result of checkBaseTech is taken as an amount to add, not as the new total.
  return value + TechLogic::checkBaseTech(type.mType, attribute, value);
}

/// Where the troop keeps the level of the type that it fields, or null.
template <class Troop>
auto* fieldedLevel(Troop& troop) {
  const int place = troop.getCurUsedPieceIndex();
  // The level list is loaded separately from the type list and may be shorter, so the place is
  // tested against it. Level2 gets a pointer to const from here and setLevel2 a writable one.
  const bool hasLevel = place >= 0 && place < std::ssize(troop.m_PiecesLevel);
  return hasLevel ? &troop.m_PiecesLevel[static_cast<std::size_t>(place)] : nullptr;
}

bool isSlot(int slot) {
  return slot >= 0 && slot < kSkillSlots;
}

bool canUseSlot(const GeneralData* general, int slot) {
  // The bound is inclusive: with m_skillNumMax at 2, slots 0, 1 and 2 can be used.
  return general && isSlot(slot) && slot <= general->m_skillNumMax;
}

}  // namespace

troopData::Tally troopData::emptyTally() {
  Tally tally;
  // Counts through the numbers of the enum, so its values up to the last class must stay without
  // gaps.
  for (int type = 0; type <= toInt(pieces_battle_type::battle_type_zhanling); ++type) {
    tally[static_cast<pieces_battle_type>(type)] = 0;
  }
  return tally;
}

int troopData::Level() const {
  return GlobalState::getJunJieLevelByExp(Exp);
}

int troopData::getCurUsedPieceIndex() const {
  const auto found = std::ranges::find(m_useablePiecesIdx, m_piecesIdx);
  if (found == m_useablePiecesIdx.end()) return -1;
  return static_cast<int>(found - m_useablePiecesIdx.begin());
}

int troopData::Level2() const {
  const int* level = fieldedLevel(*this);
  return level ? *level : 0;
}

void troopData::setLevel2(int level) {
  if (int* stored = fieldedLevel(*this)) *stored = level;
}

int troopData::nextLevelPrice() const {
  const piecesData* type = GameData.mPiecesData.find(m_piecesIdx);
  if (!type) return 0;
  // The price is cut, not rounded, so the order of the factors shows in it.
  const double next = Level2() + 1.0;
  // For a type at level 0 with a base of 15 this is 1.3 * 15 = 19.5, which is cut to 19.
  return static_cast<int>((next * 0.3 * next + 1) * type->m_upgradeMoneyBase);
}

float troopData::getHpBufferValue() const {
  return levelBonus(Level2());
}
float troopData::getAtkBufferValue() const {
  return kAttackShare * levelBonus(Level2());
}
float troopData::getDefBufferValue() const {
  return kDefenceShare * levelBonus(Level2());
}

// Hit points take their techs before the level's bonus; attack and defence take them after it.

float troopData::getBaseHp(int level) const {
  const piecesData* type = GameData.mPiecesData.find(m_piecesIdx);
  if (!type) return 0;
  // With 200 hit points, 20 more from techs and level 0, the result is 220 plus 4.75 percent, or
  // 230.45.
  const float hp = withTechs(type->mHp, *type, attribute_type::attribute_type_hp);
  return hp + hp * levelBonus(level) / 100;
}

float troopData::getBaseAtk(int level) const {
  const piecesData* type = GameData.mPiecesData.find(m_piecesIdx);
  if (!type) return 0;
  const float attack = type->mDamage * (1 + kAttackShare * levelBonus(level) / 100);
  return withTechs(attack, *type, attribute_type::attribute_type_atk);
}

float troopData::getBaseDef(int level) const {
  const piecesData* type = GameData.mPiecesData.find(m_piecesIdx);
  if (!type) return 0;
  const float defence = type->mDefense * (1 + kDefenceShare * levelBonus(level) / 100);
  return withTechs(defence, *type, attribute_type::attribute_type_def);
}

const GeneralData* OwnedGeneral::record() const {
  return GameData.mGeneralDatas.find(m_idx);
}

float OwnedGeneral::getCoeByType(pieces_type type) const {
  const GeneralData* general = record();
  return general ? general->getCoeByType(type, Level) : 0;
}

float OwnedGeneral::getMoveCoe() const {
  const GeneralData* general = record();
  return general ? general->getMoveCoe(Level) : 0;
}

std::array<int, kSkillSlots> OwnedGeneral::getSkillIndex() const {
  const GeneralData* general = record();
  if (!general) return {-1, -1, -1, -1, -1};
  // This is a copy, so filling its gaps below leaves the table as it was.
  std::array<int, kSkillSlots> skills = general->skillidx;
  for (std::size_t slot = 0; slot < skills.size(); ++slot) {
    if (skills[slot] == -1) skills[slot] = otherSkill[slot];
  }
  return skills;
}

int OwnedGeneral::getSkillNumInit() const {
  const GeneralData* general = record();
  if (!general) return 0;
  // The place of the first -1 is the count: 7, 3, -1 gives 2. Without a -1 the search stops at the
  // end and the count is kSkillSlots.
  return static_cast<int>(std::ranges::find(general->skillidx, -1) - general->skillidx.begin());
}

int OwnedGeneral::getSkillIdxBySortIdx(int sortIdx) const {
  return canUseSlot(record(), sortIdx) ? getSkillIndex()[static_cast<std::size_t>(sortIdx)] : -1;
}

int OwnedGeneral::getSkillLevelBySortIdx(int sortIdx) const {
  const GeneralData* general = record();
  if (!canUseSlot(general, sortIdx)) return 0;
  const auto slot = static_cast<std::size_t>(sortIdx);
  if (general->skillidx[slot] == -1) return otherSkillLevel[slot];
  const skillData* fixed = GameData.m_skillData.find(general->skillidx[slot]);
  // A general of level 8 has a fixed skill at 5 when its m_maxLev is 5, whatever otherSkillLevel
  // holds.
  return fixed ? std::min<int>(fixed->m_maxLev, Level) : 0;
}

// Tests only that the slot exists, not that the general can use it, which lets a loaded file
// restore the skills of one whom the table lacks. Under a fixed skill the learned one is stored
// but does not show.
bool OwnedGeneral::changeSkill(int idx, int skillIdx, int level) {
  if (!isSlot(idx)) return false;
  otherSkill[static_cast<std::size_t>(idx)] = skillIdx;
  otherSkillLevel[static_cast<std::size_t>(idx)] = level;
  return true;
}

void OwnedGeneral::setSkillLevel(int sortIdx, int lv) {
  if (canUseSlot(record(), sortIdx)) otherSkillLevel[static_cast<std::size_t>(sortIdx)] = lv;
}

}  // namespace cvn
