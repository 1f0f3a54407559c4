#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/math.h"
#include "engine/motion/ease.h"
#include "engine/scene/ref.h"

namespace engine {

class Camera;
class Graphic;
class Image;
class Node;
class Text;
struct TweenState;

/// A handle to a running animation of one value; dropping the handle leaves it running.
///
/// A tween reads its start value when its delay is over, goes on while its target is inactive and
/// ends silently when the target is destroyed. Where two change one value the newer wins, and both
/// complete. Even one of no duration completes in the frame's tween step, never inside the call
/// that makes it.
class Tween {
 public:
  enum class Loop { Restart, BackAndForth };
  static constexpr int kForever = -1;

  Tween() = default;
  explicit Tween(const std::shared_ptr<TweenState>& state) : m_state(state) {}

  /// Out-quad unless set.
  Tween ease(Ease ease) const;
  Tween delay(float seconds) const;
  /// Plays `count` passes in all.
  Tween loops(int count, Loop kind = Loop::Restart) const;
  /// Jumps to the given value now and runs back to the present one.
  Tween from() const;
  /// Sets what happens on completion, if `owner` still exists: one of its methods or any callable.
  template <class Owner, class Action>
  Tween then(Owner* owner, Action action) const {
    return onComplete(whileAlive(owner, std::move(action)));
  }

  bool isRunning() const;
  /// Ends it where it is, without its callback.
  void kill() const;
  /// Jumps to the end and runs the callback.
  void complete() const;

 private:
  Tween onComplete(std::function<void()> callback) const;

  std::weak_ptr<TweenState> m_state;
};

namespace tween {

// The target of these is the node. A two-component position leaves the depth alone.

Tween move(Node& node, Vec3 to, float seconds);
Tween move(Node& node, Vec2 to, float seconds);
Tween moveX(Node& node, float to, float seconds);
Tween moveY(Node& node, float to, float seconds);
Tween moveLocal(Node& node, Vec3 to, float seconds);
Tween moveLocal(Node& node, Vec2 to, float seconds);
Tween moveLocalX(Node& node, float to, float seconds);
Tween moveLocalY(Node& node, float to, float seconds);
Tween scale(Node& node, Vec2 to, float seconds);
Tween scale(Node& node, float to, float seconds);
Tween scaleX(Node& node, float to, float seconds);
Tween scaleY(Node& node, float to, float seconds);
Tween rotate(Node& node, float degrees, float seconds);

// The target of these is the component.

Tween fade(Graphic& graphic, float alpha, float seconds);
Tween color(Graphic& graphic, Color to, float seconds);
Tween fill(Image& image, float amount, float seconds);
/// The characters of `to` replace those of the present text one after the other.
Tween text(Text& label, std::string to, float seconds);
Tween cameraSize(Camera& camera, float to, float seconds);

/// Any number, for as long as `target` lasts.
Tween value(Object& target, float from, float to, float seconds, std::function<void(float)> apply);

/// These look at the target alone: not at its ancestors, children or components.
bool isTweening(const Object& target);
void kill(const Object& target);
void complete(const Object& target);

}  // namespace tween
}  // namespace engine
