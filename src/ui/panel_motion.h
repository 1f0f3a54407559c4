#pragma once

#include <functional>

#include "engine/motion/tween.h"
#include "engine/scene/node.h"

namespace cvn {

/// An opener's reaction to a dialog. Wrap it in `engine::whileAlive` if it uses a scene object.
using Action = std::function<void()>;

/// Runs the action if there is one. It is cleared first, so that it may set its own successor.
void runOnce(Action& action);

/// The sound of a button.
void playClick();

inline constexpr float kPopSeconds = 0.3f;
inline constexpr float kDropSeconds = 0.5f;
inline constexpr float kDropHeight = 500;

/// Grows the panel from nothing.
engine::Tween popIn(engine::Node& panel, float seconds = kPopSeconds,
                    engine::Ease ease = engine::Ease::OutBack);
/// Lets the panel fall from above into the place where it stands.
engine::Tween dropIn(engine::Node& panel, float height = kDropHeight, float seconds = kDropSeconds);
/// Folds the panel flat now and opens it to its height after the delay.
engine::Tween unfold(engine::Node& panel, float seconds, float delay);

/// Lays an invisible sheet over all that is under `parent`, which swallows every touch until it is
/// destroyed.
engine::Node& blockTouches(engine::Node& parent);

/// On a panel that stays in its screen's template and is shown and hidden, while its body slides.
class SlidingPanel : public engine::Component {
 public:
  static void describe(engine::Schema& schema);

  /// Shows the panel and slides the body in, also when it is on its way out.
  void open();
  /// Slides the body out, ignoring taps, then hides the panel and runs `then`. Answers false and
  /// does nothing unless the panel is open, so a handler can start with `if (!close()) return;`.
  bool close(Action then = {});
  /// Shown, and not on its way out.
  bool isOpen() const { return node().isActive() && !m_slideOut.isRunning(); }

  engine::Ref<engine::Node> body;
  /// From the body's place to where it is out of sight.
  engine::Vec2 travel{0, kDropHeight};
  float openSeconds = kDropSeconds;
  float closeSeconds = kPopSeconds;
  engine::Ease closeEase = engine::Ease::OutQuad;

 protected:
  void onCreate() override;

 private:
  void keyClose();
  /// Stops the body and puts it in its place.
  void settle();

  engine::Vec2 m_rest;
  engine::Tween m_slideOut;
  engine::Ref<engine::Node> m_blocker;
};

}  // namespace cvn
