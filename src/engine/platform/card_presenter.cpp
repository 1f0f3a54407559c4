/*
 * Draws each frame as triangles through SDL's renderer, which runs on the graphics card. The
 * factory gives null when no suitable renderer can be had. A frame is cleared and redrawn whole,
 * blit by blit in the given order, so the changed parts are ignored. Bitmaps and plain shapes both
 * fill one shared vertex list, which is then handed to SDL. Each bitmap's texture is kept between
 * frames and freed after the first frame that finds the bitmap gone.
 */
#include <array>
#include <unordered_map>

#include <SDL.h>

#include "engine/platform/handle.h"
#include "engine/platform/presenter.h"
#include "engine/platform/sdl_rect.h"

namespace engine {
namespace {

using SdlRenderer = Handle<SDL_Renderer, SDL_DestroyRenderer>;

/// Both are for colours that are already multiplied by their alpha.
SDL_BlendMode blendModeOf(bool additive) {
  // At alpha 128 a normal blit leaves 127/255 of what lies behind it, while an additive one leaves
  // it whole and adds to it.
  const SDL_BlendFactor behind =
      additive ? SDL_BLENDFACTOR_ONE : SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA;
  return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, behind, SDL_BLENDOPERATION_ADD,
                                    SDL_BLENDFACTOR_ONE, behind, SDL_BLENDOPERATION_ADD);
}

// Two triangles that share the diagonal from min to max, with its ends repeated because the
// vertices are drawn without an index list.
std::array<Vec2, 6> trianglesOf(const Rect& rect) {
  return {rect.min, {rect.max.x, rect.min.y}, rect.max, rect.min,
          rect.max, {rect.min.x, rect.max.y}};
}

// A pixel holds alpha in its top byte, then red, green and blue: 0x80402010 becomes red 0x40,
// green 0x20, blue 0x10, alpha 0x80.
SDL_Color colorOf(Pixel pixel) {
  const auto byte = [pixel](int shift) { return static_cast<Uint8>(pixel >> shift); };
  return {byte(16), byte(8), byte(0), byte(24)};
}

/// Whether OpenGL is only played by the processor, which draws quicker without the detour.
bool isEmulated(const SDL_RendererInfo& info) {
  constexpr unsigned kGlRenderer = 0x1f01;
  // Checked first because glGetString needs a current OpenGL context, which only such a renderer
  // has made.
  if (!std::string_view(info.name).starts_with("opengl")) return false;
  const auto getString =
      reinterpret_cast<const char* (*)(unsigned)>(SDL_GL_GetProcAddress("glGetString"));
  const char* name = getString ? getString(kGlRenderer) : nullptr;
  return name && (SDL_strstr(name, "llvmpipe") || SDL_strstr(name, "softpipe"));
}

class CardPresenter final : public Presenter {
 public:
  explicit CardPresenter(SdlRenderer renderer) : m_renderer(std::move(renderer)) {}

  glm::ivec2 pixelSize() const override {
    glm::ivec2 size;
    SDL_GetRendererOutputSize(m_renderer.get(), &size.x, &size.y);
    return size;
  }

  void present(std::span<const Blit> blits, std::span<const Rect> /*changed*/) override {
    SDL_RenderClear(m_renderer.get());
    for (const Blit& blit : blits) {
      if (blit.bitmap) {
        drawBitmap(blit);
      } else {
        drawShape(blit);
      }
    }
    SDL_RenderPresent(m_renderer.get());
    std::erase_if(m_textures, [](const auto& entry) { return entry.second.bitmap.expired(); });
  }

 private:
  struct Texture {
    /// Also keeps the bitmap's address from being given to another.
    std::weak_ptr<const Bitmap> bitmap;
    Handle<SDL_Texture, SDL_DestroyTexture> texture;
  };

