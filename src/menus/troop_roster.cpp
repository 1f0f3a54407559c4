// The troop screen's list: a cell for every slot, and locked ones that sell the next.

#include <algorithm>

#include <fmt/core.h>

#include "core/audio_manager.h"
#include "core/game_data.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text.h"
#include "menus/headquarters.h"
#include "menus/mission_labels.h"
#include "menus/troop_looks.h"
#include "profile/player_data.h"
#include "ui/small_dialogs.h"
#include "ui/tr.h"

namespace cvn {

using namespace engine;

namespace {

// The screen shows at least this many cells, so a camp with few slots gets several locked ones.
constexpr int kLeastCells = 4;
constexpr float kCellFadeSeconds = 0.5f;
constexpr float kFadedAlpha = 0.1f;

void markSelected(const Node& cell, bool selected) {
  // The arrows appear and vanish with the selection, so their handlers can move the selected troop
  // without being told which cell was clicked.
  for (const char* part : {"selected", "up", "down"}) cell.child(part).setActive(selected);
}

void showRank(Image& chevrons, int rank) {
  chevrons.node().setActive(rank >= 1);
  // Leaving here for a rank of 0 means that no sprite called battle_level_0 is ever asked for.
  if (rank < 1) return;
  chevrons.sprite = Sprite::load(fmt::format("texture/battle/battle_level_{}", rank));
  chevrons.setNativeSize();
}

}  // namespace

// Disables the button of the camp now shown. The camp and its list must both be set before the
// rebuild, which reads them.
void HeadQuarters::keyCamp(int camp) {
  m_curSelectedCamp = static_cast<Camp>(camp);
  const bool allies = m_curSelectedCamp == Camp::Camp_Allies;
  m_btnAsix->interactable = allies;
  m_btnAllines->interactable = !allies;
  curlistdata = allies ? &m_troopsAllines : &m_troopsAxis;
  FlushOwnTroopList();
}

void HeadQuarters::FlushOwnTroopList() {
  // The selection is dropped before its cell is destroyed. Otherwise keySelectedTroop would touch
  // the old button, or ignore a troop that was selected before.
  m_curSelectedTd = nullptr;
  m_curSelectedTdBtn = nullptr;
  m_listObjectCell_troop.clear();
  m_fadedCells.clear();
  m_TroopRoot->destroyChildren();

  Troops& troops = *curlistdata;
  // From here on a troop's index in the list equals its cell's sibling index, which
  // moveSelectedTroop relies on. Equal sort numbers keep their order.
  std::ranges::stable_sort(troops, {}, &troopData::SortIdx);
  // Slots without a troop become free cells, then locked ones follow up to the larger of slots + 1
  // and 4. Two slots give two locked cells, three give one, and four give a fifth cell that is
  // locked, so there is one to buy at any count.
  const int slots = PlayerData.getTroopSlotCountByCamp(m_curSelectedCamp);
  for (std::size_t slot = 0; std::cmp_less(slot, slots); ++slot) {
    if (slot < troops.size()) {
      addTroopCell(*troops[slot]);
    } else {
      makeFree(addCell());
    }
  }
  while (m_TroopRoot->childCount() < std::max(slots + 1, kLeastCells)) addLockedCell();

  details().setActive(m_curSelectedTd != nullptr);
  m_TroopView->child("no_troops").setActive(m_curSelectedTd == nullptr);
  // The tour explains the troop's details, so it waits for a troop to show.
  m_btnTips->interactable = m_curSelectedTd != nullptr;
  arrangeTree(*m_TroopRoot);
  m_scroll->stopMovement();
  m_scroll->reveal(m_TroopRoot->child(0));
}

Node& HeadQuarters::addCell() {
  Node& cell = m_TroopCell.instantiate(m_TroopRoot);
  m_listObjectCell_troop.emplace_back(&cell);
  // The cell is already in the list when its number is taken, so counting starts at 01.
  cell.at<Text>("Text").text = fmt::format("{:02}", m_listObjectCell_troop.size());
  return cell;
}

void HeadQuarters::addTroopCell(troopData& troop) {
  Node& cell = addCell();
  for (const char* part : {"ground", "icon", "flag", "name", "usinginfo"}) {
    cell.child(part).setActive(true);
  }
  showInCell(troop, cell);
  showRank(cell.at<Image>("junjie"), troop.Level());
  cell.child("Image").setActive(PlayerData.isTroopUsed(troop.m_idx));

  auto& button = cell.require<Button>();
  // The handler keeps a reference to the troop itself, not its index, so reordering the list of
  // pointers does not disturb it.
  button.clicked.connect(this, [this, &troop, &button] { keySelectedTroop(troop, button); });
  cell.at<Button>("up").clicked.connect(this, &HeadQuarters::keyTroopSortUp);
  cell.at<Button>("down").clicked.connect(this, &HeadQuarters::keyTroopSortDown);
  // The first troop added after a rebuild becomes the selected one, since the rebuild has cleared
  // the selection.
  if (!m_curSelectedTd) keySelectedTroop(troop, button);
}

void HeadQuarters::addLockedCell() {
  Node& cell = addCell();
  cell.child("Lock").setActive(true);
  cell.at<Text>("Lock/price/Text").text = std::to_string(UI_buyDialog::kPrice);
  cell.require<Button>().clicked.connect(this, &HeadQuarters::keyBuySlot);
}

void HeadQuarters::makeFree(Node& cell) {
  // A cell that was locked until now still opens the buy dialog on a click, so that handler goes
  // first.
  cell.require<Button>().clicked.clear();
  cell.child("Lock").setActive(false);
  cell.child("empty").setActive(true);
  cell.at<Button>("empty").clicked.connect(this, [this] { toast(tr("key_trs_buytrooptips")); });
}

void HeadQuarters::showInCell(const troopData& troop, Node& cell) {
  const piecesData* type = GameData.mPiecesData.find(troop.PiecesIdx());
  cell.at<Image>("flag").sprite = Sprite::load(badgeOf(troop));
  cell.at<Text>("usinginfo").text = troop.m_name;
  cell.at<Text>("name").text = type ? type->mName : "";
  showUnitIcon(cell.at<Image>("icon"), type);
}

void HeadQuarters::keySelectedTroop(troopData& td, Button& btn) {
  if (&td == m_curSelectedTd) return;
  playClick();
  // The old cell is unmarked while the pointer still leads to it.
  if (m_curSelectedTdBtn) markSelected(m_curSelectedTdBtn->node(), false);
  m_curSelectedTd = &td;
  m_curSelectedTdBtn = &btn;
  markSelected(btn.node(), true);
  refreshBattleData();
  updateSelectedTroopMessage();
}

void HeadQuarters::moveSelectedTroop(int step) {
  if (!m_curSelectedTd) return;
  Troops& troops = *curlistdata;
  Node& cell = m_curSelectedTdBtn->node();
  const int from = cell.siblingIndex();
  const int to = from + step;
  const int slots = PlayerData.getTroopSlotCountByCamp(m_curSelectedCamp);
  // The target place must hold a troop; free and locked cells lie beyond the end of the list.
  if (to < 0 || to >= slots || std::cmp_greater_equal(to, troops.size())) return;

  playClick();
  // These are references to the list's entries, so the swap below reorders the list itself. With
  // sort numbers 4 and 5, the troops exchange numbers and then places, and the list stays sorted
  // without a new sort.
  troopData*& moved = troops[static_cast<std::size_t>(from)];
  troopData*& passed = troops[static_cast<std::size_t>(to)];
  const int place = moved->SortIdx();
  moved->m_sortIdx = passed->SortIdx();
  passed->m_sortIdx = place;
  std::swap(moved, passed);
  PlayerData.saveToFile();

  // The numbers belong to the slots, so they stay behind.
  std::swap(cell.at<Text>("Text").text, m_TroopRoot->child(to).at<Text>("Text").text);
  // This comes after the swap of the number texts, because from here on the child at that place is
  // the moved cell itself.
  cell.setSiblingIndex(to);
  arrangeTree(*m_TroopRoot);
  m_scroll->reveal(cell);
}

void HeadQuarters::updateScrollCell(Vec2 /*position*/) {
  for (Node* cell : m_TroopRoot->children()) {
    if (cell->position().y < 0) {
      // The set remembers which cells are faded, so a fade starts only when a cell crosses the
      // edge and not on each scroll event.
      if (m_fadedCells.insert(cell).second) cellFade(kCellFadeSeconds, kFadedAlpha, *cell);
    } else if (m_fadedCells.erase(cell) > 0) {
      cellFade(kCellFadeSeconds, 1, *cell);
    }
  }
}

void HeadQuarters::keyBuySlot() {
  playClick();
  auto& dialog = instantiate<UI_buyDialog>("Prefabs/uiPrefab/UI_buyDialog");
  dialog.m_buySuccess = whileAlive(this, &HeadQuarters::buySlotSuccess);
  dialog.m_buyFailed = whileAlive(this, &HeadQuarters::buySlotFailed);
}

void HeadQuarters::buySlotSuccess() {
  toast(tr("key_trs_Unlocked"));
  // The count must be raised before addTroopSlot, which finds the bought cell from the new number.
  PlayerData.addTroopSlotByCamp(m_curSelectedCamp);
  PlayerData.saveToFile();
  addTroopSlot();
  updateMoney();
  AudioManager::playAudio("buy_success");
}

void HeadQuarters::addTroopSlot() {
  const int slots = PlayerData.getTroopSlotCountByCamp(m_curSelectedCamp);
  // Updates the cells in place, which keeps the selection. Going from 2 slots to 3 frees the cell
  // at index 2 and leaves the locked one at index 3. Going from 3 to 4 frees that last one, so a
  // new locked cell is added.
  makeFree(m_TroopRoot->child(slots - 1));
  if (slots >= kLeastCells) addLockedCell();
}

}  // namespace cvn
