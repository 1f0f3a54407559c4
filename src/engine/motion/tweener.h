#pragma once

#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "engine/motion/tween.h"

namespace engine {

/// Shows the animated value at a progress from 0 to 1; eases may overshoot.
using TweenStep = std::function<void(float progress)>;
/// Reads the start value and answers the step that leads on from it.
using TweenOpening = std::function<TweenStep()>;

/// Runs the tweens of the scene, oldest first.
class Tweener {
 public:
  Tween add(const Object& target, float seconds, TweenOpening opening);
  std::vector<Tween> runningOn(const Object& target) const;
  /// Whether a tween that will end is running or waiting; endless ones, like a blinking hint, are
  /// left out.
  bool isMoving() const;
  void step();

 private:
  std::vector<std::shared_ptr<TweenState>> m_tweens;
};

Tweener& tweener();

// Exact at both ends.

inline float blend(float a, float b, float t) {
  return std::lerp(a, b, t);
}
inline Vec2 blend(Vec2 a, Vec2 b, float t) {
  return {blend(a.x, b.x, t), blend(a.y, b.y, t)};
}
inline Vec3 blend(Vec3 a, Vec3 b, float t) {
  return {blend(a.x, b.x, t), blend(a.y, b.y, t), blend(a.z, b.z, t)};
}
inline Color blend(Color a, Color b, float t) {
  return {blend(a.r, b.r, t), blend(a.g, b.g, t), blend(a.b, b.b, t), blend(a.a, b.a, t)};
}

/// A tween of whatever `get()` reads and `set(value)` writes on `target`.
template <class Value, class Get, class Set>
Tween animate(const Object& target, Value to, float seconds, Get get, Set set) {
  return tweener().add(target, seconds, [=]() -> TweenStep {
    return [=, from = Value(get())](float progress) { set(blend(from, to, progress)); };
  });
}

}  // namespace engine
