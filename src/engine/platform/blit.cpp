/*
 * Draws lists of blits through pixman and compares two lists to find what has changed. composite()
 * starts at the topmost blit that covers the whole limit, clips each one from there on and draws
 * it as a bitmap, as triangles or as a plain fill, all of which end in lay(). resampled() uses the
 * same bitmap path to store a filtered result, so that it can be copied later. changedArea() and
 * changedParts() share one walk over both lists and differ in how they gather the rectangles.
 */
#include "engine/platform/blit.h"

#include <algorithm>

#include <pixman.h>

#include "engine/platform/handle.h"

namespace engine {
namespace {

using PixmanImage = Handle<pixman_image_t, pixman_image_unref>;

// The image refers to the bitmap's own pixels, so the bitmap must outlive it and must not
// reallocate meanwhile. Ignoring the alpha makes pixman take every pixel as opaque.
PixmanImage imageOf(const Bitmap& bitmap, bool ignoresAlpha) {
  return PixmanImage(pixman_image_create_bits(
      ignoresAlpha ? PIXMAN_x8r8g8b8 : PIXMAN_a8r8g8b8, bitmap.size.x, bitmap.size.y,
      const_cast<Pixel*>(bitmap.pixels.data()), bitmap.size.x * static_cast<int>(sizeof(Pixel))));
}

PixmanImage solid(Pixel pixel) {
  const auto wide = [pixel](int shift) {
    // Widens 8 bits to 16 so that full stays full: 0xff becomes 0xffff and 0x80 becomes 0x8080.
    return static_cast<std::uint16_t>((pixel >> shift & 0xff) * 0x101);
  };
  const pixman_color_t color{wide(16), wide(8), wide(0), wide(24)};
  return PixmanImage(pixman_image_create_solid_fill(&color));
}

pixman_fixed_t fixed(float value) {
  // pixman's 16.16 numbers end just below 32768, so larger values are clamped before they could
  // overflow.
  constexpr float kFarthest = 30000;
  return static_cast<pixman_fixed_t>(
      std::lround(std::clamp(value, -kFarthest, kFarthest) * pixman_fixed_1));
}

/// Lays `source`, from its point `from` on, over `area`. The target's top left pixel is the
/// window's pixel `origin`.
void lay(const Blit& blit, pixman_image_t* source, pixman_image_t* mask, glm::ivec2 from,
         const Rect& area, pixman_image_t* target, glm::ivec2 origin = {}) {
  const glm::ivec2 to = glm::ivec2(area.min) - origin;
  const glm::ivec2 size(area.size());
  // `from` shifts the source alone. The mask is read from its own top left corner, so it has to be
  // made for `area`.
  pixman_image_composite32(blit.additive ? PIXMAN_OP_ADD : PIXMAN_OP_OVER, source, mask, target,
                           from.x, from.y, 0, 0, to.x, to.y, size.x, size.y);
}

bool isPlainCopy(const Affine& place) {
  // True just for unchanged axes and a whole-pixel origin, where no filtering is needed.
  return place == Affine{.origin = glm::round(place.origin)};
}

void drawBitmap(const Bitmap& bitmap, const Blit& blit, const Rect& area, pixman_image_t* target,
                glm::ivec2 origin = {}) {
  const bool upright = isUpright(blit.place);
  // A turned bitmap is read as transparent beyond its edges, so it keeps its alpha even when it is
  // opaque.
  const PixmanImage source = imageOf(bitmap, bitmap.opaque && upright);
  const PixmanImage fade = blit.color >> 24 == 0xff ? nullptr : solid(blit.color);
  if (isPlainCopy(blit.place)) {
    // Clipping moves the starting point: a bitmap placed at x 10 and drawn from x 15 on is read
    // from its column 5.
    lay(blit, source.get(), fade.get(), area.min - blit.place.origin, area, target, origin);
    return;
  }

  // pixman wants the way back, from target to source. It is measured from the blit's full area and
  // not from the clipped one, so a part drawn alone samples the same points as the whole; `from`
  // makes up for the clipping.
  const Affine back = blit.place.inverse() * Affine{.origin = blit.area.min};
  const pixman_transform_t transform{{{fixed(back.x.x), fixed(back.y.x), fixed(back.origin.x)},
                                      {fixed(back.x.y), fixed(back.y.y), fixed(back.origin.y)},
                                      {0, 0, pixman_fixed_1}}};
  pixman_image_set_transform(source.get(), &transform);
  pixman_image_set_filter(source.get(), PIXMAN_FILTER_BILINEAR, nullptr, 0);
  // Upright edges stay hard, so that neighbouring tiles meet without a seam.
  pixman_image_set_repeat(source.get(), upright ? PIXMAN_REPEAT_PAD : PIXMAN_REPEAT_NONE);
  lay(blit, source.get(), fade.get(), area.min - blit.area.min, area, target, origin);
}

void drawTriangles(const Blit& blit, const Rect& area, pixman_image_t* target) {
  const auto corner = [&](std::size_t i) {
    // Relative to the clipped area, because that is where the mask begins.
    const Vec2 point = blit.triangles[i] - area.min;
    return pixman_point_fixed_t{fixed(point.x), fixed(point.y)};
  };
  std::vector<pixman_triangle_t> triangles;
  // One or two points left over at the end are ignored.
  for (std::size_t i = 0; i + 2 < blit.triangles.size(); i += 3) {
    triangles.push_back({corner(i), corner(i + 1), corner(i + 2)});
  }
  const glm::ivec2 size(area.size());
  // Given no pixels, pixman allocates the mask itself and clears it, so it starts as covering
  // nothing.
  const PixmanImage cover(pixman_image_create_bits(PIXMAN_a8, size.x, size.y, nullptr, 0));
  pixman_add_triangles(cover.get(), 0, 0, static_cast<int>(triangles.size()), triangles.data());
  lay(blit, solid(blit.color).get(), cover.get(), {}, area, target);
}

bool hides(const Blit& blit, const Rect& area) {
  // A turned bitmap leaves its corners open and triangles may leave gaps, so neither counts as
  // hiding the area.
  const bool solidInside =
      blit.bitmap ? blit.bitmap->opaque && isUpright(blit.place) : blit.triangles.empty();
  return solidInside && blit.color >> 24 == 0xff && !blit.additive &&
         blit.area.intersection(area) == area;
}

}  // namespace

bool isUpright(const Affine& place) {
  constexpr float kSlant = 1e-4f;
  return std::abs(place.x.y) <= kSlant * std::abs(place.x.x) &&
         std::abs(place.y.x) <= kSlant * std::abs(place.y.y);
}

Rect rounded(const Rect& rect) {
  // Off the exact half, which layouts often hit and the last bit of a float would decide.
  constexpr float kBias = 0.51f;
  // Both 2.5 and 2.4999 become 3, while 2.48 becomes 2.
  return {glm::floor(rect.min + kBias), glm::floor(rect.max + kBias)};
}

Rect grown(const Rect& rect) {
  return {glm::floor(rect.min), glm::ceil(rect.max)};
}

bool leavesAllAsItWas(const Blit& blit) {
  constexpr float kMostPixelsLookedAt = 4096;
  if (blit.area.empty()) return true;
  // False is the answer that costs no more than drawing, so it is given wherever looking is not
  // worthwhile.
  if (!blit.bitmap || blit.bitmap->opaque) return false;
  const Vec2 extent = blit.area.size();
  if (extent.x * extent.y > kMostPixelsLookedAt) return false;

  // Each of the picture's pixels that falls near the area is looked at. Filtering reaches from
  // the middle of a pixel of the target to those of the picture less than one away along its axes.
  const Bitmap& bitmap = *blit.bitmap;
  if (bitmap.pixels.empty()) return true;
  constexpr float kRounding = 1.0f / 64;
  const Affine& place = blit.place;
  // The centres of target pixels lie half a pixel inside the area, hence the 0.5. Unscaled, the
  // spread is about 0.484: for an area from x 10 on, a picture pixel centred at 9.5 is left out,
  // since at a distance of exactly one it has no weight.
  const Vec2 spread = glm::abs(place.x) + glm::abs(place.y) - 0.5f - kRounding;
  const Rect reach{blit.area.min - spread, blit.area.max + spread};
  const Rect inPicture = blit.place.inverse().bounds(reach);
  // Not negative, because empty bitmaps have returned above; the clamping below relies on it.
  const glm::ivec2 last = bitmap.size - 1;
  const glm::ivec2 from = glm::clamp(glm::ivec2(glm::floor(inPicture.min)), {0, 0}, last);
  const glm::ivec2 to = glm::clamp(glm::ivec2(glm::floor(inPicture.max)), {0, 0}, last);
  for (int y = from.y; y <= to.y; ++y) {
    const std::span<const Pixel> row = bitmap.row(y);
    for (int x = from.x; x <= to.x; ++x) {
      if (row[static_cast<std::size_t>(x)] == 0) continue;
      // The box in the picture only narrows the search and for a turned picture takes in too much,
      // so each visible pixel's centre is tested in the target.
      if (reach.contains(blit.place(Vec2(x, y) + 0.5f))) return false;
    }
  }
  return true;
}

bool isFilteredBitmap(const Blit& blit) {
  return blit.bitmap && blit.triangles.empty() && !isPlainCopy(blit.place);
}

Blit resampled(const Blit& blit) {
  const glm::ivec2 size(blit.area.size());
  auto pixels = std::make_shared<Bitmap>(size);
  if (blit.bitmap && !blit.area.empty()) {
    // The same filter over the same pixels of the window, onto a clear picture: over a clear pixel
    // the blend leaves exactly what the filter gives.
    const PixmanImage image(pixman_image_create_bits(PIXMAN_a8r8g8b8, size.x, size.y,
                                                     pixels->pixels.data(),
                                                     size.x * static_cast<int>(sizeof(Pixel))));
    Blit over = blit;
    // Adding is left to the later copy, which carries the flag.
    over.additive = false;
    drawBitmap(*blit.bitmap, over, blit.area, image.get(), glm::ivec2(blit.area.min));
  }
  // An opaque picture filtered upright fills every pixel of its area, and the copy is then laid
  // without blending, as the filtered blit would be.
  pixels->opaque = hides(blit, blit.area);
  // The colour keeps its default, as the fade is already in the pixels and would otherwise count
  // twice.
  return {.bitmap = std::move(pixels),
          .place = {.origin = blit.area.min},
          .area = blit.area,
          .additive = blit.additive};
}

void composite(std::span<const Blit> blits, const Rect& limit, Bitmap& target) {
  composite(blits, limit, target.size, target.pixels.data(),
            target.size.x * static_cast<int>(sizeof(Pixel)));
}

void composite(std::span<const Blit> blits, const Rect& limit, glm::ivec2 size, Pixel* pixels,
               int pitch) {
  const PixmanImage image(pixman_image_create_bits(PIXMAN_a8r8g8b8, size.x, size.y, pixels, pitch));
  const Rect inside = limit.intersection({{0, 0}, size});
  // Whatever lies under a backdrop is not drawn.
  std::size_t first = blits.size();
  // Walks down from the top. If number 2 of five blits hides the area, `first` stops at 2 and
  // blits 2 to 4 are drawn; if none does, it ends at 0 and all are drawn.
  while (first > 0 && !hides(blits[--first], inside)) {
  }

  for (const Blit& blit : blits.subspan(first)) {
    const Rect area = blit.area.intersection(inside);
    if (area.empty()) continue;
    if (blit.bitmap) {
      drawBitmap(*blit.bitmap, blit, area, image.get());
    } else if (!blit.triangles.empty()) {
      drawTriangles(blit, area, image.get());
    } else {
      lay(blit, solid(blit.color).get(), nullptr, {}, area, image.get());
    }
  }
}

void stretch(const Bitmap& source, const Rect& from, Bitmap& target, const Rect& to) {
  // An empty `from` would also make the scale below divide by zero.
  if (from.empty() || to.empty()) return;
  const Blit blit{.place = Affine::of(to.min, to.size() / from.size()), .area = to};
  // Cropping first keeps the filter from mixing in pixels outside `from`, and makes the picture
  // begin at its own corner, as the placement assumes.
  drawBitmap(crop(source, from), blit, to, imageOf(target, false).get());
}

namespace {

/// Calls `visit(area)` for each blit that is not the same in both drawings.
void forEachChange(std::span<const Blit> before, std::span<const Blit> after, const auto& visit) {
  // Dropping the common end keeps one insertion from shifting all that follows: for A B C and A X
  // B C only X is visited.
  while (!before.empty() && !after.empty() && before.back() == after.back()) {
    before = before.first(before.size() - 1);
    after = after.first(after.size() - 1);
  }
  for (std::size_t i = 0; i < std::max(before.size(), after.size()); ++i) {
    if (i < before.size() && i < after.size() && before[i] == after[i]) continue;
    // The old area has to be uncovered and the new one drawn, so both are visited.
    if (i < before.size() && !before[i].area.empty()) visit(before[i].area);
    if (i < after.size() && !after[i].area.empty()) visit(after[i].area);
  }
}

}  // namespace

Rect changedArea(std::span<const Blit> before, std::span<const Blit> after) {
  Rect changed;
  // The first area is taken as it is, so the empty starting rectangle has no part in the union.
  forEachChange(before, after,
                [&](const Rect& area) { changed = changed.empty() ? area : changed.united(area); });
  return changed;
}

std::vector<Rect> changedParts(std::span<const Blit> before, std::span<const Blit> after) {
  // Changes nearer than this share a part, since each part costs a pass over all blits.
  constexpr float kJoiningGap = 16;
  constexpr std::size_t kMostParts = 16;
  std::vector<Rect> parts;
  Rect all;
  forEachChange(before, after, [&](Rect area) {
    // Kept up even after the parts are given up, because it is then the answer.
    all = all.empty() ? area : all.united(area);
    if (parts.size() > kMostParts) return;
    // A joined area is larger and may reach further parts, so the search repeats. With parts at x
    // 0 to 10 and 40 to 50, a change at 20 to 30 joins both into 0 to 50. Each join removes a
    // part, so the loop ends.
    for (bool joined = true; joined;) {
      const Rect reach{area.min - kJoiningGap, area.max + kJoiningGap};
      const auto near = std::ranges::find_if(
          parts, [&](const Rect& part) { return !part.intersection(reach).empty(); });
      joined = near != parts.end();
      if (joined) {
        area = area.united(*near);
        parts.erase(near);
      }
    }
    parts.push_back(area);
  });
  if (parts.size() > kMostParts) return {all};
  return parts;
}

}  // namespace engine
