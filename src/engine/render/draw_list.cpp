/*
 * Turns the scene into one list of draw items in window pixels, from back to front. A walk over
 * the world appends each graphic's items and notes them as a run, then the runs are sorted and
 * those to blur are counted. The canvases are appended after that and stay in their own order, so
 * they lie over the world and the blurred items are the first of the list. Runs are index ranges
 * into the list, so its items must not be shifted between the walk and the sort.
 */
#include "engine/render/draw_list.h"

#include <algorithm>
#include <tuple>
#include <vector>

#include "engine/render/graphic.h"
#include "engine/render/screen.h"
#include "engine/scene/scene.h"
#include "engine/widgets/canvas.h"

namespace engine {
namespace {

/// The items of one graphic in the world.
struct Run {
  bool overlay;
  SortingLayer layer;
  int order;
  float depth;
  std::ptrdiff_t begin;
  std::ptrdiff_t end;

  // False sorts before true, so overlay runs come last. Depth is negated to draw the larger z
  // first: 2 becomes -2 and precedes 1, which becomes -1. `begin` differs for every run, so ties
  // keep the order of the walk although the sort itself is not stable.
  auto key() const { return std::tuple(overlay, layer, order, -depth, begin); }
};

/// Kept from frame to frame, so that a frame's walk allocates nothing once the lists have grown.
struct Scratch {
  std::vector<Run> runs;
  std::vector<DrawItem> sorted;
};

Scratch& scratch() {
  static Scratch kept;
  return kept;
}

/// Gathers the graphics outside all canvases into the list as they come, and sorts them after.
/// Only those that draw something in view are sorted.
class WorldCollector {
 public:
  // Takes over the shared runs and clears them, so only one collector may be in use at a time.
  // `list.size` must be set before.
  WorldCollector(const Camera& camera, DrawList& list)
      : m_camera(camera), m_window({0, 0}, list.size), m_list(list), m_runs(scratch().runs) {
    m_runs.clear();
  }

  void visit(const Node& node, const Affine& parentToPixels, float parentDepth, bool overlay) {
    if (!node.isActive() || node.holds(kCanvasKind)) return;
    const Affine toPixels = parentToPixels * node.toParent();
    const float depth = parentDepth + node.localZ();
    overlay = overlay || node.layer() == m_camera.overlayLayer;

    if (node.holds(kGraphicKind)) {
      for (const auto& component : node.components()) {
        if (const Graphic* graphic = asGraphic(*component)) {
          draw(*graphic, toPixels, depth, overlay);
        }
      }
    }
    for (const auto& child : node.childList()) visit(*child, toPixels, depth, overlay);
  }

  /// Puts the runs in drawing order; where they came in that order already, nothing moves.
  void sort() {
    const auto byKey = [](const Run& a, const Run& b) { return a.key() < b.key(); };
    if (!std::ranges::is_sorted(m_runs, byKey)) {
      std::ranges::sort(m_runs, byKey);
      std::vector<DrawItem>& sorted = scratch().sorted;
      sorted.reserve(m_list.items.size());
      // The runs cover every item in the list, so moving them one after another loses nothing.
      // After the swap the scratch holds the old buffer, and clearing it keeps its capacity for
      // the next frame.
      for (const Run& run : m_runs) {
        std::move(m_list.items.begin() + run.begin, m_list.items.begin() + run.end,
                  std::back_inserter(sorted));
      }
      m_list.items.swap(sorted);
      sorted.clear();
    }
    if (m_camera.blur.enabled) {
      // Overlay runs are last by now, so the sum is also the length of the blurred front part:
      // runs of 3 and 2 items before an overlay run of 4 give 5.
      for (const Run& run : m_runs) {
        if (!run.overlay) m_list.blurredCount += static_cast<std::size_t>(run.end - run.begin);
      }
    }
  }

 private:
  void draw(const Graphic& graphic, const Affine& toPixels, float depth, bool overlay) {
    if (!graphic.isRunning() || !graphic.visible || graphic.color.a <= 0) return;
    const std::ptrdiff_t begin = std::ssize(m_list.items);
    Painter painter(m_list, {toPixels, m_window, 1 / kPixelsPerUnit, graphic.color});
    graphic.draw(painter);
    if (const std::ptrdiff_t end = std::ssize(m_list.items); end > begin) {
      m_runs.push_back({overlay, graphic.sortingLayer, graphic.sortingOrder, depth, begin, end});
    }
  }

  const Camera& m_camera;
  Rect m_window;
  DrawList& m_list;
  std::vector<Run>& m_runs;
};

void collectWorld(const Camera& camera, const Affine& screenToPixels, DrawList& list) {
  Affine toPixels = screenToPixels * camera.worldToScreen();
  // The offset is added before the rounding, so a shake moves by whole pixels too. At 1920 × 1080
  // an offset of 0.1 in y is 54 logical pixels, which raises the picture by 108.
  toPixels.origin += screenToPixels.direction(camera.viewportOffset * screenSize());
  // The world pans by whole pixels, or its sprites, each rounded by itself, would tremble.
  toPixels.origin = glm::round(toPixels.origin);

  WorldCollector collector(camera, list);
  for (const auto& top : scene().root().childList()) collector.visit(*top, toPixels, 0, false);
  collector.sort();
}

void collectCanvas(const Canvas& canvas, const Affine& screenToPixels, DrawList& list) {
  const Rect wholeScreen{{0, 0}, screenSize()};
  forEachGraphic(canvas, [&](const Graphic& graphic, const GraphicPose& pose) {
    const Rect clip = pose.clip.intersection(wholeScreen);
    if (clip.empty() || graphic.color.a <= 0) return;
    Painter painter(list, {screenToPixels * pose.toWorld, screenToPixels.bounds(clip), 1,
                           graphic.color * pose.tint});
    graphic.draw(painter);
  });
}

}  // namespace

void collectFrame(DrawList& list) {
  const Camera* camera = Camera::main();
  list.size = screen().pixelSize();
  list.background = camera ? camera->background : kBlack;
  // Settings of a disabled blur are replaced by the defaults, so that changing them does not make
  // two lists differ that look the same.
  list.blur = camera && camera->blur.enabled ? camera->blur : RapidBlurEffect{};
  list.blurredCount = 0;
  list.items.clear();

  const Vec2 scale = Vec2(list.size) / screenSize();
  // Flips y: at 1920 × 1080 the logical point (0, 0) goes to (0, 1080), and (960, 540) to (1920,
  // 0).
  const Affine screenToPixels = Affine::of(Vec2(0, list.size.y), {scale.x, -scale.y});
  if (camera) collectWorld(*camera, screenToPixels, list);
  for (const Canvas* canvas : canvasesInOrder()) collectCanvas(*canvas, screenToPixels, list);
}

}  // namespace engine
