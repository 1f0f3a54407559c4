#pragma once

#include <unordered_map>
#include <vector>

#include "tools/dev/autoplay/routes.h"
#include "units/battle.h"

namespace tools {

using Pieces = std::vector<cvn::PiecesLogic*>;

/// What the player can see of the battle: nothing under the fog but buildings and the marked
/// targets.
class Situation {
 public:
  Situation() = default;

  /// Takes in the battle as it now stands.
  void look();

  /// The pieces that take the player's orders, buildings apart.
  Pieces army;
  /// The enemies in sight.
  Pieces enemies;
  Pieces ownBuildings;
  Pieces foreignBuildings;

  /// What the tasks want captured or destroyed, and what they want kept.
  Pieces objectives;
  Pieces wards;
  /// The battle is won by lasting.
  bool isDefence = false;
  /// Every enemy must be found.
  bool isHunt = false;
  /// From 0 at the start to 1 as the turn limit of an attack runs out.
  float urgency = 0;

  bool isObjective(const cvn::PiecesLogic* piece) const;
  bool isWard(const cvn::PiecesLogic* piece) const;
  /// Enemy infantry in sight could soon capture it.
  bool isThreatened(const cvn::PiecesLogic& building) const;

  /// Where a unit of that type is wanted for the fight.
  Goals frontFor(const cvn::piecesData& type) const;

 private:
  using Sightings = std::unordered_map<const cvn::BoardTile*, int>;

  explicit Situation(Sightings lastSeen) : m_lastSeen(std::move(lastSeen)) {}

  /// The round in which each cell was last in sight, by which a search goes to the stalest first.
  Sightings m_lastSeen;
};

/// The building on the cell, under a unit or not, or null.
cvn::PiecesLogic* buildingOn(const cvn::BoardTile& tile);

bool canHit(const cvn::piecesData& weapon, const cvn::PiecesLogic& target);

/// The hit points that an attack would take, without luck, from an attacker with that share of its
/// own.
float expectedLoss(const cvn::PiecesLogic& attacker, const cvn::PiecesLogic& target, float health);

}  // namespace tools
