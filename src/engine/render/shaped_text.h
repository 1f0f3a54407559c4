#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/render/text_layout.h"

namespace engine {

enum class Face { Body, Bold, Heading, Chinese };

/// Measures the installed fonts, in fractions of the text's size.
class Fonts {
 public:
  virtual ~Fonts() = default;

  /// None when the face lacks that character.
  virtual std::optional<float> advance(Face face, char32_t character) = 0;
  /// What is added to the advance of `left` when `right` follows it.
  virtual float kerning(Face face, char32_t left, char32_t right) = 0;
};

Fonts& fonts();

struct PlacedGlyph {
  char32_t character;
  Face face;
  /// On the baseline, from the text's top left with y down.
  Vec2 pen;
  /// From a tag; otherwise the graphic's own.
  std::optional<Color> color;
};

/// The contents of a `TextLayout`.
struct ShapedText {
  TextStyle style;
  /// The face that the style names.
  Face face = Face::Body;
  Vec2 size;
  std::vector<PlacedGlyph> glyphs;
  std::vector<std::u32string> lines;
  bool cutsWord = false;

  /// How far accents, outline and shadow may reach beyond the size.
  float margin() const {
    return style.size / 3 + style.outlineWidth + glm::length(style.shadowOffset);
  }
};

/// The share of the spare room that lies left of a text, and above it.
Vec2 alignmentOf(const TextStyle& style);

}  // namespace engine
