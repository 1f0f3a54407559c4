#pragma once

#include <array>
#include <memory>

#include "engine/platform/bitmap.h"
#include "engine/render/shaped_text.h"

namespace engine {

/// The fonts installed on this machine. Each is opened when it is first needed.
class SystemFonts final : public Fonts {
 public:
  SystemFonts();
  ~SystemFonts() override;

  /// Throws, naming the package to install, unless all fonts are there.
  static void requireInstalled();

  std::optional<float> advance(Face face, char32_t character) override;
  float kerning(Face face, char32_t left, char32_t right) override;

  /// Draws shadow, outline and letters at `scale` pixels to a unit, with the text's top left corner
  /// at the pixel `corner`.
  void draw(const ShapedText& text, Color color, Vec2 scale, Vec2 corner, Bitmap& target);

 private:
  class Typeface;

  Typeface& typeface(Face face);

  std::array<std::unique_ptr<Typeface>, 4> m_typefaces;
};

}  // namespace engine
