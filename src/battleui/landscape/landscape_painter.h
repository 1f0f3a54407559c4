#pragma once

#include <memory>

#include "engine/render/graphic.h"

namespace cvn {

/// Paints the ground that the `Landscape` on its node describes. Nothing is worked out until it is
/// first drawn, so a battle without a screen does not pay for it.
class LandscapePainter final : public engine::Graphic {
 public:
  void draw(engine::Painter& painter) const override;

 private:
  struct Painting;

  mutable std::shared_ptr<const Painting> m_painting;
};

}  // namespace cvn
