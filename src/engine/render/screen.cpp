/*
 * Works out the logical size of the screen and passes web addresses on to it.
 */
#include "engine/render/screen.h"

#include "engine/io/log.h"

namespace engine {

Vec2 logicalSizeFor(glm::ivec2 pixels) {
  const glm::ivec2 design(kDesignSize);
  // At least 1, as both are divisors below. A window of 2400 × 1080 gives 1200 × 540, and a square
  // one 960 × 960.
  pixels = glm::max(pixels, 1);
  return glm::max(design,
                  glm::ivec2(design.y * pixels.x / pixels.y, design.x * pixels.y / pixels.x));
}

Vec2 screenSize() {
  return logicalSizeFor(screen().pixelSize());
}

void openUrl(const std::string& url) {
  if (url.starts_with("http://") || url.starts_with("https://")) {
    screen().openUrl(url);
  } else {
    logWarning("\"{}\" is not a web address", url);
  }
}

}  // namespace engine
