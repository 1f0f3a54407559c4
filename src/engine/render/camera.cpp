/*
 * Derives the map from world units to logical pixels from the camera's node position and
 * `orthographicSize`. `view` and the point conversions all rest on that one map, so they agree
 * with each other.
 */
#include "engine/render/camera.h"

#include "engine/motion/tweener.h"
#include "engine/render/screen.h"
#include "engine/scene/scene.h"
#include "engine/scene/schema.h"

namespace engine {
namespace {

/// Level by level, so that a camera near the top is found without a walk over the whole board.
Camera* findCamera(const Node& parent) {
  // The whole level is tested before any child is entered, so a shallow camera wins over a deeper
  // one in an earlier branch. Inactive children are not entered.
  for (const auto& child : parent.childList()) {
    auto* camera = child->get<Camera>();
    if (camera && camera->isRunning()) return camera;
  }
  for (const auto& child : parent.childList()) {
    if (Camera* camera = child->isActive() ? findCamera(*child) : nullptr) return camera;
  }
  return nullptr;
}

}  // namespace

void Camera::describe(Schema& schema) {
  Component::describe(schema);
  schema.field("orthographicSize", &Camera::orthographicSize)
      .field("background", &Camera::background)
      .field("overlayLayer", &Camera::overlayLayer);
}

Camera* Camera::main() {
  return findCamera(scene().root());
}

// On a 960 × 540 screen with size 2.7 the scale is 270 / 2.7 = 100, and the node's position lands
// on (480, 270). `viewportOffset` is left out, so a shake does not move converted points.
Affine Camera::worldToScreen() const {
  const Vec2 middle = screenSize() / 2.0f;
  const float scale = middle.y / orthographicSize;
  return Affine::of(middle - Vec2(node().position()) * scale, Vec2(scale));
}

Rect Camera::view() const {
  return worldToScreen().inverse().bounds({{0, 0}, screenSize()});
}

Tween tween::cameraSize(Camera& camera, float to, float seconds) {
  return animate(
      camera, to, seconds, [&camera] { return camera.orthographicSize; },
      [&camera](float v) { camera.orthographicSize = v; });
}

}  // namespace engine
