#pragma once

#include <string_view>

#include "board/board_logic.h"
#include "tools/dev/harness.h"

namespace tools {

/// The orders of a battle as the taps that give them. Each returns when the next may be given, and
/// throws `Failure` when the game does not take it.
class Controls {
 public:
  explicit Controls(Harness& game) : m_game(game) {}

  void move(cvn::PiecesLogic& unit, const cvn::BoardTile& to);
  void attack(cvn::PiecesLogic& unit, const cvn::BoardTile& target);
  /// Presses the unit's command with that tag and taps the cells. Nothing without cells.
  void order(const cvn::PiecesLogic& unit, std::string_view command, const cvn::TileList& cells);
  void produce(const cvn::PiecesLogic& building, const cvn::piecesData& type,
               const cvn::BoardTile* dropZone);
  void giveGeneral(const cvn::PiecesLogic& unit, int generalId);
  /// Nothing when there is none to use.
  void useLeaderSkill();
  /// Also skips the effects of the computer's turn, and waits for the next.
  void endTurn();

 private:
  void select(const cvn::PiecesLogic& piece);
  void press(std::string_view command);
  void tapOnList(engine::Node& item);
  void tapCell(const cvn::BoardTile& cell);

  Harness& m_game;
};

}  // namespace tools
