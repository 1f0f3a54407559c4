/*
 * Draws a sprite, or a plain rectangle when there is none, limited to the filled share of the
 * node's rectangle. Loading ends in `onCreate`, which clamps the fill and may size the node;
 * `draw` then works out the rectangle, the filled part and the sprite from the current state each
 * time.
 */
#include "engine/widgets/image.h"

#include <algorithm>

#include "engine/render/painter.h"
#include "engine/scene/schema.h"
#include "engine/widgets/button.h"

namespace engine {
namespace {

Rect largestWithin(const Rect& room, Vec2 shape) {
  // The smaller scale is the one at which both sides fit: a 50 by 50 shape in a room of 200 by 100
  // has scales 4 and 2, and becomes 100 by 100 in the middle.
  const Vec2 scales = room.size() / shape;
  const Vec2 half = shape * std::min(scales.x, scales.y) * 0.5f;
  return {room.center() - half, room.center() + half};
}

Rect filledPart(Rect rect, Image::Edge from, float amount) {
  // What is cut is the empty share: at 0.25, a width of 200 filled from the left loses 150 at its
  // right edge.
  const Vec2 cut = rect.size() * (1 - amount);
  switch (from) {
    case Image::Edge::Left:
      rect.max.x -= cut.x;
      break;
    case Image::Edge::Right:
      rect.min.x += cut.x;
      break;
    case Image::Edge::Bottom:
      rect.max.y -= cut.y;
      break;
    case Image::Edge::Top:
      rect.min.y += cut.y;
      break;
  }
  return rect;
}

}  // namespace

void Image::describe(Schema& schema) {
  Graphic::describe(schema);
  schema.field("sprite", &Image::sprite)
      .field("disabledSprite", &Image::disabledSprite)
      .field("preserveAspect", &Image::preserveAspect)
      .field("greyed", &Image::greyed)
      .field("additive", &Image::additive)
      .field("fillFrom", &Image::fillFrom, {"left", "right", "bottom", "top"})
      .field("fillAmount", &Image::m_fillAmount);
}

void Image::onCreate() {
  // A template writes the member directly, so its value is clamped here.
  setFillAmount(m_fillAmount);
  // Anchors that span an area stretch the node with its parent, so a zero `sizeDelta` alone does
  // not mean that it has no size.
  if (node().sizeDelta() == Vec2() && node().anchors().size() == Vec2()) setNativeSize();
}

void Image::setFillAmount(float amount) {
  // Written so that the NaN of an empty total shows as an empty bar.
  m_fillAmount = amount > 0 ? std::min(amount, 1.0f) : 0;
}

void Image::setNativeSize() {
  if (sprite) node().setSize(sprite.size());
}

const Sprite& Image::shownSprite() const {
  const Button* button = disabledSprite ? node().get<Button>() : nullptr;
  return button && !button->interactable ? disabledSprite : sprite;
}

void Image::draw(Painter& painter) const {
  Rect rect = node().rect();
  if (rect.empty() || m_fillAmount == 0) return;
  if (sprite && preserveAspect) rect = largestWithin(rect, sprite.size());

  const Brush brush{.greyed = greyed, .additive = additive};
  const Rect shown = filledPart(rect, fillFrom, m_fillAmount);
  if (!sprite) {
    painter.rectangle(shown, brush);
  } else if (m_fillAmount < 1) {
    // The sprite is laid out over the whole rectangle and then cut, so a partial fill hides part
    // of the picture instead of squeezing it.
    painter.clipped(shown).sprite(shownSprite(), rect, brush);
  } else {
    painter.sprite(shownSprite(), rect, brush);
  }
}

}  // namespace engine
