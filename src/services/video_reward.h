#pragma once

// What the screens that offer a video for medals have in common.

#include <string>

namespace cvn {

/// The seconds from one video to the next.
inline constexpr float kVideoCooldown = 60;

/// The time left of the cooldown, or without one the word for "free".
std::string videoCaption();

/// Pays the medals, takes the video off today's quota, and saves both.
void payVideoReward();

}  // namespace cvn
