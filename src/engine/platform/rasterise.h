#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/platform/bitmap.h"
#include "engine/render/draw_list.h"

namespace engine {

class SystemFonts;

/// The pixels of a picture or a text at one scale.
struct Raster {
  std::shared_ptr<const Bitmap> bitmap;
  /// Pixels to a unit of the item's space; negative along an axis that is mirrored.
  Vec2 scale;
  /// The bitmap's top left corner, in pixels from the item's origin.
  Vec2 corner;

  /// From the bitmap's pixels to the item's space.
  Affine toItem() const { return Affine::of(corner / scale, 1.0f / scale); }
};

/// The picture's SVG text drawn anew so that `region` of its canvas fills that many pixels.
std::string framedSvg(std::string_view svg, const Rect& region, glm::ivec2 pixels);

/// In its own colours, for a picture; in the brush's, for a text. `scale` is positive.
Raster rasterise(const DrawItem& item, Vec2 scale, SystemFonts& fonts);

}  // namespace engine
