// What a piece shows in a fight.
#include "engine/motion/skeleton.h"
#include "engine/render/world_text.h"
#include "engine/scene/scene.h"
#include "units/battle.h"
#include "units/pieces_child_data.h"

namespace cvn {
namespace {

constexpr const char* kScatterFireEffect = "sangshe_fire_eft";
constexpr const char* kFlameName = "firePre";
constexpr const char* kOverlayLayer = "baattleview";
constexpr int kOverlayEffectOrder = 44;

constexpr engine::Vec3 kDamageOffset{0, 0.5f, -1};
constexpr float kDamageRise = 0.5f;
constexpr engine::Vec3 kToastOffset{0, 0.5f, -5};
constexpr float kToastRise = 1;
constexpr float kToastSize = 25;
constexpr float kToastOutline = 2;
constexpr engine::Color kToastColor{1, 66 / 255.0f, 66 / 255.0f};
constexpr float kFloatingSeconds = 1;

// The world position is set before the tween starts, because the goal of the rise is worked out
// from the local height that this placement gives.
void floatAway(engine::Node& text, engine::Vec3 from, float rise, float seconds) {
  text.setPosition(from);
  engine::tween::moveLocalY(text, text.localPosition().y + rise, seconds);
  text.destroyAfter(kFloatingSeconds);
}

}  // namespace

std::string PiecesLogic::attackEffectName() const {
  return firesScatterShots() ? kScatterFireEffect : m_atkEft;
}

// Returns the effect node, or null when `fireEffect` made none; the figures still play their
// attack in that case. With `isFromMap` the effect moves to the overlay layer and gets a sorting
// order there.
engine::Node* PiecesLogic::getAttackEft(float animaScale, bool isFromMap) {
  // A mine has to be uncovered before it goes off; this call also clears `m_ishide`.
  if (isDiLei()) isShowRender(true);
  engine::Node* effect = fireEffect(attackEffectName(), node(), m_fireTransform, animaScale);
  if (effect && isFromMap) {
    effect->setLayer(kOverlayLayer);
    effect->require<engine::Skeleton>().sortingOrder = kOverlayEffectOrder;
  }
  if (m_pieceChildData && !isOnBattleView) m_pieceChildData->showAtkEft(m_atkEft, 1);
  if (m_skelAnimation) playAttack(*m_skelAnimation, m_atkAnimaName);
  return effect;
}

void PiecesLogic::showDamage(int d, bool baoji) {
  engine::Node* number = node().isActive() ? createDamageNumber(d, baoji) : nullptr;
  if (!number) return;
  floatAway(*number, node().position() + kDamageOffset, kDamageRise, kFloatingSeconds);
}

// The explosion hangs under the piece's parent, not the piece, so destroying the piece does not
// take it along.
void PiecesLogic::showDeadEft() {
  if (!node().isActive()) return;
  playPooledEffect(Global.m_deadExplosion, node().parent(),
                   node().position() + engine::Vec3{0, 0, -1});
}

void PiecesLogic::showToastText(const std::string& msg, float t) {
  engine::Node& toast = engine::scene().create("msg_txt");
  auto& label = toast.add<engine::WorldText>();
  label.text = msg;
  label.size = kToastSize;
  label.color = kToastColor;
  label.outlineWidth = kToastOutline;
  floatAway(toast, node().position() + kToastOffset, kToastRise, t);
}

// Repeated calls are harmless: a second `true` finds the flame by its name and returns, and
// `false` without a flame does nothing. The name set below is what makes that lookup work.
void PiecesLogic::showFlame(bool shown) {
  engine::Node* flame = node().find(kFlameName);
  if (flame && !shown) flame->destroy();
  if (flame || !shown) return;
  flame = instantiatePrefab("friePrefab", &node());
  if (!flame) return;
  flame->setName(kFlameName);
  flame->setLocalPosition(engine::Vec2{0, 0});
  // A flame lit on a hidden piece starts inactive; `showVisibility` switches it with the other
  // children later.
  flame->setActive(!m_ishide);
}

}  // namespace cvn
