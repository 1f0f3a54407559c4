// What the command buttons start, and how the back button takes it back.

#include "battleui/battle_dialogs.h"
#include "battleui/battle_view.h"
#include "battleui/hud.h"

namespace cvn {

using namespace engine;
using enum teach_step;

// Sends a press to its order by the button's tag. Without a selected unit, or once the battle is
// decided, a press does nothing.
void BattleView::keyCmd(Node& obj) {
  PiecesLogic* unit = selectedPiece();
  if (!unit || battle().isDecided()) return;
  // A copy, since the command may hand the button to another.
  const std::string tag = obj.tag();  // NOLINT(performance-unnecessary-copy-initialization)
  // The bar is up while the unit still walks. Only standing by completes that move properly.
  if (battle().isActing() && tag != Global.CMD_TAG_STANDBY) return;
  // Recorded before the order starts, so that an order can replace it, as keyFanTank and
  // keyRemoveJianZhu do.
  BoardLogic::m_curCmd = tag;
  playClick();

  if (tag == Global.CMD_TAG_INFO) {
    keyShowMgsPanel();
  } else if (tag == Global.CMD_TAG_PRODUCT) {
    keyBuild();
  } else if (tag == Global.CMD_TAG_STANDBY) {
    orderStandby(*unit);
  } else if (tag == Global.CMD_TAG_GENERAL) {
    // A negative index means that the unit has no general yet.
    unit->GeneralIdx() < 0 ? keyAddGeneral() : openGeneralDetail(*unit);
  } else if (tag == Global.CMD_TAG_ZHUANGZAI) {
    // Reset at the start, because undo reads this flag to decide whether the earlier commands can
    // still be taken back.
    Global.m_isExcuteZhuangzai = false;
    battle().visiableZhuangzaiTiles(true);
    awaitTarget(tag);
  } else if (tag == Global.CMD_TAG_XIEXIA) {
    // A standby still pending from the move is carried out before the targets are shown; the order
    // above leaves it pending.
    runPendingStandby();
    battle().visiableXiezaiTiles(true);
    awaitTarget(tag);
  } else if (tag == Global.CMD_TAG_BUJI) {
    runPendingStandby();
    battle().visiableBujiTiles(true);
    awaitTarget(tag);
  } else if (tag == Global.CMD_TAG_DILEI) {
    keyRemoveJianZhu();
  } else if (tag == Global.CMD_TAG_BUILD) {
    keyBuileForBubing();
  } else if (tag == Global.CMD_TAG_MICAIFU) {
    orderCamouflage(*unit);
  } else if (tag == Global.CMD_TAG_FANTANKE) {
    keyFanTank();
  } else if (tag == Global.CMD_TAG_SANSHE) {
    orderScatterFire(*unit);
  } else if (tag == Global.CMD_TAG_FLYCHANGEMODE) {
    unit->changeWorkState(workstate::WORK_STATE_FANGWEI);
  } else if (tag == Global.CMD_TAG_MOVE) {
    orderMove(*unit);
  } else if (tag == Global.CMD_TAG_ATTACK) {
    orderAttack(*unit);
  } else if (tag == Global.CMD_TAG_KONGTOU) {
    unit->showCanKongTou();
  }
}

void BattleView::keyInfo() {
  playClick();
  keyShowMgsPanel();
}

// Ends the unit's turn. Both flags are set, so the orders that ask for a unit that has not
// attacked or moved are no longer offered, and the command stack is cleared so that the back
// button has no order left to undo.
void BattleView::orderStandby(PiecesLogic& unit) {
  if (isTeachStep(teach_step_supply_1)) startClearMineTeach();
  if (isTeachStep(teach_step_occup_1)) hideTeachPrompts();
  if (!isTeaching()) showEndTurnButton(true);

  m_curSelectedTile->mObjTile->tileUnSelected();
  showCommandBar(false);
  unit.m_isMoved = unit.m_isAttack = true;
  unit.showCanAct(false);
  runPendingStandby();
  battle().clearCmd();
  setShown(m_askStandbyPanel, false);
  updateSurplusNum();
  battle().clearSelected();
}

void BattleView::orderCamouflage(PiecesLogic& unit) {
  if (!unit.isCamouflaged()) {
    unit.changeWorkState(workstate::pWORK_STATE_QianFu);
    unit.m_isMoved = unit.m_isAttack = true;
    showCommandBar(false);
  }
  m_curSelectedTile->mObjTile->tileUnSelected();
}

// The same order switches the mode on and off, so the outcome is read back from the unit before
// the icon is chosen. The button is looked up by tag and may be missing.
void BattleView::orderScatterFire(PiecesLogic& unit) {
  unit.changeWorkState(workstate::WORK_STATE_SANSHE);
  const bool isOn = unit.m_workState == workstate::WORK_STATE_SANSHE;
  if (const Button* button = commandButton(Global.CMD_TAG_SANSHE)) {
    setSprite(button->node().child("icon"),
              isOn ? Global.cmd_imge_Sanshe_s : Global.cmd_imge_Sanshe);
  }
}

void BattleView::orderMove(PiecesLogic& unit) {
  unit.showMoveAblePath();
  showCommandBar(false);
  battle().addCmd(Global.CMD_TAG_MOVE);
}

// Takes down the movement path, so that only the attack's targets stay marked. The stacked tag
// lets undo remove those in turn.
void BattleView::orderAttack(PiecesLogic& unit) {
  unit.showAttackAblePath();
  unit.disMoveAblePath();
  showCommandBar(false);
  battle().addCmd(Global.CMD_TAG_ATTACK);
}

// The back button is then the only way out, and the end of a move has hidden it.
void BattleView::awaitTarget(const std::string& command) {
  showCommandBar(false);
  showEndTurnButton(false);
  showBackButton(true);
  // The tag on the stack tells undo which kind of target tiles to hide again.
  battle().addCmd(command);
}

void BattleView::keyFanTank() {
  if (PiecesLogic* unit = selectedPiece()) {
    unit->showRemoveTankAble();
    BoardLogic::m_curCmd = Global.CMD_TAG_FANTANKE;
  }
}

void BattleView::keyRemoveJianZhu() {
  if (isTeachStep(tech_step_clearmine_1)) teachMineChoice();
  if (PiecesLogic* unit = selectedPiece()) {
    unit->showRemoveAblePath(*m_curSelectedTile);
    // Replaces CMD_TAG_DILEI, the button's own tag, which keyCmd has just recorded.
    BoardLogic::m_curCmd = Global.CMD_TAG_CHAILEI;
  }
}

void BattleView::showAskStandbyPanel(Node& /*trs*/) {
  setShown(m_askStandbyPanel, true);
}

// Two commands are recognised by m_curCmd and cancelled without touching the stack; anything else
// takes one entry off it. The button stays up while entries remain, so two of them can take two
// presses. During lessons there is no way back.
void BattleView::keyBack() {
  if (isTeaching()) return;
  playClick();
  setShown(m_askStandbyPanel, false);

  if (BoardLogic::m_curCmd == Global.CMD_TAG_ZHUANGLEI) {
    resetSelectTile();
    if (PiecesLogic* unit = selectedPiece()) unit->clearBuildAbleList();
    BoardLogic::clearCurCmd();
  } else if (BoardLogic::m_curCmd == Global.CMD_TAG_ZHENCELEI) {
    BoardLogic::clearCurCmd();
  } else {
    undo(battle().popCmd());
    if (battle().m_cmdStack.empty()) hideKeyBack();
  }
}

// Takes back one command that keyBack has popped. A tag that none of the branches knows closes the
// bar and clears the selection.
void BattleView::undo(const std::string& command) {
  BoardLogic& board = battle();
  // Shared by the three orders that went through awaitTarget. Selecting the tile again restores
  // the bar, and the end turn button hidden there returns. The argument is the board's method that
  // shows or hides that order's tiles.
  const auto leaveTargets = [&](void (BoardLogic::*showTargets)(bool)) {
    resetSelectTile();
    BoardLogic::clearCurCmd();
    (board.*showTargets)(false);
    showEndTurnButton(true);
  };

  if (command == Global.CMD_TAG_MOVEEND) {
    BoardLogic::CancelMove();
    showCommandBar(false);
  } else if (command == Global.CMD_TAG_ZHUANGZAI) {
    // Once the flag is set, the earlier commands are dropped as well, and keyBack then finds the
    // stack empty and hides its button.
    if (Global.m_isExcuteZhuangzai) board.clearCmd();
    leaveTargets(&BoardLogic::visiableZhuangzaiTiles);
  } else if (command == Global.CMD_TAG_XIEXIA) {
    leaveTargets(&BoardLogic::visiableXiezaiTiles);
  } else if (command == Global.CMD_TAG_BUJI) {
    leaveTargets(&BoardLogic::visiableBujiTiles);
  } else if (command == Global.CMD_TAG_MOVE || command == Global.CMD_TAG_ATTACK) {
    if (PiecesLogic* unit = selectedPiece()) {
      command == Global.CMD_TAG_MOVE ? unit->disMoveAblePath() : unit->disAttackAblePath();
    }
    resetSelectTile();
  } else {
    showCommandBar(false);
    board.clearSelected();
  }
}

// Makes the move final: the pending standby runs and the command stack is cleared, so the move can
// no longer be undone from it. The tile is then selected again. With no unit there, the tile is
// merely unselected.
void BattleView::sureMove() {
  if (!m_curSelectedTile) return;
  BoardTileLogic& cell = *m_curSelectedTile->mObjTile;
  cell.tileUnSelected();
  if (!selectedPiece()) return;

  if (isTeachStep(teach_step_occup_1)) hideTeachPrompts();
  runPendingStandby();
  battle().clearCmd();
  cell.tileSelected(battle());
  setShown(m_askStandbyPanel, false);
}

// The flag is cleared before standBy runs, so one move is completed once, however many orders call
// this. A tile must be selected whenever the flag is set.
void BattleView::runPendingStandby() {
  if (std::exchange(BoardLogic::m_flushMiWu, false)) battle().standBy(*m_curSelectedTile);
}

}  // namespace cvn
