#pragma once

#include "tools/dev/autoplay/controls.h"
#include "tools/dev/autoplay/situation.h"

namespace tools {

/// Plays the player's turns as a sensible person might, on what that person could see.
class Commander {
 public:
  explicit Commander(Controls& controls) : m_controls(controls) {}

  /// Gives all the orders of one turn, short of ending it.
  void playTurn();

 private:
  void postGenerals();
  void commandArmy();
  void command(const cvn::PieceRef& unit);
  void serveNeighbours(const cvn::PieceRef& unit);
  void landCargo(const cvn::PieceRef& ship);
  void recruit();
  /// Looks at the battle again. False when it is over, or the piece has left the board.
  bool canGoOn(const cvn::PiecesLogic* piece);

  Controls& m_controls;
  Situation m_situation;
};

}  // namespace tools
