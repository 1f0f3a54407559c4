#pragma once

#include "engine/render/graphic.h"
#include "engine/render/sprite.h"

namespace engine {

/// Shows a sprite in the world, with its pivot on the node's position.
class SpriteRenderer final : public Graphic {
 public:
  static void describe(Schema& schema);

  Sprite sprite;
  bool greyed = false;
  bool additive = false;

  /// In the node's own units.
  Vec2 size() const { return sprite.size() / kPixelsPerUnit; }

  void draw(Painter& painter) const override;
};

}  // namespace engine
