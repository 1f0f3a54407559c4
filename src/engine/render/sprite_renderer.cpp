/*
 * Registers the sprite and its two flags after the base graphic's fields, and draws by passing
 * them to the painter with a zero offset.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/render/painter.h"
#include "engine/scene/schema.h"

namespace engine {

void SpriteRenderer::describe(Schema& schema) {
  Graphic::describe(schema);
  schema.field("sprite", &SpriteRenderer::sprite)
      .field("greyed", &SpriteRenderer::greyed)
      .field("additive", &SpriteRenderer::additive);
}

void SpriteRenderer::draw(Painter& painter) const {
  painter.sprite(sprite, Vec2(), {.greyed = greyed, .additive = additive});
}

}  // namespace engine
