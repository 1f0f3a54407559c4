/*
 * Stands in for the battle's screen, camera and overlay, doing the parts of their work that the
 * board relies on. The screen pays for and places units, renews a selection after a move, and
 * deletes the mission's file when the battle ends. Showing the turn panel sets a flag, and closing
 * it starts the plane effect.
 */
#include "tests/support/battle_stand_ins.h"

#include "board/board_logic.h"
#include "board/prices.h"
#include "core/file_utils.h"
#include "core/global.h"
#include "engine/io/input.h"
#include "engine/render/camera.h"
#include "units/piece_manager.h"

namespace support {
namespace {

using namespace cvn;

constexpr float kCameraSize = 3.6f;
constexpr float kCameraDepth = -10;
constexpr float kCloseUpSeconds = 3;

}  // namespace

bool StandInScreen::IsTouchedUI() const {
  return inputBlocker || isTurnPanelOpen || engine::input().isFingerOverWidget();
}

void StandInScreen::updateSurplusNum() {
  unitsLeft = PieceManager::mInstance().getUnUsedUniteNum();
}

void StandInScreen::selectedTile(BoardTile& tile) {
  shownTile = &tile;
  commandBar = true;
}

void StandInScreen::sureMove() {
  if (!shownTile) return;
  BoardLogic& board = *Global.mBoardLogic;
  shownTile->mObjTile->tileUnSelected();
  // Reading the flag also clears it, so standBy runs once for it.
  if (std::exchange(BoardLogic::m_flushMiWu, false)) board.standBy(*shownTile);
  board.clearCmd();
  shownTile->mObjTile->tileSelected(board);
}

PiecesLogic* StandInScreen::buildTileForBuBind(const piecesData& type, BoardTile& site) {
  BoardLogic& board = *Global.mBoardLogic;
  const Price price = priceOf(board, type);
  // Stops before paying or counting, so a unit that cannot be afforded changes nothing.
  if (shortageOf(board, price)) return nullptr;
  pay(board, price);
  ++Global.m_productInGame;
  return board.BuildPiecesForShiBing(type.mIdx, board.m_CurrentPlayerCountry, site);
}

void StandInScreen::showTurnPanel(int addgold, int addsteel, int addoil) {
  turnPanels.push_back({addgold, addsteel, addoil});
  isTurnPanelOpen = true;
  Global.mBoardLogic->clearCmd();
}

void StandInScreen::closeTurnPanel() {
  // May be called repeatedly, as BattleTest::settle does: the first call after the panel opened
  // starts the routine, and further ones do nothing.
  if (std::exchange(isTurnPanelOpen, false)) {
    startRoutine(Global.mBoardLogic->dropPlaneEffect(true));
  }
}

void StandInScreen::showWinPanel() {
  ++victories;
  FileUtils::DeleteFile(Global.missionFile());
}

void StandInScreen::showFaildPanel() {
  ++defeats;
  Global.m_isAiContral = false;
  FileUtils::DeleteFile(Global.missionFile());
}

void StandInCamera::onCreate() {
  takeRole();
  node().setLocalZ(kCameraDepth);
  node().add<engine::Camera>().orthographicSize = kCameraSize;
}

engine::Camera& StandInCamera::camera() const {
  return node().require<engine::Camera>();
}

void StandInOverlay::showView(float attackerHp, float defenderHp) {
  fights.push_back({attackerHp, defenderHp});
  m_isOpen = true;
  callLater(kCloseUpSeconds, &StandInOverlay::close);
}

void StandInOverlay::close() {
  m_isOpen = false;
  // Input stays locked if the board is still busy when the close-up ends.
  Global.m_clearInput = Global.mBoardLogic->isActing() || Global.mBoardLogic->isPlayingEvents();
}

}  // namespace support
