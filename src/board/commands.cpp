// What a tap on a cell does: select, move or attack. A move and a scatter shot take two taps on the
// same cell, a preview and a confirmation.

#include <algorithm>

#include "board/battle_screen.h"
#include "board/board_logic.h"
#include "core/game_data.h"
#include "core/global.h"
#include "engine/io/log.h"
#include "units/pieces_logic.h"

namespace cvn {
namespace {

constexpr float kSelectionDepth = -3;

/// These commands stay armed when their own cell is tapped.
bool keepsWaiting(const std::string& command) {
  return command == Global.CMD_TAG_ZHUANGZAI || command == Global.CMD_TAG_XIEXIA ||
         command == Global.CMD_TAG_BUJI || command == Global.CMD_TAG_KONGTOU;
}

}  // namespace

std::string BoardLogic::popCmd() {
  if (m_cmdStack.empty()) return {};
  std::string command = std::move(m_cmdStack.back());
  m_cmdStack.pop_back();
  return command;
}

void BoardLogic::clearCmd() {
  m_cancelTile = nullptr;
  m_cmdStack.clear();
  battleScreen().showBackButton(false);
}

void BoardLogic::excuteTouchedTile(BoardTile& tile) {
  if (!passesTutorial(tile)) return;

  if (&tile == mCurSelectedTile) {
    if (keepsWaiting(m_curCmd)) return;
    battleScreen().selectedTile(tile);
    clearCurCmd();
    if (m_cmdStack.empty()) addCmd(Global.CMD_TAG_SELECTED);
    return;
  }
  if (mCurSelectedTile) {
    PiecesLogic* unit = mCurSelectedTile->top();
    if (unit && (orderWork(*unit, tile) || orderUnit(*unit, tile) || orderTransport(*unit, tile))) {
      return;
    }
    mCurSelectedTile->mObjTile->tileUnSelected();
  }
  select(tile);
}

void BoardLogic::select(BoardTile& tile) {
  m_moveTarGm = nullptr;
  m_sanSheTar = nullptr;
  m_flushMiWu = false;
  clearCmd();
  addCmd(Global.CMD_TAG_SELECTED);
  const PiecesLogic* piece = tile.top();
  if (piece && !piece->isTerrain() && !piece->isInMiwu()) battleScreen().showBackButton(true);
  showSelection(tile);
}

void BoardLogic::showSelection(BoardTile& tile) {
  tile.mObjTile->tileSelected(*this);
  mCurSelectedTile = &tile;
  mSelectedFlag->setActive(true);
  mSelectedFlag->setPosition(engine::Vec3{engine::Vec2(tile.position()), kSelectionDepth});
  clearCurCmd();
  if (m_isZaoYuZhan) return;

  battleScreen().selectedTile(tile);
  if (!m_cancelTile && !Global.m_isAiContral) {
    battleScreen().showEndTurnButton(true);
    if (Global.m_isInTeach) cheackEndTurnTeach();
  }
}

bool BoardLogic::orderUnit(PiecesLogic& unit, BoardTile& tile) {
  // A unit that the computer plays may still hold the ranges of its last action.
  if (!unit.isPlayerControlled()) return false;

  if (m_moveTarGm && !unit.m_isMoved && unit.attackAble(&tile)) {
    orderMoveAndAttack(unit, tile);
  } else if (!unit.m_isMoved && unit.canMoveTo(&tile)) {
    orderMove(unit, tile);
  } else if (!unit.m_isAttack && unit.attackAble(&tile)) {
    orderAttack(unit, tile);
  } else {
    return false;
  }
  return true;
}

void BoardLogic::orderMoveAndAttack(PiecesLogic& unit, BoardTile& target) {
  unit.addMoveEndCallback(this, [this, &target](PiecesLogic& mover) {
    mover.clearAllMoveEndCallback();
    // An ambush on the way has cost the unit its attack.
    if (!m_isZaoYuZhan) excuteTouchedTile(target);
  });
  excuteTouchedTile(*m_moveTarGm);
  // The move may have been refused, and the attack must not follow some later one.
  if (!unit.m_isMoved) unit.clearAllMoveEndCallback();
}

void BoardLogic::orderMove(PiecesLogic& unit, BoardTile& tile) {
  if (!unit.cheackMoveByOil()) {
    battleScreen().showMessage(GameData.text("key_trs_supplytips"));
  } else if (m_moveTarGm == &tile) {
    confirmMove(unit, tile);
  } else {
    unit.showMovePath(tile);
    m_moveTarGm = &tile;
    unit.getAttackAbleListAtOtherTile(tile, true);
    // The tutorial's hand stays for the second tap; on the first move a text explains that instead.
    if (m_teachstep > teach_step::teach_step_move_1) activeTeachObj();
  }
}

void BoardLogic::confirmMove(PiecesLogic& unit, BoardTile& tile) {
  BoardTile& start = *mCurSelectedTile;
  m_moveTarGm = nullptr;
  battleScreen().showEndTurnButton(false);
  start.mObjTile->tileUnSelected();
  unit.m_isMoved = true;
  engine::logInfo("Moving from cell {} to {}", start.mIdx, tile.mIdx);
  excuteMove(start, tile, true);
  if (!unit.isPlane()) unit.costOil();
  if (unit.isAnyOf(kTowedGunKinds)) unit.m_isAttack = !unit.canFireAfterMoving();

  if (m_isZaoYuZhan) {
    clearCmd();
    battleScreen().showCommandBar(false);
  } else {
    m_cancelTile = &start;
    battleScreen().showBackButton(true);
    addCmd(Global.CMD_TAG_MOVEEND);
  }
  // A mine may have stopped the unit short of the tapped cell.
  showSelection(unit.tile() ? *unit.tile() : tile);
}

void BoardLogic::finishPendingMove() {
  if (std::exchange(m_flushMiWu, false)) standBy(*mCurSelectedTile);
}

void BoardLogic::orderAttack(PiecesLogic& unit, BoardTile& tile) {
  if (!unit.cheackAttackByBullet()) {
    battleScreen().showMessage(GameData.text("key_trs_supplytips_ammo"));
    return;
  }
  unit.disMoveAblePath();
  finishPendingMove();

  isSanSheAtk = false;
  m_sanSheAttacker.clear();
  const bool isScatterShot = unit.firesScatterShots();
  if (isScatterShot && (!isShowSanSheRange || m_sanSheTar != &tile)) {
    previewScatterFire(unit, tile);
  } else {
    unit.m_isMoved = true;
    unit.disSansheAblePath();
    m_sanSheTar = nullptr;
    isShowSanSheRange = false;
    if (isScatterShot) aimScatterShot(unit, tile);
    engine::logInfo("Attacking cell {} from {}", tile.mIdx, mCurSelectedTile->mIdx);
    excuteAtk(mCurSelectedTile, &tile);
  }
  clearCmd();
}

void BoardLogic::previewScatterFire(PiecesLogic& unit, BoardTile& tile) {
  unit.disSansheAblePath();
  m_sanSheTar = &tile;
  m_sanSheRange.clear();
  tile.top()->getSurrodTile(m_sanSheRange);
  std::erase(m_sanSheRange, mCurSelectedTile);
  isShowSanSheRange = true;
  unit.showSanSheAtk();
}

}  // namespace cvn
