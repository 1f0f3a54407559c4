/*
 * Answers what ground lies at a site, on the map or beyond it, from rows of characters. Sites
 * outside the map take the nearest cell's ground if it is of a kind that carries on, and are open
 * otherwise. The list of sites covers the map and its margin, and the painted area ends a little
 * inside that.
 */
#include "battleui/landscape/terrain_grid.h"

#include <algorithm>

namespace cvn {
namespace {

// In half columns and rows, so four cells to each side and four rows above and below.
constexpr Site kMargin{8, 4};
/// The outermost cells lack neighbours, so the painting stops short of them.
constexpr Site kPaintedMargin{6, 3};

bool isCell(Site site) {
  // Comparing with 0 also works left of and above the map, where the remainder can be -1.
  return (site.x + site.y) % 2 == 0;
}

bool isWithin(Site site, Site first, Site last) {
  return glm::clamp(site, first, last) == site;
}

/// Roads and rivers leave the map by their own rules, and what is built ends with it.
bool carriesOn(Ground ground) {
  using enum Ground;
  return ground == Sea || ground == Forest || ground == Mountains || ground == Peaks ||
         ground == Sand;
}

}  // namespace

// The first row sets the width: ten characters give a last x of 18. Odd rows then hold nine cells,
// from 1 to 17.
TerrainGrid::TerrainGrid(std::vector<std::string> rows)
    : m_rows(std::move(rows)), m_last(2 * (m_rows.front().size() - 1), m_rows.size() - 1) {
  for (int y = -kMargin.y; y <= m_last.y + kMargin.y; ++y) {
    for (int x = -kMargin.x; x <= m_last.x + kMargin.x; ++x) {
      if (isCell({x, y})) m_sites.emplace_back(x, y);
    }
  }
}

bool TerrainGrid::isOnMap(Site site) const {
  return isWithin(site, {0, 0}, m_last);
}

bool TerrainGrid::isInCountry(Site site) const {
  return isWithin(site, -kMargin, m_last + kMargin);
}

Ground TerrainGrid::at(Site site) const {
  const Site nearest = glm::clamp(site, Site(0, 0), m_last);
  const std::string& row = m_rows[static_cast<std::size_t>(nearest.y)];
  if (row.empty()) return Ground::Open;
  // Halving drops the odd rows' offset, so x = 5 reads column 2. A row that is too short repeats
  // its last character.
  const auto column = std::min(static_cast<std::size_t>(nearest.x / 2), row.size() - 1);
  const auto ground = static_cast<Ground>(row[column]);
  return site == nearest || carriesOn(ground) ? ground : Ground::Open;
}

bool TerrainGrid::isSea(Site site) const {
  if (at(site) != Ground::Bridge) return at(site) == Ground::Sea;
  // A bridge that touches both sea and river counts as a river bridge.
  return neighboursOf(site, Ground::Sea) > 0 && neighboursOf(site, Ground::River) == 0;
}

int TerrainGrid::neighboursOf(Site site, Ground ground) const {
  return static_cast<int>(
      std::ranges::count_if(kSiteSteps, [&](Site step) { return at(site + step) == ground; }));
}

engine::Rect TerrainGrid::countryArea() const {
  return {centreOf(-kPaintedMargin), centreOf(m_last + kPaintedMargin)};
}

}  // namespace cvn
