#pragma once

#include "engine/scene/node.h"
#include "services/providers.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace cvn {

/// Stands in for an advert network: the video is a card of the game's own, and there is never an
/// interstitial.
class HouseAdverts final : public AdvertProvider {
 public:
  void subscribe(VideoEvents events) override { m_events = std::move(events); }
  bool isVideoAvailable() const override { return static_cast<bool>(m_events.closed); }
  void showVideo() override;
  bool isInterstitialReady() const override { return false; }
  void showInterstitial() override {}
  void loadInterstitial() override {}

 private:
  VideoEvents m_events;
};

/// Counts down and closes itself with the reward; closed before that, it earns none.
class VideoCard : public engine::Component {
 public:
  static constexpr float kSeconds = 5;

  static void describe(engine::Schema& schema);

  void play(VideoEvents events);
  void keyClose();

 private:
  void showTimeLeft(float seconds);
  void finish();

  VideoEvents m_events;
  engine::Ref<engine::Text> m_countdown;
  engine::Ref<engine::Image> m_bar;
  /// Crosses the picture while the card runs.
  engine::Ref<engine::Node> m_column;
};

}  // namespace cvn
