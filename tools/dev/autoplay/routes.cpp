/*
 * Searches outward from all goals at once with Dijkstra's method, so one pass gives each cell its
 * cost to the cheapest goal. A cell that is missing from m_costs has no way. The costs contain the
 * goals' handicaps, so they rank cells and may be negative.
 */
#include "tools/dev/autoplay/routes.h"

#include <queue>

#include "units/battle.h"

namespace tools {
namespace {

using namespace cvn;

constexpr float kKnownMineCost = 3 * kStepCost;

float costToEnter(const piecesData& type, const BoardTile& tile) {
  if (!tile.useable) return Routes::kNoWay;
  if (type.isAirForce()) return kStepCost;
  const PiecesLogic* ground = tile.top() && tile.top()->isGround() ? tile.top() : tile.lower();
  const bool isWater =
      ground && ground->isAnyOf(maskOf(pieces_type::pieces_haiyang, pieces_type::piece_chuanwu));
  if (type.isSeaForce() && !isWater) return Routes::kNoWay;
  if (ground && std::ranges::count(type.m_moveLimit, toInt(ground->getPieceType())) > 0)
    return Routes::kNoWay;

  const PiecesLogic* mine = tile.mine();
  // Only a mine on show counts, so routes know no more than the player.
  const bool isMined = mine && !mine->isPlayerCamp() && mine->isRenderShow();
  return (ground ? static_cast<float>(ground->mPiecesData.mCostMove) : kStepCost) +
         (isMined ? kKnownMineCost : 0);
}

}  // namespace

Routes::Routes(const piecesData& type, Goals goals) : m_goals(std::move(goals)) {
  // The queue puts the greatest first, so the reversed test brings up the cheapest.
  const auto isFurther = [](const Goal& a, const Goal& b) { return a.handicap > b.handicap; };
  std::priority_queue open(isFurther, m_goals);
  while (!open.empty()) {
    const auto [tile, cost] = open.top();
    open.pop();
    const float entry = costToEnter(type, *tile);
    // A cell may be queued several times; the first to come up is the cheapest and later ones are
    // dropped.
    if (entry == kNoWay || !m_costs.try_emplace(tile, cost).second) continue;
    for (const BoardTile* neighbour : tile->neighbours()) {
      // The search runs backwards, so the neighbour pays for entering this tile, not itself: from
      // a goal at 0 over open ground come 15 and then 30.
      if (!m_costs.contains(neighbour)) open.push({neighbour, cost + entry});
    }
  }
}

float Routes::costFrom(const BoardTile& tile) const {
  const auto found = m_costs.find(&tile);
  if (found == m_costs.end()) return kNoWay;
  return found->second;
}

float Routes::estimateFrom(const BoardTile& tile) const {
  // Without goals every cell is equal, and infinity never reaches the planner's sums.
  if (m_goals.empty()) return 0;
  float best = costFrom(tile);
  if (best != kNoWay) return best;
  for (const auto& [goal, handicap] : m_goals) {
    best = std::min(best, handicap + kStepCost * static_cast<float>(stepsBetween(tile, *goal)));
  }
  return best;
}

void addRing(Goals& goals, const BoardTile& centre, int nearest, int furthest, float handicap) {
  for (const BoardTile* tile : battle().tiles()) {
    const int steps = stepsBetween(centre, *tile);
    if (steps >= nearest && steps <= furthest) goals.push_back({tile, handicap});
  }
}

}  // namespace tools
