/*
 * Fills and runs the panel from which a building's units or an infantry's structures are chosen.
 * The opener stores an offer through one of the two setters before it shows the panel; enabling
 * the panel derives the open tabs from that offer and selects the first. Selecting a tab rebuilds
 * the row of cells, and its front cell is then selected in turn. A cell that stands for a type
 * carries only the type's id, so selecting and building look the type up again. The build button
 * leads to placing a structure or producing a unit, as the offer decided on opening.
 */
#include "battleui/build_view.h"

#include <algorithm>

#include <fmt/format.h>

#include "battleui/battle_dialogs.h"
#include "battleui/battle_view.h"
#include "battleui/hud.h"
#include "board/prices.h"
#include "engine/scene/schema.h"
#include "engine/widgets/layout.h"
#include "ui/msg_dialog.h"

namespace cvn {

using namespace engine;

namespace {

// Shorter rows are filled up with empty cells to this number, which also guarantees createCells a
// front cell to select.
constexpr std::size_t kLeastCells = 3;
constexpr Color kTooDear{1, 0.36f, 0.3f, 1};

/// The picture on the empty cells of each tab.
constexpr std::array<const char*, kBuildTabCount> kEmblems{
    "texture/UI/battle/bg_5_1", "texture/UI/battle/bg_6_1", "texture/UI/battle/bg_7_1",
    "texture/UI/battle/bg_8_1", "texture/UI/battle/bg_9_1", "texture/UI/battle/battle_op_13",
    "texture/UI/battle/bg_9_1",
};

/// In the order of a `Price`.
constexpr std::array kCostLabels{"txt_gold", "txt_oil", "txt_steel"};

// The comparison is strict: a type with unlockTaskLevel 4 is closed at level 3 and open at level
// 4. The messages add one, so the player reads 5.
bool isAheadOfCampaign(const piecesData& type) {
  return Global.getCurFightLevel() < type.unlockTaskLevel;
}

// A negative shop index means that the type needs no purchase.
bool isUnbought(const piecesData& type) {
  return type.m_unlockShopidx >= 0 && !Global.hasBought(type.m_unlockShopidx);
}

// Without a current level there is no limit.
bool isArmyFull() {
  const LevelData* level = Global.currentLevel();
  return level && level->m_maxUnit < Global.m_curPlayerUnitNum;
}

// Null for a null cell, for an empty cell, which has no cellData, and for an id that the catalogue
// lacks.
const piecesData* typeOn(const Node* cell) {
  const auto* data = cell ? cell->get<cellData>() : nullptr;
  return data ? GameData.mPiecesData.find(data->m_pinessIdx) : nullptr;
}

// Price, labels and stock share one order, so a single index serves all three. With 50 in stock a
// cost of 50 stays white and one of 51 turns red. The colours are set when a cell is made and do
// not follow the stock afterwards.
void showPrice(const Node& cell, const Price& price) {
  const auto& stock = battle().m_trunData.m_playerData.m_materials;
  for (std::size_t i = 0; i < price.size(); ++i) {
    Text& label = cell.at<Text>(kCostLabels[i]);
    label.text = std::to_string(price[i]);
    label.color = stock[i] < price[i] ? kTooDear : kWhite;
  }
}

void reportLesson(const piecesData& type) {
  if (type.mIdx == kBunkerId) androidMethd::onEvent("teach_build_bunker");
  if (type.mIdx == kFlakPositionId) androidMethd::onEvent("teach_build_cannon");
  if (type.mIdx == kMineId) androidMethd::onEvent("teach_build_mine");
}

}  // namespace

void BuildView::describe(Schema& schema) {
  BaseUI::describe(schema);
  schema.field("m_layoutGroup", &BuildView::m_layoutGroup)
      .field("m_cellPrefab", &BuildView::m_cellPrefab)
      .field("m_spirtceNormal", &BuildView::m_spirtceNormal)
      .field("m_spirtcePressed", &BuildView::m_spirtcePressed)
      .field("m_tabs", &BuildView::m_tabs)
      .field("m_textDescrib", &BuildView::m_textDescrib)
      .field("m_txtAtk", &BuildView::m_txtAtk)
      .field("m_txtshiqi", &BuildView::m_txtshiqi)
      .field("m_txtbulletSize", &BuildView::m_txtbulletSize)
      .field("m_txtoil", &BuildView::m_txtoil)
      .field("m_txtshiye", &BuildView::m_txtshiye)
      .field("m_txthp", &BuildView::m_txthp)
      .field("m_txtdef", &BuildView::m_txtdef)
      .field("m_txtmovedis", &BuildView::m_txtmovedis)
      .field("m_txtatkdis", &BuildView::m_txtatkdis)
      .handler("keySelectedTab", &BuildView::keySelectedTab)
      .handler("keyBuild", &BuildView::keyBuild);
}

// Each setter empties the other's list, so an offer is by kind or by id but not both. The cells
// change only when createCells runs next.
void BuildView::setEnableTypes(std::vector<int> types) {
  m_buildPiecesTypes = std::move(types);
  m_buildPiecesIdxs.clear();
}

void BuildView::setEnableIdxs(std::vector<int> idxs) {
  m_buildPiecesIdxs = std::move(idxs);
  m_buildPiecesTypes.clear();
}

// Walks the catalogue instead of the lists, so unknown ids drop out, a repeated id yields its type
// once, and the order is the catalogue's.
std::vector<const piecesData*> BuildView::offer() const {
  std::vector<const piecesData*> types;
  for (const auto& [id, type] : GameData.mPiecesData) {
    if (std::ranges::count(m_buildPiecesIdxs, id) ||
        std::ranges::count(m_buildPiecesTypes, toInt(type.mType))) {
      types.push_back(&type);
    }
  }
  return types;
}

// The tabs

void BuildView::onEnable() {
  using enum BuildTab;
  const TabChoice choice = chooseTabs(offer());
  isBuildForBing = choice.isBuildForBing;
  isAirport = choice.isAirport;

  // The button of Mines lies beyond the loop and keeps its state. The equality shows Everything
  // alone for structures, and the five tabs before it for any other offer.
  for (std::size_t tab = indexOf(Infantry); tab <= indexOf(Everything); ++tab) {
    m_tabs[tab]->node().setActive(isBuildForBing == (tab == indexOf(Everything)));
  }
  // The aircraft tab leads where the panel opens on it, and stands behind the ships elsewhere.
  m_tabs[indexOf(Aircraft)]->node().setSiblingIndex(
      choice.open.front() == Aircraft ? 0 : static_cast<int>(indexOf(Ships)));
  openTabs(choice.open);
  AudioManager::playAudio("ui_msg");
}

void BuildView::openTabs(const std::vector<BuildTab>& tabs) {
  for (std::size_t tab = 0; tab < kBuildTabCount; ++tab) {
    const bool isOpen = std::ranges::count(tabs, static_cast<BuildTab>(tab)) > 0;
    m_tabs[tab]->interactable = isOpen;
    m_tabs[tab]->node().child("lock").setActive(!isOpen);
  }
  // Goes through the handler of a press, so opening the panel also builds the cells. The list must
  // hold at least one tab.
  keySelectedTab(m_tabs[indexOf(tabs.front())]->node());
}

// Relies on m_curSelectedTab and m_tabIndex naming the same tab, since one gives the node and the
// other its picture.
void BuildView::dressTab(bool selected) const {
  const Node& tab = m_curSelectedTab->node();
  tab.child("Image").setActive(!selected);
  setSprite(tab, (selected ? m_spirtcePressed : m_spirtceNormal)[m_tabIndex]);
}

void BuildView::keySelectedTab(Node& tab) {
  playClick();
  // The old tab must be put to rest before the two members below move on to the new one.
  if (m_curSelectedTab) dressTab(false);
  m_curSelectedTab = &tab.require<Button>();
  // The button's place in m_tabs becomes the index for pictures, emblems and kinds, so the node
  // has to belong to one of those buttons.
  m_tabIndex = static_cast<std::size_t>(
      std::ranges::find(m_tabs, m_curSelectedTab.get(), &Ref<Button>::get) - m_tabs.begin());
  dressTab(true);
  createCells();
}

// The cells

void BuildView::createCells() {
  // The list is emptied before its cells are destroyed, and the selection is dropped with them, so
  // that keyCell does not reach for the mark of an old cell.
  for (Node* cell : std::exchange(m_listCell, {})) cell->destroy();
  m_curSelectedCell = nullptr;

  const KindMask kinds = kindsOnTab(static_cast<BuildTab>(m_tabIndex), OfferBy::Kind);
  for (const int kind : m_buildPiecesTypes) {
    if (kinds & kindBit(kind)) createCellByType(static_cast<pieces_type>(kind));
  }
  createCellbyIdx(m_buildPiecesIdxs);
  // The inner minimum keeps the unsigned difference from wrapping: one cell gives 3 - 1 = 2 empty
  // ones, five cells give 3 - 3 = 0.
  createDefaultCell(kLeastCells - std::min(kLeastCells, m_listCell.size()));

  m_layoutGroup->arrange();
  m_layoutGroup->node().setAnchoredPosition({});
  // Clears the figures of the previous tab, because keyCell returns early when the front cell is
  // an empty one.
  showFigures(nullptr);
  keyCell(*m_listCell.front());
}

void BuildView::createCellByType(pieces_type kind) {
  for (const auto& [id, type] : GameData.mPiecesData) {
    if (type.mType == kind) addCell(type);
  }
}

// Passes over unknown ids and types that belong on another tab. Only cells made here have their
// lock set; those made by kind keep the prefab's.
void BuildView::createCellbyIdx(const std::vector<int>& idxs) {
  const KindMask kinds = kindsOnTab(static_cast<BuildTab>(m_tabIndex), OfferBy::Type);
  for (const int id : idxs) {
    const piecesData* type = GameData.mPiecesData.find(id);
    if (!type || !hasKind(kinds, type->mType)) continue;
    addCell(*type).child("LockImg").setActive(isAheadOfCampaign(*type) || isUnbought(*type));
  }
}

// These cells get no cellData and no click handler, so they can be neither selected nor built.
void BuildView::createDefaultCell(std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) {
    const Node& cell = addCell();
    setSprite(cell, kEmptyFrame);
    setSprite(cell.child("Icon"), kEmblems[m_tabIndex]);
    cell.require<Image>().catchesTouches = false;
    cell.child("field").setActive(false);
  }
}

