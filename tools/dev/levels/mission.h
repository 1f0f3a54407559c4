#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "board/board_logic.h"
#include "board/game_event.h"
#include "core/records.h"
#include "tools/dev/levels/battlefield.h"
#include "units/unit_kinds.h"

namespace tools {

enum class Side { Nobody, Player, Enemy, Friend, Ally };

inline constexpr int kPlayerCountry = 0;
/// Only the country after the player's gets a turn start, so all enemies belong to this one.
inline constexpr int kEnemyCountry = 1;
inline constexpr int kAllyCountry = 2;

/// A position in `Mission::pieces`.
using PieceId = std::size_t;

/// What an action or a lesson points at: a piece, a cell or nothing.
struct Anchor {
  std::optional<PieceId> piece;
  std::optional<int> cell;
};

struct PlannedAction {
  cvn::GanmeEventData data;
  Anchor target;
  Anchor entry;
};

struct PlannedEvent {
  cvn::gameEventTrigger_type trigger{};
  int group = -1;
  std::vector<PlannedAction> actions;
};

struct WeightedUnits {
  std::vector<int> ids;
  std::vector<int> weights;  ///< They add up to 100, so that every roll builds something.
};

struct PlannedProduction {
  std::vector<int> offered;  ///< What the player can build.
  int offerLine = 0;         ///< Of the `offer` line; 0 for the building's usual offer.
  WeightedUnits enemy;
  WeightedUnits friendly;
  int everyTurns = 2;
  int enemyCap = 20;
};

struct PlannedGeneral {
  int id = -1;
  int level = 0;
};

struct PlannedPiece {
  int line = 0;
  const cvn::piecesData* type = nullptr;
  int cell = 0;
  Side side = Side::Nobody;
  int level = 0;
  int morale = 0;
  PlannedGeneral general;
  std::optional<int> troopSlot;
  std::string role;  ///< Empty for the usual one of its kind.
  std::string laterRole;
  int ownLabel = -1;
  int guardedLabel = -1;
  std::optional<PlannedProduction> production;
  std::optional<PlannedEvent> event;
};

struct PlannedTask {
  cvn::BoardLogic::GameMianTask kind{};
  int limit = -1;
  std::vector<PieceId> targets;
};

struct PlannedLessons {
  PieceId mover{}, attacker{}, attackTarget{}, captor{}, capturedTown{}, producer{};
  PieceId supplier{}, supplied{}, sapper{}, mine{}, builder{};
  int moveEnd{}, attackPosition{}, sapperPosition{}, bunkerSite{};
};

/// One camp's battle on one difficulty, with every name and place resolved.
struct Mission {
  cvn::Camp camp{};
  int money = 300;
  int oil = 100;
  int steel = 100;
  int openingCinema = -1;
  std::vector<int> enemyTechs;
  std::vector<PlannedPiece> pieces;
  std::vector<PlannedTask> tasks;
  std::vector<PlannedEvent> turnEvents;
  std::optional<PlannedLessons> lessons;

  /// The camp that a side belongs to.
  cvn::Camp campOf(Side side) const;
  bool hasTroopSlots() const;
};

/// Reads a `camp` or `tutorial` block for one difficulty (0 to 2). Needs the design tables.
Mission readMission(const Battlefield& field, const Line& block, int difficulty);

}  // namespace tools
