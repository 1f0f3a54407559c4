/*
 * Describes the fields that drawn components share, and builds tweens that read and write a
 * graphic's colour in place.
 */
#include "engine/render/graphic.h"

#include "engine/motion/tweener.h"
#include "engine/scene/schema.h"

namespace engine {

void Graphic::describe(Schema& schema) {
  Component::describe(schema);
  schema.field("color", &Graphic::color)
      .field("visible", &Graphic::visible)
      .field("catchesTouches", &Graphic::catchesTouches)
      .field("sortingLayer", &Graphic::sortingLayer, {"Default", "Unit"})
      .field("sortingOrder", &Graphic::sortingOrder);
}

// Writes the alpha alone, so the tint survives. `color` writes the alpha as well, so the two
// overwrite each other when they run on one graphic together.
Tween tween::fade(Graphic& graphic, float alpha, float seconds) {
  return animate(
      graphic, alpha, seconds, [&graphic] { return graphic.color.a; },
      [&graphic](float v) { graphic.color.a = v; });
}

Tween tween::color(Graphic& graphic, Color to, float seconds) {
  return animate(
      graphic, to, seconds, [&graphic] { return graphic.color; },
      [&graphic](Color v) { graphic.color = v; });
}

}  // namespace engine
