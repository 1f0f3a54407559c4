/*
 * Decides which unit a building produces by itself, and widens what the player may build there
 * with unlocked extras. On start, the extras for the selected camp join the player's list. A
 * production call first counts turns of rest, then checks the site, draws a type by weight and
 * asks the battle to build it on the building's own tile.
 */
#include "ai/product_ai.h"

#include "engine/io/random.h"
#include "units/battle.h"

namespace cvn {
namespace {

bool isTypeOf(int typeId, KindMask kinds) {
  const piecesData* type = GameData.mPiecesData.find(typeId);
  return type && hasKind(kinds, type->mType);
}

/// None when the weights add up to less than the roll.
std::optional<int> drawType(const std::vector<int>& typeIds, const std::vector<int>& weights) {
  // Each weight is taken off the roll until nothing is left. With weights 30 and 50, a roll of 45
  // leaves 15, then -35, which picks the second type.
  std::int64_t left = engine::random().nextInt(1, 100);
  for (std::size_t i = 0; i < std::min(typeIds.size(), weights.size()); ++i) {
    left -= weights[i];
    if (left <= 0) return typeIds[i];
  }
  return std::nullopt;
}

}  // namespace

void ProductAI::excuteProduct(bool isFriend) {
  if (m_roundCount < m_RoundDelta) {
    ++m_roundCount;
    return;
  }
  // The count restarts before the checks below, so an attempt that produces nothing still costs a
  // full rest. With a delta of 1, one call rests and the next one tries.
  m_roundCount = 0;

  const auto& building = node().require<PiecesLogic>();
  BoardTile* site = building.tile();
  // The building must itself be the top piece of its tile: a unit standing on it blocks
  // production.
  if (!site || site->top() != &building || Global.m_curEnemyNum >= m_maxEnemies) return;

  const auto typeId =
      isFriend ? drawType(m_productIdxFriend, m_rdmsFriend) : drawType(m_productIdx, m_rdms);
  if (!typeId || !GameData.mPiecesData.contains(*typeId)) return;
  PiecesLogic* unit = battle().BuildPieces(*typeId, building.countryIdx, *site);
  if (unit && isFriend) unit->m_isPlayerAi = unit->isFriend = true;
}

void addShopTypes(std::vector<int>& offer, pieces_type building, Camp camp) {
  using enum extraProductType;
  const bool buildsPlanes =
      std::ranges::any_of(offer, [](int id) { return isTypeOf(id, kAircraftKinds); });
  // One aircraft anywhere in the list marks a plane builder, but ships are judged by the first
  // entry alone, so the order of the list matters. Both answers are fixed before the loop adds
  // anything.
  const bool buildsShips = !offer.empty() && isTypeOf(offer.front(), kShipKinds);
  const auto offers = [&](extraProductType site) {
    return (site == extraProductType_airport && buildsPlanes) ||
           (site == extraProductType_dock && buildsShips) ||
           (site == extraProductType_town && building == pieces_type::pieces_type_town) ||
           (site == extraProductType_villgae && building == pieces_type::pieces_type_village);
  };

  // A continued battle has them in its list already.
  for (const auto& [position, extra] : GameData.mExtraProduct) {
    if (extra.m_camp == toInt(camp) && offers(extra.m_productType) &&
        std::ranges::count(offer, extra.m_unitId) == 0) {
      offer.push_back(extra.m_unitId);
    }
  }
}

void ProductAI::onStart() {
  const auto& building = node().require<PiecesLogic>();
  addShopTypes(m_productIdx2, building.getPieceType(), Global.m_curSelectedCamp);
}

}  // namespace cvn
