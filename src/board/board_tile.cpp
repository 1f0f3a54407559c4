/*
 * Ties the data of a board cell to what the scene shows of it. BoardTile keeps the neighbours, the
 * mine lookups and the sight count, while BoardTileLogic carries that record on a scene node and
 * draws the outline and the order markers. A change of the sight count passes on to the fog's
 * alpha and to the visibility of the top piece. Selection goes from the cell to its top piece, and
 * unselecting also clears the markers on the neighbours, which linkNeighbours must have found
 * beforehand.
 */
#include "board/board_tile.h"

#include <algorithm>

#include "board/board_logic.h"
#include "core/global.h"
#include "engine/io/xml.h"
#include "engine/motion/tween.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/schema.h"
#include "profile/player_data.h"
#include "units/pieces_logic.h"

namespace cvn {
namespace {

constexpr float kCellDepth = -1.1f;
constexpr float kMarkerDepth = -3;

// Packs the cells that exist to the front of `tiles` in the ring's order and returns their number;
// entries past that number stay as they were.
std::size_t findTiles(const BoardLogic& board, const hex::Ring& ring,
                      std::array<BoardTile*, hex::kSides>& tiles) {
  std::size_t count = 0;
  for (const int index : ring) {
    if (BoardTile* tile = board.getTileDataByIdx(index)) tiles[count++] = tile;
  }
  return count;
}

void removeMarker(engine::Ref<engine::Node>& marker, const char* pool) {
  returnPooled(pool, std::exchange(marker, nullptr));
}

}  // namespace

void BoardTile::linkNeighbours(const BoardLogic& board) {
  // Both rings cover the same cells in a different order, so one count serves both arrays.
  findTiles(board, hex::clockwise(mIdx), m_clockwise);
  m_neighbourCount = findTiles(board, hex::rowOrder(mIdx), m_rowOrder);
}

PiecesLogic* BoardTile::getDiLeiPieceLogic() const {
  return mine() && mine()->isDiLei() ? mine() : nullptr;
}

bool BoardTile::hasDeiLei(int countryCamp) const {
  return hasDiLei() && mine()->countryCamp == countryCamp;
}

bool BoardTile::hasEnemyDeiLei(int passCamp) const {
  return hasDiLei() && mine()->countryCamp != passCamp;
}

engine::SpriteRenderer& BoardTile::fogSprite() {
  if (!m_miwuSprite) m_miwuSprite = &mMiwu->require<engine::SpriteRenderer>();
  return *m_miwuSprite;
}

void BoardTile::setMiWuCount(int count) {
  setMiwuCountWithAction(count, 0);
}

bool BoardTile::setMiwuCountWithAction(int count, float seconds) {
  // Only crossing zero changes the picture: from 2 to 1 just stores the count, from 1 to 0 brings
  // the fog back and returns false, and from 0 to 1 lifts it and returns true.
  const bool wasSeen = m_miwuCount > 0;
  const bool isSeen = count > 0;
  m_miwuCount = std::max(count, 0);
  if (isSeen == wasSeen) return false;

  engine::SpriteRenderer& fog = fogSprite();
  // A fade still running would go on writing the alpha over the value set below.
  engine::tween::kill(fog);
  if (isSeen && seconds > 0) {
    engine::tween::fade(fog, 0, seconds);
  } else {
    fog.color.a = isSeen ? 0 : 1;
  }

  if (PiecesLogic* piece = top()) {
    if (isSeen && piece->isInMiwu()) piece->show();
    if (!isSeen && piece->canBattleAble() && !piece->isPlayerCamp()) piece->hide();
  }
  return isSeen;
}

void BoardTileLogic::describe(engine::Schema& schema) {
  Component::describe(schema);
  schema.reads(&BoardTileLogic::readRecord);
}

void BoardTileLogic::readRecord(const engine::XmlElement& element) {
  for (const engine::XmlElement& record : element.children) {
    // Each child record overwrites the one before, and a record without `useable` leaves the cell
    // usable.
    mTile.mIdx = record.getInt("mIdx", 0);
    mTile.useable = record.getInt("useable", 1) != 0;
  }
}

void BoardTileLogic::onStart() {
  mBoardLogic = node().getInParents<BoardLogic>();
  node().setLocalZ(kCellDepth);
  PlayerData.m_showGrid ? showBox() : disBox();
}

void BoardTileLogic::showBox() {
  node().require<engine::SpriteRenderer>().color.a = 1;
}

void BoardTileLogic::disBox() {
  node().require<engine::SpriteRenderer>().color.a = 0;
}

void BoardTileLogic::showMarker(engine::Ref<engine::Node>& marker, const char* pool) {
  // A marker already on the cell is used again, so repeated calls take no second node from the
  // pool.
  if (!marker) marker = takePooled(pool, &node());
  if (marker) marker->setLocalPosition(engine::Vec3{0, 0, kMarkerDepth});
}

void BoardTileLogic::showLoadflag() {
  showMarker(m_loadflag, Global.m_loadFlag);
}

void BoardTileLogic::disLoadflag() {
  removeMarker(m_loadflag, Global.m_loadFlag);
}

void BoardTileLogic::showDebusflag() {
  showMarker(m_debusflag, Global.m_debuskFlag);
}

void BoardTileLogic::disDebusflag() {
  removeMarker(m_debusflag, Global.m_debuskFlag);
}

void BoardTileLogic::showBujiflag() {
  showMarker(m_bujiflag, Global.m_bujiFlag);
}

void BoardTileLogic::disBujiflag() {
  removeMarker(m_bujiflag, Global.m_bujiFlag);
}

void BoardTileLogic::tileSelected(BoardLogic& board) {
  mBoardLogic = &board;
  PiecesLogic* piece = mTile.top();
  if (piece && mTile.useable && (piece->isTerrain() || piece->isPlayerControlled())) {
    piece->selected(mTile);
  }
}

void BoardTileLogic::tileUnSelected() {
  // The top piece is looked up afresh, so this must run before the unit leaves; confirmMove calls
  // it ahead of excuteMove.
  if (mTile.top() && mTile.useable) mTile.top()->unSelected();
  // The targets of a transport or supply order go with the selection, however that ends.
  for (const BoardTile* next : mTile.neighbours()) {
    next->mObjTile->disLoadflag();
    next->mObjTile->disDebusflag();
    next->mObjTile->disBujiflag();
  }
}

void BoxAttribute::describe(engine::Schema& schema) {
  Component::describe(schema);
  schema.field("m_W", &BoxAttribute::m_W)
      .field("m_H", &BoxAttribute::m_H)
      .field("m_offestY", &BoxAttribute::m_offestY);
}

}  // namespace cvn
