/*
 * Scatters the small figures over the country, cell by cell, according to the ground. The planter
 * first marks where routes run, then plants every site, and finally hands over the result with the
 * standing figures sorted by their feet. Spots, sizes and drawings come from hashed positions, so
 * the same grid, routes and look give the same scenery each time. Most figures are dropped where
 * the beach or a route is in the way, but fields, summits and saddles are placed regardless.
 */
#include "battleui/landscape/scenery.h"

#include <algorithm>
#include <map>

#include "battleui/landscape/noise.h"

namespace cvn {
namespace {

using engine::Rect;
using engine::Vec2;

/// One kind of figure. Its drawings keep to `canvas`, whose origin is the point that they stand on.
struct Kind {
  // Names the list within a look, so that one constant serves whichever theatre is loaded.
  TheatreLook::Figures TheatreLook::*figures;
  Rect canvas;
  // Standing figures are sorted by depth before they are handed over; the others keep the order of
  // planting.
  bool stands;
};

constexpr Kind kCover{&TheatreLook::cover, {{-24, -18}, {24, 18}}, false};
constexpr Kind kFields{&TheatreLook::fields, {{-48, -46}, {48, 46}}, false};
constexpr Kind kDunes{&TheatreLook::dunes, {{-44, -22}, {44, 14}}, false};
constexpr Kind kWaves{&TheatreLook::waves, {{-26, -12}, {26, 12}}, false};
constexpr Kind kTrees{&TheatreLook::trees, {{-18, -38}, {22, 6}}, true};
constexpr Kind kShrubs{&TheatreLook::shrubs, {{-14, -16}, {16, 6}}, true};
constexpr Kind kMountains{&TheatreLook::mountains, {{-46, -56}, {54, 12}}, true};
constexpr Kind kPeaks{&TheatreLook::peaks, {{-54, -92}, {62, 14}}, true};

/// Every size is a sprite of its own, so there are only a few.
constexpr float kSmall = 0.6f;
constexpr float kMiddling = 0.82f;
constexpr float kFull = 1;

/// Where a cell's trees stand: a lattice that goes on evenly into the cells around it.
constexpr std::array<Vec2, 12> kTreeSpots{{{-14, -27},
                                           {14, -27},
                                           {-28, -9},
                                           {0, -9},
                                           {28, -9},
                                           {-42, 9},
                                           {-14, 9},
                                           {14, 9},
                                           {-28, 27},
                                           {0, 27},
                                           {28, 27},
                                           {0, 45}}};

// One salt for each question, so that a figure's size, say, tells nothing about which drawing it
// gets.
enum Salt { kPick = 40, kPlace, kSize, kStand, kPresence };

class Planter {
 public:
  Planter(const TerrainGrid& grid, const Coast& coast, const Bends& routes, const TheatreLook& look)
      : m_grid(grid), m_coast(coast), m_look(look), m_taken(grid.countryArea()) {
    constexpr float kRouteClearance = 20;
    for (const Bend& bend : routes) {
      // On a straight bend 84 long these samples lie 21 apart, so clearings of 20 about them
      // overlap and leave no gap along the route.
      for (const float t : {0.0f, 0.25f, 0.5f, 0.75f, 1.0f}) {
        m_taken.editAround(bend.at(t), kRouteClearance, [](char& taken, Vec2) { taken = 1; });
      }
    }
  }

  // Roads, rivers, bridges and buildings fall to the default too; there the test for free ground
  // keeps the cover off the routes.
  void plant(Site site) {
    using enum Ground;
    switch (m_grid.at(site)) {
      case Forest:
        return plantWood(site);
      case Mountains:
        return raise(site, kMountains);
      case Peaks:
        return raise(site, kPeaks);
      case Farmland:
        return add(kFields, centreOf(site), kFull);
      case Sand:
        return heapDunes(site);
      case Sea:
        return stirWaves(site);
      default:
        return strewCover(site);
    }
  }

  Scenery finish() {
    // A figure whose foot is lower on the picture must cover those behind it. The stable sort
    // leaves figures with equal feet in planting order. Both lists are moved out, so this is
    // called once, after the last site.
    std::ranges::stable_sort(m_standing, {}, &Standing::foot);
    for (Standing& figure : m_standing) m_scenery.standing.push_back(std::move(figure.patch));
    return std::move(m_scenery);
  }

