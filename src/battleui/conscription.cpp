// The victory screen's offer to keep the battle's best units as troops.

#include <fmt/core.h>

#include "battleui/settlement.h"
#include "core/global.h"
#include "core/host_bridge.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "menus/troop_name_dialog.h"
#include "profile/player_data.h"
#include "services/mini_shop.h"
#include "ui/guide.h"
#include "ui/msg_dialog.h"
#include "ui/small_dialogs.h"
#include "ui/tr.h"

namespace cvn {

using namespace engine;

namespace {

// The slots are numbered 0 and 1 here, while their nodes end in 1 and 2.
constexpr int kSlots = 2;
constexpr float kHintDelay = 0.3f;
/// Beside the offer, which it would hide from the middle.
constexpr Vec2 kHintPlace{-162, -30};

/// Null for an empty slot. Without a first offer there is no second.
const piecesData* offerIn(int slot) {
  const piecesData* first = GameData.mPiecesData.find(Global.m_conscriptIdx1);
  return slot == 0 || !first ? first : GameData.mPiecesData.find(Global.m_conscriptIdx2);
}

// Reaching the limit already counts: with three slots, three troops are full and two are not.
bool isArmyFull() {
  const Camp camp = Global.m_curSelectedCamp;
  return PlayerData.getTroopCountByCamp(camp) >= PlayerData.getTroopSlotCountByCamp(camp);
}

/// The first conscription is a gift, and so is any before the player has ever had a troop.
int priceOf(const piecesData& type, int slot) {
  // The gift belongs to the first slot and ends when keyConscript sets m_isTeachBuyTroop. The
  // second slot is free only to a newcomer; once m_troopDatas holds a troop it costs its full
  // price.
  const bool isFirst = slot == 0 && !PlayerData.m_isTeachBuyTroop;
  const bool isNewcomer = !PlayerData.m_isteachTroop && PlayerData.m_troopDatas.empty();
  return isFirst || isNewcomer ? 0 : static_cast<int>(type.ConscriptionPrice);
}

void reportConscription(const piecesData& type) {
  const LevelData* level = Global.currentLevel();
  androidMethd::onEvent("getTroopInSettle",
                        fmt::format("param,{};stage,{}", type.mName, level ? level->mName : ""));
}

}  // namespace

// Slot 0 turns "btn" into "//btn1"; any other index gives "//btn2".
Node& Settlement::slotPart(const char* name, int idx) const {
  return m_conscriptRoot->child(fmt::format("//{}{}", name, idx == 0 ? 1 : 2));
}

void Settlement::showConscripts() const {
  for (int slot = 0; slot < kSlots; ++slot) {
    const piecesData* type = offerIn(slot);
    slotPart("offer", slot).setActive(type != nullptr);
    if (!type) continue;
    slotPart("icon", slot).require<Image>().sprite = Sprite::load(type->mIcon);
    slotPart("name", slot).require<Text>().text = type->mName;
    slotPart("Text", slot).require<Text>().text = std::to_string(type->ConscriptionPrice);
  }
}

// The guide is taken down by any press on a filled slot, even one that then fails. A full army is
// dealt with before the price, so nothing is charged while there is no room.
void Settlement::keyConscript(int idx) {
  const piecesData* type = offerIn(idx);
  if (!type) return;
  const bool wasTaught = endTeach();
  if (isArmyFull()) return offerTroopSlot();
  if (wasTaught) androidMethd::onEvent("teach_supply_keyConscript");

  // Has to be worked out before m_isTeachBuyTroop is set below, since that flag ends the first
  // slot's gift.
  const int price = priceOf(*type, idx);
  if (PlayerData.xuanzhang < price) return miniShop::propose();
  PlayerData.xuanzhang -= price;
  if (idx == 0) PlayerData.m_isTeachBuyTroop = true;
  settingTroopName::open(raiseTroop(type->mIdx));
  // Saved after the charge, the flag and the new troop, so that one write covers all three.
  PlayerData.saveToFile();
  reportConscription(*type);

  playClick();
  // The button gives way to the mark, so the same offer cannot be taken twice.
  slotPart("btn", idx).setActive(false);
  slotPart("Text", idx).setActive(false);
  slotPart("taken", idx).setActive(true);
}

// The slot is added only when the purchase reports success. The conscription is not resumed
// afterwards, so the player has to press the offer again.
void Settlement::offerTroopSlot() {
  // Runs long after this method has returned, and is therefore tied to the life of the screen.
  const Action addSlot = whileAlive(this, [this] {
    toast(tr("key_trs_Unlocked"));
    PlayerData.addTroopSlotByCamp(Global.m_curSelectedCamp);
    PlayerData.saveToFile();
  });
  MsgDialog::inform(tr("key_trs_youhasgetmaxtroop"), [addSlot] {
    auto& purchase = instantiate<UI_buyDialog>("Prefabs/uiPrefab/UI_buyDialog");
    purchase.m_buySuccess = addSlot;
    purchase.m_buyFailed = miniShop::propose;
  });
}

void Settlement::showTeach() {
  // Comes before the early return, so the player can leave even when there is no guide to show.
  allowExits(true);
  // The highlight leaves only this button to press, so it has to be there.
  if (!slotPart("btn", 0).isActiveInTree()) return;

  Node& target = m_root->child("teachImg");
  target.setActive(true);
  GuidView& guide = GuidView::open(canvasNode());
  guide.setTargetObject(target);
  guide.setDescrib(tr("key_trs_changenameonwin"), kHintDelay);
  guide.setTextPanelPos(kHintPlace);
  // Kept so that endTeach can remove the guide and tell whether it was up.
  mTeachPanel = &guide.node();
}

// True only for the call that takes the guide down. The exchange clears the pointer, so a second
// call returns false.
bool Settlement::endTeach() {
  Node* guide = std::exchange(mTeachPanel, nullptr);
  if (!guide) return false;
  guide->destroy();
  m_root->child("teachImg").setActive(false);
  return true;
}

}  // namespace cvn
