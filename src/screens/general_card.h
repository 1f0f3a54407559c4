#pragma once

// Fills a general's card, which is built on "Prefabs/uiPrefab/general/card".

#include "core/records.h"
#include "engine/motion/tween.h"

namespace cvn {

struct OwnedGeneral;

/// A card comes in from this far above its place, and leaves the same way.
inline constexpr float kCardTravel = 800;

/// A general leads a mission with the skill in his main slot. The further ones serve his unit.
inline constexpr int kMainSlot = 0;
inline constexpr int kFirstFurtherSlot = 1;

inline constexpr int kAbilityCount = std::tuple_size_v<GeneralData::Abilities>;
inline constexpr int kStarsPerAbility = 6;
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

/// What he has in that slot; empty too for a skill that the table lacks.
ShownSkill skillOf(const OwnedGeneral& general, int slot);

/// Fills a card's "iconbg", but for the portrait.
void showNameAndRank(const engine::Node& head, const GeneralData& general, int rank);
/// Portrait, name, rank and the stars of all six abilities.
void showGeneral(const engine::Node& card, const GeneralData& general, int rank);
void hideNavalRow(const engine::Node& card);

/// Fills a skill button, or the card's of that number. It is hidden for an empty slot.
void showSkill(engine::Node& button, ShownSkill shown);
void showSkill(const engine::Node& card, int button, ShownSkill shown);
/// The same for the skill with which he leads a mission, which is known by its own emblem.
void showLeaderSkill(engine::Node& button, ShownSkill shown);
void showLeaderSkill(const engine::Node& card, int button, ShownSkill shown);
/// Shows the panel with what the skill does; nothing for an empty slot.
void describeSkill(engine::Node& panel, ShownSkill shown);

/// Fills the button that buys a general in the store.
void showStorePrice(const engine::Node& button, const shopData& item);

/// These move a card whose place is its parent's middle.
engine::Tween dropCard(engine::Node& card);
engine::Tween liftCard(engine::Node& card);

}  // namespace cvn