 private:
  struct Standing {
    float foot;
    Patch patch;
  };

  static Vec2 near(Site site, Vec2 spot, Vec2 stray) {
    const Vec2 point = centreOf(site) + spot;
    // The hash takes the spot before it strays, in whole pixels, so each spot of a cell strays in
    // its own way. A stray of {5, 4} shifts by at most 5 across and 4 down.
    return point + jitterAt(point, kPlace) * stray;
  }

  bool isFree(Vec2 point) const {
    constexpr float kBeachWidth = 14;
    // Distances are negative inland, so this also rules out points at sea.
    return m_coast.offshore(point) < -kBeachWidth && !m_taken.at(point);
  }

  void plantWood(Site site) {
    constexpr float kStandSize = 130;
    // The lattice steps 28 across and 18 down, which divides the cell pitch of 84 by 72 evenly.
    // The spot at (-42, 9) has no twin at (42, 9), because that place is the eastern neighbour's
    // own (-42, 9).
    for (const Vec2& spot : kTreeSpots) {
      const Vec2 point = near(site, spot, {5, 4});
      addTree(point, noiseAt(point / kStandSize, kStand), isFringe(site, spot));
      // A second, younger tree closes the gap to the next one.
      const Vec2 between = near(site, spot + Vec2(14, 5), {4, 4});
      if (!isFringe(site, spot + Vec2(14, 5)) && chanceAt(between, kPresence) < 0.55f) {
        addTree(between, noiseAt(between / kStandSize, kStand), false);
      }
    }
  }

  /// Whether a tree on that spot would lean into a cell that is no forest.
  bool isFringe(Site site, Vec2 spot) const {
    constexpr Vec2 kCrown{0, -10};
    constexpr float kInside = 36;
    // Measures how far the crown reaches towards each neighbour; the shared side is about 42 from
    // the centre. The spot (14, -27) has its crown at (14, -37), about 39 towards the north-east,
    // so it is on the fringe if no forest lies there. Eastwards it reaches only 14.
    return std::ranges::any_of(kSiteSteps, [&](Site step) {
      return m_grid.at(site + step) != Ground::Forest &&
             glm::dot(spot + kCrown, glm::normalize(centreOf(step))) > kInside;
    });
  }

  void addTree(Vec2 point, float stand, bool isOnFringe) {
    if (!isFree(point)) return;
    if (isOnFringe) return add(kShrubs, point, kMiddling);
    // The stand sets 58% of the pick and chance the rest, so nearby trees come from one part of
    // the list. A stand of 0.5 gives picks from 0.29 to 0.71, which in a list of ten are entries 2
    // to 7.
    const float pick = glm::mix(glm::smoothstep(0.2f, 0.8f, stand), chanceAt(point, kPick), 0.42f);
    add(kTrees, point, chanceAt(point, kSize) < 0.5f ? kMiddling : kFull, pick);
  }

  /// One summit with foothills, and a saddle towards each neighbour of the same range.
  void raise(Site site, const Kind& kind) {
    // Mirrors the summit's offset and the foothills, so that cells of one range do not look alike.
    const float side = chanceAt(site, kSize) < 0.5f ? -1 : 1;
    add(kind, near(site, {4 * side, 14}, {4, 3}), kFull);
    for (const Vec2& spot : {Vec2(-19 * side, 27), Vec2(16 * side, 33)}) {
      const Vec2 point = near(site, spot, {3, 3});
      if (isFree(point)) add(kMountains, point, kSmall);
    }
    // Half of the six directions is enough: the neighbour on the other side plants the saddle for
    // the rest, and no pair gets two.
    for (const Site& step : {kSiteSteps[0], kSiteSteps[1], kSiteSteps[2]}) {
      const Ground next = m_grid.at(site + step);
      if (next != Ground::Mountains && next != Ground::Peaks) continue;
      const Vec2 point = near(site, centreOf(step) / 2.0f + Vec2(0, 6), {6, 5});
      // A saddle is a peak only between two cells of peaks; if either is mountains, so is the
      // saddle.
      add(next == Ground::Peaks ? kind : kMountains, point, step.y == 0 ? kMiddling : kSmall);
    }
    const Vec2 foot = near(site, {0, 36}, {26, 3});
    if (isFree(foot)) add(kShrubs, foot, kMiddling);
  }

