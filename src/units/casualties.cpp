// The ways in which a piece leaves the battle, and what that is worth.
#include "units/battle.h"

namespace cvn {
namespace {

constexpr int kKillMorale = 10;

void countLoss(const PiecesLogic& piece) {
  Global.m_lossData.push_back(piece.mPiecesData.mIdx);
  ++Global.m_lostInGame;
}

/// Takes the piece's cargo out of the battle, however deeply it is packed.
void loseCargo(PiecesLogic& carrier) {
  while (PiecesLogic* cargo = carrier.popZhuangzaiList()) {
    if (cargo->isPlayerCountry()) countLoss(*cargo);
    loseCargo(*cargo);
    PieceManager::mInstance().removePiece(cargo);
  }
}

/// With luck and the tech for it, the player's unit may attack again after a kill.
void tryFollowUp(PiecesLogic& killer) {
  if (Global.m_isAiContral || !killer.tile()) return;
  if (!rollChance(wholeTechBonus(killer, attribute_type::attribute_type_combo, 0))) return;
  killer.m_isAttack = false;
  killer.selected(*killer.tile());
}

}  // namespace

void BoardLogic::PiecesDie(PiecesLogic& plDie, PiecesLogic& plAttacker) {
  if (plDie.m_curHp > 0) return;
  rewardKill(plAttacker, plDie);
  if (!plDie.isPlayerCamp()) plAttacker.addKillNum();
  removeFallen(plDie);
  tryFollowUp(plAttacker);
}

void BoardLogic::rewardKill(PiecesLogic& killer, const PiecesLogic& victim) {
  killer.addExp(victim.mPiecesData.m_dropExp);
  swingMorale(killer.countryIdx, victim.countryIdx);
  killer.addShiqi(kKillMorale);
  killer.updateShiqiFlag(true);
}

void BoardLogic::removeFallen(PiecesLogic& piece) {
  recordLoss(piece);
  fireDeathEvent(piece);
  PieceManager::mInstance().removePiece(&piece);
}

void BoardLogic::recordLoss(PiecesLogic& piece) {
  if (piece.isPlayerCountry()) {
    countLoss(piece);
  } else if (!piece.isPlayerCamp()) {
    ++Global.m_killedInGame;
  }
  if (piece.tile() && piece.isPlayerCamp() && piece.ClearMineAble()) {
    checkHideEnemyMine(*piece.tile());
  }
  removeSight(piece);
  loseCargo(piece);
}

void BoardLogic::cutArmy(PiecesLogic& pl) {
  const BoardTile* tile = pl.tile();
  pl.unSelected();
  PieceManager::mInstance().removePiece(&pl);
  if (tile) checkHideEnemyMine(*tile);
}

}  // namespace cvn
