/*
 * Lists the roster of the selected camp and reports one choice to whoever opened the list. onStart
 * sorts the roster and builds a row per troop; a row either names the mission that holds the troop
 * or gets a button. The buttons lead to choose, which raises the signal and then closes the panel
 * through keyExit.
 */
#include "menus/selected_troop.h"

#include <algorithm>

#include "core/game_data.h"
#include "core/global.h"
#include "engine/scene/schema.h"
#include "menus/mission_labels.h"
#include "menus/troop_looks.h"
#include "profile/player_data.h"
#include "ui/custom_widgets.h"

namespace cvn {

using namespace engine;

namespace {

constexpr float kTravel = 800;

// Reorders the player's own roster, not a copy, so a pointer or index into it may mean another
// troop afterwards. The keys are refreshed first; troops with equal keys keep their order.
void sortRoster() {
  for (troopData& troop : PlayerData.m_troopDatas) troop.m_sortIdx = troop.SortIdx();
  std::ranges::stable_sort(PlayerData.m_troopDatas, {}, &troopData::m_sortIdx);
}

}  // namespace

void selectedTroop::describe(Schema& schema) {
  BaseUI::describe(schema);
  schema.field("m_rootBg", &selectedTroop::m_rootBg)
      .field("m_cell", &selectedTroop::m_cell)
      .field("m_cellRoot", &selectedTroop::m_cellRoot)
      .handler("keyExit", &selectedTroop::keyExit);
}

void selectedTroop::onStart() {
  BaseUI::onStart();
  dropIn(*m_rootBg, kTravel);
  sortRoster();
  for (const troopData& troop : PlayerData.m_troopDatas) {
    if (troop.m_camp == toInt(Global.m_curSelectedCamp)) addRow(troop);
  }
}

void selectedTroop::addRow(const troopData& troop) {
  const piecesData* type = GameData.mPiecesData.find(troop.m_piecesIdx);
  // A troop whose type is not in the table gets no row.
  if (!type) return;

  Node& row = m_cell.instantiate(m_cellRoot);
  row.at<Image>("icon").sprite = Sprite::load(badgeOf(troop));
  row.at<Text>("Text_name").text = troop.m_name;
  row.at<Image>("troopbg/icon").sprite = Sprite::load(type->mIcon);
  row.at<Text>("troopbg/Text").text = type->mName;

  const usedTroop* tie = PlayerData.getUsedToopData(troop.m_idx);
  row.child("Text").setActive(tie);
  row.child("used_img").setActive(tie);
  row.child("Button").setActive(!tie);
  if (tie) {
    row.at<Text>("Text").text = missionLabel(*tie);
  } else {
    offerChoice(row, troop);
  }
}

// A troop already picked for this battle keeps a dead button, one without strength offers repair,
// and the rest can be chosen.
void selectedTroop::offerChoice(Node& row, const troopData& troop) {
  auto& button = row.at<Button>("Button");
  if (std::ranges::count(Global.m_troopIdxInGame, troop.m_idx) > 0) {
    button.interactable = false;
  } else if (troop.m_hp_pecent <= 0) {
    row.at<CustomText>("Button/Text").flushTextKey(TextKey_Idx::key_repair);
    button.clicked.connect(this, [this] { choose(kRepair); });
  } else {
    // The troop is captured by value, so the tap does not depend on the roster's storage staying
    // put.
    button.clicked.connect(this, [this, troop] { keySelected(troop); });
  }
}

void selectedTroop::keySelected(const troopData& td) {
  choose(td.m_idx);
}

void selectedTroop::choose(int troopId) {
  // Tests without starting to close, because keyExit must still find the panel open to run its own
  // animation.
  if (isClosing()) return;
  m_selectedCallback(troopId);
  keyExit();
}

void selectedTroop::keyExit() {
  if (!beginClosing()) return;
  playClick();
  liftAway(*m_rootBg, kTravel).then(this, [this] { node().destroy(); });
}

}  // namespace cvn
