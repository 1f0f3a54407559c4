/*
 * Exposes a text's fields to templates and draws it through a cached layout.
 */
#include "engine/render/world_text.h"

#include "engine/render/painter.h"
#include "engine/scene/schema.h"

namespace engine {

void WorldText::describe(Schema& schema) {
  Graphic::describe(schema);
  schema.field("text", &WorldText::text)
      .field("font", &WorldText::font)
      .field("size", &WorldText::size)
      .field("align", &WorldText::align)
      .field("anchor", &WorldText::anchor)
      .field("outlineWidth", &WorldText::outlineWidth)
      .field("outlineColor", &WorldText::outlineColor);
}

void WorldText::draw(Painter& painter) const {
  // Rebuilt for each draw, but the cache compares it by value and lays out again only after a
  // change. Fields not named here keep their defaults, so colour tags work and no shadow is drawn.
  const TextStyle style{.font = font,
                        .size = size,
                        .align = align,
                        .anchor = anchor,
                        .outlineWidth = outlineWidth,
                        .outlineColor = outlineColor};
  painter.text(m_layout.get(text, style), {});
}

}  // namespace engine
