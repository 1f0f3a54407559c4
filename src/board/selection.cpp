// From touches to taps, the selected cell and the cycle through the idle units.

#include <algorithm>

#include "board/battle_screen.h"
#include "board/board_logic.h"
#include "core/global.h"
#include "engine/io/input.h"
#include "engine/render/camera.h"
#include "engine/system.h"
#include "units/piece_manager.h"
#include "units/pieces_logic.h"

namespace cvn {
namespace {

/// A finger that comes this many pixels from where it landed is panning, not tapping.
constexpr float kDragPixels = 15;
constexpr engine::Vec2 kNowhere{10'000'000, 10'000'000};
constexpr float kCameraToIdleUnitSeconds = 0.3f;

BoardTile* tileOnScreenAt(engine::Vec2 point) {
  return BoardLogic::tileAt(battleCamera().camera().screenToWorld(point));
}

bool isIdle(const PiecesLogic* piece) {
  return piece->isPlayerCountry() && !piece->m_isMoved && !piece->m_isPlayerAi &&
         !piece->canOccupied();
}

bool isIdleOnBoard(const PiecesLogic* piece) {
  return piece && piece->tile() && isIdle(piece);
}

}  // namespace

void BoardLogic::readTaps() {
  if (Global.m_clearInput || m_isPlayingEvents || isDecided() || battleScreen().IsTouchedUI()) {
    // A touch not followed throughout is judged by the screen alone.
    m_startScreenToWorld.reset();
    return;
  }
  if (battleCamera().isCameraMoving()) m_isGlidingUnderTap = true;
  engine::systemInfo().readsTouches() ? readTouch() : readMouse();
}

void BoardLogic::readTouch() {
  if (engine::input().touchCount() != 1) {
    // A second finger pinches: the board moves under the first by the player's own hand.
    m_startScreenToWorld.reset();
    return;
  }
  const engine::Touch& touch = engine::input().touches().front();
  if (touch.phase == engine::TouchPhase::Began) {
    if (BoardTile* tile = beginTap(touch.position)) mStartTouchedObject = tile;
  } else if (touch.phase == engine::TouchPhase::Moved) {
    if (glm::distance(mStartTouchPos, touch.position) >= kDragPixels) mStartTouchedObject = nullptr;
  } else if (touch.phase == engine::TouchPhase::Ended) {
    endTap(touch.position);
  }
}

void BoardLogic::readMouse() {
  const engine::Input& input = engine::input();
  if (input.mouseWentDown()) {
    mStartTouchedObject = beginTap(input.mousePosition());
  } else if (input.mouseWentUp()) {
    endTap(input.mousePosition());
  }
}

BoardTile* BoardLogic::beginTap(engine::Vec2 screenPoint) {
  mStartTouchPos = screenPoint;
  mEndTouchPos = kNowhere;
  m_startScreenToWorld = battleCamera().camera().worldToScreen().inverse();
  m_isGlidingUnderTap = battleCamera().isCameraMoving();
  return tileOnScreenAt(screenPoint);
}

void BoardLogic::endTap(engine::Vec2 screenPoint) {
  std::optional<engine::Affine> startView = std::exchange(m_startScreenToWorld, std::nullopt);
  if (!std::exchange(m_isGlidingUnderTap, false)) startView.reset();
  if (std::exchange(mEndTouchPos, screenPoint) == screenPoint) return;
  BoardTile* tile = mStartTouchedObject;
  if (!tile) return;
  // The camera may glide on by itself under a resting finger, as it does to the next idle unit: a
  // finger that stayed on its cell as the board lay when it came down has tapped that cell. The
  // player's own pans and pinches are judged by the screen alone.
  const bool isOnStart = tileOnScreenAt(screenPoint) == tile ||
                         (startView && BoardLogic::tileAt((*startView)(screenPoint)) == tile);
  if (!isOnStart) return;
  battleScreen().updateMapData(nullptr);
  excuteTouchedTile(*tile);
}

void BoardLogic::clearSelected() {
  if (BoardTile* tile = std::exchange(mCurSelectedTile, nullptr)) tile->mObjTile->tileUnSelected();
}

void BoardLogic::unSelectedCurrentTile() {
  clearSelected();
  m_sanSheTar = nullptr;
}

void BoardLogic::resetCurrentTile() {
  BoardTile* tile = mCurSelectedTile;
  unSelectedCurrentTile();
  if (tile) excuteTouchedTile(*tile);
}

bool BoardLogic::isHasNoMmove() {
  return std::ranges::any_of(PieceManager::mInstance().m_nonTerrain, isIdle);
}

void BoardLogic::refreshNoMove() {
  m_hasMoveList.clear();
  m_noMovePile.clear();
}

// The distances are those from where the cycle began, so that it works its way outwards.
PiecesLogic* BoardLogic::nextIdleUnit(const BoardTile* from) {
  if (m_noMovePile.empty()) {
    for (PiecesLogic* piece : PieceManager::mInstance().m_nonTerrain) {
      if (!isIdleOnBoard(piece)) continue;
      if (!from) return piece;
      m_noMovePile.emplace_back(piece, getDistanceByTile(*from, *piece->tile()));
    }
    std::ranges::stable_sort(m_noMovePile, {}, &std::pair<PieceRef, int>::second);
  }
  for (const auto& [piece, distance] : m_noMovePile) {
    const bool isVisited = std::ranges::count(m_hasMoveList, piece.get(), &PieceRef::get) > 0;
    if (isIdleOnBoard(piece) && !isVisited) return piece;
  }
  return nullptr;
}

void BoardLogic::selectNomove(const BoardTile* til) {
  PiecesLogic* unit = nextIdleUnit(til);
  if (!unit && !m_hasMoveList.empty()) {
    const PiecesLogic* first = std::exchange(m_hasMoveList, {}).front();
    unit = nextIdleUnit(first ? first->tile() : nullptr);
  }
  if (!unit) return;

  m_hasMoveList.emplace_back(unit);
  battleCamera().CameraMove(unit->node().position(), kCameraToIdleUnitSeconds);
  unSelectedCurrentTile();
  excuteTouchedTile(*unit->tile());
}

}  // namespace cvn
