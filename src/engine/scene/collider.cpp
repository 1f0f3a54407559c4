/*
 * Finds the node in the world under a point by testing polygon outlines. The search walks the
 * scene from its root and asks each eligible collider, which moves the point into its own space.
 */
#include "engine/scene/collider.h"

#include "engine/io/text.h"
#include "engine/scene/scene.h"
#include "engine/scene/schema.h"

namespace engine {

void readField(const FieldText& field, PolygonCollider::Outline& outline) {
  outline.corners.clear();
  for (const std::string_view corner : words(field.text)) {
    readField({corner, field.node}, outline.corners.emplace_back());
  }
  if (outline.corners.size() < 3) field.fail("three or more corners");
}

namespace {

// An inactive node hides its whole subtree, whereas one with the wrong tag is only passed over and
// its children are still searched. Smaller z is nearer; at equal z the node visited first stays.
void findNearest(Node& node, Vec2 point, std::string_view tag, Node*& nearest) {
  if (!node.isActive()) return;
  const auto* collider = tag.empty() || node.tag() == tag ? node.get<PolygonCollider>() : nullptr;
  if (collider && collider->isRunning() && collider->contains(point) &&
      (!nearest || node.position().z < nearest->position().z)) {
    nearest = &node;
  }
  for (const auto& child : node.childList()) findNearest(*child, point, tag, nearest);
}

}  // namespace

void PolygonCollider::describe(Schema& schema) {
  Component::describe(schema);
  schema.field("points", &PolygonCollider::points);
}

bool PolygonCollider::contains(Vec2 worldPoint) const {
  const Affine toWorld = node().toWorld();
  // A transform with determinant zero has no inverse.
  if (points.corners.empty() || toWorld.determinant() == 0) return false;
  const Vec2 point = toWorld.inverse()(worldPoint);

  // A ray from a point inside crosses the outline an odd number of times.
  bool inside = false;
  // Starting from the last corner closes the outline.
  Vec2 from = points.corners.back();
  for (const Vec2& to : points.corners) {
    // An edge counts only if exactly one end lies above the point, which also skips level edges
    // and so avoids dividing by zero.
    if ((from.y > point.y) != (to.y > point.y) &&
        point.x < glm::mix(from.x, to.x, (point.y - from.y) / (to.y - from.y))) {
      inside = !inside;
    }
    from = to;
  }
  return inside;
}

Node* nodeAt(Vec2 worldPoint, std::string_view tag) {
  Node* nearest = nullptr;
  findNearest(scene().root(), worldPoint, tag, nearest);
  return nearest;
}

}  // namespace engine
