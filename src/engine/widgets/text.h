#pragma once

#include <string>

#include "engine/render/graphic.h"
#include "engine/render/text_layout.h"

namespace engine {

struct XmlElement;

/// A text in its node's rectangle. Along an axis on which the node has no size it is not limited,
/// and is aligned against the node's position. It lets touches through unless told otherwise.
class Text : public Graphic {
 public:
  static void describe(Schema& schema);

  /// UTF-8.
  std::string text;
  /// "body", "bold" or "heading".
  std::string font = "body";
  float fontSize = 16;
  /// When above 0, a text that does not fit shrinks, as far as this size.
  float minFontSize = 0;
  TextAlign align = TextAlign::Center;
  TextAnchor anchor = TextAnchor::Middle;
  /// Whether lines break at the rectangle's width.
  bool wrap = true;
  /// Whether `<color=...>` is a tag.
  bool rich = true;
  float lineSpacing = 1;
  float letterSpacing = 0;
  /// 0 for none.
  float outlineWidth = 0;
  Color outlineColor = kBlack;
  Vec2 shadowOffset{1, -1};
  Color shadowColor = kClear;
  // These resize the node to the text, at the end of every frame.
  bool fitWidth = false;
  bool fitHeight = false;

  // Measures at the full font size, valid as soon as the text is set.

  /// Without wrapping.
  float preferredWidth() const;
  /// When wrapped at the node's width.
  float preferredHeight() const;

  /// Whether it sticks out of its rectangle, or has a word cut in two, even after shrinking.
  bool overflows() const { return shown().overflows; }
  TextStyle style() const;
  /// Applies `fitWidth` and `fitHeight` now.
  void fitNode();

  void draw(Painter& painter) const override;

 protected:
  void onCreate() override;

 private:
  /// All that decides how the text is shown.
  struct Request {
    std::string text;
    TextStyle style;
    Vec2 room;
    float wrapWidth = 0;
    float minFontSize = 0;

    bool operator==(const Request&) const = default;
  };

  struct Shown {
    TextLayout layout;
    bool overflows = false;
  };

  void checkFont(const XmlElement& element);
  /// The space that the text must keep within; 0 along an axis without a limit.
  Vec2 room() const;
  float wrapWidth() const { return wrap ? room().x : 0; }
  const Shown& shown() const;

  mutable TextLayoutCache m_unwrapped;
  mutable TextLayoutCache m_wrapped;
  mutable Request m_request;
  mutable Shown m_shown;
};

}  // namespace engine
