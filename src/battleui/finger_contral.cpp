/*
 * Turns touches into movement of the map camera: one moving finger pans, letting go leaves a glide
 * that dies out, and two fingers zoom. Each frame the number of touches picks the handler. They
 * share m_smooth, which a drag sets and a pinch or a newly landed finger clears. Each pan or zoom
 * ends in revisesPos.
 */
#include "battleui/finger_contral.h"

#include <algorithm>

#include "battleui/map_camera.h"
#include "board/board_logic.h"
#include "core/global.h"
#include "engine/io/input.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"

namespace cvn {

using namespace engine;

void FingerContral::onStart() {
  m_mc = &node().require<MapCamera>();
  m_camera = &m_mc->camera();
  m_cameraSize = m_camera->orthographicSize;
}

void FingerContral::onUpdate() {
  const auto touches = input().touches();
  // Without a finger or a glide nothing moves, and finding what the mouse rests on costs a walk.
  if (touches.empty() && !m_smooth) return;
  if (Global.m_clearInput || Global.mBoardLogic->m_teachstep != teach_step::teach_step_none ||
      battleScreen().IsTouchedUI()) {
    // The glide's clock stands still as well, so a glide that is interrupted here goes on
    // afterwards.
    return;
  }
  if (touches.empty()) glide();
  if (touches.size() == 1) drag(touches[0]);
  if (touches.size() == 2) pinch(touches[0], touches[1]);
}

void FingerContral::drag(const Touch& finger) {
  // A finger that lands stops the glide.
  if (finger.phase == TouchPhase::Began) m_smooth = false;
  if (finger.phase != TouchPhase::Moved || m_mc->isCameraRenderContinuesMaxSize()) return;

  // A tall screen has more pixels for the same height of the world.
  const float zoom = m_camera->orthographicSize / Global.m_targetCarmerSize;
  m_dir = finger.delta * speed * zoom * (kDesignSize.y / screenSize().y);
  pan(m_dir);
  m_smooth = true;
  m_smoothTime = 0;
}

void FingerContral::glide() {
  if (!m_smooth) return;
  m_smoothTime += kFrameSeconds;
  m_smooth = m_smoothTime < m_smoothDelta;
  // Fades in a straight line: 0.25 s into the 0.5 s, each step is half of m_dir.
  if (m_smooth) pan(m_dir * (m_smoothDelta - m_smoothTime) / m_smoothDelta);
}

void FingerContral::pinch(const Touch& first, const Touch& second) {
  const auto eitherIs = [&](TouchPhase phase) {
    return first.phase == phase || second.phase == phase;
  };
  m_smooth = false;
  if (eitherIs(TouchPhase::Began)) {
    m_oldPosition1 = first.position;
    m_oldPosition2 = second.position;
    m_cameraSize = m_camera->orthographicSize;
  }
  const float before = glm::distance(m_oldPosition1, m_oldPosition2);
  const float now = glm::distance(first.position, second.position);
  if (!eitherIs(TouchPhase::Moved) || before == 0 || now == 0) return;

  // Measured from the start of the pinch, so rounding does not add up over frames. From size 3,
  // fingers spreading from 100 to 200 pixels ask for 1.5, which is held at 2.2.
  m_camera->orthographicSize = std::clamp(m_cameraSize * before / now, kClosestSize, kFarthestSize);
  m_mc->revisesPos();
}

void FingerContral::pan(Vec2 offset) {
  node().setPosition(Vec2(node().position()) + offset);
  m_mc->revisesPos();
}

}  // namespace cvn
