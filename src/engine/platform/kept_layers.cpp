#include "engine/platform/kept_layers.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>

namespace engine {
namespace {

/// Room around a part, so that a picture that sways a little stays inside its layers.
constexpr float kMargin = 8;
/// Layers that have not been painted from in this many painted frames are dropped.
constexpr std::int64_t kKeptFrames = 8;
/// A part larger than this share of the window changes too much for keeping to pay.
constexpr float kLargestShare = 1.0f / 3;
/// Filtered blits that have not been painted in this many painted frames are dropped. A standby
/// loop comes back to a pose after a few seconds.
constexpr std::int64_t kKeptResampledFrames = 120;

bool touches(const Blit& blit, const Rect& area) {
  return !blit.area.intersection(area).empty();
}

/// Whether the blits that touch `area` are those kept.
bool sameTouching(std::span<const Blit> blits, const Rect& area, const std::vector<Blit>& kept) {
  auto next = kept.begin();
  for (const Blit& blit : blits) {
    if (!touches(blit, area)) continue;
    if (next == kept.end() || !(*next == blit)) return false;
    ++next;
  }
  return next == kept.end();
}

std::vector<Blit> touching(std::span<const Blit> blits, const Rect& area) {
  std::vector<Blit> found;
  for (const Blit& blit : blits) {
    if (touches(blit, area)) found.push_back(blit);
  }
  return found;
}

/// Draws them into a bitmap that covers `area`, on what it already holds.
void drawInto(std::vector<Blit> blits, const Rect& area, Bitmap& bitmap) {
  const Affine shift{.origin = -area.min};
  for (Blit& blit : blits) {
    blit.place = shift * blit.place;
    blit.area = {blit.area.min - area.min, blit.area.max - area.min};
    for (Vec2& corner : blit.triangles) corner -= area.min;
  }
  composite(blits, bitmap.bounds(), bitmap);
}

/// Whether two of them draw on the same pixel of `area`.
bool overlaps(const std::vector<Blit>& blits, const Rect& area) {
  for (auto one = blits.begin(); one != blits.end(); ++one) {
    const Rect inside = one->area.intersection(area);
    if (std::any_of(std::next(one), blits.end(),
                    [&](const Blit& other) { return touches(other, inside); })) {
      return true;
    }
  }
  return false;
}

}  // namespace

void KeptLayers::paint(std::span<const Blit> blits, std::span<const Rect> parts, glm::ivec2 size,
                       Pixel* pixels, int pitch) {
  ++m_frame;
  const Rect window{{0, 0}, size};
  const bool comparable = m_last.size() == blits.size();
  for (const Rect& wanted : parts) {
    const Rect part = wanted.intersection(window);
    if (part.empty()) continue;
    // The blits that change here. Those under the first and over the last may be kept.
    std::size_t first = blits.size();
    std::size_t last = 0;
    for (std::size_t i = 0; comparable && i < blits.size(); ++i) {
      if (blits[i] == m_last[i] || (!touches(blits[i], part) && !touches(m_last[i], part))) {
        continue;
      }
      first = std::min(first, i);
      last = i;
    }
    // Under a first change that is the background or the one thing on it, nothing is kept.
    bool painted = false;
    if (first < blits.size() && first > 1) {
      painted = paintFromLayer(blits, part, first, last, size, pixels, pitch);
      const bool changedBefore = std::ranges::any_of(
          m_lastParts, [&](const Rect& before) { return !before.intersection(part).empty(); });
      const glm::vec2 extent = part.size();
      const bool small = extent.x * extent.y <= kLargestShare * static_cast<float>(size.x * size.y);
      if (!painted && changedBefore && small) {
        makeLayer(blits, part, first, last, size);
        painted = paintFromLayer(blits, part, first, last, size, pixels, pitch);
      }
    }
    if (!painted) composite(blits, part, size, pixels, pitch);
  }
  m_last.assign(blits.begin(), blits.end());
  m_lastParts.assign(parts.begin(), parts.end());
  trimLayers(size);
}

void KeptLayers::clear() {
  m_last.clear();
  m_lastParts.clear();
  m_layers.clear();
  m_resampled.clear();
  m_resampledPixels = 0;
  m_uprightPixels = 0;
}

bool KeptLayers::paintFromLayer(std::span<const Blit> blits, const Rect& part, std::size_t first,
                                std::size_t last, glm::ivec2 size, Pixel* pixels, int pitch) {
  const auto layer = std::ranges::find_if(m_layers, [&](const Layer& kept) {
    return kept.area.intersection(part) == part && kept.from <= first && last < kept.to &&
           kept.to <= blits.size() && sameTouching(blits.first(kept.from), kept.area, kept.under) &&
           sameTouching(blits.subspan(kept.to), kept.area, kept.over);
  });
  if (layer == m_layers.end()) return false;

  const glm::ivec2 from = glm::ivec2(part.min - layer->area.min);
  const glm::ivec2 extent(part.size());
  for (int y = 0; y < extent.y; ++y) {
    const Pixel* source = layer->below.row(from.y + y).data() + from.x;
    auto* target = reinterpret_cast<Pixel*>(reinterpret_cast<std::uint8_t*>(pixels) +
                                            (static_cast<std::ptrdiff_t>(part.min.y) + y) * pitch) +
                   static_cast<std::ptrdiff_t>(part.min.x);
    std::memcpy(target, source, static_cast<std::size_t>(extent.x) * sizeof(Pixel));
  }
  m_middle.clear();
  for (const Blit& blit : blits.subspan(layer->from, layer->to - layer->from)) {
    m_middle.push_back(touches(blit, part) ? plainIfKept(blit, size) : blit);
  }
  if (layer->drawsOver) {
    m_middle.insert(m_middle.end(), layer->over.begin(), layer->over.end());
  } else if (layer->above) {
    m_middle.push_back(
        {.bitmap = layer->above, .place = {.origin = layer->area.min}, .area = part});
  }
  composite(m_middle, part, size, pixels, pitch);
  layer->lastUsed = m_frame;
  ++m_reuses;
  return true;
}

std::size_t KeptLayers::ResampledHash::operator()(const ResampledKey& key) const {
  std::size_t hash = std::hash<const void*>()(key.source);
  for (const float value : {key.place.origin.x, key.place.origin.y, key.place.x.x, key.place.x.y}) {
    hash = hash * 31 + std::hash<float>()(value);
  }
  return hash;
}

const Blit& KeptLayers::plainIfKept(const Blit& blit, glm::ivec2 size) {
  if (!isFilteredBitmap(blit)) return blit;
  const ResampledKey key{blit.bitmap.get(), blit.place, blit.area, blit.color, blit.additive};
  auto [kept, isNew] = m_resampled.try_emplace(key);
  Resampled& entry = kept->second;
  // An address that a freed bitmap had may have been given to another.
  if (!isNew && entry.source.expired()) {
    forget(entry);
    entry = {};
    isNew = true;
  }
  // Only a pose that comes back in a later frame is kept, and not one that a sway passes through
  // once, though it may cross several changed parts of its frame.
  const bool cameBack = !isNew && entry.lastUsed < m_frame;
  entry.lastUsed = m_frame;
  if (isNew) {
    entry.source = blit.bitmap;
    entry.turned = !isUpright(blit.place);
    return blit;
  }
  if (entry.plain.bitmap) {
    ++m_resampledReuses;
    return entry.plain;
  }
  if (!cameBack) return blit;
  const glm::vec2 extent = blit.area.size();
  const auto pixels = static_cast<std::size_t>(extent.x * extent.y);
  // All together hold at most a window's worth of pixels; a pose that comes when there is no room
  // is filtered each time, unless it is turned and upright ones can make room for it.
  const auto room = static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y);
  if (pixels > room) return blit;
  if (m_resampledPixels + pixels > room && !(entry.turned && makeRoom(room - pixels))) return blit;
  entry.plain = resampled(blit);
  m_resampledPixels += pixels;
  if (!entry.turned) m_uprightPixels += pixels;
  ++m_resamplings;
  return entry.plain;
}

