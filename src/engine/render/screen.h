#pragma once

#include <string>

#include "engine/math.h"

namespace engine {

/// The interface is laid out for this many logical pixels, and gets more along one axis.
inline constexpr Vec2 kDesignSize{960, 540};

/// The window, or what stands in for it.
class Screen {
 public:
  virtual ~Screen() = default;

  /// In real pixels.
  virtual glm::ivec2 pixelSize() const = 0;
  /// Asks for that many real pixels, which a window that fills the display may not grant.
  virtual void setResolution(glm::ivec2 pixels) = 0;
  /// Shows a web page in the player's browser.
  virtual void openUrl(const std::string& url) = 0;
};

Screen& screen();

/// The design size, widened or heightened to the shape of a window of that many pixels.
Vec2 logicalSizeFor(glm::ivec2 pixels);
/// In logical pixels.
Vec2 screenSize();

/// Anything but an http or https address is refused and logged.
void openUrl(const std::string& url);

}  // namespace engine
