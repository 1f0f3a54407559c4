#pragma once

#include <optional>

#include "engine/scene/signal.h"
#include "engine/widgets/pointer.h"

namespace engine {

class ScrollView;

/// Shows and moves the place of the scroll view that names it. Its `handle` is stretched along the
/// handle's parent, and hidden while everything fits.
class ScrollBar : public Component, public PressHandler, public DragHandler {
 public:
  static void describe(Schema& schema);

  bool vertical = true;
  Ref<Node> handle;

  /// 1 is the top, or the right end.
  float value() const;
  void setValue(float value);

  void onPointerDown(const PointerEvent& event) override;
  void onDrag(const PointerEvent& event) override;

 private:
  friend class ScrollView;

  int axis() const { return vertical ? 1 : 0; }
  void show(float shareInView);
  /// How far along the track a point of the screen is, from 0 to 1.
  float alongTrack(Vec2 point) const;

  Ref<ScrollView> m_view;
  float m_length = 1;
  /// From the handle's start to the finger, as a share of the track.
  float m_grip = 0;
};

/// Moves `content` within the rectangle of the content's parent, by dragging, gliding and the
/// wheel. Put a `Mask` on that parent to clip it, and a graphic that catches touches behind it.
/// `setEnabled(false)` switches scrolling off.
class ScrollView : public Component, public DragHandler, public WheelHandler {
 public:
  static void describe(Schema& schema);

  /// May be swapped at any time. While it is being tweened it is not held in range.
  Ref<Node> content;
  bool horizontal = false;
  bool vertical = true;
  /// Whether it can be pulled beyond its ends, and springs back.
  bool elastic = true;
  bool inertia = true;
  Ref<ScrollBar> scrollBar;

  /// Raised late in each frame in which the content has moved or changed its size, whatever the
  /// cause, with the normalised position.
  Signal<Vec2> changed;

  /// From 0 at the left and bottom ends to 1 at the right and top ends.
  Vec2 normalizedPosition() const;
  void setNormalizedPosition(Vec2 position);
  /// Moves as little as brings that descendant of the content into view.
  void reveal(const Node& item);
  void stopMovement();

  void onGrab(const PointerEvent& event) override;
  void onBeginDrag(const PointerEvent& event) override;
  void onDrag(const PointerEvent& event) override;
  void onEndDrag(const PointerEvent& event) override;
  void onWheel(float notches) override;

 protected:
  void onCreate() override;
  void onDisable() override;

 private:
  struct Drag {
    int finger;
    Vec2 pointerStart;
    Vec2 contentStart;
  };

  void onLateUpdate() override;
  /// Where the wheel, the speed and the spring take the content along one axis in this frame.
  float glide(int axis, float position, const Rect& ends);
  void reportChange();
  bool hasContent() const;
  /// The content's rectangle in its parent's space.
  Rect contentBounds() const;
  /// The anchored positions between which the content leaves no gap in the view.
  Rect range() const;
  void moveTo(Vec2 position);

  std::optional<Drag> m_drag;
  Vec2 m_velocity;
  /// What remains of the wheel's travel.
  Vec2 m_wheelTravel;
  Vec2 m_lastPosition;
  std::optional<Rect> m_lastBounds;
};

}  // namespace engine
