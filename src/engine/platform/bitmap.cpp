/*
 * Converts colours and byte rows to premultiplied pixels and edits whole bitmaps. trim() finds the
 * visible rectangle and has crop() cut it out, while blur() repeats a box filter that also swaps
 * rows and columns, so only an even number of passes gives back the orientation.
 */
#include "engine/platform/bitmap.h"

#include <algorithm>

namespace engine {
namespace {

constexpr Pixel kAlphaBits = 0xff000000;

std::uint32_t channel(Pixel pixel, int shift) {
  return pixel >> shift & 0xff;
}

/// Averages each row over `2 * radius + 1` pixels and writes it as a column.
Bitmap smearAndTranspose(const Bitmap& source, int radius) {
  // The three colours are summed side by side in one number.
  constexpr int kLane = 21;
  const auto spread = [](Pixel pixel) {
    return std::uint64_t{channel(pixel, 16)} << 2 * kLane |
           std::uint64_t{channel(pixel, 8)} << kLane | channel(pixel, 0);
  };
  // A rounded-down reciprocal in 16-bit fixed point replaces the division. For radius 1 it is
  // 21845, and three times 255 still averages to 255.
  const std::uint64_t share = 0x10000 / static_cast<std::uint64_t>(2 * radius + 1);
  const auto average = [share](std::uint64_t sum) {
    return static_cast<Pixel>(((sum & ((1 << kLane) - 1)) * share + 0x8000) >> 16);
  };

  Bitmap result({source.size.y, source.size.x});
  for (int y = 0; y < source.size.y; ++y) {
    const Pixel* row = source.row(y).data();
    // Beyond its ends a row repeats its outermost pixel, so edges do not darken.
    const auto at = [&](int x) { return spread(row[std::clamp(x, 0, source.size.x - 1)]); };
    std::uint64_t sum = 0;
    for (int x = -radius; x <= radius; ++x) sum += at(x);
    Pixel* column = result.pixels.data() + y;
    for (int x = 0; x < source.size.x; ++x) {
      column[static_cast<std::ptrdiff_t>(x) * source.size.y] =
          kAlphaBits | average(sum >> 2 * kLane) << 16 | average(sum >> kLane) << 8 | average(sum);
      // The window slides by one pixel, so the cost does not grow with the radius. A difference
      // below zero wraps, and the unsigned sum comes out right.
      sum += at(x + radius + 1) - at(x - radius);
    }
  }
  return result;
}

}  // namespace

Pixel pixelOf(Color color) {
  const auto byte = [](float value) {
    return static_cast<Pixel>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255));
  };
  return scaled(kAlphaBits | byte(color.r) << 16 | byte(color.g) << 8 | byte(color.b),
                byte(color.a));
}

Bitmap Bitmap::fromRgba(glm::ivec2 extent, const std::uint8_t* bytes, int pitch) {
  Bitmap bitmap(extent);
  for (int y = 0; y < extent.y; ++y) {
    const std::uint8_t* in = bytes + std::ptrdiff_t{y} * pitch;
    for (Pixel& out : bitmap.row(y)) {
      out = scaled(kAlphaBits | Pixel{in[0]} << 16 | Pixel{in[1]} << 8 | in[2], in[3]);
      in += 4;
    }
  }
  return bitmap;
}

glm::ivec2 trim(Bitmap& bitmap) {
  const auto shows = [](Pixel pixel) { return pixel != 0; };
  Rect used{bitmap.size, {0, 0}};
  for (int y = 0; y < bitmap.size.y; ++y) {
    const auto row = bitmap.row(y);
    const auto first = std::ranges::find_if(row, shows);
    if (first == row.end()) continue;
    // The base of the reverse iterator is one past the last visible pixel, as the right edge
    // needs.
    const auto last = std::find_if(row.rbegin(), row.rend(), shows).base();
    used = used.united({Vec2(first - row.begin(), y), Vec2(last - row.begin(), y + 1)});
  }
  const Rect kept =
      used.empty() ? Rect{} : Rect{used.min - 1.0f, used.max + 1.0f}.intersection(bitmap.bounds());
  if (kept != bitmap.bounds()) bitmap = crop(bitmap, kept);
  // Alpha is the top byte, so this comparison holds just for alpha 255. It follows the crop, whose
  // result starts with the flag unset.
  bitmap.opaque = std::ranges::all_of(bitmap.pixels, [](Pixel p) { return p >= kAlphaBits; });
  return kept.min;
}

Bitmap crop(const Bitmap& bitmap, const Rect& part) {
  const glm::ivec2 corner(part.min);
  Bitmap result(part.size());
  for (int y = 0; y < result.size.y; ++y) {
    std::copy_n(bitmap.row(corner.y + y).begin() + corner.x, result.size.x, result.row(y).begin());
  }
  return result;
}

void mirror(Bitmap& bitmap, glm::bvec2 axes) {
  // Reversing all pixels mirrors both axes at once.
  if (axes.y) std::ranges::reverse(bitmap.pixels);
  // For y alone the rows are reversed once more, which undoes the mirroring in x.
  if (axes.x == axes.y) return;
  for (int y = 0; y < bitmap.size.y; ++y) std::ranges::reverse(bitmap.row(y));
}

void drainColors(Bitmap& bitmap) {
  for (Pixel& pixel : bitmap.pixels) {
    // The weights add up to 256, so white stays 255 and no result exceeds the pixel's alpha.
    const Pixel brightness =
        (77 * channel(pixel, 16) + 150 * channel(pixel, 8) + 29 * channel(pixel, 0)) >> 8;
    pixel = (pixel & kAlphaBits) | brightness * 0x010101;
  }
}

void tint(Bitmap& bitmap, Pixel color) {
  for (Pixel& pixel : bitmap.pixels) {
    const auto product = [&](int shift) {
      return (channel(pixel, shift) * channel(color, shift) + 127) / 255 << shift;
    };
    pixel = (pixel & kAlphaBits) | product(16) | product(8) | product(0);
  }
}

void blur(Bitmap& bitmap, float deviation) {
  // Two box filters of radius r have the variance 2r(r + 1) / 3.
  constexpr float kWidestRadius = 60;
  // Solves that variance for r: a deviation of 2 gives exactly radius 2.
  const float radius = std::sqrt(0.25f + 1.5f * deviation * deviation) - 0.5f;
  const int whole = static_cast<int>(std::lround(std::min(radius, kWidestRadius)));
  // Four passes are two along each axis. A radius that rounds to 0 leaves the pixels alone.
  for (int pass = 0; whole > 0 && pass < 4; ++pass) bitmap = smearAndTranspose(bitmap, whole);
  bitmap.opaque = true;
}

}  // namespace engine