Node& BuildView::addCell() {
  Node& cell = m_cellPrefab.instantiate(&m_layoutGroup->node());
  m_listCell.emplace_back(&cell);
  return cell;
}

Node& BuildView::addCell(const piecesData& type) {
  Node& cell = addCell();
  cell.add<cellData>(type.mIdx);
  setSprite(cell.child("Icon"), type.mIcon);
  setText(cell, "Text", type.mName);
  showPrice(cell, priceOf(battle(), type));
  cell.require<Button>().clicked.connect(this, [this, &cell] { keyCell(cell); });
  return cell;
}

// A lock does not prevent the selection: the notice or the shop offer comes up and the figures are
// still shown. For units, produce refuses the order later.
void BuildView::keyCell(Node& cell) {
  const piecesData* type = typeOn(&cell);
  if (!type) return;
  if (isAheadOfCampaign(*type)) {
    MsgDialog::inform(tr("key_trs_unitUnlock_tips", type->unlockTaskLevel + 1));
  }
  if (isUnbought(*type)) {
    // A purchase rebuilds the whole row, which works out the locks again and selects the front
    // cell.
    openUnitOffer(type->m_unlockShopidx, whileAlive(this, &BuildView::createCells));
  }

  if (m_curSelectedCell) m_curSelectedCell->child("selected").setActive(false);
  m_curSelectedCell = &cell;
  cell.child("selected").setActive(true);
  showFigures(type);
  playClick();
}

