/*
 * Creates and plays what a fight shows: prefabs, fitted pictures, skeleton animations and damage
 * numbers. A pooled effect is taken, placed and then started through playOnce, which drops earlier
 * listeners, so a caller has to connect its own afterwards. If a template or a pooled node cannot
 * be had, the effect is skipped and the fight goes on.
 */
#include "units/effects.h"

#include <algorithm>
#include <string>

#include "engine/io/log.h"
#include "engine/motion/skeleton.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/world_text.h"
#include "engine/scene/prefab.h"
#include "units/markers.h"

namespace cvn {
namespace {

constexpr float kShotSpeed = 2;
constexpr int kDamageOrder = 100;

}  // namespace

engine::Node* instantiatePrefab(std::string_view name, engine::Node* parent) {
  const std::string path = "Prefabs/" + std::string(name);
  if (const engine::Prefab prefab = engine::Prefab::load(path)) return &prefab.instantiate(parent);
  engine::logError("there is no template {}", path);
  return nullptr;
}

void showPicture(engine::SpriteRenderer& renderer, std::string_view path) {
  renderer.sprite = path.empty() ? engine::Sprite() : engine::Sprite::load(path);
  const engine::Vec2 room = renderer.node().size();
  if (!renderer.sprite || room.x <= 0 || room.y <= 0) return;
  // The smaller ratio keeps the proportions: a 4 by 4 picture in a room of 2 by 1 has ratios 0.5
  // and 0.25 and is scaled by 0.25.
  const engine::Vec2 fit = room / renderer.size();
  renderer.node().setLocalScale(std::min(fit.x, fit.y));
}

engine::Skeleton& playOnce(engine::Node& effect, std::string_view animation, float speed) {
  // Showing a skeleton restarts its default animation, so that comes first.
  effect.setActive(true);
  auto& skeleton = effect.require<engine::Skeleton>();
  // A pooled skeleton may still carry the listener of its last use, which would return the effect
  // to its pool a second time.
  skeleton.clearCompleteEvent();
  skeleton.clearTracks();
  skeleton.timeScale = speed;
  skeleton.play(animation.empty() ? std::string_view(skeleton.defaultAnima()) : animation);
  return skeleton;
}

void playPooledEffect(const char* pool, engine::Node* parent, engine::Vec3 position,
                      std::string_view animation) {
  engine::Node* effect = takePooled(pool, parent);
  if (!effect) return;
  effect->setPosition(position);
  // The listener keeps the bare pointer, so the pool's name must outlive the animation, as a
  // string literal does.
  playOnce(*effect, animation).completed.connect(effect, [=] { returnPooled(pool, effect); });
}

engine::Node* fireEffect(std::string_view pool, const engine::Node& shooter,
                         const engine::Node* muzzle, float animaScale) {
  engine::Node* effect = takePooled(pool);
  if (!effect) return nullptr;
  const engine::Vec2 scale = shooter.localScale();
  const float aim = muzzle ? muzzle->localRotation() : 0;
  effect->setPosition(
      engine::Vec3{engine::Vec2((muzzle ? *muzzle : shooter).position()), kEffectDepth});
  effect->setLocalScale(scale);
  // A negative x scale mirrors the effect, so the angle changes sign with it: 30 becomes -30.
  effect->setLocalRotation(scale.x < 0 ? -aim : aim);
  effect->setLayer({});
  playOnce(*effect, {}, kShotSpeed * animaScale).sortingOrder = 0;
  // Nothing here sends the effect back to its pool, so that is left to the caller.
  return effect;
}

engine::Node* createDamageNumber(int loss, bool critical, engine::Node* parent) {
  engine::Node* number = loss > 0 ? instantiatePrefab("damage", parent) : nullptr;
  if (!number) return nullptr;
  number->require<engine::SpriteRenderer>().visible = critical;
  auto& label = number->at<engine::WorldText>("txt");
  label.text = "-" + std::to_string(loss);
  label.sortingLayer = engine::SortingLayer::Unit;
  label.sortingOrder = kDamageOrder;
  return number;
}

void playAttack(engine::Skeleton& figure, std::string_view animation) {
  // A figure without this animation keeps playing what it plays now.
  if (!figure.hasAnimation(animation)) return;
  figure.play(animation);
  if (!figure.defaultAnima().empty()) figure.queue(figure.defaultAnima(), true);
}

}  // namespace cvn
