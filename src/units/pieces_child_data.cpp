/*
 * Plays an attack on the further figures and muzzles of a piece. showAtkEft takes a pooled effect
 * for each muzzle and holds the batch in m_atkeftList until the first of them completes, when
 * atkEftComplete returns them all. m_atkEft names the pool of the batch on show, so the old batch
 * goes back before the name changes.
 */
#include "units/pieces_child_data.h"

#include <algorithm>

#include "engine/motion/skeleton.h"
#include "engine/scene/schema.h"
#include "units/effects.h"
#include "units/markers.h"

namespace cvn {
namespace {

/// Further figures stand just in front of the first.
constexpr float kFigureDepth = -0.01f;

}  // namespace

void PiecesChildData::describe(engine::Schema& schema) {
  Component::describe(schema);
  schema.field("m_fireTransform", &PiecesChildData::m_fireTransform)
      .field("m_skelAnimation", &PiecesChildData::m_skelAnimation)
      .field("m_atkAnimaName", &PiecesChildData::m_atkAnimaName);
}

void PiecesChildData::onStart() {
  for (engine::Skeleton* figure : m_skelAnimation) {
    if (figure) figure->node().setLocalZ(kFigureDepth);
  }
}

void PiecesChildData::showAtkEft(const std::string& eft, float animaScale) {
  atkEftComplete();
  m_atkEft = eft;
  for (const engine::Node* muzzle : m_fireTransform) {
    engine::Node* effect = muzzle ? fireEffect(eft, node(), muzzle, animaScale) : nullptr;
    if (!effect) continue;
    effect->require<engine::Skeleton>().completed.connect(this, &PiecesChildData::atkEftComplete);
    m_atkeftList.emplace_back(effect);
  }
  for (std::size_t i = 0; i < std::min(m_skelAnimation.size(), m_atkAnimaName.size()); ++i) {
    if (m_skelAnimation[i]) playAttack(*m_skelAnimation[i], m_atkAnimaName[i]);
  }
}

void PiecesChildData::atkEftComplete() {
  // The list is emptied before the effects go back, so a further completion signal from the same
  // batch returns nothing twice.
  for (engine::Node* effect : std::exchange(m_atkeftList, {})) returnPooled(m_atkEft, effect);
}

}  // namespace cvn
