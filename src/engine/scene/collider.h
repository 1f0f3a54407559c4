#pragma once

#include <string_view>
#include <vector>

#include "engine/math.h"
#include "engine/scene/component.h"

namespace engine {

/// An outline by which a node in the world is found under a point.
class PolygonCollider final : public Component {
 public:
  static void describe(Schema& schema);

  /// The corners in the node's own space; in a template, `points="x,y x,y x,y"`.
  struct Outline {
    std::vector<Vec2> corners;
  };
  Outline points;

  bool contains(Vec2 worldPoint) const;
};

/// The nearest node with a running collider around that point, and with that tag if one is given.
Node* nodeAt(Vec2 worldPoint, std::string_view tag = {});

}  // namespace engine
