#pragma once

#include <memory>
#include <optional>
#include <variant>
#include <vector>

#include "engine/math.h"
#include "engine/render/camera.h"
#include "engine/render/painter.h"

namespace engine {

struct Picture;
struct ShapedText;

struct RectangleShape {
  bool operator==(const RectangleShape&) const = default;
};

struct PictureShape {
  std::shared_ptr<const Picture> picture;
  Rect region;
  /// Whether the region is brought to the item's size by stretching all but its borders.
  bool keepsBorders = false;
  /// For one of several pieces: the point of the window that is moved onto a whole pixel.
  std::optional<Vec2> anchor;

  bool operator==(const PictureShape&) const = default;
};

struct TextShape {
  std::shared_ptr<const ShapedText> text;

  bool operator==(const TextShape&) const = default;
};

struct MeshShape {
  /// In the window's pixels.
  std::vector<Vec2> corners;

  bool operator==(const MeshShape&) const = default;
};

/// One thing to draw. It fills the rectangle from the origin to `size` of a space of its own.
struct DrawItem {
  std::variant<RectangleShape, PictureShape, TextShape, MeshShape> shape;
  Vec2 size;
  /// From that space to the window's pixels; y points down in both.
  Affine place;
  Rect clip;
  Brush brush;
  /// A step of an ambient animation.
  bool ambient = false;

  bool operator==(const DrawItem&) const = default;
};

/// All that a frame shows, from back to front. Equal lists give equal pictures.
struct DrawList {
  glm::ivec2 size{};
  Color background = kBlack;
  std::vector<DrawItem> items;
  /// How many of the first items are blurred, and how.
  std::size_t blurredCount = 0;
  RapidBlurEffect blur;

  bool operator==(const DrawList&) const = default;
};

/// What a graphic drew in one view, for `Painter::repeat`.
struct KeptDrawing {
  std::optional<Painter::View> view;
  std::vector<DrawItem> items;
};

/// Replaces the contents of `list` by what the screen shows of the scene now.
void collectFrame(DrawList& list);

}  // namespace engine
