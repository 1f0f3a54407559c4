/*
 * Works out which techs apply to a piece and what they add to its values. A query first gathers
 * ids, from the whole tech table or from a list of owned ones, then looks their rows up again to
 * sum the values. Ownership comes from the player's techs in the selected camp or, for other
 * sides, from the ids that the piece supplies. Sums are the bonus alone, without the base value.
 * Buffs have a sum of their own, since they can depend on the pieces nearby.
 */
#include "profile/tech_logic.h"

#include <algorithm>

#include "core/game_data.h"
#include "core/global.h"
#include "profile/player_data.h"

namespace cvn {
namespace {

using TechIds = TechLogic::TechIds;

/// Where the second set of target categories begins.
constexpr int kSecondTargetSet = 10;

bool contains(std::span<const int> values, int value) {
  return std::ranges::find(values, value) != values.end();
}

bool playerOwns(int id) {
  return PlayerData.IsPlayerHasTech(id, Global.m_curSelectedCamp);
}

bool sideOwns(const TechSubject& piece, int id) {
  return piece.usesPlayerTechs() ? playerOwns(id) : contains(piece.enemyTechs(), id);
}

/// The ids of the table's rows that pass the test. Tests ask about ownership last: it is a search.
template <class Test>
TechIds techsWhere(Test passes) {
  TechIds ids;
  for (const auto& [id, tech] : GameData.mTechDatas) {
    if (passes(tech)) ids.push_back(id);
  }
  return ids;
}

/// Those of the ids whose row passes the test, in the order given.
template <class Ids, class Test>
TechIds techsAmong(const Ids& candidates, Test passes) {
  TechIds ids;
  for (const int id : candidates) {
    const TechData* tech = GameData.mTechDatas.find(id);
    if (tech && passes(*tech)) ids.push_back(id);
  }
  return ids;
}

template <class Amount>
float sumOver(const TechIds& ids, Amount amountOf) {
  float sum = 0;
  for (const int id : ids) {
    if (const TechData* tech = GameData.mTechDatas.find(id)) sum += amountOf(*tech);
  }
  return sum;
}

// A buff without a range needs no neighbours. Otherwise one matching piece in range is enough, and
// more add nothing. `m_BuffPieces` is read as type ids when `m_BuffType` is 0 and as kinds for any
// other value.
bool isBuffActive(const TechData& buff, const TechSubject& piece) {
  if (buff.m_effectArange <= 0) return true;
  return std::ranges::any_of(
      piece.piecesWithin(buff.m_effectArange), [&](const TechSubject::Nearby& other) {
        return contains(buff.m_BuffPieces, buff.m_BuffType == 0 ? other.typeId : toInt(other.kind));
      });
}

const TechData* lastTechWith(specialTechType skill) {
  const TechData* last = nullptr;
  for (const auto& [id, tech] : GameData.mTechDatas) {
    if (tech.m_specialType == skill) last = &tech;
  }
  return last;
}

}  // namespace

TechIds TechLogic::getTech(const TechSubject* pl, attribute_type type) {
  if (!pl) return {};
  const pieces_type kind = pl->techKind();
  return techsWhere([&](const TechData& tech) {
    // Asking for no attribute lets buffs and special techs through as well, the buffs with no
    // check of who stands nearby.
    const bool isOrdinary =
        tech.m_techType != techtype::techtype_buff && tech.m_techType != techtype::techtype_special;
    const bool isAsked =
        type == attribute_type::attribute_type_none || (isOrdinary && tech.m_attributeType == type);
    return isAsked && isTechHasPiece(tech.m_linkPieces, kind) && sideOwns(*pl, tech.m_id);
  });
}

TechIds TechLogic::getTech(pieces_type pt, attribute_type type) {
  return techsWhere([&](const TechData& tech) {
    const bool isAsked =
        type == attribute_type::attribute_type_none ||
        (tech.m_techType != techtype::techtype_buff && tech.m_attributeType == type);
    return isAsked && isTechHasPiece(tech.m_linkPieces, pt) && playerOwns(tech.m_id);
  });
}

// Fractions are all taken of the same base and do not compound: on a base of 200, a flat 15 and a
// fraction of 0.1 give 15 + 20 = 35. The argument's type picks the overload, so a base passed as
// an int would be read as a value type.
float TechLogic::getTechValue(const TechIds& techs, float baseValue) {
  return sumOver(techs, [baseValue](const TechData& tech) {
    const bool isFlat = tech.m_ValueType == skillValueType::skillValueType_num;
    return isFlat ? tech.m_Value : tech.m_Value * baseValue;
  });
}

float TechLogic::getTechValue(const TechIds& techs, int valueType) {
  return sumOver(techs, [valueType](const TechData& tech) {
    return toInt(tech.m_ValueType) == valueType ? tech.m_Value : 0;
  });
}

float TechLogic::getTechValue(const TechSubject* pl, attribute_type type, int valueType) {
  return getTechValue(getTech(pl, type), valueType);
}

float TechLogic::checkBaseTech(const TechSubject* pl, attribute_type type, float baseValue) {
  return getTechValue(getTech(pl, type), baseValue);
}

float TechLogic::checkBaseTech(pieces_type pt, attribute_type type, float baseValue) {
  return getTechValue(getTech(pt, type), baseValue);
}

TechIds TechLogic::siftTempIdx(const TechIds& techs, const TechSubject* pltarget, int type) {
  const TechTarget category = pltarget ? pltarget->techTarget() : TechTarget::None;
  if (category == TechTarget::None) return {};
  // For a tank this is 1 when `type` is 0 and 11 otherwise. `None` has to leave earlier, or it
  // would ask for -1 or 9.
  const int wanted = toInt(category) + (type == 0 ? 0 : kSecondTargetSet);
  return techsAmong(techs,
                    [wanted](const TechData& tech) { return tech.m_techTypeTemp == wanted; });
}

float TechLogic::checkTempTech(const TechSubject* pl, const TechSubject* pltarget, float baseValue,
                               int type) {
  // Techs of every attribute are taken, because the target's category decides here. A null piece
  // or target leaves no ids, and the sum is 0.
  const TechIds all = getTech(pl, attribute_type::attribute_type_none);
  return getTechValue(siftTempIdx(all, pltarget, type), baseValue);
}

bool TechLogic::getIsHasSkill(const TechSubject* pl, specialTechType skillType) {
  // The last tech with a skill decides which kinds can have it, and is the only one for the enemy.
  const TechData* last = lastTechWith(skillType);
  if (!pl || !last || !isTechHasPiece(last->m_linkPieces, pl->techKind())) return false;
  // Say a skill has techs 5 and 9, in that table order. The player can have it through either one
  // that fits the piece's kind, while an enemy must have 9. The check above wants 9 to fit the
  // kind in both cases.
  return pl->usesPlayerTechs() ? isPlayerHasSpecialTech(skillType, Global.m_curSelectedCamp, pl)
                               : contains(pl->enemyTechs(), last->m_id);
}

bool TechLogic::isPlayerHasSpecialTech(specialTechType type, Camp camp, const TechSubject* pl) {
  return std::ranges::any_of(PlayerData.getUnLockTechs(camp), [&](int id) {
    const TechData* tech = GameData.mTechDatas.find(id);
    return tech && tech->m_specialType == type &&
           (!pl || isTechHasPiece(tech->m_linkPieces, pl->techKind()));
  });
}

// Answers the table's value whether or not anyone owns the tech.
float TechLogic::getSpecialTechVal(specialTechType type) {
  // The ids are walked from 0 for as many as the table has rows; one that it lacks is passed over.
  const int count = static_cast<int>(GameData.mTechDatas.size());
  for (int id = 0; id < count; ++id) {
    const TechData* tech = GameData.mTechDatas.find(id);
    if (tech && tech->m_specialType == type) return tech->m_Value;
  }
  return 0;
}

// Only filters the owned ids; range is left to `getSurroundTechValue`. Here `attribute_type_none`
// is compared like any other attribute and does not ask for all buffs.
TechIds TechLogic::getLockSurroundTech(const TechSubject* pl, attribute_type type) {
  if (!pl) return {};
  const auto isBuffOnPiece = [type, kind = pl->techKind()](const TechData& tech) {
    return tech.m_techType == techtype::techtype_buff && tech.m_attributeType == type &&
           isTechHasPiece(tech.m_linkPieces, kind);
  };
  return pl->usesPlayerTechs()
             ? techsAmong(PlayerData.getUnLockTechs(Global.m_curSelectedCamp), isBuffOnPiece)
             : techsAmong(pl->enemyTechs(), isBuffOnPiece);
}

float TechLogic::getSurroundTechValue(const TechSubject* pl, int valueType, attribute_type type) {
  return sumOver(getLockSurroundTech(pl, type), [&](const TechData& buff) {
    // The value type is tested first, which spares looking for nearby pieces when the buff would
    // add 0 anyway.
    return toInt(buff.m_ValueType) == valueType && isBuffActive(buff, *pl) ? buff.m_Value : 0;
  });
}

}  // namespace cvn
