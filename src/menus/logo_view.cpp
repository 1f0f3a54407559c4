/*
 * Shows the logo caption and then loads the menu scene, by a timer or by changeView. Four hidden
 * buttons pressed in the order 0 to 3 make changeView also set the open level.
 */
#include "menus/logo_view.h"

#include <algorithm>

#include "core/host_bridge.h"
#include "engine/motion/tween.h"
#include "engine/scene/scene.h"
#include "engine/scene/schema.h"
#include "engine/system.h"
#include "engine/widgets/text.h"
#include "profile/player_data.h"

namespace cvn {

using namespace engine;

namespace {

constexpr float kFadeSeconds = 0.3f;
constexpr float kCaptionSeconds = 1.9f;
constexpr float kLogoSeconds = 2.5f;
/// iOS has shown a launch picture of its own already.
constexpr float kIosLogoSeconds = 0.5f;
constexpr int kHiddenOpenLevel = 15;

}  // namespace

void LogoView::describe(Schema& schema) {
  Component::describe(schema);
  schema.field("m_txt", &LogoView::m_txt)
      .handler("keySkip", &LogoView::keySkip)
      .handler("changeView", &LogoView::changeView);
}

void LogoView::onStart() {
  androidMethd::GameLauched();
  if (systemInfo().platform == Platform::Ios) {
    callLater(kIosLogoSeconds, &LogoView::toGame);
    return;
  }
  // Fully shown from 0.3 to 1.9 seconds and gone at 2.2, before the scene changes at 2.5.
  tween::fade(*m_txt, 1, kFadeSeconds);
  tween::fade(*m_txt, 0, kFadeSeconds).delay(kCaptionSeconds);
  callLater(kLogoSeconds, &LogoView::toGame);
}

void LogoView::keySkip(int idx) {
  // The first 0 marks the button due next. After 0 and 1, pressing 0 again clears everything, and
  // that press itself does not count.
  const auto next = std::ranges::find(tmp, 0);
  if (next != tmp.end() && next - tmp.begin() == idx) {
    *next = 1;
  } else {
    resetTmp();
  }
}

void LogoView::changeView() {
  // The slots fill from the front, so the last one stands for all four.
  if (tmp.back() == 1) PlayerData.m_curOpenLevel = kHiddenOpenLevel;
  toGame();
}

void LogoView::toGame() {
  scene().load("SceneUI");
}

}  // namespace cvn
