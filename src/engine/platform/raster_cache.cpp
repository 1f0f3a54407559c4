#include "engine/platform/raster_cache.h"

#include <algorithm>

#include "engine/render/picture.h"
#include "engine/render/shaped_text.h"

namespace engine {
namespace {

/// The time in one frame for replacing stand-ins.
constexpr std::chrono::milliseconds kRefiningTime{4};
/// Nothing is made in advance once a frame has spent this long on rasterising.
constexpr std::chrono::microseconds kPreparingTime{800};
/// A stand-in is enlarged by at most this much.
constexpr float kMostEnlargement = 1.6f;
/// Beyond this many pixels a picture is enlarged instead.
constexpr float kMostPixels = 4096 * 2304;
// Limits long, thin pictures that kMostPixels would let through, such as 20000 by 100.
constexpr float kLongestSide = 8192;
/// Tints come and go with every flash, so unused ones are kept for only so many frames.
constexpr int kSweepFrames = 60;

std::size_t bytesOf(const Raster& raster) {
  return raster.bitmap->pixels.size() * sizeof(Pixel);
}

/// Without the noise that rotation and long chains of parents leave in a scale.
Vec2 quantised(Vec2 scale) {
  // Scales are compared for equality, so 1.00003 has to become 1. At least one step is left, so
  // that nothing divides by zero.
  constexpr float kSteps = 4096;
  return glm::max(glm::round(scale * kSteps), 1.0f) / kSteps;
}

/// The scale at which the item's pixels can be shown unchanged. A picture is stretched to the next
/// whole pixel, which keeps its edges crisp and leaves no gap between tiles.
Vec2 fittingScale(const DrawItem& item, Vec2 wanted) {
  const auto* shape = std::get_if<PictureShape>(&item.shape);
  if (!shape || shape->anchor) return quantised(wanted);
  // A side of 10 units at 1.55 covers 15.5 pixels, so it gets 16 and a scale of 1.6. The 0.01
  // keeps a side of 15.003 pixels from growing to 16.
  return glm::max(glm::ceil(item.size * wanted - 0.01f), 1.0f) / item.size;
}

Vec2 affordableScale(const DrawItem& item, Vec2 scale) {
  const auto* shape = std::get_if<PictureShape>(&item.shape);
  if (shape && !shape->picture->svg) return {1, 1};
  const Vec2 pixels = item.size * scale;
  // The area shrinks with the square of the excess, hence the root. At 16384 by 1000 pixels the
  // area gives about 1.3 and the longer side 2, so the scale is halved.
  const float excess = std::max(std::sqrt(pixels.x * pixels.y / kMostPixels),
                                std::max(pixels.x, pixels.y) / kLongestSide);
  return excess > 1 ? quantised(scale / excess) : scale;
}

Raster mirrored(Bitmap bitmap, Raster raster, glm::bvec2 axes) {
  mirror(bitmap, axes);
  raster.scale = glm::mix(raster.scale, -raster.scale, axes);
  // Mirroring is about the item's origin: 10 pixels from corner 3 span 3 to 13, and then -13 to
  // -3, so the corner becomes -3 - 10. The size must be read before the bitmap is moved away
  // below.
  raster.corner = glm::mix(raster.corner, -raster.corner - Vec2(bitmap.size), axes);
  raster.bitmap = std::make_shared<Bitmap>(std::move(bitmap));
  return raster;
}

}  // namespace

void RasterCache::beginFrame(Effort effort) {
  ++m_frame;
  m_effort = effort;
  m_timeSpent = {};
  // Cleared only here, because Renderer::update reads the flag before the next frame begins, to
  // tell whether an unchanged list needs painting again.
  m_usedStandIns = false;
}

RasterCache::Found RasterCache::find(const DrawItem& item, Vec2 scale) {
  Look look{.mirrored = {scale.x < 0, scale.y < 0}};
  if (std::holds_alternative<PictureShape>(item.shape)) {
    // The alpha is left out, so a fading picture needs no new versions.
    look.tint = pixelOf(item.brush.color.withAlpha(1));
    look.greyed = item.brush.greyed;
  }
  Entry& entry = entryFor(item);
  const Vec2 wanted = glm::abs(scale);
  const Vec2 fitting = fittingScale(item, wanted);
  const Vec2 affordable = affordableScale(item, fitting);
  const Vec2 chosen = chooseScale(entry, quantised(wanted), affordable);
  const std::size_t version = versionOf(entry, item, chosen, look);
  // Compared with the scale before the limits, so a picture reduced by affordableScale() does not
  // count as fitting and is stretched.
  Found found{entry.versions[version].raster, chosen == fitting};
  if (chosen == affordable) found.mark = {&entry, version, m_drops};
  return found;
}

bool RasterCache::keep(const Mark& mark) {
  // A drop may have removed the entry or shifted the index, so neither is touched before this
  // check. Added versions do no harm: they go to the end, and the map keeps its entries in place.
  if (!mark || mark.drops != m_drops) return false;
  mark.entry->versions[mark.version].lastUsed = m_frame;
  return true;
}

void RasterCache::prepare(const DrawItem& item, Vec2 scale) {
  if (m_effort == Effort::Exact) return;
  // The time is checked before the work, so one item may overrun it, and the ones after it wait.
  if (m_timeSpent < kPreparingTime) {
    find(item, scale);
  } else {
    // Asks for another frame, in which to go on.
    m_usedStandIns = true;
  }
}

RasterCache::Entry& RasterCache::entryFor(const DrawItem& item) {
  const auto enter = [this](const auto& content, Rect region, Vec2 size, Pixel color) -> Entry& {
    const auto [place, isNew] = m_entries.try_emplace({content.get(), region, size, color});
    if (isNew) place->second.content = content;
    return place->second;
  };
  if (const auto* label = std::get_if<TextShape>(&item.shape)) {
    // A text is rasterised in its colour, so each colour has its own entry. Pictures get theirs
    // through the look.
    return enter(label->text, {}, {}, pixelOf(item.brush.color.withAlpha(1)));
  }
  const auto& shape = std::get<PictureShape>(item.shape);
  return enter(shape.picture, shape.region, item.size, 0);
}

Vec2 RasterCache::chooseScale(Entry& entry, Vec2 wanted, Vec2 fitting) {
  const Version* standIn = nullptr;
  float leastMisfit = 0;
  for (const Version& version : entry.versions) {
    if (version.scale == fitting) return fitting;
    const Vec2 ratio = fitting / version.scale;
    // Only enlargement is limited; a version that is too large may be shrunk by any amount.
    if (std::max(ratio.x, ratio.y) > kMostEnlargement) continue;
    // For a scale of 1.5, a version at 1 misfits by 1.5 and one at 2 by 1.33, so the one at 2
    // stands in.
    const float misfit = std::max({ratio.x, ratio.y, 1 / ratio.x, 1 / ratio.y});
    if (!standIn || misfit < leastMisfit) {
      standIn = &version;
      leastMisfit = misfit;
    }
  }
  // hasSettled() also records the wish, so it comes first and runs even when the time is used up.
  const bool refines = hasSettled(entry, wanted) && m_timeSpent < kRefiningTime;
  // With nothing to stand in, the item's own pixels are made whatever time has been spent.
  if (!standIn || refines || m_effort == Effort::Exact) return fitting;
  m_usedStandIns = true;
  return standIn->scale;
}

// A scale wanted in frames 7 and 8 has settled in 8, but one wanted in 7 and 9 has not in 9. Lists
// are kept because several items may show the same content at different scales.
bool RasterCache::hasSettled(Entry& entry, Vec2 wanted) const {
  if (entry.askedIn != m_frame) {
    entry.askedBefore.swap(entry.asked);
    if (entry.askedIn != m_frame - 1) entry.askedBefore.clear();
    entry.asked.clear();
    entry.askedIn = m_frame;
  }
  if (std::ranges::find(entry.asked, wanted) == entry.asked.end()) entry.asked.push_back(wanted);
  return std::ranges::find(entry.askedBefore, wanted) != entry.askedBefore.end();
}

std::size_t RasterCache::versionOf(Entry& entry, const DrawItem& item, Vec2 scale,
                                   const Look& look) {
  for (std::size_t index = 0; index < entry.versions.size(); ++index) {
    Version& version = entry.versions[index];
    if (version.scale == scale && version.look == look) {
      version.lastUsed = m_frame;
      return index;
    }
  }

  Raster raster;
  if (look == Look{}) {
    const auto start = std::chrono::steady_clock::now();
    raster = rasterise(item, scale, m_fonts);
    m_timeSpent += std::chrono::steady_clock::now() - start;
    ++m_rasterCount;
  } else {
    // The call with an empty look takes the branch above, so it goes no deeper. The pixels are
    // then copied, as the plain version goes on sharing its own.
    const Raster plain = entry.versions[versionOf(entry, item, scale, {})].raster;
    Bitmap bitmap = *plain.bitmap;
    if (look.greyed) drainColors(bitmap);
    if (look.tint != Look{}.tint) tint(bitmap, look.tint);
    raster = mirrored(std::move(bitmap), plain, look.mirrored);
  }
  m_bytes += bytesOf(raster);
  entry.versions.push_back({scale, look, raster, m_frame});
  return entry.versions.size() - 1;
}

void RasterCache::dropIf(const auto& isUnwanted) {
  for (auto& [key, entry] : m_entries) {
    // Content that no longer exists cannot be asked for again, so its versions go whatever the
    // caller's test says.
    const bool gone = entry.content.expired();
    std::erase_if(entry.versions, [&](const Version& version) {
      const bool drops = gone || isUnwanted(version);
      if (drops) {
        m_bytes -= bytesOf(version.raster);
        ++m_drops;
      }
      return drops;
    });
  }
  std::erase_if(m_entries, [](const auto& pair) { return pair.second.versions.empty(); });
}

void RasterCache::endFrame(std::size_t byteLimit) {
  if (m_frame % kSweepFrames == 0 || m_bytes > byteLimit) {
    // This pass also clears away expired content, even when memory is not short.
    dropIf([this](const Version& version) {
      return version.look.tint != Look{}.tint && version.lastUsed < m_frame - kSweepFrames;
    });
  }
  if (m_bytes <= byteLimit) return;

  std::vector<std::pair<std::int64_t, std::size_t>> ages;
  for (const auto& [key, entry] : m_entries) {
    for (const Version& version : entry.versions) {
      ages.emplace_back(version.lastUsed, bytesOf(version.raster));
    }
  }
  std::ranges::sort(ages);
  std::size_t left = m_bytes;
  std::int64_t lastDropped = 0;
  for (const auto& [lastUsed, bytes] : ages) {
    // Versions used in this frame stay, even if that leaves more than the limit.
    if (left <= byteLimit || lastUsed == m_frame) break;
    left -= bytes;
    lastDropped = lastUsed;
  }
  // All versions of the last age go together. With a limit of 100, 40 bytes from frame 3, twice 30
  // from frame 5 and 50 from the current frame 9, the loop stops at 80, but both from frame 5 are
  // dropped and 50 remain.
  dropIf([lastDropped](const Version& version) { return version.lastUsed <= lastDropped; });
}

}  // namespace engine
