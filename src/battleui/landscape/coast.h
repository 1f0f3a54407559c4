#pragma once

#include "battleui/landscape/curves.h"
#include "battleui/landscape/field.h"
#include "battleui/landscape/terrain_grid.h"

namespace cvn {

/// The waterline: the sides between sea and land cells, worn smooth.
class Coast {
 public:
  /// Distances from the waterline are known up to here.
  static constexpr float kReach = 70;

  explicit Coast(const TerrainGrid& grid);

  /// A line that far out to sea, or inland if negative, give or take `unevenness`.
  Bends line(float offshore, float unevenness = 0) const;
  /// The distance from the waterline; negative on land.
  float offshore(engine::Vec2 point) const { return m_offshore.at(point); }

 private:
  void trace(const TerrainGrid& grid);
  void measure(const TerrainGrid& grid);
  engine::Vec2 seawardAt(LineNetwork::Key corner) const;

  /// Its keys are the sums of the three sites around a corner.
  LineNetwork m_line;
  /// Roughly the way to the sea from each knot.
  std::map<LineNetwork::Key, engine::Vec2, LineNetwork::RowOrder> m_seaSide;
  LatticeField<float> m_offshore;
};

}  // namespace cvn
