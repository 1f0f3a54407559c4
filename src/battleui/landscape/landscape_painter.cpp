/*
 * Prepares the whole landscape as patches once, then lays them down from back to front. Painting
 * holds the finished patches in picture pixels; Easel turns them into the painter's units and
 * leaves out figures and tiles that are too far off. If the painter can repeat the last drawing,
 * draw() stops before it lays down anything.
 */
#include "battleui/landscape/landscape_painter.h"

#include "battleui/landscape/linework.h"
#include "battleui/landscape/routes.h"
#include "battleui/landscape/scenery.h"
#include "engine/render/draw_list.h"
#include "engine/render/painter.h"

namespace cvn {
namespace {

using engine::Rect;
using engine::Vec2;

/// Tiles are made ready this far outside the window, in picture pixels.
constexpr float kLookAhead = 130;
/// Over this width the country fades into the surround.
constexpr float kFadeWidth = 150;

/// Draws patches on whole pixels, so that they do not jostle while the camera pans and tiles
/// meet exactly.
class Easel {
 public:
  // The picture's y runs down and the painter's up, hence the -1. The visible area is scaled back
  // into picture pixels, so patches can be compared with it as they are.
  Easel(engine::Painter& painter, Vec2 pitch)
      : m_painter(painter),
        m_unitsPerPixel(pitch / kCellPitch * Vec2(1, -1)),
        m_view(engine::Affine::of({}, 1.0f / m_unitsPerPixel).bounds(painter.visibleRect())) {}

  const Rect& view() const { return m_view; }

  void stretch(const Patch& patch) const { m_painter.sprite(patch.sprite, snapped(patch.area)); }

  void fill(const Rect& area, engine::Color color) const {
    if (!area.empty()) m_painter.rectangle(snapped(area), {color});
  }

  /// These keep their exact size, which lets all of one sprite share their pixels.
  void figures(const std::vector<Patch>& patches) const {
    for (const auto& [sprite, area] : patches) {
      if (area.intersection(m_view).empty()) continue;
      const Vec2 corner = snapped(area.min);
      m_painter.sprite(sprite, between(corner, corner + area.size() * m_unitsPerPixel));
    }
  }

  void tiles(const std::vector<Patch>& patches) const {
    // Takes the x scale, since the y scale is negative.
    engine::Painter ahead = m_painter.reaching(kLookAhead * m_unitsPerPixel.x);
    const Rect near = widened(m_view, kLookAhead);
    for (const auto& [sprite, area] : patches) {
      if (!area.intersection(near).empty()) ahead.sprite(sprite, snapped(area));
    }
  }

 private:
  // The flip of y swaps top and bottom. At scale 1 the corners (0, 0) and (10, 20) become (0, 0)
  // and (10, -20), and have to be sorted into (0, -20) and (10, 0).
  static Rect between(Vec2 a, Vec2 b) { return {glm::min(a, b), glm::max(a, b)}; }

  Vec2 snapped(Vec2 point) const { return m_painter.snapped(point * m_unitsPerPixel); }
  Rect snapped(const Rect& area) const { return between(snapped(area.min), snapped(area.max)); }

