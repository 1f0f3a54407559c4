/*
 * Builds tweens for an image's fill amount and for a label's text. A fill animates one number; a
 * text tween decodes both strings and, at every step, puts together a mix of the old and the new
 * one.
 */
#include <algorithm>

#include "engine/io/text.h"
#include "engine/motion/tweener.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"

namespace engine::tween {
namespace {

/// The start of `to` and the rest of `from`, whose surplus length dwindles as `to` is written.
std::u32string overwritten(const std::u32string& from, const std::u32string& to, float progress) {
  const auto share = [&](float start, float end) {
    return static_cast<std::size_t>(std::lround(blend(start, end, std::clamp(progress, 0.f, 1.f))));
  };
  const std::size_t written = share(0, static_cast<float>(to.size()));
  const std::size_t kept = share(static_cast<float>(from.size()), static_cast<float>(to.size()));
  std::u32string shown = to.substr(0, written);
  // Going from 10 characters to 4, the halfway point has written 2 and kept 7, so 5 old ones
  // follow.
  if (written < std::min(kept, from.size())) shown += from.substr(written, kept - written);
  return shown;
}

}  // namespace

Tween fill(Image& image, float amount, float seconds) {
  return animate(
      image, std::clamp(amount, 0.0f, 1.0f), seconds, [&image] { return image.fillAmount(); },
      [&image](float value) { image.setFillAmount(value); });
}

Tween text(Text& label, std::string to, float seconds) {
  return tweener().add(label, seconds, [&label, to = decodeUtf8(to)]() -> TweenStep {
    // `from` is read when this step is made, not when text() is called.
    return [&label, to, from = decodeUtf8(label.text)](float progress) {
      label.text = encodeUtf8(overwritten(from, to, progress));
    };
  });
}

}  // namespace engine::tween
