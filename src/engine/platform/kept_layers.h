#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/platform/blit.h"

namespace engine {

/// Paints the changed parts of frames into a window's pixels. Where a part changed in the frame
/// before as well, what lies under its changes and what lies over them are kept as two pictures,
/// the second only where its blits do not overlap, so that each further change paints only the
/// blits that change and copies the rest. The filtered blits between them that come back to the
/// same poses, such as the turned limbs of a standby loop or a picture that rests between whole
/// pixels, are kept as plain pictures too.
class KeptLayers {
 public:
  /// As `composite` for each part, but quicker where the same part keeps changing.
  void paint(std::span<const Blit> blits, std::span<const Rect> parts, glm::ivec2 size,
             Pixel* pixels, int pitch);
  /// Forgets everything, as when the window's pixels were lost.
  void clear();

  /// How often a part was painted from kept layers, and how often they were made.
  int reuses() const { return m_reuses; }
  int makings() const { return m_makings; }
  /// How often a filtered blit was copied from a kept picture, and how often one was made.
  int resampledReuses() const { return m_resampledReuses; }
  int resamplings() const { return m_resamplings; }

 private:
  struct Layer {
    Rect area;
    /// The blits from `from` to `to` are drawn between the two pictures.
    std::size_t from = 0;
    std::size_t to = 0;
    /// Those under and over them that touch the area, to tell whether the pictures still hold.
    std::vector<Blit> under;
    std::vector<Blit> over;
    Bitmap below;
    /// Empty when nothing lies over them, or when `over` is drawn instead.
    std::shared_ptr<const Bitmap> above;
    /// Where blits over them overlap, a picture of them blended on would not give quite the
    /// pixels that blending each on gives, so they are drawn.
    bool drawsOver = false;
    std::int64_t lastUsed = 0;
  };

  /// What decides the pixels of a filtered blit.
  struct ResampledKey {
    const Bitmap* source = nullptr;
    Affine place;
    Rect area;
    Pixel color = 0;
    bool additive = false;

    bool operator==(const ResampledKey&) const = default;
  };
  struct ResampledHash {
    std::size_t operator()(const ResampledKey& key) const;
  };
  /// A filtered blit, and once it has come again, the plain picture that `resampled` makes of it.
  struct Resampled {
    /// Tells whether the key's bitmap is still the one that the blit was seen with.
    std::weak_ptr<const Bitmap> source;
    Blit plain;
    std::int64_t lastUsed = 0;
    /// Turned poses cost several times as much to filter as upright ones, and go first.
    bool turned = false;
  };

  bool paintFromLayer(std::span<const Blit> blits, const Rect& part, std::size_t first,
                      std::size_t last, glm::ivec2 size, Pixel* pixels, int pitch);
  void makeLayer(std::span<const Blit> blits, const Rect& part, std::size_t first, std::size_t last,
                 glm::ivec2 size);
  void trimLayers(glm::ivec2 size);
  /// The blit, or a plain copy of it where one is kept or there is room to keep one.
  const Blit& plainIfKept(const Blit& blit, glm::ivec2 size);
  /// Gives back the room that its picture took.
  void forget(const Resampled& entry);
  /// Drops the pictures of upright poses, least recently used first, until all kept hold at most
  /// `limit` pixels, and tells whether they then do.
  bool makeRoom(std::size_t limit);

  std::vector<Blit> m_last;
  std::vector<Rect> m_lastParts;
  std::vector<Layer> m_layers;
  std::unordered_map<ResampledKey, Resampled, ResampledHash> m_resampled;
  std::size_t m_resampledPixels = 0;
  /// Of those, the pictures of upright poses.
  std::size_t m_uprightPixels = 0;
  std::vector<Blit> m_middle;
  std::int64_t m_frame = 0;
  int m_reuses = 0;
  int m_makings = 0;
  int m_resampledReuses = 0;
  int m_resamplings = 0;
};

}  // namespace engine
