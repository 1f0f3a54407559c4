/*
 * Keeps a pool of arrow nodes and slides the ones in use along local x, sending each back to 0
 * once it passes the end. setTarget has to run first, because it sets both the number of running
 * arrows and the wrap point; until then onUpdate loops over nothing. The pool never shrinks: a
 * shorter path switches the surplus arrows off, and a longer one switches them on again before
 * creating more.
 */
#include "units/plane_path_anima.h"

#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene.h"
#include "engine/scene/schema.h"

namespace cvn {
namespace {

constexpr int kArrowOrder = 111;

}  // namespace

void PlanePathAnima::describe(engine::Schema& schema) {
  Component::describe(schema);
  schema.field("m_arrow", &PlanePathAnima::m_arrow)
      .field("m_distanceDelta", &PlanePathAnima::m_distanceDelta)
      .field("m_arrowSpd", &PlanePathAnima::m_arrowSpd);
}

void PlanePathAnima::setTarget(const engine::Node& from, const engine::Node& end) {
  const float length = glm::distance(engine::Vec2(from.position()), engine::Vec2(end.position()));
  // The cast rounds down: a length of 1.1 at spacing 0.25 gives 4 arrows, at 0, 0.25, 0.5 and
  // 0.75, with m_maxX at 1.0. A spacing of zero or less gives no arrows and avoids the division.
  curSize = m_distanceDelta > 0 ? static_cast<std::size_t>(length / m_distanceDelta) : 0;
  m_maxX = m_distanceDelta * static_cast<float>(curSize);
  while (m_arrows.size() < curSize) m_arrows.emplace_back(&createArrow());
  for (std::size_t i = 0; i < m_arrows.size(); ++i) {
    m_arrows[i]->setActive(i < curSize);
    m_arrows[i]->setLocalX(m_distanceDelta * static_cast<float>(i));
  }
}

engine::Node& PlanePathAnima::createArrow() {
  engine::Node& arrow = engine::scene().create("patharrow", &node());
  auto& renderer = arrow.add<engine::SpriteRenderer>();
  renderer.sprite = m_arrow;
  renderer.sortingLayer = engine::SortingLayer::Unit;
  renderer.sortingOrder = kArrowOrder;
  return arrow;
}

void PlanePathAnima::onUpdate() {
  for (std::size_t i = 0; i < curSize; ++i) {
    const float x = m_arrows[i]->localPosition().x + engine::kFrameSeconds * m_arrowSpd;
    m_arrows[i]->setLocalX(x > m_maxX ? 0 : x);
  }
}

}  // namespace cvn
