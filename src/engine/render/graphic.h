#pragma once

#include "engine/math.h"
#include "engine/scene/node.h"

namespace engine {

class Painter;

/// Pixels of a picture to one world unit. Under a canvas a picture's pixel is one unit.
inline constexpr float kPixelsPerUnit = 100;

enum class SortingLayer { Default, Unit };

/// A component that is drawn. Under a canvas, graphics are drawn in the order of the tree; in the
/// world, by sorting layer, then sorting order, then depth, the smaller z on top.
class Graphic : public Component {
 public:
  static void describe(Schema& schema);

  std::uint8_t kinds() const final { return kGraphicKind; }

  /// Multiplies whatever is drawn.
  Color color = kWhite;
  /// The renderer's own switch, apart from the alpha and from the node being active.
  bool visible = true;
  /// Under a canvas: whether touches in the node's rectangle stop here, however transparent it is.
  bool catchesTouches = false;
  SortingLayer sortingLayer = SortingLayer::Default;
  int sortingOrder = 0;

  /// Draws in the node's own space.
  virtual void draw(Painter& painter) const = 0;

  /// Whether a touch at that point of the screen lands on this graphic.
  virtual bool isHitAt(Vec2 point) const { return node().containsWorldPoint(point); }
};

/// The component as a graphic, or null; cheaper than a cast for walks over every node.
inline Graphic* asGraphic(Component& component) {
  return component.is(kGraphicKind) ? static_cast<Graphic*>(&component) : nullptr;
}
inline const Graphic* asGraphic(const Component& component) {
  return component.is(kGraphicKind) ? static_cast<const Graphic*>(&component) : nullptr;
}

}  // namespace engine