void BuildView::showFigures(const piecesData* type) const {
  // Taking a pointer to member lets one lambda print both text and numbers; a null type leaves the
  // label blank.
  const auto show = [&](Text& label, auto piecesData::*figure) {
    label.text = type ? fmt::format("{}", type->*figure) : "";
  };
  show(*m_textDescrib, &piecesData::mDescrib);
  show(*m_txthp, &piecesData::mHp);
  show(*m_txtAtk, &piecesData::mDamage);
  show(*m_txtdef, &piecesData::mDefense);
  show(*m_txtatkdis, &piecesData::mAttackDistance);
  show(*m_txtmovedis, &piecesData::mMoveDistance);
  show(*m_txtshiye, &piecesData::mShiye);
  show(*m_txtoil, &piecesData::m_oilCap);
  show(*m_txtbulletSize, &piecesData::m_bulletCap);
  m_txtshiqi->text = "--";
}

// The build button

void BuildView::keyBuild() {
  const piecesData* type = typeOn(m_curSelectedCell);
  if (!type) return;
  playClick();
  if (isTeachStep(teach_step::tech_step_buildBunker)) reportLesson(*type);
  isBuildForBing ? construct(*type) : produce(*type);
}

// The index is stored only after canPay has agreed, so a refused type leaves the earlier choice in
// place.
void BuildView::construct(const piecesData& type) const {
  if (!BattleView::s_Instance->canPay(type)) return;
  battle().m_curBuildIdx = type.mIdx;
  BattleView::s_Instance->keyBuildJianZhu();
}

// Only the first obstacle is reported, in the order campaign, purchase, army size. A type both
// ahead of the campaign and unbought brings up no shop offer here.
void BuildView::produce(const piecesData& type) {
  if (isAheadOfCampaign(type)) {
    MsgDialog::inform(tr("key_trs_tipsunlock", type.unlockTaskLevel + 1));
  } else if (isUnbought(type)) {
    // Hides just this lock and so keeps the selection. The callback is tied to the lock's node,
    // because a change of tab may destroy the cell before the purchase ends.
    Node* lock = &m_curSelectedCell->child("LockImg");
    openUnitOffer(type.m_unlockShopidx, whileAlive(lock, [lock] { lock->setActive(false); }));
  } else if (isArmyFull()) {
    BattleView::s_Instance->showMessage(tr("key_trs_unitenummax"));
  } else {
    BattleView::s_Instance->buildTile(type);
  }
}

}  // namespace cvn
