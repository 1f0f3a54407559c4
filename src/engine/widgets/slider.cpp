/*
 * Turns a press or drag along a track into a share from 0 to 1 and shows it through the horizontal
 * anchors of two nodes. Input and code both go through `setValue`, which updates the look before
 * it tells the listeners.
 */
#include "engine/widgets/slider.h"

#include <algorithm>

#include "engine/scene/schema.h"

namespace engine {
namespace {

/// Written so that the NaN of an empty total counts as 0.
float clampedShare(float value) {
  return value > 0 ? std::min(value, 1.0f) : 0;
}

void setHorizontalAnchors(Node& node, float from, float to) {
  node.setAnchors({{from, node.anchors().min.y}, {to, node.anchors().max.y}});
}

}  // namespace

void Slider::describe(Schema& schema) {
  schema.field("interactable", &Slider::interactable)
      .field("fill", &Slider::fill)
      .field("handle", &Slider::handle)
      .field("change", &Slider::change)
      .field("value", &Slider::m_value);
}

void Slider::onCreate() {
  m_value = clampedShare(m_value);
  show();
}

void Slider::setValue(float value) {
  value = clampedShare(value);
  if (value == m_value) return;
  m_value = value;
  show();

  // The binding may destroy this slider, so the reference is checked before the `changed` member
  // is touched.
  const Ref<Slider> alive = this;
  change(value);
  if (alive) changed(value);
}

void Slider::follow(const PointerEvent& event) {
  if (!interactable) return;
  const Node* moving = handle ? handle : fill;
  const Node& track = moving ? *moving->parent() : node();
  // On a track from -100 to 100, a touch at 50 gives 150 / 200 = 0.75.
  setValue((toLocalPoint(track, event.position).x - track.rect().min.x) / track.size().x);
}

void Slider::show() {
  if (fill) setHorizontalAnchors(*fill, 0, m_value);
  if (handle) setHorizontalAnchors(*handle, m_value, m_value);
}

}  // namespace engine
