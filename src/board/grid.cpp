// Finding cells, and the range fills. The order in which a fill appends cells is part of the rules:
// the first of several equally good targets wins.

#include <algorithm>

#include "board/board_logic.h"
#include "engine/scene/collider.h"
#include "units/pieces_logic.h"

namespace cvn {
namespace {

constexpr const char* kCellTag = "getzi";

/// Appends the cell unless it is listed, and tells whether the search is to go on from it. A
/// listed cell is searched again only when it is reached with more range than before.
bool reach(TileList& list, BoardTile& tile, int rangeLeft) {
  if (std::ranges::find(list, &tile) == list.end()) {
    list.push_back(&tile);
  } else if (tile.mTempInt >= rangeLeft) {
    return false;
  }
  tile.mTempInt = rangeLeft;
  return true;
}

}  // namespace

BoardTile* BoardLogic::getTileDataByIdx(int idx) const {
  const auto found = mDicBoard.find(idx);
  return found == mDicBoard.end() ? nullptr : found->second;
}

BoardTile* BoardLogic::getTileDataByPieces(const PiecesLogic& piece) const {
  const auto holdsPiece = [&](const BoardTile* tile) {
    return piece.isDiLei() ? tile->mine() == &piece
                           : tile->top() == &piece || tile->lower() == &piece;
  };
  if (piece.tile() && holdsPiece(piece.tile())) return piece.tile();
  const auto found = std::ranges::find_if(m_tiles, holdsPiece);
  return found == m_tiles.end() ? nullptr : *found;
}

BoardTile* BoardLogic::tileAt(engine::Vec2 point) {
  const engine::Node* cell = engine::nodeAt(point, kCellTag);
  return cell ? &cell->require<BoardTileLogic>().mTile : nullptr;
}

TileList BoardLogic::getSurroundTiles(const BoardTile& tile) {
  return {tile.neighbours().begin(), tile.neighbours().end()};
}

void BoardLogic::getSurroundTileIdxs(TileList& list, const BoardTile& tile, int rang) {
  for (BoardTile* next : tile.clockwiseNeighbours()) {
    if (std::ranges::find(list, next) == list.end()) list.push_back(next);
    if (rang > 1) getSurroundTileIdxs(list, *next, rang - 1);
  }
}

void BoardLogic::getAttackAbleTile(TileList& tilelist, const BoardTile& tile, int attackDistance) {
  for (BoardTile* next : tile.neighbours()) reach(tilelist, *next, attackDistance - 1);
  for (BoardTile* next : tile.neighbours()) {
    getTileListByCostOne(tilelist, *next, attackDistance - 1);
  }
}

void BoardLogic::getTileListByCostOne(TileList& tilelist, const BoardTile& tile, int atkDistance) {
  if (atkDistance <= 0) return;
  for (BoardTile* next : tile.neighbours()) {
    if (next->useable && reach(tilelist, *next, atkDistance - 1)) {
      getTileListByCostOne(tilelist, *next, atkDistance - 1);
    }
  }
}

}  // namespace cvn
