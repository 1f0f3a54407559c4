#pragma once

#include <limits>
#include <unordered_map>
#include <vector>

#include "board/board_tile.h"
#include "core/records.h"

namespace tools {

/// The movement points of a step over open ground.
inline constexpr float kStepCost = 15;

struct Goal {
  const cvn::BoardTile* tile;
  /// How much further away it counts than it is, which ranks goals against each other.
  float handicap = 0;
};
using Goals = std::vector<Goal>;

/// How far every cell is from the nearest goal for one type of unit, over the ground alone.
class Routes {
 public:
  static constexpr float kNoWay = std::numeric_limits<float>::infinity();

  Routes(const cvn::piecesData& type, Goals goals);

  float costFrom(const cvn::BoardTile& tile) const;
  bool leadFrom(const cvn::BoardTile& tile) const { return costFrom(tile) != kNoWay; }
  /// The same, or where there is no way, as the crow flies.
  float estimateFrom(const cvn::BoardTile& tile) const;

 private:
  Goals m_goals;
  std::unordered_map<const cvn::BoardTile*, float> m_costs;
};

/// Adds the cells from `nearest` to `furthest` steps away from `centre`.
void addRing(Goals& goals, const cvn::BoardTile& centre, int nearest, int furthest, float handicap);

inline int stepsBetween(const cvn::BoardTile& a, const cvn::BoardTile& b) {
  return cvn::hex::distance(a.mIdx, b.mIdx);
}

}  // namespace tools
