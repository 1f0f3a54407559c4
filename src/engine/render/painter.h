#pragma once

#include <span>

#include "engine/math.h"

namespace engine {

class Sprite;
class TextLayout;
struct DrawItem;
struct DrawList;
struct KeptDrawing;

/// How something is laid on, beside the colour of the graphic, which always multiplies it.
struct Brush {
  Color color = kWhite;
  /// Drains the colours of a picture before it is tinted.
  bool greyed = false;
  /// Adds light to what is behind it.
  bool additive = false;

  bool operator==(const Brush&) const = default;
};

/// What a graphic draws with, in its node's own space with y up. Whatever is empty, transparent or
/// out of sight is dropped cheaply.
class Painter {
 public:
  struct View {
    /// From the node's space to the window's pixels, whose y points down.
    Affine toPixels;
    /// In the window's pixels.
    Rect clip;
    /// The node's units to one pixel of a picture.
    float unitsPerPixel = 1;
    Color color = kWhite;
    /// Marks what is drawn as a step of an ambient animation.
    bool ambient = false;

    bool operator==(const View&) const = default;
  };

  Painter(DrawList& list, const View& view) : m_list(list), m_view(view) {}

  /// At its own size, with its pivot on `at`.
  void sprite(const Sprite& sprite, Vec2 at = {}, const Brush& brush = {});
  /// Stretched over `rect`; a picture with borders keeps them unstretched.
  void sprite(const Sprite& sprite, const Rect& rect, const Brush& brush = {});
  /// One of several pictures that move against each other by fractions of a pixel. `place` maps
  /// its pixels, from the top left with y down, into the node's space. Pieces that share an
  /// `anchor`, a point of that space, stay exactly aligned.
  void piece(const Sprite& sprite, const Affine& place, Vec2 anchor, const Brush& brush = {});
  void rectangle(const Rect& rect, const Brush& brush = {});
  /// Three corners for each triangle.
  void triangles(std::span<const Vec2> corners, const Brush& brush = {});
  /// Aligned in `box` as its style says. A box without a size aligns it against that point.
  void text(const TextLayout& layout, const Rect& box, Color color = kWhite);

  /// A painter that draws only inside `rect`: with a part of a sprite's rectangle, a partial fill.
  Painter clipped(const Rect& rect) const;
  /// A painter that also takes what lies within `margin` of the window. That is rasterised in the
  /// spare time of a frame, so that it is ready when it comes into view.
  Painter reaching(float margin) const;
  /// A painter for an ambient animation, whose steps alone leave the window at rest.
  Painter ambient() const;

  /// 1 under a canvas, and a hundredth in the world.
  float unitsPerPixel() const { return m_view.unitsPerPixel; }
  /// The window's pixels to one unit of the node.
  float scale() const;
  /// The nearest point that lies on a whole pixel of the window. All such points move together.
  Vec2 snapped(Vec2 point) const;
  /// A rectangle around all that can be seen.
  Rect visibleRect() const;
  bool sees(const Rect& rect) const;

  /// For a graphic whose drawing depends on nothing but the view and what never changes: draws
  /// again what `kept` holds, if that was drawn in the same view.
  bool repeat(const KeptDrawing& kept);
  /// Where what is drawn next begins, for `keep`.
  std::size_t mark() const;
  /// Keeps all that was drawn since `mark`, to be repeated.
  void keep(KeptDrawing& kept, std::size_t mark) const;

 private:
  DrawItem* add(Vec2 size, const Affine& place, const Brush& brush, float margin = 0);

  DrawList& m_list;
  View m_view;
};

}  // namespace engine
