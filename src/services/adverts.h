#pragma once

#include <functional>
#include <string>

namespace cvn {

/// The game's one way to adverts. It tells whether a video was watched; the caller pays for it.
/// The amazon channel has no adverts.
class AdsScript {
 public:
  /// `paltom` names the advert network, or is empty.
  using VideoComplete = std::function<void(bool issuccess, const std::string& paltom)>;

  /// Listens to the provider and loads today's quota of videos.
  static void initAds();
  /// Shows an interstitial to a player who is past the tutorials and has never paid.
  static void RequestInterstitial();
  /// False while a video is showing. Otherwise it drops a handler that was left waiting.
  static bool canplayVideo();
  /// Shows a video for `mVideoCallback`, which is not called if the player skips it.
  static void RequestVideo(const std::string& platom = {});

  /// The number of videos that a new day brings.
  static int dailyQuota();
  /// Back to how a new process finds it.
  static void reset();

  /// It must clear this field when it runs, or one video is reported twice.
  static inline VideoComplete mVideoCallback;

 private:
  static void RewardedVideoAdOpenedEvent() {}
  static void RewardedVideoAvailabilityChangedEvent(bool /*available*/) {}
  static void RewardedVideoAdStartedEvent();
  static void RewardedVideoAdEndedEvent();
  static void RewardedVideoAdRewardedEvent(const std::string& placement);
  static void RewardedVideoAdClosedEvent();
  static void RewardedVideoAdShowFailedEvent(const std::string& error);

  /// A video is showing.
  static inline bool m_hasVideo = false;
  /// It has played to its end.
  static inline bool m_completeAds = false;
};

}  // namespace cvn
