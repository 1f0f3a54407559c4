#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/math.h"

namespace engine {

struct FieldText;
struct ShapedText;

/// Written "left", "center" or "right" in templates.
enum class TextAlign { Left, Center, Right };
/// Written "top", "middle" or "bottom" in templates.
enum class TextAnchor { Top, Middle, Bottom };

void readField(const FieldText& field, TextAlign& value);
void readField(const FieldText& field, TextAnchor& value);

/// Measures are picture pixels: logical pixels under a canvas, hundredths of a unit in the world.
struct TextStyle {
  /// "body", "bold" or "heading". Characters that it lacks come from the Chinese font.
  std::string font = "body";
  float size = 16;
  /// Lines are 1.2 times the size apart, times this.
  float lineSpacing = 1;
  /// Added between characters.
  float letterSpacing = 0;
  TextAlign align = TextAlign::Center;
  TextAnchor anchor = TextAnchor::Middle;
  /// Whether `<color=red>`, `<color=#rrggbb>` and `</color>` are tags or plain characters.
  bool rich = true;
  float outlineWidth = 0;
  Color outlineColor = kBlack;
  /// With y up; a shadow is drawn when its colour is not clear.
  Vec2 shadowOffset{1, -1};
  Color shadowColor = kClear;

  bool operator==(const TextStyle&) const = default;
};

/// Whether `TextStyle::font` may have that value.
bool isFontName(std::string_view name);

/// A text broken into lines and measured; the same at every window size. Cheap to copy. Keep it
/// from frame to frame, since its pixels are cached for as long as it is drawn.
class TextLayout {
 public:
  TextLayout() = default;
  /// Breaks lines at "\n", and between words or Chinese characters where they would grow wider than
  /// `wrapWidth`, unless that is 0.
  TextLayout(std::string_view text, const TextStyle& style, float wrapWidth = 0);

  /// Of the widest line, and of all lines. An empty text has no size.
  Vec2 size() const;
  int lineCount() const;
  /// The characters of one line, without tags.
  std::string line(int index) const;
  /// Whether a word was wider than `wrapWidth` and had to be cut.
  bool cutsWord() const;

  const std::shared_ptr<const ShapedText>& shaped() const { return m_shaped; }

 private:
  std::shared_ptr<const ShapedText> m_shaped;
};

/// Remembers the last layout, for a graphic whose text and style are plain fields.
class TextLayoutCache {
 public:
  const TextLayout& get(std::string_view text, const TextStyle& style, float wrapWidth = 0);

 private:
  std::string m_text;
  TextStyle m_style;
  float m_wrapWidth = 0;
  TextLayout m_layout;
};

}  // namespace engine
