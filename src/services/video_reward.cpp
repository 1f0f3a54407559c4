/*
 * Words a video's countdown and books its reward, sharing the ad timer and quota kept in `Global`.
 */
#include "services/video_reward.h"

#include <fmt/core.h>

#include "core/global.h"
#include "engine/io/settings.h"
#include "profile/player_data.h"
#include "ui/tr.h"

namespace cvn {

std::string videoCaption() {
  constexpr int kMinute = 60;
  if (Global.mAdsTime <= 0) return tr("key_video_free");
  // The fraction is dropped: 59.9 left reads 00:59, and the last part of a second 00:00.
  const int seconds = static_cast<int>(Global.mAdsTime);
  return fmt::format("{:02}:{:02}", seconds / kMinute, seconds % kMinute);
}

void payVideoReward() {
  constexpr int kMedals = 3;
  PlayerData.xuanzhang += kMedals;
  PlayerData.saveToFile();
  engine::settings().setInt("AdsCount", --Global.mAdsCount);
  engine::settings().save();
}

}  // namespace cvn
