// What a selected unit shows, and how it drops it again.
#include "units/battle.h"

namespace cvn {
namespace {

constexpr float kMarkerGrowSeconds = 0.35f;
/// The markers of a move range spread outwards ring by ring.
constexpr float kSecondsPerRing = 0.05f;

}  // namespace

// The attack list is gathered before hasActionLeft is asked, since that reads attackAbleTile. A
// unit with no move distance is marked as moved first, which skips the range search.
void PiecesLogic::selected(BoardTile& btl) {
  if (getMoveDistance() <= 0) m_isMoved = true;
  if (!m_isMoved) findMoveRange(btl);
  getAttackAbleList(btl);
  showMoveAblePath();
  if (!m_isAttack) showAttackAblePath();

  if (hasActionLeft()) {
    if (!Global.m_isAiContral) showCanAct(true);
  } else if (showsCanAct()) {
    showCanAct(false);
    battleScreen().updateSurplusNum();
  }
  if (is(pieces_type::pieces_yunbingche) && isPlayerCountry() && !m_isPlayerAi) {
    noteHint(Global.m_isTeachLoad, "TeachLoad");
  }
}

void PiecesLogic::unSelected() {
  // Tested before dropOverlays, which clears the attack list that the answer depends on.
  if (!hasActionLeft()) showCanAct(false);
  if (m_workState == workstate::WORK_STATE_SANSHE) m_workState = workstate::WORK_STATE_NONE;
  dropOverlays();
}

// An unused attack counts only while there is a target; an unused move always counts.
bool PiecesLogic::hasActionLeft() const {
  return !m_isMoved || (!m_isAttack && !attackAbleTile.empty());
}

void PiecesLogic::dropOverlays() {
  disMoveAblePath();
  disFlyAblePath();
  disSansheAblePath();
  clearAttackAbleList();
  clearFanTankkAbleList();
  clearBuildAbleList();
  clearRemoveBuildAbleList();
}

void PiecesLogic::showMoveAblePath() {
  mMoveFlag.clear();
  if (!m_tileObject) return;
  for (const BoardTile* stop : moveAblePath) {
    // Adjacent tiles are ring 0 and start growing at once; a tile at distance 3 is ring 2 and
    // starts 0.1 seconds later.
    const auto ring = static_cast<float>(BoardLogic::getDistanceByTile(*m_tileObject, *stop) - 1);
    tintMarker(
        mMoveFlag.addGrowing(Global.m_moveFlag, *stop, kMarkerGrowSeconds, ring * kSecondsPerRing),
        engine::kWhite);
  }
}

// Clears the reachable tiles as well as their markers, whereas showMoveAblePath clears only the
// markers, because it still has to read the list.
void PiecesLogic::disMoveAblePath() {
  clearMoveAbleList();
  disAloneMoveAblePath();
  mMoveFlag.clear();
}

void PiecesLogic::clearFanTankkAbleList() {
  removeTanTileList.clear();
  mFanTankFlag.clear();
}

void PiecesLogic::clearBuildAbleList() {
  canBuild.clear();
  mCanBuildFlag.clear();
}

void PiecesLogic::clearRemoveBuildAbleList() {
  buildTile.clear();
  mCanRemoveFlag.clear();
}

}  // namespace cvn
