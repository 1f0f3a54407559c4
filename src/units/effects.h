#pragma once

#include <string_view>

#include "engine/math.h"

namespace engine {
class Node;
class Skeleton;
class SpriteRenderer;
}  // namespace engine

namespace cvn {

/// Shots and impacts are drawn in front of all pieces and markers.
inline constexpr float kEffectDepth = -5;

/// An instance of "Prefabs/<name>". Null, and logged, when there is no such template.
engine::Node* instantiatePrefab(std::string_view name, engine::Node* parent = nullptr);

/// Shows a picture, scaled to fit the rectangle of the renderer's node if that has one. An empty
/// path shows nothing.
void showPicture(engine::SpriteRenderer& renderer, std::string_view path);

/// Shows an effect, without its earlier listeners, and plays one of its animations once. An empty
/// name is its default.
engine::Skeleton& playOnce(engine::Node& effect, std::string_view animation = {}, float speed = 1);

/// Plays a pooled effect at a place of the world; it returns to its pool by itself.
void playPooledEffect(const char* pool, engine::Node* parent, engine::Vec3 position,
                      std::string_view animation = {});

/// Takes an attack effect from its pool and fires it from the shooter's muzzle, or else its feet.
engine::Node* fireEffect(std::string_view pool, const engine::Node& shooter,
                         const engine::Node* muzzle, float animaScale);

/// The number of a loss, on a burst when the hit was critical. Null when nothing was lost.
engine::Node* createDamageNumber(int loss, bool critical, engine::Node* parent = nullptr);

/// Plays a figure's attack, after which it stands by again.
void playAttack(engine::Skeleton& figure, std::string_view animation);

}  // namespace cvn
