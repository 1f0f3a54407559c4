/*
 * Does the start-up work of the process, keeps the play and advert clocks, shakes the picture and
 * passes the host's messages on to the services. Start-up comes first when a camera is created,
 * and is skipped once m_initRes is set. A shake is begun by setting isshakeCamera, runs off in
 * onUpdate and rewinds itself for the next one.
 */
#include "menus/mian_camera.h"

#include "core/audio_manager.h"
#include "core/game_loader.h"
#include "core/global.h"
#include "core/host_bridge.h"
#include "engine/io/input.h"
#include "engine/io/random.h"
#include "engine/io/settings.h"
#include "engine/render/screen.h"
#include "engine/scene/schema.h"
#include "engine/system.h"
#include "profile/player_data.h"
#include "services/adverts.h"
#include "services/cloud_account.h"
#include "services/exit_dialog.h"
#include "services/http_utils.h"
#include "services/purchase.h"

namespace cvn {

using namespace engine;

namespace {

/// Lets the first jump of a shake come at once.
constexpr float kShakeHeadStart = 0.03f;

void startUp() {
  Global.m_gameVesion = systemInfo().version;
  Global.m_currentChannel = androidMethd::getChannel();
  AdsScript::initAds();
  GameLoader::chooseLanguage();
  GameLoader::initData();
  // Adds to the flag and never clears it: a purchase already noted stays noted when the setting is
  // absent.
  Global.mBuySth |= settings().has("mBuySth");
}

/// The design size, widened or heightened to the screen's shape.
glm::ivec2 designSizeFor(glm::ivec2 pixels) {
  const float aspect = static_cast<float>(pixels.x) / static_cast<float>(pixels.y);
  const float designAspect = kDesignSize.x / kDesignSize.y;
  Vec2 size = kDesignSize;
  // Were the design 960 by 640, a 1920 by 1080 screen (1.78 against 1.5) would widen it to 1137 by
  // 640.
  if (aspect > designAspect) size.x = aspect * size.y;
  if (aspect < designAspect) size.y = size.x / aspect;
  return size;
}

}  // namespace

void MianCamera::describe(Schema& schema) {
  Component::describe(schema);
  schema.field("scaleWidth", &MianCamera::scaleWidth)
      .field("scaleHeight", &MianCamera::scaleHeight)
      .field("isshakeCamera", &MianCamera::isshakeCamera)
      .field("shakeLevel", &MianCamera::shakeLevel)
      .field("setShakeTime", &MianCamera::setShakeTime)
      .field("shakeFps", &MianCamera::shakeFps)
      .handler("reciveNetTime", &MianCamera::reciveNetTime)
      .handler("loginSucess", &MianCamera::loginSucess)
      .handler("PauchesComplete", &MianCamera::PauchesComplete);
}

void MianCamera::onCreate() {
  if (!Global.m_initRes) startUp();
  selfCamera = node().get<Camera>();
  if (systemInfo().platform == Platform::Android) {
    fitScreen();
  } else if (Global.m_timeData.empty()) {
    // Android's host sends the date unasked.
    startRoutine(requestServerDate());
  }
  // The newest camera's source takes over; the main menu plays its music through it.
  AudioManager::m_commonPlayer = node().get<AudioSource>();
}

// A phone is spared the pixels that its screen has beyond the design size.
void MianCamera::fitScreen() {
  if (scaleWidth == 0 && scaleHeight == 0) {
    const glm::ivec2 pixels = screen().pixelSize();
    const glm::ivec2 design = designSizeFor(pixels);
    // The screen has no pixels to spare, so its own resolution stays.
    if (design.x >= pixels.x) return;
    scaleWidth = design.x;
    scaleHeight = design.y;
  }
  // Also catches the case where just one of the two was set, which changes nothing.
  if (scaleWidth < 1 || scaleHeight < 1) return;
  // Flips the lowest bit: 1137 becomes 1136, and 1136 becomes 1137.
  scaleWidth ^= 1;
  screen().setResolution({scaleWidth, scaleHeight});
}

void MianCamera::onUpdate() {
  PlayerData.m_playTime += kFrameSeconds;
  if (Global.mAdsTime > 0) Global.mAdsTime -= kFrameSeconds;
  if (input().backWentDown()) exitGame::open();
  if (isshakeCamera && shakeTime > 0) stepShake();
}

void MianCamera::onLateUpdate() {
  // Cleared after the frame's updates, so that they can still see a success.
  Global.m_buySuccess = false;
}

void MianCamera::stepShake() {
  shakeTime -= kFrameSeconds;
  if (shakeTime <= 0) {
    selfCamera->viewportOffset = {0, 0};
    isshakeCamera = false;
    rewindShake();
    return;
  }
  frameTime += kFrameSeconds;
  // At 45 jumps a second the gap is about 0.022 seconds; the head start of 0.03 already exceeds
  // it.
  if (1.0 / fps >= frameTime) return;
  frameTime = 0;
  const Vec2 roll{engine::random().nextFloat(0, 1), engine::random().nextFloat(0, 1)};
  // With the default values each axis moves between -0.005 and 0.01 of the screen.
  selfCamera->viewportOffset = shakeDelta * (shakeLevel * roll - 1.0f);
}

void MianCamera::rewindShake() {
  shakeTime = setShakeTime;
  fps = shakeFps;
  frameTime = kShakeHeadStart;
}

void MianCamera::reciveNetTime(const std::string& time) {
  Global.timeCallBack(HttpUtils::kSuccess, time);
}

void MianCamera::loginSucess(const std::string& successParam) {
  WeChatUtils::get().FaceBookLogin(successParam);
}

void MianCamera::PauchesComplete(const std::string& state) {
  completeStorePurchase(state);
}

void MianCamera::keyLogicFaceBook() {
  WeChatUtils::keyLogicFaceBook();
}

}  // namespace cvn
