// The operations with which the level tool makes maps. The game itself calls only `clearUnite`.

#include <ranges>

#include <fmt/format.h>

#include "board/board_logic.h"
#include "engine/io/log.h"
#include "engine/render/graphic.h"
#include "engine/scene/prefab.h"
#include "units/pieces_logic.h"

namespace cvn {

void BoardLogic::createBoard(int wNum, int hNum, float tileW, float tileH) {
  mtileNum_W = wNum;
  mtileNum_H = hNum;
  mtileW = tileW / engine::kPixelsPerUnit;
  mtileH = tileH / engine::kPixelsPerUnit;
  // The columns of an unshifted row are centred on the board's origin: with 5 columns minX is -2
  // tile widths and the last column lies at +2.
  minX = static_cast<float>(1 - wNum) * 0.5f * mtileW;
  maxY = static_cast<float>(hNum - 1) * 0.5f * mtileH;

  constexpr float kCellDepth = -0.5f;
  for (int row = 0; row < hNum; ++row) {
    for (int column = 0; column < hex::rowLength(row, wNum); ++column) {
      engine::Node& cell = engine::instantiate(kCellTemplate, &node());
      const auto& box = cell.require<BoxAttribute>();
      // The scale stretches the template's picture to the wanted tile, 2 for a picture 50 pixels
      // high on a tile of 100, and the row step m_offestY grows by the same factor.
      const engine::Vec2 scale{tileW / static_cast<float>(box.m_W),
                               tileH / static_cast<float>(box.m_H)};
      const float across = static_cast<float>(column) + (hex::isShifted(row) ? 0.5f : 0);
      const float down = static_cast<float>(row) * scale.y * box.m_offestY / engine::kPixelsPerUnit;
      cell.setName(fmt::format("point:{}", hex::indexOf(row, column)));
      cell.setLocalScale(scale);
      cell.setLocalPosition(engine::Vec3{minX + across * mtileW, maxY - down, kCellDepth});
      board.emplace_back(&cell.add<BoardTileLogic>())->mTile.mIdx = hex::indexOf(row, column);
    }
  }
  // This has to wait until every cell is in `board` with its mIdx set.
  indexTiles();

  mSelectedFlag = &engine::instantiate(kSelectionTemplate, &node());
  mSelectedFlag->setActive(false);
}

bool BoardLogic::intePieces() {
  engine::logInfo("pb:{}", node().name());
  // The level file is found by the node's name; if it fails to load, the flags are not refreshed.
  if (!loadLevelFile(node().name())) return false;
  showAllFlag();
  return true;
}

void BoardLogic::getPiecesLogic(engine::Node& root, std::vector<PiecesLogic*>& list) {
  // A parent enters the list before its children, and clearUnite relies on that order.
  if (auto* piece = root.get<PiecesLogic>()) list.push_back(piece);
  for (const auto& child : root.childList()) getPiecesLogic(*child, list);
}

void BoardLogic::clearUnite() {
  std::vector<PiecesLogic*> pieces;
  // The pieces are collected first because destroying them during the walk would change the child
  // lists being walked.
  getPiecesLogic(node(), pieces);
  // From the back, so that a piece goes before any piece that holds it.
  for (PiecesLogic* piece : pieces | std::views::reverse) piece->node().destroyNow();
}

void BoardLogic::showAllFlag() {
  std::vector<PiecesLogic*> pieces;
  getPiecesLogic(node(), pieces);
  for (PiecesLogic* piece : pieces) {
    if (piece->countryIdx == 0 || piece->countryIdx == 1) piece->updateFlag();
  }
}

}  // namespace cvn
