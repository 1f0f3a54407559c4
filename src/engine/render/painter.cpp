/*
 * Turns drawing calls in a node's space into items in window pixels. Each shape passes through
 * `add`, which applies the view and either drops it or appends a plain rectangle, whose shape the
 * caller then replaces. Derived painters change a copy of the view but append to the same list, so
 * the order of calls is the order of the items.
 */
#include "engine/render/painter.h"

#include "engine/render/draw_list.h"
#include "engine/render/picture.h"
#include "engine/render/shaped_text.h"
#include "engine/render/sprite.h"

namespace engine {
namespace {

/// Less than this would not change a pixel.
constexpr float kLeastAlpha = 0.5f / 255;
// An area in square pixels, not a length.
constexpr float kLeastPixels = 0.05f;

/// Maps a space of that size with y down onto `rect`.
Affine fitInto(Vec2 size, const Rect& rect) {
  const Vec2 scale = rect.size() / size;
  return Affine::of({rect.min.x, rect.max.y}, {scale.x, -scale.y});
}

}  // namespace

void Painter::sprite(const Sprite& sprite, Vec2 at, const Brush& brush) {
  // With 0.01 units per pixel, a pivot of (50, 100) and `at` at the origin, the top left lands on
  // (-0.5, 1), which brings the pivot back to (0, 0).
  const Vec2 scale = Vec2(1, -1) * m_view.unitsPerPixel;
  if (DrawItem* item = add(sprite.size(), Affine::of(at - sprite.pivot() * scale, scale), brush)) {
    item->shape = PictureShape{sprite.picture(), sprite.region()};
  }
}

void Painter::sprite(const Sprite& sprite, const Rect& rect, const Brush& brush) {
  if (!sprite || rect.empty()) return;
  // Borders belong to the whole picture, so a sprite that shows only a part is stretched evenly.
  // With borders the item takes the size of `rect` in picture pixels, which leaves the stretching
  // to the shape.
  const bool keepsBorders =
      sprite.picture()->hasBorders() && sprite.size() == sprite.picture()->size;
  const Vec2 size = keepsBorders ? rect.size() / m_view.unitsPerPixel : sprite.size();
  if (DrawItem* item = add(size, fitInto(size, rect), brush)) {
    item->shape = PictureShape{sprite.picture(), sprite.region(), keepsBorders};
  }
}

void Painter::piece(const Sprite& sprite, const Affine& place, Vec2 anchor, const Brush& brush) {
  if (DrawItem* item = add(sprite.size(), place, brush)) {
    item->shape = PictureShape{sprite.picture(), sprite.region(), false, m_view.toPixels(anchor)};
  }
}

void Painter::rectangle(const Rect& rect, const Brush& brush) {
  if (!rect.empty()) add({1, 1}, fitInto({1, 1}, rect), brush);
}

void Painter::triangles(std::span<const Vec2> corners, const Brush& brush) {
  // Drops corners that do not complete a triangle: of 7, 6 remain.
  corners = corners.first(corners.size() / 3 * 3);
  if (corners.empty()) return;
  Rect bounds{corners[0], corners[0]};
  for (const Vec2& corner : corners) bounds = bounds.united({corner, corner});

  if (DrawItem* item = add({1, 1}, fitInto({1, 1}, bounds), brush)) {
    auto& mesh = item->shape.emplace<MeshShape>();
    for (const Vec2& corner : corners) mesh.corners.push_back(m_view.toPixels(corner));
  }
}

void Painter::text(const TextLayout& layout, const Rect& box, Color color) {
  const auto& text = layout.shaped();
  if (!text || text->glyphs.empty()) return;
  const Vec2 scale = Vec2(1, -1) * m_view.unitsPerPixel;
  // Negative where the text exceeds the box. Centred text 80 wide starts 60 into a box of 200, and
  // 40 before a box without width.
  const Vec2 room = box.size() / m_view.unitsPerPixel - text->size;
  const Vec2 topLeft = Vec2(box.min.x, box.max.y) + room * alignmentOf(text->style) * scale;
  if (DrawItem* item = add(text->size, Affine::of(topLeft, scale), {color}, text->margin())) {
    item->shape = TextShape{text};
  }
}

Painter Painter::clipped(const Rect& rect) const {
  View view = m_view;
  view.clip = rect.empty() ? Rect{} : view.clip.intersection(view.toPixels.bounds(rect));
  return {m_list, view};
}

Painter Painter::reaching(float margin) const {
  View view = m_view;
  // `margin` is in the node's units: 10 at a scale of 2 widens the clip by 20 pixels on each side.
  // It widens whatever clip is set, so the order of `clipped` and `reaching` matters.
  view.clip = {view.clip.min - margin * scale(), view.clip.max + margin * scale()};
  return {m_list, view};
}

Painter Painter::ambient() const {
  View view = m_view;
  view.ambient = true;
  return {m_list, view};
}

float Painter::scale() const {
  // The determinant is a ratio of areas, negative because y is flipped. Scales of 2 and -2 give
  // -4, and so 2.
  return std::sqrt(std::abs(m_view.toPixels.determinant()));
}

Vec2 Painter::snapped(Vec2 point) const {
  const Affine& toPixels = m_view.toPixels;
  // Origin and offset are rounded apart, so the offset's rounding does not change while the node
  // moves: 10.4 and 3.3 give 10 + 3 = 13, where their sum would round to 14.
  return toPixels.inverse()(glm::round(toPixels.origin) + glm::round(toPixels.direction(point)));
}

Rect Painter::visibleRect() const {
  return m_view.toPixels.inverse().bounds(m_view.clip);
}

bool Painter::sees(const Rect& rect) const {
  return !m_view.toPixels.bounds(rect).intersection(m_view.clip).empty();
}

bool Painter::repeat(const KeptDrawing& kept) {
  // A drawing that was never kept has no view and matches none, so the first call answers false
  // and the caller draws between `mark` and `keep`.
  if (kept.view != m_view) return false;
  m_list.items.insert(m_list.items.end(), kept.items.begin(), kept.items.end());
  return true;
}

std::size_t Painter::mark() const {
  return m_list.items.size();
}

void Painter::keep(KeptDrawing& kept, std::size_t mark) const {
  kept.view = m_view;
  kept.items.assign(m_list.items.begin() + static_cast<std::ptrdiff_t>(mark), m_list.items.end());
}

// The margin widens only the test for visibility, not the item. The pointer is valid until the
// next item is appended, since the list may then reallocate. The empty shape is a
// `RectangleShape`, the variant's first alternative, so `rectangle` needs no more than this.
DrawItem* Painter::add(Vec2 size, const Affine& place, const Brush& brush, float margin) {
  const Affine toPixels = m_view.toPixels * place;
  if (toPixels.bounds({Vec2(-margin), size + margin}).intersection(m_view.clip).empty()) {
    return nullptr;
  }
  const Color color = brush.color * m_view.color;
  const bool hasArea = std::abs(toPixels.determinant()) * size.x * size.y >= kLeastPixels;
  if (color.a < kLeastAlpha || !hasArea) return nullptr;
  return &m_list.items.emplace_back(DrawItem{
      {}, size, toPixels, m_view.clip, {color, brush.greyed, brush.additive}, m_view.ambient});
}

}  // namespace engine
