/*
 * Builds tweens for nodes by handing `animate` a target, an end value, a duration and a pair of
 * functions that read and write one property. The named functions differ in the property they
 * pick. Those functions hold the node by reference, so it has to be alive whenever they run.
 * Stopping and finishing go through the tweener, by target.
 */
#include "engine/motion/tween.h"

#include "engine/motion/tweener.h"
#include "engine/scene/node.h"

namespace engine::tween {
namespace {

template <class Vector>
Tween movePosition(Node& node, Vector to, float seconds) {
  return animate(
      node, to, seconds, [&node] { return node.position(); },
      [&node](Vector v) { node.setPosition(v); });
}

template <class Vector>
Tween moveLocalPosition(Node& node, Vector to, float seconds) {
  return animate(
      node, to, seconds, [&node] { return node.localPosition(); },
      [&node](Vector v) { node.setLocalPosition(v); });
}

/// Changes one axis of a vector that the node reads and writes whole.
template <class Vector>
Tween alongAxis(Node& node, int axis, float to, float seconds, Vector (Node::*get)() const,
                void (Node::*set)(Vector)) {
  const auto read = [&node, get, axis] { return (node.*get)()[axis]; };
  return animate(node, to, seconds, read, [&node, get, set, axis](float value) {
    // Reads the whole vector afresh at each write, so that the other axes keep what was set
    // meanwhile: with x going to 5 while y is set to 7, (1, 2, 3) ends at (5, 7, 3).
    Vector whole = (node.*get)();
    whole[axis] = value;
    (node.*set)(whole);
  });
}

}  // namespace

Tween move(Node& node, Vec3 to, float seconds) {
  return movePosition(node, to, seconds);
}

Tween move(Node& node, Vec2 to, float seconds) {
  return movePosition(node, to, seconds);
}

Tween moveX(Node& node, float to, float seconds) {
  return alongAxis<Vec3>(node, 0, to, seconds, &Node::position, &Node::setPosition);
}

Tween moveY(Node& node, float to, float seconds) {
  return alongAxis<Vec3>(node, 1, to, seconds, &Node::position, &Node::setPosition);
}

Tween moveLocal(Node& node, Vec3 to, float seconds) {
  return moveLocalPosition(node, to, seconds);
}

Tween moveLocal(Node& node, Vec2 to, float seconds) {
  return moveLocalPosition(node, to, seconds);
}

Tween moveLocalX(Node& node, float to, float seconds) {
  return alongAxis<Vec3>(node, 0, to, seconds, &Node::localPosition, &Node::setLocalPosition);
}

Tween moveLocalY(Node& node, float to, float seconds) {
  return alongAxis<Vec3>(node, 1, to, seconds, &Node::localPosition, &Node::setLocalPosition);
}

Tween scale(Node& node, Vec2 to, float seconds) {
  return animate(
      node, to, seconds, [&node] { return node.localScale(); },
      [&node](Vec2 v) { node.setLocalScale(v); });
}

Tween scale(Node& node, float to, float seconds) {
  return scale(node, Vec2(to), seconds);
}

Tween scaleX(Node& node, float to, float seconds) {
  return alongAxis<Vec2>(node, 0, to, seconds, &Node::localScale, &Node::setLocalScale);
}

Tween scaleY(Node& node, float to, float seconds) {
  return alongAxis<Vec2>(node, 1, to, seconds, &Node::localScale, &Node::setLocalScale);
}

// `degrees` is the angle to end at, not the amount to turn by.
Tween rotate(Node& node, float degrees, float seconds) {
  return animate(
      node, degrees, seconds, [&node] { return node.localRotation(); },
      [&node](float v) { node.setLocalRotation(v); });
}

// Starts from a given number instead of reading one. The tween writes through `apply` alone;
// `target` is what `isTweening`, `kill` and `complete` look it up by.
Tween value(Object& target, float from, float to, float seconds, std::function<void(float)> apply) {
  return animate(
      target, to, seconds, [from] { return from; }, std::move(apply));
}

bool isTweening(const Object& target) {
  return !tweener().runningOn(target).empty();
}

// Takes in whatever runs on the target, so a kill meant for a move stops a scaling of the same
// node as well.
void kill(const Object& target) {
  for (const Tween& running : tweener().runningOn(target)) running.kill();
}

void complete(const Object& target) {
  for (const Tween& running : tweener().runningOn(target)) running.complete();
}

}  // namespace engine::tween
