#pragma once

#include <string>

#include "engine/render/camera.h"
#include "engine/scene/node.h"

namespace cvn {

/// The main camera's companion in the menu and battle scenes. The first one of a process starts the
/// game up; each keeps the clocks running and receives the host's messages.
class MianCamera : public engine::Component {
 public:
  static void describe(engine::Schema& schema);

  // Messages from the host

  /// Receives the server's date.
  void reciveNetTime(const std::string& time);
  /// Receives the outcome of a social login.
  void loginSucess(const std::string& successParam);
  /// Receives the outcome of a store purchase.
  void PauchesComplete(const std::string& state);

  /// Starts a social login.
  static void keyLogicFaceBook();

  /// The resolution that Android renders at; both 0 to derive it from the screen.
  int scaleWidth = 0;
  int scaleHeight = 0;
  engine::Ref<engine::Camera> selfCamera;

  /// The picture is shaking.
  bool isshakeCamera = false;
  /// The spread of its offsets, in steps of `shakeDelta`.
  float shakeLevel = 3;
  /// The length of a shake in seconds.
  float setShakeTime = 0.2f;
  float shakeFps = 45;

 protected:
  void onCreate() override;
  void onStart() override { rewindShake(); }

 private:
  void onUpdate() override;
  void onLateUpdate() override;

  void fitScreen();
  void stepShake();
  void rewindShake();

  /// Seconds left of the shake.
  float shakeTime = 0;
  float fps = 0;
  /// Seconds since the picture last jumped.
  float frameTime = 0;
  /// A fraction of the screen.
  float shakeDelta = 0.005f;
};

}  // namespace cvn
