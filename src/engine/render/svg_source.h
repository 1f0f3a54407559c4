#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

namespace engine {

/// A picture ready to be rasterised. Measures are picture pixels with y down.
struct SvgPicture {
  /// Self-contained SVG: only groups, shapes and gradients.
  std::string text;
  glm::vec2 size{};
  /// The point that stands on the object's position.
  glm::vec2 pivot{};
  /// The unstretched borders: left, top, right, bottom. All zero when the picture has none.
  glm::vec4 slice{};
};

/// Composes pictures from shared parts: resolves `<use>`, variables and palettes, none of which the
/// rasteriser knows. Each file is read and parsed once. Not for use from two threads at a time.
class SvgSource {
 public:
  /// Gives the text of the SVG file at a resource path (no extension), or nothing if there is none.
  using Reader = std::function<std::optional<std::string>(const std::string& path)>;

  explicit SvgSource(Reader reader);
  ~SvgSource();

  /// The picture "path", or with "path#id" that one element as it stands on the file's canvas.
  /// Throws std::runtime_error naming the file and line of a mistake.
  SvgPicture compose(std::string_view spritePath);

  /// The same for a file that is given as text and not kept; `name` stands in error messages.
  SvgPicture composeText(const std::string& name, std::string text);

  /// Whether the file "path", or the element "path#id", is there. Throws if the file is malformed.
  bool exists(std::string_view spritePath);

  /// The resource paths of all files read so far, sorted.
  std::vector<std::string> filesRead() const;

 private:
  class Library;
  class Composer;

  std::unique_ptr<Library> m_library;
};

}  // namespace engine
