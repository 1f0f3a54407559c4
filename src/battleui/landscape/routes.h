#pragma once

#include "battleui/landscape/curves.h"
#include "battleui/landscape/terrain_grid.h"

namespace cvn {

// The keys of these networks are sites.

/// Through road and bridge cells, into the buildings beside them and off the map.
LineNetwork traceRoads(const TerrainGrid& grid);
/// Through river and bridge cells, into the sea, through towns and off the map.
LineNetwork traceRivers(const TerrainGrid& grid);
/// The middle lines of still water: lone river cells, and those that lie more than one abreast.
Bends traceLakes(const TerrainGrid& grid);

}  // namespace cvn
