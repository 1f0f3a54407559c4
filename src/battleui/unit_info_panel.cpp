// The panel that describes the selected piece, and disbands it.

#include <algorithm>

#include <fmt/format.h>

#include "battleui/battle_view.h"
#include "battleui/hud.h"
#include "ui/advisor.h"

namespace cvn {

using namespace engine;

namespace {

// The capacity only decides whether there are numbers to show and is not printed: capacity 30,
// current 12 and maximum 36 give "12/36", while capacity 0 gives "-/-".
std::string supplyText(int capacity, int current, int maximum) {
  return capacity > 0 ? fmt::format("{}/{}", current, maximum) : "-/-";
}

// A bonus of zero or less leaves the field empty, so a penalty is not shown.
std::string bonusText(int bonus) {
  return bonus > 0 ? fmt::format("+{}", bonus) : "";
}

// Only a piece that the player commands himself, that has no troop id, that carries a count of 0
// in getCurZhuangzaiNum, and that is neither capturable nor a fortification.
bool canDisband(const PiecesLogic& piece) {
  return piece.isPlayerCountry() && !piece.m_isPlayerAi && piece.m_troopId < 0 &&
         piece.getCurZhuangzaiNum() == 0 && !piece.isAnyOf(kCapturableKinds | kFortificationKinds);
}

}  // namespace

void BattleView::keyShowMgsPanel() {
  const PiecesLogic* piece = selectedPiece();
  if (!piece) return;
  // Hidden while the panel is open; keyExitMsgPanel brings it back.
  showCommandBar(false);
  playClick();
  m_msgPanel->open();

  Node& body = *m_msgPanel->body;
  const piecesData& type = piece->mPiecesData;
  setText(body, "txtname", type.mName);
  setSprite(body.child("icon"), type.mIcon);
  setText(body, "txtdes", type.mDescrib);
  setText(body, "txt_shiye", type.mShiye);
  setText(body, "txt_oil", supplyText(type.m_oilCap, piece->getCurOil(), piece->getAllOil()));
  setText(body, "txt_bullet",
          supplyText(type.m_bulletCap, piece->getCurBullet(), piece->getAllBullet()));
  setText(body, "txt_shiqi", piece->getShiqi());
  updateMsgAttribute(body, *piece);
  showUnitGeneral(*piece);
  body.child("btn_cut").setActive(canDisband(*piece));
  AudioManager::playAudio("ui_msg");
}

void BattleView::updateMsgAttribute(Node& trs, const PiecesLogic& pl) {
  // A unit that is alive never reads as 0.
  const int strength = std::max(1, truncated(pl.getCurHp()));
  // Both numbers lose their fraction, but the first is at least 1: 0.4 of 80 reads as "1/80".
  setText(trs, "txt_hp", fmt::format("{}/{}", strength, truncated(pl.getMaxHp())));
  setText(trs, "txt_atk", truncated(pl.getBaseAtk()));
  setText(trs, "txt_def", truncated(pl.getBaseDef()));
  setText(trs, "txt_atkdis", pl.getAttackDistance());
  setText(trs, "txt_movedis", pl.getBaseMoveDistance());
  // The general's share is truncated before the sum: 3 and 1.9 give "+4".
  setText(trs, "txt_atk_plus", bonusText(pl.getSurAtk() + truncated(pl.getGeneralDamage())));
  setText(trs, "txt_def_plus", bonusText(pl.getSurDef() + truncated(pl.getGeneralDef())));
  setText(trs, "txt_movedis_plus", bonusText(pl.getGeneralMoveDis()));
}

// The panel is reused for one piece after another, so the frame, the portrait and the button are
// set in both cases.
void BattleView::showUnitGeneral(const PiecesLogic& unit) {
  const Node& body = *m_msgPanel->body;
  const GeneralData* general = unit.general();
  const Node& frame = body.child("jiangjun_bg");
  setSprite(frame, general ? "texture/UI/skill/upgrade_bg_1" : "texture/UI/battle/info_bg_4");
  frame.child("Image").setActive(general != nullptr);
  if (general) setSprite(frame.child("Image"), general->m_icon);
  // Offered only for a unit without a general that the player commands and that can both move and
  // attack.
  body.child("btn_addjiangjun")
      .setActive(!general && unit.isPlayerCountry() && !unit.m_isPlayerAi &&
                 unit.getMoveDistance() > 0 && unit.getAttackDistance() > 0);
}

// Nothing is disbanded here; that happens only when the question is answered with yes. The other
// answer just clicks.
void BattleView::KeyCutArmy() {
  ncpPanel::ask(tr("key_trs_disbandtips"), whileAlive(this, &BattleView::disband), playClick);
}

void BattleView::disband() {
  PiecesLogic* unit = selectedPiece();
  // The selection may be gone by the time the question is answered.
  if (!unit) return;
  keyExitMsgPanel();
  BoardLogic& board = battle();
  // The board finishes with the tile and drops its selection and commands while the unit still
  // exists; removing it comes last. The unit was fetched above because the selection no longer
  // leads to it afterwards.
  board.standBy(*m_curSelectedTile);
  board.clearSelected();
  board.clearCmd();
  board.cutArmy(*unit);
  // A closing callback that runs after this finds no tile and leaves the command bar hidden.
  m_curSelectedTile = nullptr;
  updateSurplusNum();
}

void BattleView::keyExitMsgPanel() {
  if (m_msgPanel->close([this] { showCommandBar(m_curSelectedTile != nullptr); })) playClick();
}

}  // namespace cvn