  void drawShape(const Blit& blit) {
    const auto whole = trianglesOf(blit.area);
    m_vertices.clear();
    for (const Vec2& corner :
         blit.triangles.empty() ? std::span<const Vec2>(whole) : std::span(blit.triangles)) {
      m_vertices.push_back({{corner.x, corner.y}, colorOf(blit.color), {}});
    }
    SDL_SetRenderDrawBlendMode(m_renderer.get(), blendModeOf(blit.additive));
    drawVertices(nullptr, blit.triangles.empty() ? nullptr : &blit.area);
  }

  void drawBitmap(const Blit& blit) {
    SDL_Texture* texture = textureOf(blit.bitmap);
    if (!texture) return;
    // An upright bitmap is cut to its area by its corners, which spares a change of the clip.
    const bool upright = isUpright(blit.place);
    const Affine back = blit.place.inverse();
    // Only the alpha of the blit's colour counts. 0x80 becomes 0x80808080, which scales all four
    // channels alike, as premultiplied pixels need.
    const SDL_Color fade = colorOf((blit.color >> 24) * 0x01010101);
    m_vertices.clear();
    for (const Vec2& corner : trianglesOf(upright ? blit.area : blit.bitmap->bounds())) {
      const Vec2 point = upright ? corner : blit.place(corner);
      // Window points go back into the bitmap: with an origin at x 100 and no scaling, an area
      // from x 150 starts a quarter into a bitmap 200 wide.
      const Vec2 uv = glm::clamp(back(point) / Vec2(blit.bitmap->size), 0.0f, 1.0f);
      m_vertices.push_back({{point.x, point.y}, fade, {uv.x, uv.y}});
    }
    SDL_SetTextureBlendMode(texture, blendModeOf(blit.additive));
    drawVertices(texture, upright ? nullptr : &blit.area);
  }

  void drawVertices(SDL_Texture* texture, const Rect* clip) {
    if (clip) {
      const SDL_Rect rect = toSdl(*clip);
      SDL_RenderSetClipRect(m_renderer.get(), &rect);
    }
    SDL_RenderGeometry(m_renderer.get(), texture, m_vertices.data(),
                       static_cast<int>(m_vertices.size()), nullptr, 0);
    // Taken off again, or the next upright bitmap, which sets no clip, would be cut by this one.
    if (clip) SDL_RenderSetClipRect(m_renderer.get(), nullptr);
  }

  SDL_Texture* textureOf(const std::shared_ptr<const Bitmap>& bitmap) {
    // The pixels are uploaded only when the bitmap is first drawn, so later changes to them would
    // not show.
    const auto [entry, isNew] = m_textures.try_emplace(bitmap.get());
    auto& [owner, texture] = entry->second;
    if (isNew) {
      owner = bitmap;
      texture.reset(SDL_CreateTexture(m_renderer.get(), SDL_PIXELFORMAT_ARGB8888,
                                      SDL_TEXTUREACCESS_STATIC, bitmap->size.x, bitmap->size.y));
      SDL_UpdateTexture(texture.get(), nullptr, bitmap->pixels.data(), bitmap->size.x * 4);
      SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    }
    return texture.get();
  }

  // Declared before the textures so that it is destroyed after them, since destroying a renderer
  // frees its textures too.
  SdlRenderer m_renderer;
  std::unordered_map<const Bitmap*, Texture> m_textures;
  std::vector<SDL_Vertex> m_vertices;
};

}  // namespace

std::unique_ptr<Presenter> makeCardPresenter(SDL_Window& window) {
  const char* askedFor = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
  if (askedFor && std::string_view(askedFor) == "software") return nullptr;

  // Must come before the renderer is created, which is when SDL reads it.
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  SdlRenderer renderer(
      SDL_CreateRenderer(&window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
  SDL_RendererInfo info{};
  // Not every SDL driver supports custom blend modes, so one is tried here. An emulated OpenGL is
  // turned down only if the user named no driver.
  if (!renderer || SDL_GetRendererInfo(renderer.get(), &info) != 0 ||
      SDL_SetRenderDrawBlendMode(renderer.get(), blendModeOf(false)) != 0 ||
      (!askedFor && isEmulated(info))) {
    return nullptr;
  }
  return std::make_unique<CardPresenter>(std::move(renderer));
}

}  // namespace engine
