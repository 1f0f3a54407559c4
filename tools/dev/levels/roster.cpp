/*
 * Answers questions about the game's tables of pieces and generals for the level readers. Entries
 * are found by key, the last part of a path stored with them, through a linear search. The
 * building rules rest on each other: usualOffer filters by canBuild, which in turn asks
 * isProducer.
 */
#include "tools/dev/levels/roster.h"

#include <algorithm>
#include <string>

#include "core/game_data.h"
#include "units/unit_kinds.h"

namespace tools {
namespace {

using namespace cvn;

std::string_view lastPathPart(std::string_view path) {
  // Without a slash rfind gives npos, and adding 1 wraps to 0, so the whole text is returned.
  return path.substr(path.rfind('/') + 1);
}

const piecesData* pieceWithKey(std::string_view key) {
  for (const auto& [id, type] : GameData.mPiecesData) {
    if (keyOf(type) == key) return &type;
  }
  return nullptr;
}

}  // namespace

std::string_view keyOf(const piecesData& type) {
  return lastPathPart(type.mPrefabPath);
}

// A camp's own version wins over the plain key: `tank` for the Allies tries `allies_tank` first,
// then `tank`.
const piecesData* findPiece(std::string_view key, Camp camp) {
  if (camp != Camp::Camp_none) {
    const std::string prefix = camp == Camp::Camp_Allies ? "allies_" : "axis_";
    if (const piecesData* own = pieceWithKey(prefix + std::string(key))) return own;
  }
  return pieceWithKey(key);
}

const GeneralData* findGeneral(std::string_view key) {
  for (const auto& [id, general] : GameData.mGeneralDatas) {
    if (lastPathPart(general.m_icon) == key) return &general;
  }
  return nullptr;
}

bool isProducer(const piecesData& type) {
  return hasKind(kSettlementKinds, type.mType);
}

bool canBuild(const piecesData& building, const piecesData& unit) {
  // These units depend on the airfield alone and skip the checks below.
  if (unit.isSanBing()) return building.mIdx == kAirfieldId;
  return isProducer(building) && unit.mMoveDistance > 0 &&
         hasKind(building.m_productedIdx, unit.mType);
}

std::vector<int> usualOffer(const piecesData& building, Camp camp) {
  std::vector<const piecesData*> units;
  for (const auto& [id, unit] : GameData.mPiecesData) {
    if (unit.m_camp == toInt(camp) && unit.m_unlockShopidx < 0 && canBuild(building, unit)) {
      units.push_back(&unit);
    }
  }
  // Stable, so units of equal level keep the table's order.
  std::ranges::stable_sort(units, {}, &piecesData::unlockTaskLevel);
  std::vector<int> ids;
  ids.reserve(units.size());
  for (const piecesData* unit : units) ids.push_back(unit->mIdx);
  return ids;
}

}  // namespace tools
