#pragma once

#include <memory>

#include "battleui/landscape/ground_wash.h"

namespace cvn {

struct Routes {
  LineNetwork roads;
  LineNetwork rivers;
  Bends lakes;
};

using SharedLook = std::shared_ptr<const TheatreLook>;

// Both give tiles that do not overlap and are written only when they are about to be seen.

/// Beaches, rivers, roads and bridges.
std::vector<Patch> drawLinework(const TerrainGrid& grid, const Coast& coast, const Routes& routes,
                                const SharedLook& look);

struct Surround {
  /// What the country beyond the map's cells fades into.
  static constexpr engine::Color kColor{0.075f, 0.094f, 0.11f, 1};
  static constexpr float kVeilAlpha = 0.6f;

  /// The edge of the map, veiled on its outer side.
  std::vector<Patch> tiles;
  /// Around these tiles.
  engine::Rect area;
};

Surround drawSurround(const TerrainGrid& grid, const SharedLook& look);

}  // namespace cvn
