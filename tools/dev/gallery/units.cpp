/*
 * Stages a battle on river_line in which units show their badges, and lists it as the gallery
 * entry `unit_badges`. The battle is started through the shared helpers and runs until it awaits
 * orders; after that the scene is arranged by direct calls on the board and its units, not by
 * input. The camera then moves to one of those units, and two seconds pass.
 */
#include "board/battle_screen.h"
#include "board/board_logic.h"
#include "core/global.h"
#include "engine/render/camera.h"
#include "profile/player_data.h"
#include "tools/dev/battles.h"
#include "tools/dev/gallery.h"
#include "tools/dev/levels/roster.h"
#include "tools/dev/menu_setup.h"
#include "units/piece_manager.h"
#include "units/pieces_logic.h"

namespace tools {
namespace {

using namespace cvn;

/// Seasoned, led, hurt and short of everything.
void decorate(PiecesLogic& unit, int general) {
  unit.setGeneral(general);
  unit.addExp(Global.expByJunJieLevel(3));
  unit.addHp(-unit.getMaxHp() / 2);
  unit.setCurOil(0);
  // Adding the negated current count brings the bullets to exactly zero, whatever the unit
  // carried.
  unit.addBullet(-unit.getCurBullet());
}

/// Every mark that a unit can wear on the board.
void showBadges(Harness& game) {
  const int general = findGeneral("falkner")->m_idx;
  Global.m_leaderIdx = general;
  chooseMission("river_line");
  Global.m_troopIdxInGame[0] = addTroop("Vanguard", findPiece("axis_medium_tank_1")->mIdx).m_idx;
  startBattle(game);
  awaitOrders(game);

  BoardLogic& board = *Global.mBoardLogic;
  // Takes column before row, the reverse of `hex::indexOf`. The cell must hold a unit, because
  // `top()` is dereferenced unchecked.
  const auto unitAt = [&](int column, int row) -> PiecesLogic& {
    return *board.getTileDataByIdx(hex::indexOf(row, column))->top();
  };
  board.useGeneralSkill();
  decorate(unitAt(5, 6), general);
  unitAt(6, 6).changeWorkState(workstate::WORK_STATE_BeiChaiXie);
  unitAt(6, 8).changeWorkState(workstate::pWORK_STATE_QianFu);
  unitAt(7, 5).m_ranShaoBullet = 1;
  unitAt(6, 7).excuteDamage(1, &unitAt(7, 5));
  BoardTile& site = *board.getTileDataByIdx(hex::indexOf(5, 5));
  unitAt(6, 5).startBuilding(
      *board.BuildPiecesForShiBing(findPiece("bunker")->mIdx, board.m_CurrentPlayerCountry, site));
  battleCamera().CameraMove(unitAt(6, 6).node().position());
  game.wait(2);
}

const GalleryEntries kEntries = {{"unit_badges", showBadges}};

}  // namespace
}  // namespace tools
