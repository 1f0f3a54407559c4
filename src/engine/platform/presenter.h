#pragma once

#include <memory>

#include "engine/platform/blit.h"

struct SDL_Window;

namespace engine {

/// Puts frames into a window.
class Presenter {
 public:
  virtual ~Presenter() = default;

  virtual glm::ivec2 pixelSize() const = 0;
  /// Outside the `changed` rectangles, the window may be left as the last frame made it.
  virtual void present(std::span<const Blit> blits, std::span<const Rect> changed) = 0;
};

/// Null when there is no graphics card to draw with.
std::unique_ptr<Presenter> makeCardPresenter(SDL_Window& window);
/// Draws on the processor, and only what has changed.
std::unique_ptr<Presenter> makeSoftwarePresenter(SDL_Window& window);

}  // namespace engine
