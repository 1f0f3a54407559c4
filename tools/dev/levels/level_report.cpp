// A built level file, read back the way the game reads it.

#include <stdexcept>

#include <fmt/format.h>

#include "board/board_logic.h"
#include "board/landscape.h"
#include "core/global.h"
#include "engine/scene/prefab.h"
#include "engine/scene/scene.h"
#include "tools/dev/levels/battlefield.h"
#include "tools/dev/levels/level_builder.h"
#include "tools/dev/levels/roster.h"
#include "units/pieces_logic.h"

namespace tools {
namespace {

using namespace cvn;

// Builds the map's template and admits it to the scene under the name of the level file, not that
// of the map. Its pieces are not read yet; `openLevelFile` does that.
BoardLogic& openForEditing(const std::string& file) {
  const auto prefab = engine::Prefab::load(mapResource(mapOf(file)));
  if (!prefab) throw std::runtime_error(fmt::format("there is no map '{}'", mapOf(file)));
  auto map = prefab.build();
  map->setName(file);
  // Set while the map is still outside the scene, so the board is already in editing mode when it
  // is admitted.
  map->require<BoardLogic>().m_isEditing = true;
  return engine::scene().admit(std::move(map)).require<BoardLogic>();
}

// The tests run from the widest group to the narrowest, so their order matters. `drawGrid` prints
// just the first letter, so the five words need different initials.
std::string_view sideOf(const PiecesLogic& piece) {
  if (piece.countryIdx < 0) return "nobody";
  if (!piece.isPlayerCamp()) return "enemy";
  if (!piece.isPlayerCountry()) return "ally";
  return piece.m_isPlayerAi ? "friend" : "player";
}

/// The ground's letter, and after it the side's initial where a unit stands or `*` for a mine.
std::string drawGrid(const BoardLogic& board) {
  const auto& rows = board.node().at<Landscape>("landscape").rows;
  std::string grid = "   ";
  for (int column = 0; column < board.mtileNum_W; ++column) grid += fmt::format("{:<4}", column);
  // Relies on the tiles coming row by row from column 0, which is what starts a new line.
  for (const BoardTile* tile : board.tiles()) {
    const int row = hex::rowOf(tile->mIdx);
    const int column = hex::columnOf(tile->mIdx);
    // A cell is four characters wide, so a shifted row starts two further in, half a cell, and the
    // grid looks like the hexes.
    if (column == 0) grid += fmt::format("\n{:<{}}", row, hex::isShifted(row) ? 5 : 3);
    const PiecesLogic* unit = tile->top() && !tile->top()->isGround() ? tile->top() : nullptr;
    grid += fmt::format("{}{}{} ", rows[std::size_t(row)][std::size_t(column)],
                        unit ? sideOf(*unit).front() : ' ', tile->mine() ? '*' : ' ');
  }
  return grid + "\n\n";
}

std::string listPieces(const BoardLogic& board) {
  std::string list;
  for (const BoardTile* tile : board.tiles()) {
    // A tile may hold a unit above a building and a mine as well; each gets its own line, and
    // empty places and terrain are passed over.
    for (const PiecesLogic* piece : {tile->top(), tile->lower(), tile->mine()}) {
      if (!piece || piece->isTerrain()) continue;
      list += fmt::format("{:<6} {:<6} {:<26} {}\n", coordinatesOf(tile->mIdx), sideOf(*piece),
                          keyOf(piece->mPiecesData),
                          piece->isPlayerControlled() ? "" : piece->m_AIName);
    }
  }
  return list;
}

}  // namespace

// Needs a battle under way, since the global board is dereferenced unchecked.
std::string describeBattle() {
  const BoardLogic& board = *Global.mBoardLogic;
  std::string report = drawGrid(board);
  for (const BoardTile* tile : board.tiles()) {
    const PiecesLogic* unit = tile->top();
    if (!unit || unit->isGround()) continue;
    report += fmt::format("{:<6} {:<6} {:<26} {:3.0f}% fuel {:<3} shots {}\n",
                          coordinatesOf(tile->mIdx), sideOf(*unit), keyOf(unit->mPiecesData),
                          100 * unit->health(), unit->m_curOil, unit->m_curBullet);
  }
  return report +
         fmt::format("stock {}\n", fmt::join(board.m_trunData.m_playerData.m_materials, " "));
}

BoardLogic& openLevelFile(const std::string& name) {
  BoardLogic& board = openForEditing(name);
  if (board.intePieces()) return board;
  // Takes the map out of the scene before throwing, so a failed read leaves no board behind. After
  // a success, removing it is up to the caller.
  board.node().destroyNow();
  throw std::runtime_error(fmt::format("cannot read the level file '{}'", name));
}

std::string describeLevelFile(const std::string& name) {
  BoardLogic& board = openLevelFile(name);
  // The text must be complete before the board is destroyed, because both helpers read its live
  // tiles and pieces.
  std::string report = drawGrid(board) + listPieces(board);
  board.node().destroyNow();
  return report;
}

}  // namespace tools
