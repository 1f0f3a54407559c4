/*
 * Lets the player choose, buy and unlock the unit types of one troop. At the start the catalogue
 * and then a bought shop pack are sorted into pages of pointers to the game's type table. Showing
 * a page builds one cell per type, in page order, and a separate pass sets what each cell offers.
 * That pass runs again after a switch, a purchase or an unlock, so the cells need no rebuilding.
 * The buttons, the cells and the page entries must therefore keep the same order.
 */
#include "menus/unit_type_dialog.h"

#include <algorithm>

#include <fmt/core.h>

#include "core/audio_manager.h"
#include "core/global.h"
#include "core/host_bridge.h"
#include "engine/scene/schema.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text.h"
#include "menus/headquarters.h"
#include "menus/troop_looks.h"
#include "profile/player_data.h"
#include "services/gift_dialog.h"
#include "services/mini_shop.h"
#include "ui/tr.h"

namespace cvn {

using namespace engine;

namespace {

constexpr int kBothCamps = 2;
constexpr int kNoShopItem = -1;
constexpr int kCellsPerRow = 3;

// The order must match that of pages(), since both are read with the same index. One kind is taken
// out of the ship page.
constexpr std::array kKindsByPage{kInfantryKinds, kArmourKinds, kArtilleryKinds, kAircraftKinds,
                                  kShipKinds & ~kindBit(pieces_type::pieces_yunshujian)};

/// The types by which a troop is known to have come with a shop pack; the first that it holds
/// counts.
constexpr std::array kPackLeads{67, 70, 73, 82, 85, 88, 130, 133, 136, 137, 138, 139, 140, 141};

bool isInCatalogue(const piecesData& type, int camp) {
  // Here 0 means that the type is shown. A type of camp 2 is listed for troops of either camp.
  return type.m_canTroopViewShow == 0 && (type.m_camp == camp || type.m_camp == kBothCamps);
}

}  // namespace

void dialog_troopList::describe(Schema& schema) {
  using Self = dialog_troopList;
  BaseUI::describe(schema);
  schema.field("m_cell", &Self::m_cell)
      .field("m_cellRoot", &Self::m_cellRoot)
      .field("m_root", &Self::m_root)
      .field("m_spirtceNormal", &Self::m_spirtceNormal)
      .field("m_spirtcePressed", &Self::m_spirtcePressed)
      .field("m_curSelected", &Self::m_curSelected)
      .handler("keySelectedType", &Self::keySelectedType)
      .handler("keyExit", &Self::keyExit);
}

bool dialog_troopList::IsTroopUnlock(const piecesData& pd) {
  return pd.m_unlockShopidx == kNoShopItem || GlobalState::hasBought(pd.m_unlockShopidx);
}

void dialog_troopList::onStart() {
  BaseUI::onStart();
  for (const auto& [id, type] : GameData.mPiecesData) {
    if (isInCatalogue(type, m_targetTroop->m_camp)) list(type);
  }
  // Pack types join after the catalogue, and both must be in before the first cells are built.
  AddShopTroop();
  showPageButtons();
  updateCells();
  dropIn(*m_root);
}

void dialog_troopList::list(const piecesData& type) {
  for (std::size_t i = 0; i < kPages; ++i) {
    Page& page = *pages()[i];
    // A type may come from the catalogue and again from a pack, so a page that already has it
    // skips it.
    if (hasKind(kKindsByPage[i], type.mType) && std::ranges::count(page, &type) == 0) {
      page.push_back(&type);
    }
  }
}

void dialog_troopList::AddShopTroop() {
  // The order of the ids decides: a troop holding both 73 and 85 is taken to have come with the
  // pack of 73.
  const auto leadId = std::ranges::find_if(kPackLeads, [this](int id) { return holds(id); });
  const piecesData* lead =
      leadId == kPackLeads.end() ? nullptr : GameData.mPiecesData.find(*leadId);
  // Without a lead type, or if its shop item was not bought, the pages stay as the catalogue
  // filled them.
  if (!lead || !GlobalState::hasBought(lead->m_unlockShopidx)) return;
  for (const int id : GlobalState::getShopItemChild(lead->m_unlockShopidx)) {
    if (const piecesData* type = GameData.mPiecesData.find(id)) list(*type);
  }
}

bool dialog_troopList::holds(int typeId) const {
  return std::ranges::count(m_targetTroop->m_useablePiecesIdx, typeId) > 0;
}

void dialog_troopList::showPageButtons() {
  for (std::size_t i = 0; i < kPages; ++i) {
    const Node& button = m_root->child(fmt::format("btn_page{}", i));
    const bool shown = std::cmp_equal(i, m_curSelected);
    button.require<Image>().sprite = Sprite::load(shown ? m_spirtcePressed[i] : m_spirtceNormal[i]);
    button.child("Image").setActive(!shown);
  }
}

void dialog_troopList::updateCells() {
  m_cellRoot->destroyChildren();
  // The buttons belonged to the destroyed cells. The list is refilled by addCell alone, so the
  // blank cells that complete the last row get no entry. Seven types need two blanks; an empty
  // page needs none.
  m_listbtns.clear();
  for (const piecesData* type : shownPage()) addCell(*type);
  while (m_cellRoot->childCount() % kCellsPerRow != 0) {
    for (Node* part : m_cell.instantiate(m_cellRoot).children()) part->setActive(false);
  }
  // This also finds the button of the fielded type among the new cells, which the scrolling below
  // uses.
  showCellStates();

  arrangeTree(*m_cellRoot);
  auto& scroll = *m_cellRoot->getInParents<ScrollView>();
  scroll.stopMovement();
  // A page without the fielded type stays at this position; otherwise the view moves on to that
  // type's cell.
  scroll.setNormalizedPosition({0, 1});
  if (m_curUsedBtn) scroll.reveal(*m_curUsedBtn->node().parent());
}

void dialog_troopList::addCell(const piecesData& type) {
  const Node& cell = m_cell.instantiate(m_cellRoot);
  cell.at<Image>("stage").sprite = Sprite::load(stageOf(&type));
  showUnitIcon(cell.at<Image>("icon"), &type);
  cell.at<Text>("Text").text = type.mName;
  cell.at<Text>("btnbuy/Text").text = std::to_string(type.ConscriptionPrice);

  // The three buttons lie in the same place in the code's logic: showCellStates leaves one of them
  // active.
  auto& switchButton = cell.at<Button>("btnon");
  m_listbtns.emplace_back(&switchButton);
  switchButton.clicked.connect(this, [this, &switchButton] { keyOn(switchButton); });
  cell.at<Button>("btnbuy").clicked.connect(this, [this, &type] { keyBuy(type); });
  cell.at<Button>("btnLock").clicked.connect(this, [this, &type] { keyUnlockUnit(type); });
}

void dialog_troopList::showCellStates() {
  // Entry i of the buttons belongs to entry i of the shown page. The fielded button is looked up
  // afresh, and stays null if its type is on another page.
  m_curUsedBtn = nullptr;
  for (std::size_t i = 0; i < m_listbtns.size(); ++i) {
    const piecesData& type = *shownPage()[i];
    const bool held = holds(type.mIdx);
    const bool fielded = held && type.mIdx == m_targetTroop->m_piecesIdx;
    Button& switchButton = *m_listbtns[i];
    if (fielded) m_curUsedBtn = &switchButton;
    switchButton.interactable = !fielded;

    const Node& cell = *switchButton.node().parent();
    cell.at<Text>("btnon/Text").text = tr(fielded ? "key_trs_using" : "key_trs_on");
    cell.child("selected").setActive(fielded);
    // The three conditions exclude each other: a held type can be switched to, an unlocked one
    // bought, and any other unlocked through the shop.
    cell.child("btnon").setActive(held);
    cell.child("btnbuy").setActive(!held && IsTroopUnlock(type));
    cell.child("btnLock").setActive(!held && !IsTroopUnlock(type));
  }
}

void dialog_troopList::keySelectedType(int idx) {
  if (idx == m_curSelected) return;
  playClick();
  m_curSelected = idx;
  showPageButtons();
  updateCells();
}

void dialog_troopList::keyOn(const Button& btn) {
  // The button's parent is the cell, and blank cells come after the real ones, so the cell's
  // sibling index is the type's index on the page.
  const auto place = static_cast<std::size_t>(btn.node().parent()->siblingIndex());
  m_targetTroop->m_piecesIdx = shownPage().at(place)->mIdx;
  showCellStates();
  if (m_targetScript) m_targetScript->updateCurIcon(*m_targetTroop);
  playClick();
}

void dialog_troopList::keyBuy(const piecesData& pd) {
  if (holds(pd.mIdx) || !IsTroopUnlock(pd)) return;
  const int price = pd.ConscriptionPrice;
  // Money equal to the price is enough and leaves 0. With less, the shop is proposed and nothing
  // changes.
  if (PlayerData.xuanzhang < price) {
    miniShop::propose();
    return;
  }
  androidMethd::onEvent("keyBuyUnit2", "param," + pd.mName);
  PlayerData.xuanzhang -= price;
  // Both lists grow together, so a type and its level share an index; a new type starts at level
  // 0. Buying does not field the type. Saving comes after the payment and both additions, so the
  // file holds them together.
  m_targetTroop->m_useablePiecesIdx.push_back(pd.mIdx);
  m_targetTroop->m_PiecesLevel.push_back(0);
  PlayerData.saveToFile();

  if (m_targetScript) m_targetScript->updateMoney();
  showCellStates();
  AudioManager::playAudio("buy_success");
}

void dialog_troopList::keyUnlockUnit(const piecesData& pd) {
  // A purchase there only lifts the lock. The refreshed cell then offers the type at its usual
  // price.
  ui_giftDialog::open(pd.m_unlockShopidx).m_buySuccessCallback =
      whileAlive(this, &dialog_troopList::showCellStates);
}

void dialog_troopList::keyExit() {
  // The dialog is destroyed only once its animation has ended, and a refused beginClosing keeps a
  // further press from starting that again.
  if (!beginClosing()) return;
  playClick();
  liftAway(*m_root).then(this, [this] { node().destroy(); });
}

}  // namespace cvn
