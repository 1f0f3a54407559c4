// The fog of war and hidden mines. Each cell counts its watchers, and each piece remembers the
// cells in which it is counted, so that it takes away exactly what it added.

#include <algorithm>

#include "board/battle_screen.h"
#include "board/board_logic.h"
#include "core/global.h"
#include "units/piece_manager.h"
#include "units/pieces_logic.h"

namespace cvn {
namespace {

/// Each cell that comes into sight takes this much longer to clear than the one before.
constexpr float kFadeStepSeconds = 0.06f;

// How the newly seen cells clear: together, one after another as the search listed them, or
// spreading outward from the viewer.
enum class Lift { AtOnce, InSearchOrder, NearestFirst };

// A piece that fails this gets an empty sight in lookFrom, which then only takes away what it saw
// before. That is how a building lost to the enemy stops lifting the fog.
bool canSee(const PiecesLogic& piece) {
  return !piece.isTerrain() && piece.isPlayerCamp();
}

void addWatcher(const TileList& tiles, float fadeStep) {
  // Counts only the cells whose call returns true, so the others use up no delay. If the first and
  // third of three cells do, they start at 0 and 0.06 seconds, with no gap for the second.
  float lifted = 0;
  for (BoardTile* tile : tiles) {
    if (tile->setMiwuCountWithAction(tile->MiWuCount() + 1, lifted * fadeStep)) ++lifted;
  }
}

void removeWatcher(const TileList& tiles) {
  for (BoardTile* tile : tiles) tile->setMiWuCount(tile->MiWuCount() - 1);
}

/// Replaces whatever the piece saw by what it sees from `from`.
void lookFrom(BoardTile& from, PiecesLogic& piece, Lift lift) {
  TileList sight;
  if (canSee(piece)) BoardLogic::getShiyeList(sight, from, piece);
  if (lift == Lift::NearestFirst) {
    // A stable sort keeps cells at equal distance in search order.
    std::ranges::stable_sort(sight, {}, [&](const BoardTile* tile) {
      return BoardLogic::getDistanceByTile(from, *tile);
    });
  }
  // The new sight first, so that the cells in both never fog over.
  addWatcher(sight, lift == Lift::AtOnce ? 0 : kFadeStepSeconds);
  // The piece's list and the counts change together: the new sight is stored and the old one
  // handed back to be uncounted. A cell in both goes from 1 to 2 and back to 1, without touching
  // 0.
  removeWatcher(std::exchange(piece.shiyeList, std::move(sight)));
}

void showOrHideByFog(PiecesLogic& piece, const BoardTile& tile) {
  BoardLogic::isInMiWu(tile) ? piece.hide() : piece.show();
}

}  // namespace

// The fill starts from the neighbours and lists them even at a range of 0, but at range 1 it does
// not come back to the cell itself. That cell is added only if absent, because a duplicate would
// count the piece twice on it.
void BoardLogic::getShiyeList(TileList& tilelist, BoardTile& tile, const PiecesLogic& piece) {
  getAttackAbleTile(tilelist, tile, piece.getShiyeVal());
  if (std::ranges::find(tilelist, &tile) == tilelist.end()) tilelist.push_back(&tile);
}

// Leaves the piece with an empty list, so a second call takes nothing more away.
void BoardLogic::removeSight(PiecesLogic& piece) {
  removeWatcher(std::exchange(piece.shiyeList, {}));
}

void BoardLogic::FirstUpdateMiWuAndMine() {
  PieceManager& registry = PieceManager::mInstance();
  for (PiecesLogic* piece : registry.m_nonTerrain) {
    // An unarmed unit is hidden only once it has moved into the fog, which a save remembers.
    const bool belongsInFog = piece->canBattleAble() || piece->isInMiwu();
    // Mines are left out because they are shown and hidden through isShowRender instead.
    if (belongsInFog && !piece->isPlayerCamp() && !piece->isDiLei()) piece->hide();
  }
  for (PiecesLogic* piece : registry.m_nonTerrain) {
    if (!canSee(*piece) || !piece->tile()) continue;
    if (piece->ClearMineAble()) showEnemyMine(piece->tile());
    lookFrom(*piece->tile(), *piece, Lift::AtOnce);
  }
  // The troops have taken their places by now, so the registry counts them too.
  battleScreen().updateSurplusNum(registry.getUnUsedUniteNum());
}

// An enemy's move changes only whether it is shown itself, while a piece of the player's camp
// looks again from its new cell. The second cell is merely tested for null, and without it the
// player's sight stays as it was.
void BoardLogic::updateMiWu(BoardTile& tileactive, const BoardTile* tiledisactive) {
  PiecesLogic* piece = tileactive.top();
  if (!piece) return;
  if (!piece->isPlayerCamp()) {
    if (!piece->isGround()) showOrHideByFog(*piece, tileactive);
  } else if (tiledisactive) {
    lookFrom(tileactive, *piece, Lift::NearestFirst);
  }
}

void BoardLogic::updateXieXiaMiwu(BoardTile& tile) {
  if (tile.top() && m_updateMiWuInit) lookFrom(tile, *tile.top(), Lift::InSearchOrder);
}

// Waits at most one frame. updateXieXiaMiwu tests the flag again, so if it is still unset nothing
// is counted. The cell must outlive the wait.
engine::Routine BoardLogic::updateBuidPiecesMiWu(BoardTile* tile) {
  if (!m_updateMiWuInit) co_await engine::NextFrame{};
  updateXieXiaMiwu(*tile);
}

void BoardLogic::updateAddDileiMiwu(BoardTile& tile) {
  if (tile.mine()) lookFrom(tile, *tile.mine(), Lift::InSearchOrder);
}

void BoardLogic::UpdateBuildMiWu(BoardTile& tile) {
  PiecesLogic* piece = tile.top();
  if (!piece) return;
  lookFrom(tile, *piece, Lift::AtOnce);
  if (piece->isPlayerCountry()) return;

  // A piece of another country also lends its sight for a while, whatever its camp. From a count
  // of 0, an enemy's cell goes to 1 and CheckNeedReduceMiwu returns it to 0; an ally's goes to 2,
  // then back to the 1 that lookFrom added.
  TileList glimpse;
  getShiyeList(glimpse, tile, *piece);
  addWatcher(glimpse, 0);
  // Cells may repeat here when glimpses overlap; each entry stands for one count to take back.
  mMiwuTile.insert(mMiwuTile.end(), glimpse.begin(), glimpse.end());
}

void BoardLogic::CheckNeedReduceMiwu() {
  removeWatcher(std::exchange(mMiwuTile, {}));
}

void BoardLogic::UpdateOccupyMiWu(BoardTile& tile) {
  // A capturable building may lie under the unit that took it, so the lower piece is tried first.
  PiecesLogic* building = tile.lower() && tile.lower()->canOccupied() ? tile.lower() : tile.top();
  if (building) lookFrom(tile, *building, Lift::InSearchOrder);
}

// Call this while the piece is still the cell's top, or its sight stays counted.
void BoardLogic::UpdateDieMiWu(const BoardTile& tile) {
  if (tile.top()) removeSight(*tile.top());
}

void BoardLogic::updateDileiRemoveMiwu(const BoardTile& tile) {
  if (tile.mine()) removeSight(*tile.mine());
}

void BoardLogic::refreshVisibility(PiecesLogic& piece) const {
  BoardTile* tile = piece.tile();
  if (!tile) return;
  lookFrom(*tile, piece, Lift::InSearchOrder);
  if (piece.isDiLei()) {
    piece.isPlayerCamp() ? piece.isShowRender(true) : cheackDileiVisiable(*tile);
  } else if (!piece.isGround()) {
    showOrHideByFog(piece, *tile);
    if (piece.isPlayerCamp() && piece.ClearMineAble()) showEnemyMine(tile);
  }
}

TileList BoardLogic::getSurroundEnemyMineTiles(const BoardTile& tile, int passCountrycmp) {
  TileList mined;
  for (BoardTile* next : tile.neighbours()) {
    if (next->hasEnemyDeiLei(passCountrycmp)) mined.push_back(next);
  }
  return mined;
}

// Only shows mines, and does not ask who stands on the cell; FirstUpdateMiWuAndMine and
// refreshVisibility test ClearMineAble before calling.
void BoardLogic::showEnemyMine(const BoardTile* bubing) const {
  if (!bubing) return;
  for (const BoardTile* mined : getSurroundEnemyMineTiles(*bubing, playerCamp())) {
    mined->mine()->isShowRender(true);
  }
}

void BoardLogic::cheackDileiVisiable(const BoardTile& mineTile) const {
  if (!mineTile.hasEnemyDeiLei(playerCamp())) return;
  // A piece with no health left may still stand on its cell, and must not keep the mine in view.
  mineTile.mine()->isShowRender(std::ranges::any_of(mineTile.neighbours(), [](const BoardTile* t) {
    return t->top() && t->top()->ClearMineAble() && t->top()->getCurHp() > 0;
  }));
}

void BoardLogic::checkHideEnemyMine(const BoardTile& targetTile) const {
  for (const BoardTile* next : targetTile.neighbours()) cheackDileiVisiable(*next);
}

// Hiding comes first, so that a mine next to both cells ends up shown.
void BoardLogic::updateDileiShowAfterMove(const BoardTile& target, const BoardTile& endTile) const {
  checkHideEnemyMine(target);
  showEnemyMine(&endTile);
}

}  // namespace cvn
