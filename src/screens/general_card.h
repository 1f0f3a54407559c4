#pragma once

// Fills a general's card, which is built on "Prefabs/uiPrefab/general/card".

#include "core/records.h"
#include "engine/motion/tween.h"

namespace cvn {

/// A card comes in from this far above its place, and leaves the same way.
inline constexpr float kCardTravel = 800;

/// The place of the ships in `GeneralData::Abilities`.
inline constexpr int kNavalAbility = 4;

/// The stars that he has in an ability at that rank; a card has room for six.
int abilityStars(const GeneralData& general, int ability, int rank);

/// A skill as a card shows it.
struct ShownSkill {
  /// Null for an empty slot.
  const skillData* skill = nullptr;
  int level = 0;

  /// With the level held to the skill's highest.
  ShownSkill capped() const;
};

/// Portrait, name, rank and the stars of all six abilities.
void showGeneral(const engine::Node& card, const GeneralData& general, int rank);
void hideNavalRow(const engine::Node& card);

/// Fills the card's skill button of that number, or hides it for an empty slot.
void showSkill(const engine::Node& card, int button, ShownSkill shown);
/// The same for the skill with which he leads a mission, which is known by its own emblem.
void showLeaderSkill(const engine::Node& card, int button, ShownSkill shown);
/// Shows the panel with what the skill does; nothing for an empty slot.
void describeSkill(engine::Node& panel, ShownSkill shown);

/// These move a card whose place is its parent's middle.
engine::Tween dropCard(engine::Node& card);
engine::Tween liftCard(engine::Node& card);

}  // namespace cvn
