#pragma once

#include <optional>
#include <vector>

#include "engine/platform/blit.h"
#include "engine/platform/raster_cache.h"
#include "engine/render/draw_list.h"

namespace engine {

/// Turns the scene into blits, for whatever draws them.
class Renderer {
 public:
  explicit Renderer(SystemFonts& fonts) : m_cache(fonts) {}

  /// Looks at the scene, and answers the part of the window that is no longer as it was in the last
  /// call. That is empty, and costs next to nothing, when nothing visible has changed.
  Rect update(RasterCache::Effort effort = RasterCache::Effort::Timely);

  /// They cover the whole window.
  std::span<const Blit> blits() const { return m_blits; }
  /// The part that the last update answered, as separate rectangles around the changes.
  std::span<const Rect> changedParts() const { return m_changedParts; }
  /// Whether the last update found nothing changed but ambient animations, and left nothing to
  /// refine: then the next change most likely comes with their next step.
  bool isCalm() const { return m_calm; }
  glm::ivec2 size() const { return m_list.size; }
  const RasterCache& cache() const { return m_cache; }

 private:
  /// Whether the item at `index` of the list left a blit, which it does not where it would change
  /// no pixel.
  bool addItem(std::size_t index);
  /// Gives an item the blit that it had in the last list, if it is as it was there and nothing in
  /// that blit waits to be refined: then whether it left a blit.
  std::optional<bool> reuse(std::size_t index);
  /// Whether the items that show anything differ at most in ambient animations.
  bool shownDifferOnlyInAmbience() const;
  void placeRaster(const DrawItem& item, Blit& blit, RasterCache::Mark& mark);
  void blurBackdrop();

  RasterCache m_cache;
  DrawList m_list;
  DrawList m_nextList;
  std::vector<Blit> m_blits;
  std::vector<Blit> m_lastBlits;
  std::vector<Rect> m_changedParts;
  /// For each item of `m_list`, and of the list before it in `m_nextList`, whether it shows.
  std::vector<std::uint8_t> m_shown;
  std::vector<std::uint8_t> m_lastShown;

  /// How an item was placed, for the same item in the next list.
  struct Placed {
    /// In `m_blits` before the backdrop replaced the blurred ones, or none where it showed nothing.
    std::ptrdiff_t blit = -1;
    /// The picture that it shows, where it shows one.
    RasterCache::Mark mark;
    /// Not where it showed a stand-in.
    bool settled = false;
    /// Outside the window, from a painter that reaches beyond it.
    bool yetToCome = false;
  };
  /// For each item of `m_list`, and of the list before it.
  std::vector<Placed> m_placed;
  std::vector<Placed> m_lastPlaced;
  /// Whether the last list was placed so that its blits may be given again.
  bool m_mayReuse = false;
  bool m_calm = false;

  /// The blurred picture is made again only when what it was made from changes.
  struct Backdrop {
    std::vector<Blit> blits;
    RapidBlurEffect blur;
    std::shared_ptr<const Bitmap> bitmap;
  };
  Backdrop m_backdrop;
};

}  // namespace engine
