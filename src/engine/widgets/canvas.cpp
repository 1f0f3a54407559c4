/*
 * Keeps the order of the canvases, walks the graphics of one of them, and finds the graphic under
 * a point. Canvases enter a shared list when created, and each call of `canvasesInOrder` filters
 * and sorts it anew. The walk hands transform, clip and tint down by value, so a node affects what
 * is below it but not its siblings. Touches are looked up through the same walk, so masks and
 * button looks count for them too.
 */
#include "engine/widgets/canvas.h"

#include <algorithm>

#include "engine/render/screen.h"
#include "engine/scene/schema.h"
#include "engine/widgets/button.h"
#include "engine/widgets/widget_system.h"

namespace engine {
namespace {

/// Compares as the nodes come in a walk of the tree.
std::vector<int> placeInTree(const Node& node) {
  // The indices run from the root down and compare entry by entry, a shorter prefix first: {0, 2}
  // comes before {0, 2, 1}, and that before {0, 3}.
  std::vector<int> indices = node.parent() ? placeInTree(*node.parent()) : std::vector<int>();
  indices.push_back(node.siblingIndex());
  return indices;
}

/// `pose` comes with the node's own transform, and with the clip and tint of its parent.
void walk(const Node& node, GraphicPose pose, const GraphicVisitor& visit) {
  if (pose.toWorld.determinant() == 0) return;
  const Button* button = node.holds(kButtonKind) ? node.get<Button>() : nullptr;
  // Must come before the mask and the children, so that the pressed scale also applies to the clip
  // and to everything below.
  if (button && button->isRunning()) button->applyLook(pose);
  const Mask* mask = node.holds(kMaskKind) ? node.get<Mask>() : nullptr;
  if (mask && mask->isRunning()) {
    pose.clip = pose.clip.intersection(pose.toWorld.bounds(node.rect()));
    if (pose.clip.empty()) return;
  }

  if (node.holds(kGraphicKind)) {
    for (const auto& component : node.components()) {
      Graphic* graphic = asGraphic(*component);
      if (graphic && graphic->isRunning() && graphic->visible) visit(*graphic, pose);
    }
  }
  for (const auto& child : node.childList()) {
    // An inner canvas has its own entry in `canvasesInOrder`; walking into it here would visit its
    // graphics twice and ignore its sorting order.
    if (!child->isActive() || child->holds(kCanvasKind)) continue;
    walk(*child, {pose.toWorld * child->toParent(), pose.clip, pose.tint}, visit);
  }
}

}  // namespace

void Canvas::describe(Schema& schema) {
  schema.field("sortingOrder", &Canvas::sortingOrder).copied(&Canvas::m_coversScreen);
}

void Canvas::onCreate() {
  const Node* parent = node().parent();
  // `|=` keeps a true value that `clone` copied, since the copy of a covering canvas may already
  // have a rectangle that is not empty.
  m_coversScreen |= !parent || !parent->getInParents<Canvas>() || node().rect().empty();
  widgets().canvases.emplace_back(this);
  fitToScreen();
}

void Canvas::fitToScreen() {
  if (!m_coversScreen) return;
  node().setSize(screenSize());
  node().setPosition(screenSize() * node().pivot());
}

// Each canvas's place in the tree is found once, not at every comparison.
std::vector<Canvas*> canvasesInOrder() {
  std::vector<std::pair<std::vector<int>, Canvas*>> running;
  for (Canvas* canvas : widgets().canvases) {
    if (canvas && canvas->isRunning() && !canvas->isDoomed()) {
      running.emplace_back(placeInTree(canvas->node()), canvas);
    }
  }
  std::ranges::sort(running, [](const auto& a, const auto& b) {
    if (a.second->sortingOrder != b.second->sortingOrder) {
      return a.second->sortingOrder < b.second->sortingOrder;
    }
    return a.first < b.first;
  });
  std::vector<Canvas*> inOrder(running.size());
  std::ranges::transform(running, inOrder.begin(), [](const auto& entry) { return entry.second; });
  return inOrder;
}

void forEachGraphic(const Canvas& canvas, const GraphicVisitor& visit) {
  walk(canvas.node(), {canvas.node().toWorld(), {{0, 0}, screenSize()}, kWhite}, visit);
}

Graphic* graphicAt(Vec2 point) {
  Graphic* topmost = nullptr;
  for (const Canvas* canvas : canvasesInOrder()) {
    forEachGraphic(*canvas, [&](Graphic& graphic, const GraphicPose& pose) {
      if (graphic.catchesTouches && pose.clip.contains(point) && graphic.isHitAt(point)) {
        // Later visits lie further up, so the last hit wins and the search cannot stop at the
        // first.
        topmost = &graphic;
      }
    });
  }
  return topmost;
}

}  // namespace engine
