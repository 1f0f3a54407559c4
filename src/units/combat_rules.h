#pragma once

#include <array>
#include <optional>

// The arithmetic of a fight, on plain values. Every step is a `float` operation in a fixed order,
// so that a battle replays to the last bit from its seed.

namespace cvn {

inline constexpr int kMaxUnitLevel = 5;

/// What a unit's level adds to its attack and defence, as a fraction.
inline constexpr std::array<float, kMaxUnitLevel + 1> kLevelBonus = {0.0f,  0.05f, 0.10f,
                                                                     0.13f, 0.16f, 0.20f};

inline constexpr int kMaxMorale = 50;
/// A unit with this many enemies next to it is encircled.
inline constexpr int kEncirclingEnemies = 3;

inline constexpr float kMinimumLoss = 5.0f;
inline constexpr float kCounterAttackShare = 0.9f;
inline constexpr float kScatterShare = 0.3f;
inline constexpr float kBurnShare = 0.2f;

struct AttackTerms {
  float base = 0;
  /// Generals, auras and nearby techs, as a fraction of the base.
  float bonus = 0;
  /// The suppression matrix's entry; 0 or less is no entry.
  float suppression = 0;
  float health = 1;
  int unitsAroundTarget = 0;
  /// The bonus of the ground in percent; none on open ground.
  std::optional<float> groundPercent;
  int level = 0;
  int morale = 0;
};

/// The attack value before the roll for a critical hit.
float attackValue(const AttackTerms& terms);

struct DefenceTerms {
  float base = 0;
  float bonus = 0;
  int level = 0;
  std::optional<float> groundPercent;
};

/// The part of a defence that situational techs build on.
float armourValue(const DefenceTerms& terms);

/// The whole defence: flat bonuses, armour and morale. Never below 0.
float defenceValue(float flatBonus, float armour, int morale);

/// What an attack costs the defender before the attacker's flat bonuses.
float lossThroughDefence(float attack, float defence);

/// `current` as a share of `maximum`; a unit without a maximum counts as full.
float shareOf(float current, float maximum);

/// Fuel or ammunition is down to a fifth.
bool isRunningLow(int current, int maximum);

/// The hit points of a structure at the moment it is placed.
float foundationHitPoints(float maximum, int buildRounds, int roundsLeft);

int clampMorale(int morale);

/// The mark of a unit encircled by so many enemies: -5 for three, down to -8 for six.
int encirclementLevel(int enemies);

/// The morale that a unit loses when so many enemies stand around it, given the level that it has
/// already been charged for.
int encirclementCharge(int enemies, int chargedLevel);

}  // namespace cvn
