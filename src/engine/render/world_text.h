#pragma once

#include <string>

#include "engine/render/graphic.h"
#include "engine/render/text_layout.h"

namespace engine {

/// A text in the world, aligned against its node's position.
class WorldText final : public Graphic {
 public:
  static void describe(Schema& schema);

  std::string text;
  /// "body", "bold" or "heading".
  std::string font = "bold";
  /// In hundredths of a unit, as is the outline.
  float size = 16;
  TextAlign align = TextAlign::Center;
  TextAnchor anchor = TextAnchor::Middle;
  float outlineWidth = 0;
  Color outlineColor = kBlack;

  void draw(Painter& painter) const override;

 private:
  mutable TextLayoutCache m_layout;
};

}  // namespace engine
