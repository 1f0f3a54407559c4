/*
 * Runs the computer's turn from the frame update. While a unit acts, onUpdate starts nothing new;
 * once the action is flagged as ended and the pause is over, it goes on to the next piece, first
 * those in m_PlayerAiDatas and then the other camps in registry order. When the registry is
 * exhausted, the turn goes back to the player's country. The units share
 * Global.m_curPiecesAiIsEnding with this class to report that they are done.
 */
#include "ai/ai_logic.h"

#include "ai/product_ai.h"
#include "engine/scene/schema.h"
#include "units/battle.h"

namespace cvn {
namespace {

bool isGone(const PiecesLogic* piece) {
  return !piece || piece->isRemoved();
}

void produceAt(const PiecesLogic& building, bool isFriend) {
  if (auto* production = building.node().get<ProductAI>()) production->excuteProduct(isFriend);
}

}  // namespace

void AILogic::describe(engine::Schema& schema) {
  schema.field("m_excuteDelta", &AILogic::m_excuteDelta)
      .field("m_waiteTime", &AILogic::m_waiteTime);
}

void AILogic::onCreate() {
  s_instance = this;
  Global.m_skipAIEftTmp = Global.m_skipAIEft;
}

void AILogic::onUpdate() {
  if (!Global.m_isAiContral || m_isEventTrigger || !Global.mBoardLogic || battle().isDecided())
    return;
  if (Global.m_curPiecesAiIdx == -1 && m_PlayerAiDatas.empty()) {
    m_isPlayerAiComplete = false;
    m_passed.clear();
    battle().getPlayerAiPieceLogic(m_PlayerAiDatas);
  }
  if (!Global.m_curPiecesAiIsEnding || !isPauseOver()) return;

  // A move inside the fog skips the effects of that one action only.
  Global.m_skipAIEft = Global.m_skipAIEftTmp;
  if (m_isPlayerAiComplete || !playNextFriend()) playNextFoe();
}

// onUpdate asks this only once the action has ended, so the time counts from there. With effects
// skipped, the wait counts as full at once.
bool AILogic::isPauseOver() {
  m_waiteTime = Global.m_skipAIEft ? m_excuteDelta : m_waiteTime + engine::kFrameSeconds;
  return m_waiteTime >= m_excuteDelta;
}

bool AILogic::playNextFriend() {
  // Must run before retireCurrentPiece, which clears the m_curPl that this compares with.
  std::erase_if(m_PlayerAiDatas,
                [this](const PiecesLogic* piece) { return isGone(piece) || piece == m_curPl; });
  retireCurrentPiece();
  m_isPlayerAiComplete = m_PlayerAiDatas.empty();
  if (m_isPlayerAiComplete) return false;

  PiecesLogic& piece = *(m_curPl = m_PlayerAiDatas.front());
  battle().UpdateFlags(piece.countryIdx);
  if (piece.canBattleAble()) {
    piece.m_isMoved = piece.m_isAttack = false;
    startAction(piece);
  } else if (piece.canProductAble()) {
    produceAt(piece, true);
  }
  return true;
}

void AILogic::playNextFoe() {
  retireCurrentPiece();
  // Finds the place again from the last passed piece that still exists. If pieces 0 to 2 were
  // passed and a fight removed piece 0, the last one is now at 1, and the loop goes on at 2, not
  // 3.
  Global.m_curPiecesAiIdx = indexOfLastPassed();
  while ((m_curPl = PieceManager::mInstance().getPieces(++Global.m_curPiecesAiIdx))) {
    m_passed.push_back(m_curPl);
    if (playFoe(*m_curPl)) return;
    retireCurrentPiece();
  }
  handBack();
}

bool AILogic::playFoe(PiecesLogic& piece) {
  if (piece.countryCamp < 0 || piece.isPlayerCamp()) return false;
  battle().UpdateFlags(piece.countryIdx);
  if (piece.canBattleAble()) {
    if (piece.m_isMoved || piece.m_isAttack || piece.isDiLei()) return false;
    startAction(piece);
  } else if (piece.canProductAble()) {
    produceAt(piece, false);
  } else {
    return false;
  }
  // What is over at once has shown nothing, so it needs no pause.
  if (Global.m_curPiecesAiIsEnding) m_waiteTime = m_excuteDelta;
  return true;
}

void AILogic::startAction(PiecesLogic& unit) {
  // Lowered before excuteAi, because a unit with nothing to do raises it again within that call.
  Global.m_curPiecesAiIsEnding = false;
  m_waiteTime = 0;
  unit.excuteAi();
}

void AILogic::retireCurrentPiece() {
  if (m_curPl) m_curPl->m_isMoved = m_curPl->m_isAttack = true;
  m_curPl = nullptr;
}

int AILogic::indexOfLastPassed() {
  while (!m_passed.empty() && isGone(m_passed.back())) m_passed.pop_back();
  // With -1, the increment in playNextFoe starts at the first piece.
  return m_passed.empty() ? -1 : PieceManager::mInstance().PiecesLogicIdx(m_passed.back());
}

void AILogic::handBack() {
  BoardLogic& board = battle();
  board.setCountryTurn(board.m_CurrentPlayerCountry);
  board.cheackWin();
  m_PlayerAiDatas.clear();
}

}  // namespace cvn
