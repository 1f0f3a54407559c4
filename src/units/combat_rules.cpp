/*
 * Works out attack, armour, defence and loss from plain numbers alone and touches no game state.
 * An attack value and a defence value meet in lossThroughDefence. Level, ground and morale enter
 * both sides through the same small helpers, so one change there shifts attack and defence
 * together. Encirclement levels are negative, and a lower one stands for more enemies.
 */
#include "units/combat_rules.h"

#include <algorithm>
#include <cstddef>

namespace cvn {
namespace {

/// However badly it is hurt, a unit keeps this share of its strength.
constexpr float kWoundedStrength = 0.8f;
constexpr float kBonusPerEncircler = 0.05f;
constexpr float kMoralePerPoint = 10.0f;
constexpr float kLowSupplyShare = 0.2f;
constexpr int kEncirclementShock = 5;

float levelFactor(int level) {
  return 1.0f + kLevelBonus[static_cast<std::size_t>(std::clamp(level, 0, kMaxUnitLevel))];
}

float moralePoints(int morale) {
  return static_cast<float>(morale) / kMoralePerPoint;
}

float percentFactor(float percent) {
  return 1.0f + percent / 100.0f;
}

}  // namespace

float attackValue(const AttackTerms& terms) {
  float value = terms.base + terms.base * terms.bonus;
  if (terms.suppression > 0) value *= terms.suppression;
  value *= std::max(terms.health, kWoundedStrength);
  if (terms.unitsAroundTarget >= kEncirclingEnemies) {
    const auto further = static_cast<float>(terms.unitsAroundTarget - kEncirclingEnemies);
    // Three enemies give a factor of 1.05, four give 1.10 and five give 1.15.
    value *= 1.0f + kBonusPerEncircler + kBonusPerEncircler * further;
  }
  if (terms.groundPercent) value *= percentFactor(*terms.groundPercent);
  // Morale joins after the last factor, so 50 points add 5 at any level.
  return value * levelFactor(terms.level) + moralePoints(terms.morale);
}

float armourValue(const DefenceTerms& terms) {
  // The fraction is cut off before the level counts: a base of 15 with a bonus of 0.25 goes on as
  // 18, not 18.75.
  auto value = static_cast<float>(static_cast<int>(terms.base * (1.0f + terms.bonus)));
  value *= levelFactor(terms.level);
  if (terms.groundPercent) value *= percentFactor(*terms.groundPercent);
  return value;
}

float defenceValue(float flatBonus, float armour, int morale) {
  return std::max(flatBonus + (armour + moralePoints(morale)), 0.0f);
}

float lossThroughDefence(float attack, float defence) {
  return std::max(attack - defence, kMinimumLoss);
}

float shareOf(float current, float maximum) {
  return maximum > 0 ? current / maximum : 1.0f;
}

bool isRunningLow(int current, int maximum) {
  return shareOf(static_cast<float>(current), static_cast<float>(maximum)) <= kLowSupplyShare;
}

float foundationHitPoints(float maximum, int buildRounds, int roundsLeft) {
  if (buildRounds < 2) return maximum;
  // Whole stages only, and at least the first: a structure never stands without hit points.
  const int stagesDone = std::max(buildRounds / roundsLeft, 1);
  // With 100 hit points and 4 build rounds, 4 or 3 rounds left give 25, 2 give 50 and 1 gives 100.
  return maximum / static_cast<float>(buildRounds) * static_cast<float>(stagesDone);
}

int clampMorale(int morale) {
  return std::clamp(morale, -kMaxMorale, kMaxMorale);
}

int encirclementLevel(int enemies) {
  return -kEncirclementShock - (enemies - kEncirclingEnemies);
}

// A unit charged for level 0 loses 5 to three enemies. At -5 a fourth enemy costs 1 more, and at
// -6 a return to three costs nothing.
int encirclementCharge(int enemies, int chargedLevel) {
  if (enemies < kEncirclingEnemies || chargedLevel <= encirclementLevel(enemies)) return 0;
  return enemies == kEncirclingEnemies ? kEncirclementShock : 1;
}

}  // namespace cvn
