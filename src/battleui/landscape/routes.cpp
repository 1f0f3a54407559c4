#include "battleui/landscape/routes.h"

#include <algorithm>

#include "battleui/landscape/noise.h"

namespace cvn {
namespace {

using engine::Vec2;
using SiteTest = std::function<bool(Site)>;

struct Wander {
  /// How far a knot may stray from the centre of its cell.
  float reach;
  /// How far the knots swing from side to side besides.
  float meander;
  /// See `LineNetwork::relax`.
  float smoothing;
  int salt;
};

constexpr Wander kRoadWander{6, 0, 0.38f, 11};
constexpr Wander kRiverWander{8, 11, 0.34f, 12};

/// Lays one kind of route from cell to cell.
class RouteTracer {
 public:
  RouteTracer(const TerrainGrid& grid, const SiteTest& carries) : m_grid(grid) {
    std::ranges::copy_if(grid.sites(), std::back_inserter(m_sites), carries);
    // Links along a row come first, so that of three cells in a knot it is a slanting one that
    // goes.
    for (const Site& step : {kSiteSteps[0], kSiteSteps[1], kSiteSteps[2]}) {
      for (const Site& site : m_sites) {
        if (carries(site + step)) join(site, site + step);
      }
    }
  }

  /// Leads each loose end on to the neighbour that `accepts` and lies most nearly straight ahead.
  void leadEndsTo(const SiteTest& accepts) {
    for (const Site& site : m_sites) {
      if (const auto step = stepFromEnd(site, accepts)) join(site, site + *step);
    }
  }

  void leadEndsOffMap() {
    const auto isBeyond = [this](Site site) {
      return !m_grid.isOnMap(site) && !m_grid.isSea(site);
    };
    for (Site site : m_sites) {
      const auto step = stepFromEnd(site, isBeyond);
      for (; step && m_grid.isInCountry(site) && isBeyond(site + *step); site += *step) {
        join(site, site + *step);
      }
    }
  }

  void branchTo(const SiteTest& accepts) {
    for (const Site& site : m_sites) {
      for (const Site& step : kSiteSteps) {
        if (accepts(site + step) && m_network.linksOf(site + step).empty()) join(site, site + step);
      }
    }
  }

  /// A cell that is joined to nothing still shows a short stretch.
  void stretchLoneCells() {
    for (const Site& site : m_sites) {
      if (!m_network.linksOf(site).empty()) continue;
      // Half a step aside is no cell, so these keys are free.
      for (const Site& aside : {Site(-1, 0), Site(1, 0)}) join(site, site + aside);
    }
  }

  LineNetwork finish(const Wander& wander) {
    m_network.relax(wander.smoothing);
    return m_network.moved([&](Site site) {
      if (m_grid.at(site) == Ground::Bridge) return Vec2();
      const Vec2 swing(site.y % 2 == 0 ? 1 : -1, site.x / 2 % 2 == 0 ? 0.6f : -0.6f);
      return jitterAt(site, wander.salt) * wander.reach + swing * wander.meander;
    });
  }

 private:
  void join(Site a, Site b) {
    if (m_network.shareNeighbour(a, b)) return;
    m_network.place(a, centreOf(a));
    m_network.place(b, centreOf(b));
    m_network.link(a, b);
  }

  std::optional<Site> stepFromEnd(Site site, const SiteTest& accepts) const {
    const auto& links = m_network.linksOf(site);
    if (links.size() > 1) return std::nullopt;
    const Vec2 ahead = links.empty() ? Vec2() : centreOf(site - links[0]);
    std::optional<Site> best;
    for (const Site& step : kSiteSteps) {
      const float progress = glm::dot(centreOf(step), ahead);
      if (progress < 0 || !accepts(site + step)) continue;
      if (!best || progress > glm::dot(centreOf(*best), ahead)) best = step;
    }
    return best;
  }

  const TerrainGrid& m_grid;
  std::vector<Site> m_sites;
  LineNetwork m_network;
};

}  // namespace

LineNetwork traceRoads(const TerrainGrid& grid) {
  const auto isBuiltOn = [&](Site site) { return isBuilding(grid.at(site)); };
  RouteTracer roads(grid, [&](Site site) {
    return grid.at(site) == Ground::Road || grid.at(site) == Ground::Bridge;
  });
  // Twice, for a single cell of road between two towns.
  roads.leadEndsTo(isBuiltOn);
  roads.leadEndsTo(isBuiltOn);
  roads.leadEndsOffMap();
  roads.branchTo(isBuiltOn);
  roads.stretchLoneCells();
  return roads.finish(kRoadWander);
}

LineNetwork traceRivers(const TerrainGrid& grid) {
  RouteTracer rivers(grid, [&](Site site) {
    return grid.at(site) == Ground::River || (grid.at(site) == Ground::Bridge && !grid.isSea(site));
  });
  rivers.leadEndsTo([&](Site site) { return grid.isSea(site); });
  rivers.leadEndsOffMap();
  rivers.leadEndsTo([&](Site site) {
    return isBuilding(grid.at(site)) && grid.neighboursOf(site, Ground::River) > 1;
  });
  return rivers.finish(kRiverWander);
}

Bends traceLakes(const TerrainGrid& grid) {
  constexpr Vec2 kPondReach{7, -2};
  const auto isRiver = [&](Site site) { return grid.at(site) == Ground::River; };
  Bends lakes;
  for (const Site& site : grid.sites()) {
    if (!isRiver(site)) continue;
    if (grid.neighboursOf(site, Ground::River) + grid.neighboursOf(site, Ground::Bridge) == 0) {
      lakes.push_back(Bend::straight(centreOf(site) - kPondReach, centreOf(site) + kPondReach));
    }
    for (std::size_t side = 1; side <= kSiteSteps.size() / 2; ++side) {
      if (isRiver(site + stepAcross(side - 1)) && isRiver(site + stepAcross(side)) &&
          isRiver(site + stepAcross(side + 1))) {
        lakes.push_back(Bend::straight(cornerOf(site, side - 1), cornerOf(site, side)));
      }
    }
  }
  return lakes;
}

}  // namespace cvn
