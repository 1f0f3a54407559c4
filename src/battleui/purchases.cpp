// What the player buys in a battle, and the general whom a unit is given.

#include "ai/product_ai.h"
#include "battleui/battle_dialogs.h"
#include "battleui/battle_view.h"
#include "battleui/build_view.h"
#include "battleui/hud.h"
#include "board/prices.h"

namespace cvn {

using namespace engine;
using enum teach_step;

namespace {

// The panel's node must carry a BuildView, as require() takes it for granted.
BuildView& chooserOf(const SlidingPanel& panel) {
  return panel.node().require<BuildView>();
}

// The unit must be the player's, have movement left and have no general yet, which a negative
// index means.
bool canTakeGeneral(const PiecesLogic& unit) {
  return unit.isPlayerControlled() && unit.getMoveDistance() > 0 && unit.GeneralIdx() < 0;
}

}  // namespace

void BattleView::keyBuild() {
  const PiecesLogic* building = selectedPiece();
  // Without a selected building, or when it has no ProductAI, the choice falls back to the
  // fortifications.
  if (const auto* plan = building ? building->node().get<ProductAI>() : nullptr) {
    showBuildPanel(plan->m_productIdx2);
  } else {
    showBuildPanel(kFortificationKinds);
  }
}

void BattleView::keyProduct() {
  const PiecesLogic* building = selectedPiece();
  showBuildPanel(building ? building->mPiecesData.m_productedIdx : kFortificationKinds);
}

void BattleView::showBuildPanel(const std::vector<int>& idxs) {
  // The list is copied into the view, so the chooser is given the view's own list and not the
  // caller's.
  m_buildPiecesIdx = idxs;
  chooserOf(*m_buildPanel).setEnableIdxs(m_buildPiecesIdx);
  openBuildPanel();
}

// Turns the mask into a list in ascending order: bits for kinds 1 and 3 give {1, 3}. The numbers
// are kinds, not ids of single unit types, hence setEnableTypes instead of setEnableIdxs.
void BattleView::showBuildPanel(KindMask types) {
  m_buildPiecesIdx.clear();
  for (int kind = 0; kind < toInt(pieces_type::pieces_max); ++kind) {
    if (types & kindBit(kind)) m_buildPiecesIdx.push_back(kind);
  }
  chooserOf(*m_buildPanel).setEnableTypes(m_buildPiecesIdx);
  openBuildPanel();
}

void BattleView::openBuildPanel() {
  playClick();
  m_buildPanel->open();
  if (!isTeachStep(teach_step_product)) return;
  hideTeachPrompts();
  // The lesson goes on once the panel has finished opening.
  callLater(m_buildPanel->openSeconds, &BattleView::teachProduction);
}

void BattleView::disBuildPanel() {
  // Nothing was open, so neither the click nor the lesson may follow.
  if (!m_buildPanel->close()) return;
  playClick();
  if (!isTeachStep(teach_step_product)) return;
  teachSupply();
  androidMethd::onEvent("teach_produ_close");
}

// Shows the player what is lacking when the price cannot be met. It takes nothing; buy() does
// that.
bool BattleView::canPay(const piecesData& type) {
  const char* shortage = shortageOf(battle(), priceOf(battle(), type));
  if (shortage) showMessage(tr(shortage));
  return !shortage;
}

// Called only after the piece has been built, so a refused site costs nothing. The price is worked
// out afresh here rather than handed over from canPay.
void BattleView::buy(const piecesData& type) {
  pay(battle(), priceOf(battle(), type));
  updateMaterials();
  battle().clearCmd();
  ++Global.m_productInGame;
}

void BattleView::buildTile(const piecesData& pd) {
  // Ignores a tap that arrives when the panel is no longer open.
  if (!m_buildPanel->isOpen()) return;
  if (isTeachStep(teach_step_product)) {
    startClearMineTeach();
    androidMethd::onEvent("teach_produ_tap");
  }
  if (!canPay(pd)) return;

  // Closed before building, so the panel and the command bar are gone even when the board refuses
  // the piece.
  disBuildPanel();
  showCommandBar(false);
  // Paratroopers are paid for when they land.
  if (pd.isSanBing()) return battle().excuteKongTou(pd);
  if (battle().BuildPieces(pd.mIdx, battle().m_CurrentPlayerCountry)) buy(pd);
}

// Offers the structures that a selected unit can put up. In the bunker lesson, the pointer to the
// button waits until the panel has opened.
void BattleView::keyBuileForBubing() {
  chooserOf(*m_makeBuildPanel).setEnableIdxs({kStructureIds.begin(), kStructureIds.end()});
  m_makeBuildPanel->open();
  if (!isTeachStep(tech_step_buildBunker)) return;
  androidMethd::onEvent("teach_mine_build");
  hideTeachPrompts();
  callLater(m_makeBuildPanel->openSeconds, [this] { pointAtBuildButton(*m_makeBuildPanel); });
}

void BattleView::keyBuildJianZhu() {
  PiecesLogic* builder = selectedPiece();
  if (!builder || !m_makeBuildPanel->isOpen()) return;
  // Must come before the count is read, as it works out the sites. With none, the panel stays
  // open.
  builder->showBuildAblePath();
  if (builder->getCanBuildBoardNum() == 0) return;

  // Comes before the panel closes, because disMakeBuildPanel calls teachSelection if the bunker
  // step is still current.
  if (isTeachStep(tech_step_buildBunker)) teachBuildSite();
  disMakeBuildPanel();
  BoardLogic::m_curCmd = Global.CMD_TAG_ZHUANGLEI;
}

void BattleView::disMakeBuildPanel() {
  if (!m_makeBuildPanel->close()) return;
  playClick();
  if (isTeachStep(tech_step_buildBunker)) teachSelection();
}

// Null when the player cannot pay or the board refuses the site. Only a built piece is paid for,
// but the click and the hiding of the command bar follow a refusal too.
PiecesLogic* BattleView::buildTileForBuBind(const piecesData& type, BoardTile& site) {
  if (isTeachStep(teach_step_product)) startClearMineTeach();
  if (!canPay(type)) return nullptr;

  BoardLogic& board = battle();
  PiecesLogic* built = board.BuildPiecesForShiBing(type.mIdx, board.m_CurrentPlayerCountry, site);
  if (built) buy(type);
  playClick();
  showCommandBar(false);
  return built;
}

void BattleView::keyAddGeneral() {
  if (Global.m_isInTeach) return showMessage(tr("key_trs_tipsunlock"));
  const PiecesLogic* unit = selectedPiece();
  if (!unit || !canTakeGeneral(*unit)) return;

  // The picker answers later; whileAlive ties the callback to this view's lifetime.
  openGeneralPicker(whileAlive(this, &BattleView::giveGeneral));
  if (isTeachStep(teach_step_general)) finishGeneralTeach();
  AudioManager::playAudio("ui_msg");
}

void BattleView::giveGeneral(int idx) {
  // The selection is read again, since it may have changed or gone while the picker was open.
  PiecesLogic* unit = selectedPiece();
  if (!unit) return;
  Global.m_curUsedGeneralIngame.push_back(idx);
  unit->setGeneral(idx);
  // Selects the unit anew on its tile now that it has its general.
  unit->selected(*m_curSelectedTile);
  // An open unit panel still shows the old values, so it is refreshed; a closed one is left alone.
  if (!m_msgPanel->isOpen()) return;
  showUnitGeneral(*unit);
  updateMsgAttribute(*m_msgPanel->body, *unit);
}

}  // namespace cvn
