#include "engine/platform/renderer.h"

#include <algorithm>

#include "engine/render/screen.h"

namespace engine {
namespace {

/// The cache holds this many windows' worth of pixels, and at least that many bytes.
constexpr std::size_t kCachedWindows = 7;
constexpr std::size_t kLeastCacheBytes = 24 << 20;
/// The blur works on pixels of this many logical ones.
constexpr float kBlurPixel = 2;
/// A piece that is closer than this to a whole pixel is drawn on it.
constexpr float kSnapDistance = 0.06f;

Vec2 nearestPixel(Vec2 point) {
  return rounded({point, point}).min;
}

/// Pixels to a unit along each axis, negative where an upright item is mirrored.
Vec2 scaleOf(const Affine& place) {
  if (isUpright(place)) return {place.x.x, place.y.y};
  return {glm::length(place.x), glm::length(place.y)};
}

/// A picture outside the window, from a painter that reaches beyond it.
bool isYetToCome(const DrawItem& item, Vec2 window) {
  return std::holds_alternative<PictureShape>(item.shape) &&
         item.place.bounds({{0, 0}, item.size}).intersection({{0, 0}, window}).empty();
}

void placeRectangle(const DrawItem& item, Blit& blit) {
  const Rect bounds = item.place.bounds({{0, 0}, item.size});
  if (isUpright(item.place)) {
    blit.area = rounded(bounds);
    // A hairline must not vanish between two pixels.
    blit.area.max = glm::max(blit.area.max, blit.area.min + 1.0f);
    return;
  }
  blit.area = grown(bounds);
  for (const Vec2& corner : {Vec2(0, 0), {1, 0}, {1, 1}, {0, 0}, {1, 1}, {0, 1}}) {
    blit.triangles.push_back(item.place(corner * item.size));
  }
}

/// In logical pixels. Each round reaches one shrunk pixel further than the one before.
float deviationOf(const RapidBlurEffect& blur) {
  constexpr float kDeviationPerReach = 0.6f;
  const float shrunkPixel = std::exp2(static_cast<float>(blur.DownSampleNum));
  float variance = 0;
  for (int round = 0; round < blur.BlurIterations; ++round) {
    const float reach = blur.BlurSpreadSize + shrunkPixel * static_cast<float>(round);
    variance += reach * reach;
  }
  return kDeviationPerReach * std::sqrt(variance);
}

Bitmap drawShrunk(std::vector<Blit> blits, Vec2 fullSize, glm::ivec2 size) {
  const Affine shrink = Affine::of({}, Vec2(size) / fullSize);
  for (Blit& blit : blits) {
    blit.place = shrink * blit.place;
    blit.area = rounded(shrink.bounds(blit.area));
    for (Vec2& corner : blit.triangles) corner = shrink(corner);
  }
  Bitmap bitmap(size);
  composite(blits, bitmap.bounds(), bitmap);
  return bitmap;
}

}  // namespace

Rect Renderer::update(RasterCache::Effort effort) {
  collectFrame(m_nextList);
  if (m_nextList == m_list && !m_cache.usedStandIns()) {
    m_changedParts.clear();
    m_calm = true;
    return {};
  }
  std::swap(m_list, m_nextList);
  m_shown.swap(m_lastShown);
  m_shown.clear();
  m_placed.swap(m_lastPlaced);
  m_placed.clear();
  m_blits.swap(m_lastBlits);
  // A blurred item's last blit is found among the backdrop's, and the window's size decides what
  // is in sight.
  const DrawList& last = m_nextList;
  m_mayReuse = m_list.size == last.size && m_list.blurredCount == last.blurredCount &&
               m_lastPlaced.size() == last.items.size();

  m_cache.beginFrame(effort);
  m_blits.assign(1,
                 {.area = {{0, 0}, m_list.size}, .color = pixelOf(m_list.background.withAlpha(1))});
  const std::span<const DrawItem> items = m_list.items;
  for (std::size_t index = 0; index < m_list.blurredCount; ++index) {
    m_shown.push_back(addItem(index));
  }
  if (m_list.blurredCount > 0) {
    blurBackdrop();
  } else {
    m_backdrop = {};
  }
  for (std::size_t index = m_list.blurredCount; index < items.size(); ++index) {
    m_shown.push_back(addItem(index));
  }
  for (std::size_t index = 0; index < items.size(); ++index) {
    if (m_placed[index].yetToCome) m_cache.prepare(items[index], scaleOf(items[index].place));
  }

  const auto windowBytes = static_cast<std::size_t>(m_list.size.x * m_list.size.y) * sizeof(Pixel);
  m_cache.endFrame(std::max(kLeastCacheBytes, kCachedWindows * windowBytes));
  // What changed only where it leaves the pixels as they were, such as a turning square whose
  // transparent corner alone reaches into the window, lets the window rest as well.
  m_calm = shownDifferOnlyInAmbience() && !m_cache.usedStandIns();
  const Rect window{{0, 0}, m_list.size};
  m_changedParts = engine::changedParts(m_lastBlits, m_blits);
  Rect changed;
  for (Rect& part : m_changedParts) {
    part = part.intersection(window);
    if (!part.empty()) changed = changed.empty() ? part : changed.united(part);
  }
  std::erase_if(m_changedParts, [](const Rect& part) { return part.empty(); });
  return changed;
}

bool Renderer::shownDifferOnlyInAmbience() const {
  const DrawList& last = m_nextList;
  if (m_list.size != last.size || m_list.background != last.background ||
      m_list.blurredCount != last.blurredCount || m_list.blur != last.blur ||
      m_lastShown.size() != last.items.size()) {
    return false;
  }
  std::size_t before = 0;
  for (std::size_t now = 0;; ++now, ++before) {
    while (now < m_shown.size() && !m_shown[now]) ++now;
    while (before < m_lastShown.size() && !m_lastShown[before]) ++before;
    if (now == m_shown.size() || before == m_lastShown.size()) {
      return now == m_shown.size() && before == m_lastShown.size();
    }
    const DrawItem& item = m_list.items[now];
    const DrawItem& twin = last.items[before];
    if (!(item.ambient && twin.ambient) && item != twin) return false;
  }
}

std::optional<bool> Renderer::reuse(std::size_t index) {
  if (!m_mayReuse || index >= m_lastPlaced.size()) return {};
  const Placed& placed = m_lastPlaced[index];
  if (!placed.settled || m_list.items[index] != m_nextList.items[index]) return {};
  // What is on screen must not be dropped as unused.
  if (placed.mark && !m_cache.keep(placed.mark)) return {};
  Placed& now = m_placed.emplace_back(placed);
  if (placed.blit < 0) return false;
  const std::vector<Blit>& blits = index < m_list.blurredCount ? m_backdrop.blits : m_lastBlits;
  now.blit = std::ssize(m_blits);
  m_blits.push_back(blits[static_cast<std::size_t>(placed.blit)]);
  return true;
}

bool Renderer::addItem(std::size_t index) {
  if (const std::optional<bool> shown = reuse(index)) return *shown;
  const DrawItem& item = m_list.items[index];
  Placed& placed = m_placed.emplace_back(Placed{.settled = true});
  placed.yetToCome = isYetToCome(item, m_list.size);
  if (placed.yetToCome) return false;
  Blit blit{.color = pixelOf(item.brush.color), .additive = item.brush.additive};
  if (std::holds_alternative<RectangleShape>(item.shape)) {
    placeRectangle(item, blit);
  } else if (const auto* mesh = std::get_if<MeshShape>(&item.shape)) {
    blit.triangles = mesh->corners;
    blit.area = grown(item.place.bounds({{0, 0}, item.size}));
  } else {
    placeRaster(item, blit, placed.mark);
    placed.settled = static_cast<bool>(placed.mark);
  }
  const Rect whole = blit.area;
  blit.area = whole.intersection(rounded(item.clip));
  // Only a cut picture can show nothing but its transparent part.
  if (blit.area.empty() || (blit.area != whole && leavesAllAsItWas(blit))) return false;
  placed.blit = std::ssize(m_blits);
  m_blits.push_back(std::move(blit));
  return true;
}

void Renderer::placeRaster(const DrawItem& item, Blit& blit, RasterCache::Mark& mark) {
  const auto [raster, fits, found] = m_cache.find(item, scaleOf(item.place));
  mark = found;
  if (raster.bitmap->pixels.empty()) return;
  const auto* picture = std::get_if<PictureShape>(&item.shape);
  const bool isPiece = picture && picture->anchor;
  const bool upright = isUpright(item.place);

  Affine place = item.place;
  if (isPiece) place.origin += nearestPixel(*picture->anchor) - *picture->anchor;
  const Vec2 pixel = nearestPixel(place.origin);
  const bool mayRound = !isPiece || glm::distance(pixel, place.origin) < kSnapDistance;

  blit.bitmap = raster.bitmap;
  blit.place = fits && upright && mayRound ? Affine{.origin = pixel + raster.corner}
                                           : place * raster.toItem();
  const Rect bounds = blit.place.bounds(raster.bitmap->bounds());
  blit.area = upright ? rounded(bounds) : grown(bounds);
}

void Renderer::blurBackdrop() {
  if (m_blits != m_backdrop.blits || m_list.blur != m_backdrop.blur) {
    Bitmap bitmap = drawShrunk(m_blits, m_list.size, logicalSizeFor(m_list.size) / kBlurPixel);
    blur(bitmap, deviationOf(m_list.blur) / kBlurPixel);
    m_backdrop = {m_blits, m_list.blur, std::make_shared<Bitmap>(std::move(bitmap))};
  }
  m_blits.assign(1, {.bitmap = m_backdrop.bitmap,
                     .place = Affine::of({}, Vec2(m_list.size) / Vec2(m_backdrop.bitmap->size)),
                     .area = {{0, 0}, m_list.size}});
}

}  // namespace engine
