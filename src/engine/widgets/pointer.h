#pragma once

#include "engine/math.h"
#include "engine/scene/node.h"

namespace engine {

/// Positions are logical pixels from the bottom left of the screen.
struct PointerEvent {
  int finger = 0;
  Vec2 position;
  Vec2 pressPosition;
  /// Since the last frame.
  Vec2 delta;
  /// The node whose graphic the press landed on.
  Ref<Node> pressed;
};

// A component gets events by deriving from these as well. An event goes to the nearest node, from
// the touched graphic upwards, that has a running handler of its kind, and to all of them there.

class PressHandler {
 public:
  virtual void onPointerDown(const PointerEvent& /*event*/) {}
  /// Goes to whoever got the press, wherever the finger lifts, and as soon as a drag takes the
  /// finger over for another node.
  virtual void onPointerUp(const PointerEvent& /*event*/) {}
  /// After `onPointerUp`, when the finger lifts over the same node and nothing was dragged.
  virtual void onClick(const PointerEvent& /*event*/) {}

 protected:
  virtual ~PressHandler() = default;
};

class DragHandler {
 public:
  /// At the press, before it is known whether a drag follows.
  virtual void onGrab(const PointerEvent& /*event*/) {}
  /// Once the finger has come `kDragThreshold` from the press.
  virtual void onBeginDrag(const PointerEvent& /*event*/) {}
  /// In that frame and every later one in which the finger moves.
  virtual void onDrag(const PointerEvent& /*event*/) {}
  virtual void onEndDrag(const PointerEvent& /*event*/) {}

 protected:
  virtual ~DragHandler() = default;
};

class WheelHandler {
 public:
  virtual void onWheel(float notches) = 0;

 protected:
  virtual ~WheelHandler() = default;
};

inline constexpr float kDragThreshold = 10;

/// A point of the screen in the node's own space.
inline Vec2 toLocalPoint(const Node& node, Vec2 screenPoint) {
  return node.toWorld().inverse()(screenPoint);
}

}  // namespace engine
