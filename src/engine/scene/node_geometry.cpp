#include "engine/scene/node.h"

namespace engine {

// Where the pivot stands, in the parent's space, when the offset is zero. Each drawing asks this
// of every node, so the parent's size is summed here rather than asked for.
Vec2 Node::anchorPoint() const {
  if (!m_parent) return {};
  const Vec2 parentSize = m_parent->anchorSpan() + m_parent->m_sizeDelta;
  return (m_anchors.min + m_anchors.size() * m_pivot - m_parent->m_pivot) * parentSize;
}

Vec2 Node::anchorSpan() const {
  const bool stretches = m_parent && m_anchors.min != m_anchors.max;
  return stretches ? m_anchors.size() * m_parent->size() : Vec2{};
}

Vec3 Node::localPosition() const {
  return m_offset + Vec3(anchorPoint(), 0);
}

void Node::setLocalPosition(Vec3 position) {
  m_offset = position - Vec3(anchorPoint(), 0);
}

void Node::setLocalPosition(Vec2 position) {
  setLocalPosition(Vec3(position, m_offset.z));
}

void Node::setLocalX(float x) {
  m_offset.x = x - anchorPoint().x;
}

void Node::setLocalY(float y) {
  m_offset.y = y - anchorPoint().y;
}

Vec3 Node::position() const {
  Vec3 place = localPosition();
  for (const Node* above = m_parent; above; above = above->m_parent) {
    place = Vec3(above->toParent()(place), place.z + above->m_offset.z);
  }
  return place;
}

void Node::setPosition(Vec3 position) {
  setPosition(Vec2(position));
  m_offset.z = position.z - (m_parent ? m_parent->position().z : 0);
}

// Under a parent of scale zero all places are the same, so the node stays where it is.
void Node::setPosition(Vec2 position) {
  const Affine space = m_parent ? m_parent->toWorld() : Affine{};
  if (space.determinant() != 0) setLocalPosition(space.inverse()(position));
}

Vec2 Node::worldScale() const {
  return m_parent ? m_scale * m_parent->worldScale() : m_scale;
}

float Node::rotation() const {
  return m_parent ? m_rotation + m_parent->rotation() : m_rotation;
}

void Node::setRotation(float degrees) {
  m_rotation = m_parent ? degrees - m_parent->rotation() : degrees;
}

Affine Node::toParent() const {
  return Affine::of(localPosition(), m_scale, m_rotation);
}

Affine Node::toWorld() const {
  return m_parent ? m_parent->toWorld() * toParent() : toParent();
}

Vec2 Node::size() const {
  return anchorSpan() + m_sizeDelta;
}

void Node::setSize(Vec2 size) {
  m_sizeDelta = size - anchorSpan();
}

Rect Node::rect() const {
  const Vec2 extent = size();
  return {-m_pivot * extent, (Vec2(1) - m_pivot) * extent};
}

bool Node::containsWorldPoint(Vec2 point) const {
  const Affine space = toWorld();
  return space.determinant() != 0 && rect().contains(space.inverse()(point));
}

}  // namespace engine
