#pragma once

#include "battleui/landscape/ground_wash.h"

namespace cvn {

/// The small figures of a landscape. They share a few dozen sprites.
struct Scenery {
  /// Grass, fields, dunes and waves, which roads and rivers run over.
  std::vector<Patch> lying;
  /// Trees and mountains, from back to front.
  std::vector<Patch> standing;
};

Scenery plantScenery(const TerrainGrid& grid, const Coast& coast, const Bends& routes,
                     const TheatreLook& look);

}  // namespace cvn
