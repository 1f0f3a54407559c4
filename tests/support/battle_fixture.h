#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "board/board_logic.h"
#include "core/game_data.h"
#include "core/global.h"
#include "tests/support/battle_stand_ins.h"
#include "tests/support/game_fixture.h"
#include "units/piece_manager.h"
#include "units/pieces_logic.h"

namespace support {

/// A cell as level text writes it: column, row.
struct At {
  int column = 0;
  int row = 0;

  int index() const { return cvn::hex::indexOf(row, column); }
};

/// A battle built from level text (docs/levels.md) and played by real taps, with stand-ins for the
/// interface. Set the camp, difficulty, troops and leader in `Global`, and any techs or generals in
/// `PlayerData`, before starting. Close-up fights are off.
///
///     skirmish(R"(
///       player
///         light_tank_1 2,2
///       enemy
///         infantry_1 5,2)");
///     move({2, 2}, {4, 2});
///     attack({4, 2}, {5, 2});
class BattleTest : public GameTest {
 protected:
  BattleTest();

  /// Builds the level and plays up to the player's first order.
  void start(std::string_view levelText);
  /// The same for the lines of one Axis mission on an open field of 12 x 9 cells. The player holds
  /// the town `home` at 0,0 and the enemy the town `far` at 11,8; unless the lines have a task, it
  /// is to capture that. `ground` draws on the field: {{{3, 2}, 'f'}} plants a forest.
  void skirmish(std::string_view mission, const std::vector<std::pair<At, char>>& ground = {});
  /// The level text that `skirmish` starts.
  static std::string skirmishText(std::string_view mission,
                                  const std::vector<std::pair<At, char>>& ground = {});
  /// Only builds the level, as the current mission's.
  static void install(std::string_view levelText);
  /// Leaves any running battle and creates the installed one, as the loading screen does. No frame
  /// has run yet.
  void load();
  /// Leaves the battle and continues it from its save, up to the player's first order.
  void continueFromSave();

  static cvn::BoardLogic& board() { return *cvn::Global.mBoardLogic; }
  StandInScreen& screen() const { return *m_screen; }
  StandInCamera& camera() const { return *m_camera; }
  StandInOverlay& overlay() const { return *m_overlay; }
  /// These throw when there is none.
  static cvn::BoardTile& cell(At at);
  static cvn::PiecesLogic& piece(At at);
  /// The row of the pieces table with that key.
  static const cvn::piecesData& type(std::string_view key);
  /// Adds a troop of that unit to the profile and brings it along in that slot.
  static void bringTroop(std::string_view key, std::size_t slot = 0);
  static int& money() { return board().stock(cvn::materials::materials_qian); }
  static int& oil() { return board().stock(cvn::materials::materials_oil); }

  /// Pans to the cell and taps it. Whatever that starts is still playing afterwards.
  void tap(At at);
  /// Waits until the player may give an order, closing the turn panel, or the battle is decided.
  void settle();
  /// Selects the cell unless it is selected.
  void select(At at);
  /// These select, give the order and settle.
  void move(At from, At to);
  void attack(At from, At target);
  /// Selects the unit and arms the load, unload or supply order, as its button would.
  void arm(At unit, const std::string& command);

  /// What the end-turn button does.
  void endTurn();
  /// Ends the turn and settles in the next. Without an `AILogic` in the scene the computer's
  /// pieces do nothing.
  void passRound(int rounds = 1);

  /// Fails the test unless pieces, counters, fog and input all add up.
  static void expectBooksBalance();

 private:
  engine::Ref<engine::Node> m_interface;
  engine::Ref<StandInScreen> m_screen;
  engine::Ref<StandInCamera> m_camera;
  engine::Ref<StandInOverlay> m_overlay;
};

}  // namespace support
