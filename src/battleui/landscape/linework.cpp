/*
 * Turns coast, rivers, lakes and roads into SVG pictures, cut into tiles. layersOf lists the lines
 * from the bottom layer to the top, and drawLinework gathers for each tile the bends that come
 * near it; a tile without lines gets no patch. drawSurround covers a frame about the map's edge
 * instead, and its tiles share a single body. Coordinates stay those of the landscape throughout,
 * since each tile's SVG views its own stretch of them.
 */
#include "battleui/landscape/linework.h"

#include <algorithm>

#include <fmt/format.h>

#include "battleui/landscape/noise.h"

namespace cvn {
namespace {

using engine::Rect;
using engine::Vec2;

/// Small enough to be rasterised between two frames.
constexpr Vec2 kTileSize{126, 108};

/// Lines that one element of parts/lines draws, as its variable `d`.
struct Layer {
  const char* part;
  /// Half the width of its widest stroke.
  float reach;
  Bends bends;
};

// An area 300 wide gives ceil(300 / 126) = 3 columns, the last of them cut to 48, so tiles neither
// overlap nor reach past the area. An area without width or height gives none.
std::vector<Rect> tilesOver(const Rect& area) {
  std::vector<Rect> tiles;
  const glm::ivec2 count(glm::ceil(area.size() / kTileSize));
  for (int row = 0; row < count.y; ++row) {
    for (int column = 0; column < count.x; ++column) {
      const Vec2 corner = area.min + Vec2(column, row) * kTileSize;
      tiles.push_back({corner, glm::min(corner + kTileSize, area.max)});
    }
  }
  return tiles;
}

Patch patchOf(const Rect& tile, std::string body, const SharedLook& look) {
  // The closure can run after the caller has returned, so it holds its own tile and body and a
  // share in the look.
  auto write = [tile, look, body = std::move(body)] { return look->svg(tile, body); };
  return {engine::Sprite::fromSvg("landscape", tile.size(), std::move(write)), tile};
}

std::string useOf(const Layer& layer, const Rect& tile) {
  const Rect near = widened(tile, layer.reach);
  std::string path;
  for (const Bend& bend : layer.bends) {
    // A level or upright line has bounds without height or width; widening them by 1 gives them an
    // area that can intersect. A bend that passes is written whole, even where it leaves the tile.
    if (widened(bend.bounds(), 1).intersection(near).empty()) continue;
    path += fmt::format("M{:.1f},{:.1f}Q{:.1f},{:.1f} {:.1f},{:.1f}", bend.from.x, bend.from.y,
                        bend.via.x, bend.via.y, bend.to.x, bend.to.y);
  }
  if (path.empty()) return {};
  return fmt::format(R"(<use href="parts/lines#{}" style="--d:{}"/>)", layer.part, path);
}

Bends partsWhere(const Bends& bends, const std::function<bool(Vec2)>& passes) {
  Bends parts;
  for (const Bend& bend : bends) {
    if (const auto part = bend.where(passes)) parts.push_back(*part);
  }
  return parts;
}

/// A second line that weaves about the first, so that together they swell and narrow.
Bends braided(const LineNetwork& network, float reach, int salt) {
  // The copy's knots move by up to `reach` on each axis. With the same salt they move the same
  // way: where the jitter is 0.5, a reach of 8 gives 4 and one of 11 gives 5.5, so a river's bank
  // keeps to its water.
  Bends bends = network.bends();
  const auto weave = [&](Site site) { return jitterAt(site, salt) * reach; };
  std::ranges::copy(network.moved(weave).bends(), std::back_inserter(bends));
  return bends;
}

/// The stretches of road that stand over water.
Bends bridgesOf(const TerrainGrid& grid, const Coast& coast, const Routes& routes) {
  constexpr float kHalfSpan = 25;
  constexpr float kAbutment = 12;
  Bends bridges;
  for (const Site& site : grid.sites()) {
    if (grid.at(site) != Ground::Bridge) continue;
    const Bends river = routes.rivers.bendsAt(site);
    const auto isOverWater = [&](Vec2 point) {
      // With no river to measure from, a bridge at sea begins 12 inland of the shore, and one that
      // is not at sea takes the whole stretch of road.
      if (river.empty()) return !grid.isSea(site) || coast.offshore(point) > -kAbutment;
      return river.front().distanceTo(point) < kHalfSpan;
    };
    std::ranges::copy(partsWhere(routes.roads.bendsAt(site), isOverWater),
                      std::back_inserter(bridges));
  }
  return bridges;
}

// Later entries paint over earlier ones, so banks and edges come before the water, and the road
// comes last. Distances from the coast are negative inland: the river's bank stops 12 short of the
// coast, while the river itself runs 3 past it.
std::vector<Layer> layersOf(const TerrainGrid& grid, const Coast& coast, const Routes& routes) {
  const auto inland = [&](const Bends& bends, float offshore) {
    return partsWhere(bends, [&](Vec2 point) { return coast.offshore(point) < offshore; });
  };
  const Bends water = braided(routes.rivers, 8, 31);
  const Bends roads = routes.roads.bends();
  const Bends bridges = bridgesOf(grid, coast, routes);
  return {{"river_bank", 17, inland(braided(routes.rivers, 11, 31), -12)},
          {"lake_bank", 38, routes.lakes},
          {"beach", 9, coast.line(-8, 4)},
          {"wet_sand", 7, coast.line(-3)},
          {"river_edge", 13, inland(water, -8)},
          {"lake_edge", 34, routes.lakes},
          {"shallows", 7, coast.line(6)},
          {"surf", 3, coast.line(0, 1)},
          {"breakers", 3, coast.line(9, 3)},
          {"swell", 2, coast.line(21, 5)},
          {"river", 11, inland(water, 3)},
          {"lake", 32, routes.lakes},
          {"current", 8, inland(routes.rivers.bends(), -8)},
          {"verge", 11, braided(routes.roads, 3, 32)},
          {"bridge", 19, bridges},
          {"road", 8, roads}};
}

/// The outer sides of the map's outermost cells, as one closed path.
std::string outlineOf(const TerrainGrid& grid) {
  constexpr std::size_t kWestSide = 3;
  std::string path;
  Site site{0, 0};
  std::size_t side = kWestSide;
  // Walks clockwise, with `side` kept an outer side of `site`. If the cell across the next side is
  // on the map, the walk moves there and turns back by one side; otherwise it turns on by one. In
  // the first cell, side 5 leads on to (2, 0) and becomes (5 + 5) % 6 = 4, the north-western side
  // of that cell.
  do {
    const Vec2 corner = cornerOf(site, side);
    path += fmt::format("{}{:.0f},{:.0f}", path.empty() ? 'M' : ' ', corner.x, corner.y);
    const Site ahead = site + stepAcross(side + 1);
    const bool stepsOver = grid.isOnMap(ahead);
    if (stepsOver) site = ahead;
    side = (side + (stepsOver ? kSiteSteps.size() - 1 : 1)) % kSiteSteps.size();
  } while (site != Site(0, 0) || side != kWestSide);
  return path + 'Z';
}

}  // namespace

std::vector<Patch> drawLinework(const TerrainGrid& grid, const Coast& coast, const Routes& routes,
                                const SharedLook& look) {
  const std::vector<Layer> layers = layersOf(grid, coast, routes);
  std::vector<Patch> patches;
  for (const Rect& tile : tilesOver(grid.countryArea())) {
    std::string body;
    for (const Layer& layer : layers) body += useOf(layer, tile);
    if (!body.empty()) patches.push_back(patchOf(tile, std::move(body), look));
  }
  return patches;
}

Surround drawSurround(const TerrainGrid& grid, const SharedLook& look) {
  constexpr float kOutset = 56;
  // Odd rows start half a cell in, so the outline dips as far as the line through the outermost
  // centres. The inset keeps those dips inside the frame.
  constexpr float kInset = 6;
  Surround surround{.area = widened(grid.mapArea(), kOutset)};
  const Rect inside = widened(grid.mapArea(), -kInset);
  // Larger than the area that is tiled, so the sheet's own rim stays out of view.
  const Rect sheet = widened(surround.area, kOutset);
  // The last argument fills one placeholder but sets two variables: the veil's colour, here
  // rgb(19,24,28), and its alpha.
  const std::string body = fmt::format(
      R"(<use href="parts/lines#map_edge" style="--d:{};--sheet:M{},{}H{}V{}H{}Z;--veil:{}"/>)",
      outlineOf(grid), sheet.min.x, sheet.min.y, sheet.max.x, sheet.max.y, sheet.min.x,
      fmt::format("rgb({:.0f},{:.0f},{:.0f});--veil-alpha:{}", Surround::kColor.r * 255,
                  Surround::kColor.g * 255, Surround::kColor.b * 255, Surround::kVeilAlpha));
  for (const Rect& side : frameBetween(surround.area, inside)) {
    for (const Rect& tile : tilesOver(side)) surround.tiles.push_back(patchOf(tile, body, look));
  }
  return surround;
}

}  // namespace cvn
