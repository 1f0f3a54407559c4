#pragma once

#include <array>
#include <cstddef>
#include <span>

#include "board/hex.h"
#include "engine/scene/node.h"

namespace engine {
class SpriteRenderer;
struct XmlElement;
}  // namespace engine

namespace cvn {

class BoardLogic;
class BoardTileLogic;
class PiecesLogic;

/// One cell of the board. It lives as long as the board, so a plain pointer holds it.
class BoardTile {
 public:
  int mIdx = 0;                        ///< Row × 1000 + column.
  bool useable = true;                 ///< False where no piece may stand.
  BoardTileLogic* mObjTile = nullptr;  ///< The component that holds this record.
  /// Scratch of the range searches: how much range was left on reaching this cell.
  int mTempInt = -1;

  engine::Node& node() const;
  engine::Vec3 position() const { return node().position(); }

  /// The neighbours that exist: the two above, right and left, the two below.
  std::span<BoardTile* const> neighbours() const { return {m_rowOrder.data(), m_neighbourCount}; }
  /// The same, clockwise from the upper right.
  std::span<BoardTile* const> clockwiseNeighbours() const {
    return {m_clockwise.data(), m_neighbourCount};
  }
  void linkNeighbours(const BoardLogic& board);

  // Slots

  /// The unit, or the building or terrain while no unit is here.
  engine::Ref<PiecesLogic> mObjPiece;
  /// The building or terrain under a unit.
  engine::Ref<PiecesLogic> mObjPiece2;
  /// The mine.
  engine::Ref<PiecesLogic> mObjPiece3;

  PiecesLogic* top() const { return mObjPiece.get(); }
  PiecesLogic* lower() const { return mObjPiece2.get(); }
  PiecesLogic* mine() const { return mObjPiece3.get(); }

  /// Holds a mine.
  bool hasDiLei() const { return getDiLeiPieceLogic() != nullptr; }
  /// Holds a mine of that camp.
  bool hasDeiLei(int countryCamp) const;
  /// Holds a mine of another camp.
  bool hasEnemyDeiLei(int passCamp) const;
  /// The mine, or null.
  PiecesLogic* getDiLeiPieceLogic() const;

  // Fog

  /// The fog that lies on this cell.
  engine::Ref<engine::Node> mMiwu;

  /// How many of the player's camp see this cell. It is fogged at 0.
  int MiWuCount() const { return m_miwuCount; }
  /// Sets that count; the fog and any enemy in it appear or vanish at once.
  void setMiWuCount(int count);
  /// The same, but lifting fog fades for `seconds`. True when fog lifts.
  bool setMiwuCountWithAction(int count, float seconds);

 private:
  engine::SpriteRenderer& fogSprite();

  std::array<BoardTile*, hex::kSides> m_rowOrder{};
  std::array<BoardTile*, hex::kSides> m_clockwise{};
  std::size_t m_neighbourCount = 0;
  int m_miwuCount = 0;
  /// The renderer of the fog.
  engine::Ref<engine::SpriteRenderer> m_miwuSprite;
};

/// A cell in the scene: its outline and the markers of the transport and supply orders.
class BoardTileLogic : public engine::Component {
 public:
  static void describe(engine::Schema& schema);

  BoardTileLogic() { mTile.mObjTile = this; }

  BoardTile mTile;
  engine::Ref<BoardLogic> mBoardLogic;

  /// Show and hide the outline.
  void showBox();
  void disBox();

  /// Show and hide the markers of a unit to load, a cell to unload onto and a unit to supply.
  void showLoadflag();
  void disLoadflag();
  void showDebusflag();
  void disDebusflag();
  void showBujiflag();
  void disBujiflag();

  /// Selects the top piece if it is terrain or takes the player's orders.
  void tileSelected(BoardLogic& board);
  void tileUnSelected();

 private:
  void onStart() override;
  void readRecord(const engine::XmlElement& element);
  void showMarker(engine::Ref<engine::Node>& marker, const char* pool);

  engine::Ref<engine::Node> m_loadflag;
  engine::Ref<engine::Node> m_debusflag;
  /// The supply marker.
  engine::Ref<engine::Node> m_bujiflag;
};

inline engine::Node& BoardTile::node() const {
  return mObjTile->node();
}

/// The size of the cell's picture, in pixels.
class BoxAttribute : public engine::Component {
 public:
  static void describe(engine::Schema& schema);

  int m_W = 0;
  int m_H = 0;
  float m_offestY = 0;  ///< From one row to the next.
};

}  // namespace cvn
