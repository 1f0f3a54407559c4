#pragma once

#include "engine/scene/binding.h"
#include "engine/scene/signal.h"
#include "engine/widgets/pointer.h"

namespace engine {

/// A value from 0 at the left to 1 at the right. It sets the anchors of `fill` and `handle`, whose
/// parents' rectangles are the track.
class Slider : public Component, public PressHandler, public DragHandler {
 public:
  static void describe(Schema& schema);

  /// Off for a bar that only shows a value.
  bool interactable = true;
  Ref<Node> fill;
  Ref<Node> handle;

  /// Both run on every change, by the player or by code.
  Binding change;
  Signal<float> changed;

  float value() const { return m_value; }
  /// Clamps it.
  void setValue(float value);

  void onPointerDown(const PointerEvent& event) override { follow(event); }
  void onDrag(const PointerEvent& event) override { follow(event); }

 protected:
  void onCreate() override;

 private:
  void follow(const PointerEvent& event);
  void show();

  float m_value = 0;
};

}  // namespace engine
