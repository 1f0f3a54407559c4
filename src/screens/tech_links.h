#pragma once

// The lines of a tech page. They follow from the table, so they cannot tell another story.

#include <vector>

#include "core/records.h"
#include "engine/scene/node.h"

namespace cvn {

/// A tech and its place on a page.
struct TechNode {
  const TechData* tech;
  engine::Ref<engine::Node> node;
};

/// How far the middle of a tech's plate lies above its node's position.
inline constexpr engine::Vec2 kPlateOffset{0, 46};

/// The techs that must be researched first.
std::vector<int> prerequisitesOf(const TechData& tech);

/// Lays a line from every tech to each that needs it: an unlit one under `unlit`, and a lit one
/// under the child "line_<id>" of `lit`, where the id is that of the tech needed.
void layLinks(const std::vector<TechNode>& nodes, engine::Node& unlit, engine::Node& lit);

/// Turns the picture of an unlit piece of line into the lit one.
void lightLine(engine::Node& piece);

}  // namespace cvn
