/*
 * Turns pointer events into press, release and click, and lays the button's state over the pose
 * with which its subtree is drawn. A press stores its finger, and only the lift of that finger
 * ends it and lets `onClick` count. Each event runs the template's binding before the listeners.
 */
#include "engine/widgets/button.h"

#include "engine/scene/schema.h"
#include "engine/widgets/canvas.h"

namespace engine {
namespace {

/// Anything this large is a backdrop that reacts to taps, and must not flinch like a key.
constexpr Vec2 kBackdropSize{600, 300};

/// The binding may destroy the button, and the signal with it.
void raise(Button& button, const Binding& binding, const Signal<>& signal) {
  const Ref<Button> alive = &button;
  binding();
  if (alive) signal();
}

}  // namespace

void Button::describe(Schema& schema) {
  schema.field("interactable", &Button::interactable)
      .field("click", &Button::click)
      .field("press", &Button::press)
      .field("release", &Button::release)
      .field("pressedTint", &Button::pressedTint)
      .field("pressedScale", &Button::pressedScale)
      .field("disabledTint", &Button::disabledTint);
}

void Button::invokeClick() {
  raise(*this, click, clicked);
}

void Button::applyLook(GraphicPose& pose) const {
  if (!interactable) {
    pose.tint = pose.tint * disabledTint;
    return;
  }
  if (!isPressed()) return;
  const Rect rect = node().rect();
  if (rect.size().x >= kBackdropSize.x && rect.size().y >= kBackdropSize.y) return;
  pose.tint = pose.tint * pressedTint;
  // Scales about the centre: with a scale of 0.96 and a centre at 100, the offset is 4, and 100 *
  // 0.96 + 4 is 100 again.
  pose.toWorld = pose.toWorld * Affine::of(rect.center() * (1 - pressedScale), Vec2(pressedScale));
}

void Button::onPointerDown(const PointerEvent& event) {
  if (!interactable || isPressed()) return;
  m_finger = event.finger;
  raise(*this, press, pressed);
}

void Button::onPointerUp(const PointerEvent& event) {
  m_mayClick = m_finger == event.finger;
  if (!m_mayClick) return;
  // Cleared first, so that `isPressed` is already false for the binding and the listeners.
  m_finger.reset();
  raise(*this, release, released);
}

void Button::onClick(const PointerEvent& /*event*/) {
  if (interactable && m_mayClick) invokeClick();
}

}  // namespace engine
