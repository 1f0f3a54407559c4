#pragma once

#include "engine/scene/node.h"

namespace engine {
class Camera;
struct Touch;
}  // namespace engine

namespace cvn {

class MapCamera;

/// Finger control: one finger pans the camera on whose node it stands, and two zoom it.
class FingerContral final : public engine::Component {
 public:
  static constexpr float kClosestSize = 2.2f;
  static constexpr float kFarthestSize = 4.5f;

 private:
  /// World units for each pixel at the usual zoom; the camera moves against the finger.
  static constexpr float speed = -0.01f;
  /// The length of the glide after a drag, in seconds.
  static constexpr float m_smoothDelta = 0.5f;

  void onStart() override;
  void onUpdate() override;
  void drag(const engine::Touch& finger);
  void glide();
  void pinch(const engine::Touch& first, const engine::Touch& second);
  void pan(engine::Vec2 offset);

  engine::Ref<engine::Camera> m_camera;
  engine::Ref<MapCamera> m_mc;

  /// The fingers and the camera's size when the pinch began.
  engine::Vec2 m_oldPosition1;
  engine::Vec2 m_oldPosition2;
  float m_cameraSize = 0;

  /// The last step of the drag, which the glide repeats ever more weakly.
  engine::Vec2 m_dir;
  bool m_smooth = false;
  float m_smoothTime = 0;
};

}  // namespace cvn
