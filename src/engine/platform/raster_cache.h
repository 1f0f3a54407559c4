#pragma once

#include <chrono>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/platform/rasterise.h"

namespace engine {

/// Keeps pictures and texts as pixels, at the sizes at which they are shown.
///
/// While an item's size is changing, pixels of a similar size stand in and are stretched. Its own
/// are made once it has stood still for a frame, and only so many in one frame.
class RasterCache {
  struct Entry;

 public:
  enum class Effort { Timely, Exact };

  /// Where a version lies that was found at the scale that the item settles on (its own, or the
  /// largest affordable), not as a stand-in. It stays valid until something is dropped.
  struct Mark {
    Entry* entry = nullptr;
    std::size_t version = 0;
    std::uint64_t drops = 0;

    explicit operator bool() const { return entry != nullptr; }
  };

  struct Found {
    Raster raster;
    /// Made for this very scale, and so to be drawn pixel for pixel.
    bool fits = false;
    /// Empty where a stand-in was given, which a later frame may refine.
    Mark mark;
  };

  explicit RasterCache(SystemFonts& fonts) : m_fonts(fonts) {}

  void beginFrame(Effort effort);
  /// The item's pixels, tinted and greyed, and mirrored along the axes on which `scale` is
  /// negative.
  Found find(const DrawItem& item, Vec2 scale);
  /// Counts a version that is shown again as used in this frame, as finding it would. False where
  /// it may have been dropped: then it must be found again.
  bool keep(const Mark& mark);
  /// Makes the pixels of an item that is not yet in view, if this frame has time to spare.
  void prepare(const DrawItem& item, Vec2 scale);
  /// Drops what has gone unused for longest, down to `byteLimit` if this frame leaves room.
  void endFrame(std::size_t byteLimit);

  /// Whether a later frame would improve on something that this one was given.
  bool usedStandIns() const { return m_usedStandIns; }
  /// How often something was rasterised.
  int rasterCount() const { return m_rasterCount; }
  std::size_t bytes() const { return m_bytes; }

 private:
  /// All that decides the pixels, apart from scale and look.
  struct Key {
    const void* content;
    Rect region;
    Vec2 size;
    Pixel textColor;

    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    /// The regions of one atlas share its content, so they are told apart by region and size.
    std::size_t operator()(const Key& key) const {
      std::size_t hash = std::hash<const void*>()(key.content);
      const auto mix = [&hash](auto value) {
        hash = (hash ^ std::hash<decltype(value)>()(value)) * 0x100000001b3u;
      };
      for (const float value : {key.region.min.x, key.region.min.y, key.region.max.x,
                                key.region.max.y, key.size.x, key.size.y}) {
        mix(value);
      }
      mix(key.textColor);
      return hash;
    }
  };

  /// What is done to finished pixels.
  struct Look {
    Pixel tint = 0xffffffff;
    bool greyed = false;
    glm::bvec2 mirrored{};

    bool operator==(const Look&) const = default;
  };

  struct Version {
    Vec2 scale;
    Look look;
    Raster raster;
    std::int64_t lastUsed = 0;
  };

  struct Entry {
    /// Also keeps the address in the key from being given to anything else.
    std::weak_ptr<const void> content;
    std::vector<Version> versions;
    /// The scales wanted in the frame `askedIn`, and in the one before it.
    std::vector<Vec2> asked;
    std::vector<Vec2> askedBefore;
    std::int64_t askedIn = 0;
  };

  Entry& entryFor(const DrawItem& item);
  Vec2 chooseScale(Entry& entry, Vec2 wanted, Vec2 fitting);
  bool hasSettled(Entry& entry, Vec2 wanted) const;
  /// The index of the version in the entry, made if there is none.
  std::size_t versionOf(Entry& entry, const DrawItem& item, Vec2 scale, const Look& look);
  void dropIf(const auto& isUnwanted);

  SystemFonts& m_fonts;
  std::unordered_map<Key, Entry, KeyHash> m_entries;
  std::size_t m_bytes = 0;
  std::int64_t m_frame = 0;
  Effort m_effort = Effort::Timely;
  std::chrono::steady_clock::duration m_timeSpent{};
  bool m_usedStandIns = false;
  /// Counts the times that versions were dropped, which moves the rest.
  std::uint64_t m_drops = 0;
  int m_rasterCount = 0;
};

}  // namespace engine
