#pragma once

#include <array>
#include <string>
#include <vector>

#include "board/landscape.h"

namespace cvn {

/// A cell as half columns across and rows down, so that its neighbours lie at the same steps in
/// every row. It may be beyond the map.
using Site = glm::ivec2;

/// Clockwise from the east.
inline constexpr std::array<Site, 6> kSiteSteps{
    {{2, 0}, {1, 1}, {-1, 1}, {-2, 0}, {-1, -1}, {1, -1}}};

/// A landscape is measured in picture pixels from the centre of its top left cell, with y down.
inline constexpr engine::Vec2 kCellPitch{84, 72};

inline engine::Vec2 centreOf(Site site) {
  return engine::Vec2(site) * engine::Vec2(kCellPitch.x / 2, kCellPitch.y);
}

/// The step to the neighbour across that side; sides count on beyond a full turn.
constexpr Site stepAcross(std::size_t side) {
  return kSiteSteps[side % kSiteSteps.size()];
}

/// The corner at which that side of a cell ends, going clockwise.
inline engine::Vec2 cornerOf(Site site, std::size_t side) {
  return centreOf(site) + centreOf(stepAcross(side) + stepAcross(side + 1)) / 3.0f;
}

inline engine::Rect widened(const engine::Rect& rect, float margin) {
  return {rect.min - margin, rect.max + margin};
}

/// What `outer` has beyond `inner`: left, right, top and bottom.
inline std::array<engine::Rect, 4> frameBetween(const engine::Rect& outer,
                                                const engine::Rect& inner) {
  return {{{{outer.min.x, inner.min.y}, {inner.min.x, inner.max.y}},
           {{inner.max.x, inner.min.y}, {outer.max.x, inner.max.y}},
           {outer.min, {outer.max.x, inner.min.y}},
           {{outer.min.x, inner.max.y}, outer.max}}};
}

/// A map's cells, and a margin of country that carries its edges on.
class TerrainGrid {
 public:
  /// `rows` as in `Landscape`; there is at least one cell.
  explicit TerrainGrid(std::vector<std::string> rows);

  bool isOnMap(Site site) const;
  bool isInCountry(Site site) const;
  Ground at(Site site) const;
  /// The sea, also where a bridge spans it.
  bool isSea(Site site) const;
  int neighboursOf(Site site, Ground ground) const;

  /// Those of the map and of the margin, row by row.
  const std::vector<Site>& sites() const { return m_sites; }
  /// Around the centres of the map's cells.
  engine::Rect mapArea() const { return {{0, 0}, centreOf(m_last)}; }
  /// All that is painted.
  engine::Rect countryArea() const;

 private:
  std::vector<std::string> m_rows;
  Site m_last;
  std::vector<Site> m_sites;
};

}  // namespace cvn