  engine::Painter& m_painter;
  Vec2 m_unitsPerPixel;
  // Worked out from m_unitsPerPixel, so it has to be declared after it.
  Rect m_view;
};

/// A strip that goes from clear to the colour of the surround in that direction.
Patch fadeTowards(glm::ivec2 direction, const Rect& area) {
  constexpr int kSteps = 32;
  std::vector<std::uint8_t> rgba;
  for (int step = 0; step < kSteps; ++step) {
    const float along = static_cast<float>(step) / (kSteps - 1);
    // The opaque end lies where the direction points: for {-1, 0} the alpha falls from 1 at the
    // first step to 0 at the last.
    const float alpha =
        glm::smoothstep(0.0f, 1.0f, direction.x + direction.y > 0 ? along : 1 - along);
    const engine::Color color = Surround::kColor;
    for (const float channel : {color.r, color.g, color.b, alpha}) {
      rgba.push_back(static_cast<std::uint8_t>(std::lround(channel * 255)));
    }
  }
  // Either 32 by 1 or 1 by 32, so the same run of bytes fits both ways.
  const glm::ivec2 size = glm::max(glm::abs(direction) * kSteps, 1);
  return {engine::Sprite::fromPixels("fade", size.x, size.y, std::move(rgba)), area};
}

std::vector<Patch> fadesAround(const Rect& country) {
  // The strips lie inside the country: with x from 0 to 1000 they cover 0 to 150 and 850 to 1000.
  // They overlap in the corners, where two fades add up.
  const Rect clear = widened(country, -kFadeWidth);
  return {fadeTowards({-1, 0}, {country.min, {clear.min.x, country.max.y}}),
          fadeTowards({1, 0}, {{clear.max.x, country.min.y}, country.max}),
          fadeTowards({0, -1}, {country.min, {country.max.x, clear.min.y}}),
          fadeTowards({0, 1}, {{country.min.x, clear.max.y}, country.max})};
}

Bends joined(Bends first, const Bends& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

}  // namespace

struct LandscapePainter::Painting {
  explicit Painting(const Landscape& landscape) : pitch(landscape.pitch) {
    const auto look = std::make_shared<const TheatreLook>(TheatreLook::load(landscape.theatre));
    const TerrainGrid grid(landscape.rows);
    const Coast coast(grid);
    const Routes routes{traceRoads(grid), traceRivers(grid), traceLakes(grid)};
    // Roads are left out here, as banks turn lush along water only; the scenery gets them added
    // below.
    const Bends freshWater = joined(routes.rivers.bends(), routes.lakes);

    country = grid.countryArea();
    wash = paintGroundWash(grid, coast, freshWater, *look);
    linework = drawLinework(grid, coast, routes, look);
    scenery = plantScenery(grid, coast, joined(routes.roads.bends(), freshWater), *look);
    surround = drawSurround(grid, look);
    fades = fadesAround(country);
  }

  Vec2 pitch;
  Rect country;
  Patch wash;
  std::vector<Patch> linework;
  Scenery scenery;
  Surround surround;
  std::vector<Patch> fades;
  /// The ground does not change, so while the camera rests it is drawn as before.
  mutable engine::KeptDrawing drawn;
};

void LandscapePainter::draw(engine::Painter& painter) const {
  const auto* landscape = node().get<Landscape>();
  if (!landscape || landscape->rows.empty() || landscape->rows.front().empty()) return;
  // Built from the landscape as it is at that moment; later changes to it do not show while this
  // painting is held.
  if (!m_painting) m_painting = std::make_shared<Painting>(*landscape);
  const Painting& painting = *m_painting;
  if (painter.repeat(painting.drawn)) return;
  // Taken before the first patch, so that keep() at the end covers the whole drawing.
  const std::size_t mark = painter.mark();

  const Easel easel(painter, painting.pitch);
  easel.stretch(painting.wash);
  easel.figures(painting.scenery.lying);
  easel.tiles(painting.linework);
  // Standing figures come after the linework, so roads and rivers pass beneath them but over the
  // lying ones.
  easel.figures(painting.scenery.standing);

  easel.tiles(painting.surround.tiles);
  for (const Rect& side : frameBetween(painting.country, painting.surround.area)) {
    easel.fill(side, Surround::kColor.withAlpha(Surround::kVeilAlpha));
  }
  for (const Patch& fade : painting.fades) easel.stretch(fade);
  const Rect all = widened(easel.view().united(painting.country), kFadeWidth);
  for (const Rect& side : frameBetween(all, painting.country)) easel.fill(side, Surround::kColor);
  painter.keep(painting.drawn, mark);
}

}  // namespace cvn
