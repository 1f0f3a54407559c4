/*
 * Builds the waterline between land and sea cells and a lattice of signed distances from it. The
 * constructor traces first and measures second, because measuring samples the finished line. The
 * distances and the offset lines both take their sense of direction from the rough seaward vectors
 * that tracing gathers at each knot.
 */
#include "battleui/landscape/coast.h"

#include "battleui/landscape/noise.h"

namespace cvn {
namespace {

using engine::Vec2;
using Corner = LineNetwork::Key;

constexpr float kSmoothing = 0.42f;
constexpr float kRaggedness = 5.5f;
/// The sea reaches this far into the cell of a dock.
constexpr float kHarbourDepth = 20;
constexpr int kSamplesPerBend = 6;
constexpr int kRaggedSalt = 21;

// Adds up the site and its neighbours on both sides of the corner, so the three cells that meet
// there arrive at the same key.
Corner cornerKey(Site site, std::size_t side) {
  return 3 * site + stepAcross(side) + stepAcross(side + 1);
}

}  // namespace

Coast::Coast(const TerrainGrid& grid) : m_offshore(grid.countryArea(), -kReach) {
  trace(grid);
  measure(grid);
}

void Coast::trace(const TerrainGrid& grid) {
  std::map<Corner, Vec2, LineNetwork::RowOrder> inlets;
  for (const Site& site : grid.sites()) {
    if (grid.isSea(site)) continue;
    for (std::size_t side = 1; side <= kSiteSteps.size(); ++side) {
      if (!grid.isSea(site + stepAcross(side))) continue;
      for (const std::size_t end : {side - 1, side}) {
        const Corner corner = cornerKey(site, end);
        m_line.place(corner, cornerOf(site, end));
        m_seaSide[corner] += centreOf(stepAcross(side));
        if (grid.at(site) == Ground::Dock) {
          inlets[corner] = glm::normalize(centreOf(site) - cornerOf(site, end)) * kHarbourDepth;
        }
      }
      m_line.link(cornerKey(site, side - 1), cornerKey(site, side));
    }
  }
  // A corner without an inlet gets a zero offset from the map. Harbours are cut before the
  // smoothing, which rounds them; the raggedness comes after it, or it would be ironed out.
  m_line = m_line.moved([&](Corner corner) { return inlets[corner]; });
  m_line.relax(kSmoothing);
  m_line = m_line.moved([](Corner corner) { return jitterAt(corner, kRaggedSalt) * kRaggedness; });
}

void Coast::measure(const TerrainGrid& grid) {
  // The discs of neighbouring cells overlap, but only where the waterline is near enough to decide.
  const float cellRadius = glm::length(cornerOf({0, 0}, 0)) + 1;
  for (const Site& site : grid.sites()) {
    if (!grid.isSea(site)) continue;
    m_offshore.editAround(centreOf(site), cellRadius, [](float& value, Vec2) { value = kReach; });
  }

  const Bends waterline = line(0);
  const Bends outside = line(1);
  for (std::size_t i = 0; i < waterline.size(); ++i) {
    for (int sample = 0; sample < kSamplesPerBend; ++sample) {
      const float t = static_cast<float>(sample) / kSamplesPerBend;
      const Vec2 shore = waterline[i].at(t);
      const Vec2 seaward = outside[i].at(t) - shore;
      m_offshore.editAround(shore, kReach, [&](float& value, Vec2 point) {
        const Vec2 away = point - shore;
        // Squaring ignores the sign, so the nearest sample wins on either side. A point 12 inland
        // that still holds -70 passes, as 144 < 4900, and becomes -12.
        if (glm::dot(away, away) >= value * value) return;
        value = std::copysign(glm::length(away), glm::dot(away, seaward));
      });
    }
  }
}

// Square to the line between the two neighbours, turned to the sea side. A loose end has no such
// line and uses the rough vector itself.
Vec2 Coast::seawardAt(Corner corner) const {
  const auto& links = m_line.linksOf(corner);
  const Vec2 seaSide = m_seaSide.at(corner);
  if (links.size() < 2) return glm::normalize(seaSide);
  const Vec2 along = glm::normalize(m_line.placeOf(links[1]) - m_line.placeOf(links[0]));
  const Vec2 across(-along.y, along.x);
  return glm::dot(across, seaSide) < 0 ? -across : across;
}

Bends Coast::line(float offshore, float unevenness) const {
  const auto offset = [&](Corner corner) {
    const float stray = jitterAt(corner, static_cast<int>(offshore)).x;
    return seawardAt(corner) * (offshore + stray * unevenness);
  };
  return m_line.moved(offset).bends();
}

}  // namespace cvn
