#pragma once

#include "battleui/landscape/coast.h"
#include "battleui/landscape/theatre_style.h"
#include "engine/render/sprite.h"

namespace cvn {

/// A picture and the part of the landscape that it covers.
struct Patch {
  engine::Sprite sprite;
  engine::Rect area;
};

/// The soft colours under everything else, as one small picture that is stretched over the country.
/// Its blurred waterline is covered by the beach.
Patch paintGroundWash(const TerrainGrid& grid, const Coast& coast, const Bends& freshWater,
                      const TheatreLook& look);

}  // namespace cvn
