#pragma once

#include <optional>

#include "engine/scene/binding.h"
#include "engine/scene/signal.h"
#include "engine/widgets/pointer.h"

namespace engine {

struct GraphicPose;

/// Reacts to touches on any graphic that catches them, on its node or below.
///
/// Its looks are laid over the subtree when it is drawn, so they never change a colour or a scale
/// that the game has set or reads.
class Button : public Component, public PressHandler {
 public:
  static void describe(Schema& schema);

  std::uint8_t kinds() const final { return kButtonKind; }

  /// When off it looks disabled and swallows touches. A disabled component instead looks as ever
  /// and leaves them to a button further up.
  bool interactable = true;

  // What the template binds. These run before the listeners.
  Binding click;
  Binding press;
  Binding release;

  // Listeners added at run time.
  Signal<> clicked;
  Signal<> pressed;
  /// Follows every press, with or without a click.
  Signal<> released;

  Color pressedTint{0.8f, 0.8f, 0.8f, 1};
  float pressedScale = 0.96f;
  Color disabledTint{0.55f, 0.55f, 0.55f, 0.8f};

  /// Runs the click's binding and listeners, whatever state the button is in.
  void invokeClick();
  bool isPressed() const { return m_finger.has_value(); }
  /// Lays the pressed or disabled look over the pose of its node.
  void applyLook(GraphicPose& pose) const;

  void onPointerDown(const PointerEvent& event) override;
  void onPointerUp(const PointerEvent& event) override;
  void onClick(const PointerEvent& event) override;

 private:
  std::optional<int> m_finger;
  /// Whether the finger that lifted last is the one that pressed it.
  bool m_mayClick = false;
};

}  // namespace engine
