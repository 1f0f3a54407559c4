#pragma once

#include <functional>
#include <vector>

#include "engine/render/graphic.h"

namespace engine {

/// The root of a tree of widgets. Its node is held over the whole screen, so move or scale a child
/// instead. Only a canvas inside another that has a rectangle of its own stays where it is put.
class Canvas : public Component {
 public:
  static void describe(Schema& schema);

  /// Higher is drawn later and touched first, inside another canvas too; equals go by the tree.
  int sortingOrder = 0;

  /// Done at the end of every frame.
  void fitToScreen();

  std::uint8_t kinds() const final { return kCanvasKind; }

 protected:
  void onCreate() override;

 private:
  bool m_coversScreen = false;
};

/// Cuts the drawing and the touches of its node and all below off at the node's rectangle.
class Mask : public Component {
 public:
  std::uint8_t kinds() const final { return kMaskKind; }
};

/// The running canvases, from the bottom to the top.
std::vector<Canvas*> canvasesInOrder();

/// How a graphic is shown, after the masks and the looks of the buttons above it.
struct GraphicPose {
  Affine toWorld;
  /// The part of the screen in which it may be drawn.
  Rect clip;
  /// Multiplies the graphic's own colour.
  Color tint;
};

using GraphicVisitor = std::function<void(Graphic&, const GraphicPose&)>;

/// Visits the running, visible graphics in drawing order, without those of inner canvases.
void forEachGraphic(const Canvas& canvas, const GraphicVisitor& visit);

/// The topmost graphic that catches a touch at that point of the screen, or null.
Graphic* graphicAt(Vec2 point);

}  // namespace engine