  void heapDunes(Site site) {
    for (const Vec2& spot : {Vec2(6, -17), Vec2(-12, 6), Vec2(8, 27)}) {
      const Vec2 point = near(site, spot, {8, 4});
      if (isFree(point)) add(kDunes, point, chanceAt(point, kSize) < 0.55f ? kMiddling : kFull);
    }
  }

  void stirWaves(Site site) {
    constexpr float kClearOfSurf = 38;
    for (const Vec2& spot : {Vec2(-16, -18), Vec2(16, 18)}) {
      const Vec2 point = near(site, spot, {22, 14});
      // Waves do not ask whether the ground is free, which would refuse the sea. They need their
      // own distance from the shore, since a sea cell can border on land.
      if (m_coast.offshore(point) > kClearOfSurf && chanceAt(point, kPresence) < 0.6f) {
        add(kWaves, point, kFull);
      }
    }
  }

  void strewCover(Site site) {
    for (const Vec2& spot : {Vec2(-20, -14), Vec2(21, -10), Vec2(0, 22)}) {
      const Vec2 point = near(site, spot, {13, 11});
      // Cover is broad, so the ground 14 to either side must be free as well.
      if (isFree(point) && isFree(point + Vec2(14, 0)) && isFree(point - Vec2(14, 0)) &&
          chanceAt(point, kPresence) < 0.8f) {
        add(kCover, point, kFull);
      }
    }
    const Vec2 point = near(site, {0, 4}, {36, 30});
    // Chance is asked for the site here, not the point, so a fifth of the open cells pass this
    // test.
    if (m_grid.at(site) == Ground::Open && isFree(point) && chanceAt(site, kPresence) < 0.2f) {
      add(kShrubs, point, kMiddling);
    }
  }

  void add(const Kind& kind, Vec2 point, float scale) {
    add(kind, point, scale, chanceAt(point, kPick));
  }

  /// `pick` runs from 0 up to 1 over the theatre's list.
  void add(const Kind& kind, Vec2 point, float scale, float pick) {
    const TheatreLook::Figures& figures = m_look.*kind.figures;
    // A look without figures, as when its template is missing, simply plants nothing.
    if (figures.empty()) return;
    // With four figures, a pick of 0.6 gives 2.4 and so entry 2. The limit below catches a pick
    // that has been rounded up to 1.
    const auto index = static_cast<std::size_t>(pick * static_cast<float>(figures.size()));
    const std::string& id = figures[std::min(index, figures.size() - 1)];
    // The kind's address can serve as a key because kinds are constants that are passed by
    // reference; a copy would count as another kind. The scales are exact constants too, so
    // comparing floats is reliable.
    const auto [known, isNew] = m_sprites.try_emplace({id, &kind, scale});
    if (isNew) known->second = m_look.figure(id, kind.canvas);
    // The canvas is scaled about the foot, so a smaller figure still stands on the same point.
    Patch patch{known->second, {point + kind.canvas.min * scale, point + kind.canvas.max * scale}};
    if (kind.stands) {
      m_standing.push_back({point.y, std::move(patch)});
    } else {
      m_scenery.lying.push_back(std::move(patch));
    }
  }

  const TerrainGrid& m_grid;
  const Coast& m_coast;
  const TheatreLook& m_look;
  /// Set where a road or a river runs.
  LatticeField<char> m_taken;
  std::map<std::tuple<std::string, const Kind*, float>, engine::Sprite> m_sprites;
  std::vector<Standing> m_standing;
  Scenery m_scenery;
};

}  // namespace

Scenery plantScenery(const TerrainGrid& grid, const Coast& coast, const Bends& routes,
                     const TheatreLook& look) {
  Planter planter(grid, coast, routes, look);
  // Sites come row by row, which settles the order in which the lying figures overlap.
  for (const Site& site : grid.sites()) planter.plant(site);
  return planter.finish();
}

}  // namespace cvn
