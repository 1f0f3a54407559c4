#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/platform/bitmap.h"

namespace engine {

/// One step of drawing, in a target's pixels: a bitmap, triangles, or else all of `area`.
struct Blit {
  std::shared_ptr<const Bitmap> bitmap;
  /// From the bitmap's pixels to the target's.
  Affine place;
  std::vector<Vec2> triangles;
  /// In whole pixels; nothing is drawn outside it.
  Rect area;
  /// Of a bitmap, only the alpha counts.
  Pixel color = 0xffffffff;
  bool additive = false;

  bool operator==(const Blit&) const = default;
};

/// Whether the axes stay level and plumb.
bool isUpright(const Affine& place);
/// The nearest whole pixels.
Rect rounded(const Rect& rect);
/// The whole pixels that it touches.
Rect grown(const Rect& rect);

/// Draws on the processor, and only inside `limit`.
void composite(std::span<const Blit> blits, const Rect& limit, Bitmap& target);
/// The same, into pixels that another owns, whose rows begin `pitch` bytes apart.
void composite(std::span<const Blit> blits, const Rect& limit, glm::ivec2 size, Pixel* pixels,
               int pitch);
/// Blends the part `from` of `source` over the part `to` of `target`; both are in whole pixels.
void stretch(const Bitmap& source, const Rect& from, Bitmap& target, const Rect& to);

/// Whether the blit filters its bitmap, as it does when it turns or scales it or places it between
/// whole pixels: ten to twenty times the cost of a plain copy.
bool isFilteredBitmap(const Blit& blit);
/// The blit of a bitmap as a picture of its whole area, filtered and faded, that gives the same
/// pixels when it is copied on in its place. Where the filtered blit would hide what lies under it,
/// so does the picture.
Blit resampled(const Blit& blit);

/// Whether the blit would leave every pixel of its area as it was: a picture whose transparent part
/// alone lies in it, as where a turned square pokes a corner into the window. A large area is taken
/// to show something without looking.
bool leavesAllAsItWas(const Blit& blit);

/// A rectangle around all pixels in which the two drawings can differ.
Rect changedArea(std::span<const Blit> before, std::span<const Blit> after);
/// Rectangles that together cover all pixels in which the two drawings can differ: one around each
/// group of changes that lie close together, or one around all when there are many groups.
std::vector<Rect> changedParts(std::span<const Blit> before, std::span<const Blit> after);

}  // namespace engine
