/*
 * Moves and reads the battle's camera; each glide goes through revisesPos with the camera's
 * present z, so it ends within the edges.
 */
#include "board/battle_screen.h"

#include "engine/render/camera.h"
#include "engine/scene/node.h"

namespace cvn {

engine::Tween BattleCamera::CameraMove(engine::Vec2 point, float seconds) const {
  engine::Node& eye = camera().node();
  return engine::tween::move(eye, revisesPos({point, eye.position().z}), seconds);
}

engine::Vec2 BattleCamera::cameraPosition() const {
  return camera().node().position();
}

bool BattleCamera::isCameraMoving() const {
  return engine::tween::isTweening(camera().node());
}

}  // namespace cvn