void KeptLayers::forget(const Resampled& entry) {
  if (!entry.plain.bitmap) return;
  m_resampledPixels -= entry.plain.bitmap->pixels.size();
  if (!entry.turned) m_uprightPixels -= entry.plain.bitmap->pixels.size();
}

bool KeptLayers::makeRoom(std::size_t limit) {
  if (m_resampledPixels - m_uprightPixels > limit) return false;
  std::vector<Resampled*> upright;
  for (auto& [key, entry] : m_resampled) {
    if (entry.plain.bitmap && !entry.turned) upright.push_back(&entry);
  }
  std::ranges::sort(upright, {}, &Resampled::lastUsed);
  for (Resampled* entry : upright) {
    if (m_resampledPixels <= limit) break;
    forget(*entry);
    // Still seen, so that it is kept again once there is room.
    entry->plain = {};
  }
  return m_resampledPixels <= limit;
}

void KeptLayers::makeLayer(std::span<const Blit> blits, const Rect& part, std::size_t first,
                           std::size_t last, glm::ivec2 size) {
  Layer layer{.area = Rect{part.min - kMargin, part.max + kMargin}.intersection({{0, 0}, size}),
              .from = first,
              .to = last + 1,
              .lastUsed = m_frame};
  layer.under = touching(blits.first(layer.from), layer.area);
  layer.over = touching(blits.subspan(layer.to), layer.area);
  // Adding is not the same on a clear picture as on what lies under it.
  if (std::ranges::any_of(layer.over, &Blit::additive)) return;

  layer.below = Bitmap(glm::ivec2(layer.area.size()));
  drawInto(layer.under, layer.area, layer.below);
  layer.drawsOver = overlaps(layer.over, layer.area);
  if (!layer.over.empty() && !layer.drawsOver) {
    auto above = std::make_shared<Bitmap>(glm::ivec2(layer.area.size()));
    drawInto(layer.over, layer.area, *above);
    layer.above = std::move(above);
  }
  std::erase_if(m_layers,
                [&](const Layer& kept) { return !kept.area.intersection(layer.area).empty(); });
  m_layers.push_back(std::move(layer));
  ++m_makings;
}

void KeptLayers::trimLayers(glm::ivec2 size) {
  // Now and then, as it takes a while to look through them all.
  if (m_frame % kKeptResampledFrames == 0) {
    std::erase_if(m_resampled, [this](const auto& entry) {
      const bool old = entry.second.lastUsed < m_frame - kKeptResampledFrames;
      if (old) forget(entry.second);
      return old;
    });
  }
  std::erase_if(m_layers,
                [this](const Layer& layer) { return layer.lastUsed < m_frame - kKeptFrames; });
  // All together hold at most a window's worth of pixels; the least recently used go first.
  const auto pixelsOf = [](const Layer& layer) {
    return layer.below.pixels.size() + (layer.above ? layer.above->pixels.size() : 0);
  };
  std::ranges::sort(m_layers, std::greater{}, &Layer::lastUsed);
  std::size_t total = 0;
  const auto limit = static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y);
  std::erase_if(m_layers, [&](const Layer& layer) { return (total += pixelsOf(layer)) > limit; });
}

}  // namespace engine
