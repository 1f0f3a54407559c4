/*
 * Decides whether the cross-promotion button may appear, remembers that decision, and posts the
 * share link.
 */
#include "menus/promotion.h"

#include <algorithm>

#include "core/global.h"
#include "engine/io/settings.h"
#include "engine/system.h"
#include "profile/player_data.h"
#include "services/service_config.h"
#include "services/social_login.h"

namespace cvn {
namespace {

constexpr std::chrono::days kSinceFirstSignIn{7};
constexpr std::chrono::days kAbsence{3};
constexpr int kVeteranLevel = 10;

// Any one condition suffices: more than seven days since the first sign-in, level 10 open in
// either camp, or an absence of over three days.
bool deservesButton() {
  const engine::DateTime now = engine::clock().now();
  return now - PlayerData.firstDaySignIn > kSinceFirstSignIn ||
         std::max(PlayerData.m_curOpenLevel, PlayerData.m_curOpenLevelAllines) >= kVeteranLevel ||
         now - PlayerData.m_preOfflineTime > kAbsence;
}

}  // namespace

bool platformPromotes() {
  const engine::Platform platform = engine::systemInfo().platform;
  return platform == engine::Platform::Android || platform == engine::Platform::WindowsEditor;
}

bool earnPromotionButton() {
  // The flag is tested first, so once it is set the conditions are not evaluated again and the
  // settings are written just at the moment the button is earned.
  if (!Global.m_showRecommendBtn && deservesButton()) {
    Global.m_showRecommendBtn = true;
    engine::settings().setInt("showRecommendBtn", 1);
    engine::settings().save();
  }
  return Global.m_showRecommendBtn;
}

void shareGame() {
  FaceBookUtils::FaceBookInstance().shareLink(
      serviceConfig().storePage, "Harrowmark",
      "Enjoy this tactics sandbox game of hmk, help you exercise strategy layout ability.");
}

}  // namespace cvn
