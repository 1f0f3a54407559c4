#include "screens/tech_links.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/scene/prefab.h"
#include "engine/scene/scene.h"
#include "engine/widgets/image.h"

namespace cvn {

using namespace engine;

namespace {

// The grid on which the pages' templates place their techs.
constexpr float kRowPitch = 150;
constexpr float kColumnPitch = 168;
/// A line turns this far above the plate that it leads to.
constexpr float kElbowHeight = 55;

/// The corners of the line between two plates' middles.
std::vector<Vec2> routeBetween(Vec2 from, Vec2 to) {
  if (from.y - to.y <= kRowPitch) {
    const float elbow = to.y + kElbowHeight;
    return {from, {from.x, elbow}, {to.x, elbow}, to};
  }
  // One that skips a row runs between two columns, clear of the techs in that row.
  const float gutter = from.x + (to.x < from.x ? -kColumnPitch : kColumnPitch) / 2;
  return {from, {gutter, from.y}, {gutter, to.y}, to};
}

void layLine(const std::vector<Vec2>& corners, Node& parent, bool isLit) {
  for (std::size_t i = 1; i < corners.size(); ++i) {
    const Vec2 span = glm::abs(corners[i] - corners[i - 1]);
    if (span == Vec2(0)) continue;
    Node& piece = instantiate(
        span.x == 0 ? "Prefabs/uiPrefab/tech/line_down" : "Prefabs/uiPrefab/tech/line_across",
        &parent);
    piece.setLocalPosition((corners[i] + corners[i - 1]) / 2.0f);
    piece.setSize(piece.size() + span);
    if (isLit) lightLine(piece);
  }
}

Vec2 plateOf(const TechNode& shown) {
  return Vec2(shown.node->localPosition()) + kPlateOffset;
}

}  // namespace

std::vector<int> prerequisitesOf(const TechData& tech) {
  if (tech.m_baseId.empty() || tech.m_baseId.front() == -1) return {};
  return tech.m_baseId;
}

void layLinks(const std::vector<TechNode>& nodes, Node& unlit, Node& lit) {
  for (const TechNode& from : nodes) {
    const int id = from.tech->m_id;
    Node& branches = scene().create(fmt::format("line_{}", id), &lit);
    for (const TechNode& to : nodes) {
      if (std::ranges::count(prerequisitesOf(*to.tech), id) == 0) continue;
      const std::vector<Vec2> route = routeBetween(plateOf(from), plateOf(to));
      layLine(route, unlit, false);
      layLine(route, branches, true);
    }
  }
}

void lightLine(Node& piece) {
  auto* image = piece.get<Image>();
  if (!image) return;
  const std::string_view name = image->sprite.name();
  if (name != "skill_bg_37" && name != "skill_bg_39") return;
  image->sprite = Sprite::load(name == "skill_bg_37" ? "texture/UI/Institute/skill_bg_38"
                                                     : "texture/UI/Institute/skill_bg_41");
  image->color = kWhite;
}

}  // namespace cvn
