#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math.h"

namespace engine {

struct FieldText;
struct Picture;

/// A picture, or a rectangle of one. Cheap to copy; no pixels are made until it is shown.
class Sprite {
 public:
  Sprite() = default;

  /// The resource "path" or "path#id". Empty when it is missing, or malformed, which is logged.
  static Sprite load(std::string_view path);
  /// From SVG text, which may `<use>` the game's pictures and parts. A mistake is logged.
  static Sprite fromSvg(std::string name, std::string text);
  /// The same, but `write` is asked for the text only when the picture is about to be shown.
  static Sprite fromSvg(std::string name, Vec2 size, std::function<std::string()> write);
  /// From red, green, blue and alpha bytes, top row first. It is stretched smoothly.
  static Sprite fromPixels(std::string name, int width, int height, std::vector<std::uint8_t> rgba);

  explicit operator bool() const { return m_picture != nullptr; }
  bool operator==(const Sprite&) const = default;

  /// The last part of its path; empty for an empty sprite.
  std::string_view name() const;
  /// In picture pixels.
  Vec2 size() const { return m_region.size(); }
  /// The point that stands on the object's position, in picture pixels from the top left.
  Vec2 pivot() const { return m_pivot; }

  /// A rectangle of it, in pixels from its bottom left, with the pivot in the centre.
  Sprite cropped(const Rect& part) const;

  const std::shared_ptr<const Picture>& picture() const { return m_picture; }
  /// What it shows of the picture, in pixels from the top left.
  const Rect& region() const { return m_region; }

 private:
  explicit Sprite(std::shared_ptr<const Picture> picture);

  std::shared_ptr<const Picture> m_picture;
  Rect m_region;
  Vec2 m_pivot;
};

/// An empty text is no sprite; a missing picture is a mistake.
void readField(const FieldText& field, Sprite& value);

}  // namespace engine
