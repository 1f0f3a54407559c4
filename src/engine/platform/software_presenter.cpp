/*
 * Shows blits without a graphics card, by painting them into the surface that SDL keeps for the
 * window. Each call clips the changed parts to the window, has the kept layers paint them,
 * directly or by way of a frame in between, and then asks SDL to bring just those parts to the
 * screen. The size from the call before decides whether the whole window counts as changed.
 */
#include <stdexcept>
#include <vector>

#include <SDL.h>

#include "engine/platform/handle.h"
#include "engine/platform/kept_layers.h"
#include "engine/platform/presenter.h"
#include "engine/platform/sdl_rect.h"

namespace engine {
namespace {

class SoftwarePresenter final : public Presenter {
 public:
  explicit SoftwarePresenter(SDL_Window& window) : m_window(window) {}

  glm::ivec2 pixelSize() const override { return {surface().w, surface().h}; }

  void present(std::span<const Blit> blits, std::span<const Rect> changed) override {
    SDL_Surface& window = surface();
    const glm::ivec2 size{window.w, window.h};
    // `m_size` starts at zero, so the first call paints the whole window too.
    const bool resized = m_size != size;
    m_size = size;
    const Rect whole{{0, 0}, size};
    std::vector<SDL_Rect> parts;
    for (const Rect& part : resized ? std::span(&whole, 1) : changed) {
      if (const Rect area = part.intersection(whole); !area.empty()) parts.push_back(toSdl(area));
    }
    if (parts.empty()) return;

    // Where the window keeps its pixels as the blits make them, they are drawn there directly.
    if (window.format->format == SDL_PIXELFORMAT_RGB888 && !SDL_MUSTLOCK(&window)) {
      m_frame = {};
      m_layers.paint(blits, resized ? std::span(&whole, 1) : changed, size,
                     static_cast<Pixel*>(window.pixels), window.pitch);
    } else {
      if (m_frame.size != size) m_frame = Bitmap(size);
      m_layers.paint(blits, resized ? std::span(&whole, 1) : changed, size, m_frame.pixels.data(),
                     size.x * static_cast<int>(sizeof(Pixel)));
      // This surface only borrows the pixels of `m_frame`, which must stay as they are until the
      // blits are done.
      const Handle<SDL_Surface, SDL_FreeSurface> frame(SDL_CreateRGBSurfaceWithFormatFrom(
          m_frame.pixels.data(), size.x, size.y, 32, size.x * 4, SDL_PIXELFORMAT_RGB888));
      for (SDL_Rect& part : parts) SDL_BlitSurface(frame.get(), &part, &window, &part);
    }
    SDL_UpdateWindowSurfaceRects(&m_window, parts.data(), static_cast<int>(parts.size()));
  }

 private:
  // Asked for anew on each use, since SDL discards the old surface when the window changes size.
  SDL_Surface& surface() const {
    if (SDL_Surface* surface = SDL_GetWindowSurface(&m_window)) return *surface;
    throw std::runtime_error(std::string("cannot draw in the window: ") + SDL_GetError());
  }

  SDL_Window& m_window;
  glm::ivec2 m_size{};
  /// The frame, for a window that keeps its pixels in another layout.
  Bitmap m_frame;
  KeptLayers m_layers;
};

}  // namespace

std::unique_ptr<Presenter> makeSoftwarePresenter(SDL_Window& window) {
  // X11 takes pixels as they are, which is quicker than SDL's way through an emulated card.
  if (std::string_view(SDL_GetCurrentVideoDriver()) == "x11") {
    // SDL reads this when it first makes the window's surface, so it must be set before `surface`
    // is called.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  }
  return std::make_unique<SoftwarePresenter>(window);
}

}  // namespace engine
