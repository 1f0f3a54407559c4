#pragma once

#include "engine/render/graphic.h"
#include "engine/render/sprite.h"

namespace engine {

/// Fills its node's rectangle with a picture, or without one with its colour. It catches touches
/// unless told otherwise. In a template, a node that has no size takes the picture's.
class Image : public Graphic {
 public:
  enum class Edge { Left, Right, Bottom, Top };

  Image() { catchesTouches = true; }
  static void describe(Schema& schema);

  Sprite sprite;
  /// If there is one, it is shown instead while the node's button is not interactable.
  Sprite disabledSprite;
  /// Shows the picture as large as fits without distorting it.
  bool preserveAspect = false;
  /// Drains the picture's colours.
  bool greyed = false;
  bool additive = false;
  /// Where a partial fill starts: "left", "right", "bottom" or "top".
  Edge fillFrom = Edge::Left;

  float fillAmount() const { return m_fillAmount; }
  /// Clamps it to between 0 and 1.
  void setFillAmount(float amount);

  /// Gives the node the picture's own size, if there is a picture.
  void setNativeSize();

  void draw(Painter& painter) const override;

 protected:
  void onCreate() override;

 private:
  const Sprite& shownSprite() const;

  float m_fillAmount = 1;
};

}  // namespace engine
