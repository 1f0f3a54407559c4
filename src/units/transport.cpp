// Loading and unloading.
#include "units/battle.h"

namespace cvn {

// Takes from the back of the list, so the last entry comes out first; an empty hold gives null.
PiecesLogic* PiecesLogic::popZhuangzaiList() {
  if (m_zhuangzai.empty()) return nullptr;
  PiecesLogic* last = m_zhuangzai.back();
  m_zhuangzai.pop_back();
  return last;
}

bool BoardLogic::excuteZhuangzai(BoardTile& tile) {
  PiecesLogic* transport = mCurSelectedTile ? mCurSelectedTile->top() : nullptr;
  PiecesLogic* unit = tile.top();
  // All checks come before the first change, so a refusal leaves the unit on its tile. A transport
  // cannot load itself.
  if (!transport || !unit || unit == transport || !transport->loadAble()) return false;
  updateZhuangzaiMiwu(tile);
  unit->leaveTile();
  unit->disAddHpFlag();
  unit->node().setActive(false);
  transport->Zhuangzai(*unit);
  checkHideEnemyMine(tile);
  return true;
}

bool BoardLogic::excuteXiezai(BoardTile& tile) {
  PiecesLogic* transport = mCurSelectedTile ? mCurSelectedTile->top() : nullptr;
  // The tile is checked before a unit is popped; otherwise a refused tile would take the unit out
  // of the hold without placing it.
  if (!transport || !tile.useable || (tile.top() && !tile.top()->isGround())) return false;
  PiecesLogic* unit = transport->popZhuangzaiList();
  if (!unit) return false;

  unit->enterTile(tile);
  unit->node().setActive(true);
  unit->node().setPosition(unit->restingPlace(tile));
  // Unloading uses up the unit's move and attack for the turn.
  unit->m_isMoved = unit->m_isAttack = unit->m_isdroping = true;
  unit->showCanAct(false);

  captureInView(tile);
  updateXieXiaMiwu(tile);
  checkStandByEvent(tile);
  // The tile is passed as both start and end, since the unit appears here without travelling.
  if (unit->ClearMineAble()) updateDileiShowAfterMove(tile, tile);
  if (tile.hasEnemyDeiLei(unit->countryCamp)) excuteZaoYuZhanAtk(tile, tile);
  return true;
}

}  // namespace cvn
