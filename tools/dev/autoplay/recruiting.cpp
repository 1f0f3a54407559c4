/*
 * Scores each type a building offers and picks the best one above 0. A type must first pass
 * isOnSale(); then its strength is multiplied by how it matches the enemies and how much the army
 * lacks it, and divided by a figure that grows with its distance from the front. Transports are
 * valued by who waits for them instead. Paratroopers are valued from the cell chooseDropZone()
 * gives, the same function that later picks the real landing place.
 */
#include "tools/dev/autoplay/recruiting.h"

#include "ai/ai_datas.h"
#include "ai/product_ai.h"
#include "board/prices.h"
#include "tools/dev/autoplay/tactics.h"

namespace tools {
namespace {

using namespace cvn;

/// Kept back for ammunition and fuel.
constexpr Price kReserve{60, 20, 0};
/// The distance from the front at which a recruit is worth half as much.
constexpr float kHalfwayMoves = 4;

bool isOnSale(const piecesData& type) {
  if (Global.getCurFightLevel() < type.unlockTaskLevel) return false;
  if (type.m_unlockShopidx >= 0 && !Global.hasBought(type.m_unlockShopidx)) return false;
  Price price = priceOf(battle(), type);
  // The reserve is added only to goods the type costs, so a low stock of one does not bar a type
  // that needs none of it: {100, 0, 0} becomes {160, 0, 0}.
  for (std::size_t i = 0; i < price.size(); ++i) price[i] += price[i] > 0 ? kReserve[i] : 0;
  return !shortageOf(battle(), price);
}

float countOf(const Pieces& pieces, KindMask kinds) {
  return static_cast<float>(std::ranges::count_if(
      pieces, [&](const PiecesLogic* piece) { return piece->isAnyOf(kinds); }));
}

/// How well the type does against the enemies in sight: 1 is even.
float matchOf(const piecesData& type, const Situation& situation) {
  // What is still unseen is taken to be on land.
  float sum = type.m_canAtkLand && !hasKind(kindBit(pieces_type::pieces_fangkongpao) |
                                                kindBit(pieces_type::pieces_plane),
                                            type.mType)
                  ? 1
                  : 0.3f;
  for (const PiecesLogic* enemy : situation.enemies) {
    // Enemies the type cannot hit add nothing but still count in the divisor. With one enemy at
    // factor 1.5 and one it cannot hit, a sum that began at 1 ends as 2.5 / 3 = 0.83.
    if (!canHit(type, *enemy)) continue;
    const float factor = AIDatas::s_Instance()->suppression(type.mType, enemy->getPieceType());
    sum += (factor > 0 ? factor : 1) * (enemy->isPlane() ? 2.0f : 1.0f);
  }
  return sum / static_cast<float>(situation.enemies.size() + 1);
}

/// Above 1 for an arm of which the army has less than its share.
float needOf(const piecesData& type, const Situation& situation) {
  constexpr std::pair<KindMask, float> kShares[] = {{kInfantryKinds, 0.33f},
                                                    {kArtilleryKinds, 0.2f},
                                                    {kArmourKinds, 0.35f},
                                                    {kAircraftKinds, 0.1f},
                                                    {kShipKinds, 0.25f}};
  for (const auto& [kinds, share] : kShares) {
    if (!hasKind(kinds, type.mType)) continue;
    // The added ones avoid a division by zero and soften the figure for a small army. Two infantry
    // among 9 units give (0.33 * 9 + 1) / 3 = 1.32, squared 1.75.
    const float need = (share * static_cast<float>(situation.army.size()) + 1) /
                       (countOf(situation.army, kinds) + 1);
    return need * need;
  }
  return 1;
}

float transportValue(const piecesData& type, const Situation& situation) {
  constexpr float kUrgent = 1000;
  if (countOf(situation.army, kindBit(type.mType)) > 0) return 0;
  const auto waiting = std::ranges::count_if(situation.army, [&](const PiecesLogic* unit) {
    return type.isSeaForce() ? isStranded(*unit, situation)
                             : unit->mPiecesData.isLandForce() && wantsSupplies(*unit);
  });
  return waiting >= 2 ? kUrgent : 0;
}

float valueOf(const piecesData& type, const PiecesLogic& building, const Situation& situation) {
  if (type.m_loadingCap > 0) return transportValue(type, situation);
  const BoardTile* start =
      type.isSanBing() ? chooseDropZone(building, type, situation) : building.tile();
  if (!start) return 0;
  const Routes routes(type, situation.frontFor(type));
  // A recruit that could not reach the front is worth 0 and is never chosen.
  if (!routes.leadFrom(*start)) return 0;
  // Goals with a negative handicap can make the cost negative, hence the floor of 0. A cost of 240
  // at 60 points a turn is 4 moves and halves the value.
  const float moves =
      std::max(routes.costFrom(*start), 0.f) / static_cast<float>(std::max(type.mMoveDistance, 1));
  return std::sqrt(type.mHp * type.mDamage) * matchOf(type, situation) * needOf(type, situation) /
         (1 + moves / kHalfwayMoves);
}

}  // namespace

const piecesData* chooseRecruit(const PiecesLogic& building, const Situation& situation) {
  if (Global.m_curPlayerUnitNum > Global.currentLevel()->m_maxUnit) return nullptr;
  const piecesData* best = nullptr;
  float bestValue = 0;
  for (const int id : building.node().require<ProductAI>().m_productIdx2) {
    const piecesData& type = GameData.mPiecesData.at(id);
    if (!isOnSale(type)) continue;
    if (const float value = valueOf(type, building, situation); value > bestValue) {
      best = &type;
      bestValue = value;
    }
  }
  return best;
}

BoardTile* chooseDropZone(const PiecesLogic& building, const piecesData& type,
                          const Situation& situation) {
  TileList zones;
  BoardLogic::getKongTouArea(zones, Global.m_kongTouDistance, *building.tile());
  const Routes routes(type, situation.frontFor(type));
  // If no zone leads to the front, all cost infinity and the first is returned; valueOf() then
  // finds no way from it and gives 0.
  const auto best = std::ranges::min_element(
      zones, {}, [&](const BoardTile* zone) { return routes.costFrom(*zone); });
  return best == zones.end() ? nullptr : *best;
}

}  // namespace tools
