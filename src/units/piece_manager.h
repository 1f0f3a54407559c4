#pragma once

#include <memory>
#include <vector>

#include "core/enums.h"

namespace engine {
class Node;
}

namespace cvn {

class PiecesLogic;
struct piecesData;

/// The registry of all pieces of a battle, on the board or carried. Its order is the order in
/// which the computer plays them. A piece leaves it before its object is destroyed, so no entry
/// dangles; a walk that may remove pieces goes over a copy and asks `PiecesLogic::isRemoved`.
class PieceManager {
 public:
  using Pieces = std::vector<PiecesLogic*>;

  /// Created on first use.
  static PieceManager& mInstance();
  /// Drops the registry at the end of a battle.
  static void Destory();

  /// Registers a piece that a loader has placed.
  static void addPieces(PiecesLogic& pl);
  /// Registers a piece made during the battle, which already stands in a slot.
  void addALLPieces(PiecesLogic& pl);
  /// An unplaced, unregistered piece of that type. Null, and logged, when it has no template.
  static PiecesLogic* createPieces(const piecesData& pd, engine::Node* parent);
  /// Takes a piece off the board, out of the registry, the fog and the unit counters, with all that
  /// it carries, and destroys its object after `t` seconds.
  void removePiece(PiecesLogic* pl, float t = 0);

  /// The list of the piece's category, or null.
  Pieces* getTargetType(const PiecesLogic& pl);
  /// Null outside the registry.
  PiecesLogic* getPieces(int index) const;
  int getPiecesCount() const { return static_cast<int>(mPiecedata.size()); }
  /// -1 when it is not registered.
  int PiecesLogicIdx(const PiecesLogic* pl) const;
  PiecesLogic* getPlayerByGuid(int guid) const;
  /// The pieces on the board of that kind and camp; a negative camp is any.
  Pieces getPieceDatasWithType(pieces_type type, int camp) const;
  /// How many of the player's units can still act.
  int getUnUsedUniteNum() const;
  /// The fighting pieces of the player's camp.
  Pieces getPlayerPiecesData() const;
  /// The fighting pieces of other camps that are in sight.
  Pieces getPlayerNoInHide() const;

  Pieces mPiecedata;
  /// The same without terrain, which makes up most of a map.
  Pieces m_nonTerrain;

  Pieces mSolider;  ///< Infantry.
  Pieces mTank;
  Pieces mPao;  ///< Guns.
  Pieces mPlane;
  Pieces mNavy;
  Pieces mCityBulid;     ///< Towns, villages and docks.
  Pieces mDefenceBulid;  ///< Bunkers and anti-aircraft positions.
  Pieces mdileiBuild;    ///< Land mines.
  Pieces mMine;          ///< Oil fields and iron mines.

 private:
  friend class PiecesLogic;

  /// For a piece whose object is destroyed some other way, as with its scene.
  static void forget(PiecesLogic& pl);
  void enter(PiecesLogic& pl);
  void leave(PiecesLogic& pl);

  static std::unique_ptr<PieceManager> m_instance;
};

}  // namespace cvn
