/*
 * Shows interstitials and rewarded videos through the provider, and tells one waiting handler
 * whether its video was watched. RequestVideo either starts a video or reports failure at once.
 * After that the provider's events drive two flags, showing and played to the end, and the
 * rewarded, closed and failed events decide what is reported. All of this state is static, so one
 * handler can wait at a time.
 */
#include "services/adverts.h"

#include "core/global.h"
#include "engine/io/log.h"
#include "engine/io/settings.h"
#include "engine/system.h"
#include "profile/player_data.h"
#include "services/providers.h"
#include "services/service_config.h"

namespace cvn {
namespace {

bool channelHasAdverts() {
  return Global.m_currentChannel != channel::channel_amazon;
}

void report(bool watched, const std::string& network) {
  // A copy, because the handler clears the field while it runs.
  if (const auto handler = AdsScript::mVideoCallback) handler(watched, network);
}

}  // namespace

int AdsScript::dailyQuota() {
  constexpr int kOnAndroid = 20;
  constexpr int kElsewhere = 10;
  return engine::systemInfo().platform == engine::Platform::Android ? kOnAndroid : kElsewhere;
}

void AdsScript::initAds() {
  if (!channelHasAdverts()) return;
  providers.adverts->subscribe({.opened = RewardedVideoAdOpenedEvent,
                                .closed = RewardedVideoAdClosedEvent,
                                .availabilityChanged = RewardedVideoAvailabilityChangedEvent,
                                .started = RewardedVideoAdStartedEvent,
                                .ended = RewardedVideoAdEndedEvent,
                                .rewarded = RewardedVideoAdRewardedEvent,
                                .showFailed = RewardedVideoAdShowFailedEvent});
  // Without a stored count the full quota applies: 20 on Android, 10 elsewhere.
  Global.mAdsCount = engine::settings().getInt("AdsCount", dailyQuota());
}

void AdsScript::RequestInterstitial() {
  const bool isPastTutorials = PlayerData.m_isteachGeneral || PlayerData.m_isteachGeneralAlline;
  if (!channelHasAdverts() || !isPastTutorials || Global.mBuySth) return;
  if (providers.adverts->isInterstitialReady()) providers.adverts->showInterstitial();
  // Loads after showing, so that a later call may find one ready.
  providers.adverts->loadInterstitial();
}

bool AdsScript::canplayVideo() {
  // Both must hold. A skipped video leaves its handler but clears m_hasVideo, so that handler is
  // dropped here and a new video may start.
  if (mVideoCallback && m_hasVideo) return false;
  mVideoCallback = nullptr;
  return true;
}

void AdsScript::RequestVideo(const std::string& /*platom*/) {
  if (!channelHasAdverts()) return;
  // Or a video that closes without ever starting would count as watched, like the one before.
  m_completeAds = false;
  if (!providers.adverts->isVideoAvailable()) {
    report(false, serviceConfig().advertNetwork);
    return;
  }
  m_hasVideo = true;
  providers.adverts->showVideo();
}

void AdsScript::reset() {
  mVideoCallback = nullptr;
  m_hasVideo = false;
  m_completeAds = false;
}

void AdsScript::RewardedVideoAdStartedEvent() {
  m_completeAds = false;
}

void AdsScript::RewardedVideoAdEndedEvent() {
  m_hasVideo = false;
  m_completeAds = true;
}

void AdsScript::RewardedVideoAdRewardedEvent(const std::string& /*placement*/) {
  m_hasVideo = false;
  report(true, serviceConfig().advertNetwork);
}

void AdsScript::RewardedVideoAdClosedEvent() {
  m_hasVideo = false;
  // A skipped video ends here unreported. After a full play the rewarded event may have reported
  // already; its handler has then cleared the field, and the report below does nothing.
  if (!m_completeAds) return;
  report(true, {});
  mVideoCallback = nullptr;
}

void AdsScript::RewardedVideoAdShowFailedEvent(const std::string& error) {
  m_hasVideo = false;
  if (!mVideoCallback) return;
  report(false, serviceConfig().advertNetwork);
  engine::logWarning("{}", error);
}

}  // namespace cvn
