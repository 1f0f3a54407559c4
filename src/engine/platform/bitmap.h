#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/math.h"

namespace engine {

/// 0xAARRGGBB with the colours already multiplied by the alpha, so that filtering never drags the
/// black of transparent pixels into an edge.
using Pixel = std::uint32_t;

Pixel pixelOf(Color color);
/// All four channels times `factor` / 255.
inline Pixel scaled(Pixel pixel, std::uint32_t factor) {
  const auto scalePair = [factor](std::uint32_t pair) {
    pair = (pair & 0x00ff00ff) * factor + 0x00800080;
    return (pair + (pair >> 8 & 0x00ff00ff)) >> 8 & 0x00ff00ff;
  };
  return scalePair(pixel) | scalePair(pixel >> 8) << 8;
}

/// Rows of pixels, from the top.
struct Bitmap {
  Bitmap() = default;
  explicit Bitmap(glm::ivec2 extent, Pixel fill = 0)
      : size(extent), pixels(static_cast<std::size_t>(extent.x * extent.y), fill) {}

  /// From rows of red, green, blue and alpha bytes that begin `pitch` bytes apart.
  static Bitmap fromRgba(glm::ivec2 extent, const std::uint8_t* bytes, int pitch);

  std::span<Pixel> row(int y) { return std::span(pixels).subspan(offsetOf(y), offsetOf(1)); }
  std::span<const Pixel> row(int y) const {
    return std::span(pixels).subspan(offsetOf(y), offsetOf(1));
  }
  Rect bounds() const { return {{0, 0}, size}; }

  glm::ivec2 size{};
  std::vector<Pixel> pixels;
  /// Known to hide all that is behind it, and so copied instead of blended.
  bool opaque = false;

 private:
  std::size_t offsetOf(int y) const {
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(size.x);
  }
};

/// Cuts off transparent margins, all but one pixel, and finds out whether the rest is opaque.
/// Answers where the new top left corner was.
glm::ivec2 trim(Bitmap& bitmap);
/// `part` is in whole pixels, and inside the bitmap.
Bitmap crop(const Bitmap& bitmap, const Rect& part);
void mirror(Bitmap& bitmap, glm::bvec2 axes);
void drainColors(Bitmap& bitmap);
/// Multiplies red, green and blue by those of `color`.
void tint(Bitmap& bitmap, Pixel color);
/// Nearly a Gaussian blur with that standard deviation, of an opaque bitmap.
void blur(Bitmap& bitmap, float deviation);

}  // namespace engine
