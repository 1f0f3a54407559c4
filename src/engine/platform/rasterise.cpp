/*
 * Turns one picture or text into a trimmed bitmap and notes where it lies relative to the item's
 * origin. rasterise() sends texts to SystemFonts, pictures without SVG to a plain copy, and the
 * others through drawSvg(), directly or by way of drawWithBorders(). Each path ends in trimmed(),
 * which corrects the corner for what was cut off.
 */
#include "engine/platform/rasterise.h"

#include <SDL_image.h>

#include "engine/io/log.h"
#include "engine/platform/blit.h"
#include "engine/platform/handle.h"
#include "engine/platform/system_fonts.h"
#include "engine/render/picture.h"

namespace engine {
namespace {

/// The whole pixels that cover `size`, forgiving the rounding of a product.
glm::ivec2 pixelsFor(Vec2 size) {
  // 15.005 gives 15 and 15.2 gives 16; even an empty size gives one pixel.
  return glm::max(glm::ceil(size - 0.01f), 1.0f);
}

}  // namespace

std::string framedSvg(std::string_view svg, const Rect& region, glm::ivec2 pixels) {
  // Another root element frames the region and scales each axis by itself.
  const Vec2 view = region.size();
  // The text is kept from its first closing bracket on, which must be the one that ends the root's
  // opening tag; the old root's attributes are given up. A region of 20 by 10 units on 40 by 40
  // pixels is scaled by 2 across and 4 down.
  return fmt::format(
      R"(<svg width="{}" height="{}" viewBox="{} {} {} {}" preserveAspectRatio="none"{})", pixels.x,
      pixels.y, region.min.x, region.min.y, view.x, view.y, svg.substr(svg.find('>')));
}

namespace {

Bitmap drawSvg(const Picture& picture, const Rect& region, Vec2 scale) {
  const glm::ivec2 size = pixelsFor(region.size() * scale);
  const std::string svg = picture.svg();
  if (svg.empty()) return Bitmap(size);

  // The region is widened to fill the whole pixels, so the scale stays exact: 10 units at 1.55
  // take 16 pixels, which show 10.32 units. The stream reads this string in place, so it must
  // outlive it.
  const std::string framed = framedSvg(svg, {region.min, region.min + Vec2(size) / scale}, size);
  const Handle<SDL_RWops, SDL_RWclose> stream(
      SDL_RWFromConstMem(framed.data(), static_cast<int>(framed.size())));
  const Handle<SDL_Surface, SDL_FreeSurface> surface(IMG_LoadSVG_RW(stream.get()));
  if (!surface) {
    logError("cannot draw the picture {}: {}", picture.name, IMG_GetError());
    return Bitmap(size);
  }
  return Bitmap::fromRgba({surface->w, surface->h},
                          static_cast<const std::uint8_t*>(surface->pixels), surface->pitch);
}

// The region is in the picture's own pixels and no scale is applied.
Bitmap copyPixels(const Picture& picture, const Rect& region) {
  const glm::ivec2 size(picture.size);
  return crop(Bitmap::fromRgba(size, picture.rgba.data(), size.x * 4), rounded(region));
}

/// The four lines that cut one axis into border, middle and border.
std::array<float, 4> cutsOf(int length, float first, float second) {
  const auto whole = static_cast<float>(length);
  // Borders of 30 and 30 on a length of 40 shrink to 20 each, giving 0, 20, 20, 40. The small
  // addend avoids dividing by zero without borders.
  const float shrink = std::min(1.0f, whole / (first + second + 1e-3f));
  return {0, std::round(first * shrink), std::round(whole - second * shrink), whole};
}

Bitmap drawWithBorders(const Picture& picture, Vec2 size, Vec2 scale) {
  // On whole pixels, so that the far edges come out as crisp as the near ones.
  const Vec2 ownScale = Vec2(pixelsFor(glm::round(picture.size * scale))) / picture.size;
  const Bitmap source = drawSvg(picture, {{0, 0}, picture.size}, ownScale);
  Bitmap target(pixelsFor(size * scale));

  // Source and target use the same border widths, so corners keep their size while the bands
  // between them stretch, unless cutsOf() has to shrink them.
  const glm::vec4 borders = picture.slice * glm::vec4(ownScale, ownScale);
  const auto fromX = cutsOf(source.size.x, borders.x, borders.z);
  const auto fromY = cutsOf(source.size.y, borders.y, borders.w);
  const auto toX = cutsOf(target.size.x, borders.x, borders.z);
  const auto toY = cutsOf(target.size.y, borders.y, borders.w);
  // Borders that meet leave no middle, so the last pixel of the first one stands in for it.
  const auto band = [](const std::array<float, 4>& cuts, std::size_t i) {
    // With cuts 0, 20, 20, 40 the middle band becomes 19 to 20.
    return Vec2(std::max(0.0f, std::min(cuts[i], cuts[i + 1] - 1)), cuts[i + 1]);
  };
  for (std::size_t row = 0; row < 3; ++row) {
    for (std::size_t column = 0; column < 3; ++column) {
      const Vec2 across = band(fromX, column);
      const Vec2 down = band(fromY, row);
      stretch(source, {{across[0], down[0]}, {across[1], down[1]}}, target,
              {{toX[column], toY[row]}, {toX[column + 1], toY[row + 1]}});
    }
  }
  return target;
}

Raster trimmed(Bitmap bitmap, Vec2 scale, Vec2 corner = {}) {
  // trim() changes the bitmap, so it has to run before the move below.
  corner += trim(bitmap);
  return {std::make_shared<Bitmap>(std::move(bitmap)), scale, corner};
}

}  // namespace

Raster rasterise(const DrawItem& item, Vec2 scale, SystemFonts& fonts) {
  if (const auto* label = std::get_if<TextShape>(&item.shape)) {
    // The margin is added on both sides and taken off the corner: with 3 pixels the bitmap grows
    // by 6 and starts at -3.
    const Vec2 margin = glm::ceil(label->text->margin() * scale);
    Bitmap bitmap(pixelsFor(item.size * scale + 2.0f * margin));
    fonts.draw(*label->text, item.brush.color.withAlpha(1), scale, margin, bitmap);
    return trimmed(std::move(bitmap), scale, -margin);
  }
  const auto& shape = std::get<PictureShape>(item.shape);
  const Picture& picture = *shape.picture;
  if (!picture.svg) return trimmed(copyPixels(picture, shape.region), scale);
  return trimmed(shape.keepsBorders ? drawWithBorders(picture, item.size, scale)
                                    : drawSvg(picture, shape.region, scale),
                 scale);
}

}  // namespace engine
