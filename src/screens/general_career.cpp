// Recruiting a general, buying one in the store, and promoting him.

#include <algorithm>
#include <utility>

#include "core/audio_manager.h"
#include "core/game_data.h"
#include "core/global.h"
#include "profile/player_data.h"
#include "screens/general_view.h"
#include "screens/screen_links.h"
#include "services/mini_shop.h"
#include "services/purchase.h"
#include "ui/custom_widgets.h"
#include "ui/msg_dialog.h"
#include "ui/tr.h"

namespace cvn {

using namespace engine;

namespace {

/// The shop items that bring the store's two generals.
constexpr int kAxisMarshalItem = 29;
constexpr int kAlliesMarshalItem = 30;

// Ranks count from 0 and m_maxjunxian is their number. With 5, rank 3 can still rise to 4, and
// rank 4 is the last.
bool canBePromoted(const GeneralData& general, int rank) {
  return rank + 1 < general.m_maxjunxian;
}

int promotionPrice(const GeneralData& general, int rank) {
  return Global.getGeneralUpgradeMoney(rank, general.upgradePrice);
}

}  // namespace

// The buttons

void GeneralView::showButtons(const GeneralData& general) {
  // An owned general gets the promotion and training buttons, and one not yet owned gets an offer
  // to buy him.
  const OwnedGeneral* owned = selectedOwned();
  m_btnTips->interactable = owned != nullptr;
  for (const char* name : {"Button2", "trainBut"}) card().child(name).setActive(owned != nullptr);
  // Both ways to buy are hidden first, because showOffer turns on one at most and would leave the
  // last general's button standing.
  for (const char* name : {"btn_buy", "btn_rmb"}) card().child(name).setActive(false);
  if (!owned) return showOffer(general);

  showPromotion(general, owned->Level);
  card().at<Text>("trainBut/txt_price").text = std::to_string(general.TrainPrice);
}

void GeneralView::showPromotion(const GeneralData& general, int rank) {
  const Node& button = card().child("Button2");
  const bool isPossible = canBePromoted(general, rank);
  // At the highest rank the button stays visible but locked, with its text changed and the price
  // hidden.
  button.require<Button>().interactable = isPossible;
  button.at<CustomText>("Text").flushTextKey(isPossible ? TextKey_Idx::key_upgrade
                                                        : TextKey_Idx::key_maxlevel);
  button.child("Image").setActive(isPossible);
  button.child("txt_price").setActive(isPossible);
  button.at<Text>("txt_price").text = std::to_string(promotionPrice(general, rank));
}

void GeneralView::showOffer(const GeneralData& general) {
  // A general is offered either for the player's own medals or through the store, never both.
  if (!isSoldInStore(general)) {
    card().child("btn_buy").setActive(true);
    card().at<Text>("btn_buy/txt_price").text = std::to_string(general.Price);
    return;
  }
  const shopData* item = GameData.m_shopDatas.find(general.m_unlockShopidx);
  // Without a shop item there is neither price nor purchase, so both buttons stay hidden.
  if (!item) return;
  auto& button = card().at<Button>("btn_rmb");
  button.node().setActive(true);
  showStorePrice(button.node(), *item);
  // The button serves one general after another, so the last one's handler has to go, or a tap
  // would also start his purchase.
  button.clicked.clear();
  button.clicked.connect(this, [this, idx = item->idx] { keyBuyGaneralWithRmb(idx); });
}

// After a swipe the buttons are still the last general's for a moment, so every handler checks for
// itself that it applies.

void GeneralView::keyBuyGeneral() {
  playClick();
  const GeneralData* general = selectedGeneral();
  if (!general || selectedOwned() || isSoldInStore(*general)) return;
  // Too few medals lead to the shop's proposal, and nothing has been changed by then. Having
  // exactly the price is enough.
  if (PlayerData.xuanzhang < general->Price) return miniShop::propose();

  reportGeneral("General", *general);
  // Payment and enlistment both come before the save, so the file holds the two together. The
  // screen is refreshed only after that.
  PlayerData.xuanzhang -= general->Price;
  enlistGeneral(general->m_idx);
  PlayerData.saveToFile();
  updateMoney();
  AudioManager::playAudio("buy_success");
  MsgDialog::inform(tr("key_trs_buygeneralsuccess"));
  showNewStaff();
}

void GeneralView::keyBuyGaneralWithRmb(int shopIdx) {
  const shopData* item = GameData.m_shopDatas.find(shopIdx);
  // This only starts the purchase. The general turns up later, when onUpdate sees the success
  // flags.
  if (item && item->m_payType == pay_type::pay_type_dollor) startStorePurchase(*item);
}

void GeneralView::showNewStaff() {
  // The general is remembered by his row and not by his index, since rebuilding the list may move
  // him. If he stood at 5 and is now at 2, the selection follows to 2; if he is gone it becomes
  // -1.
  const GeneralData* shown = selectedGeneral();
  initGeneralData(false);
  const auto found = std::ranges::find(m_list_General, shown);
  m_curSelectedGeneralIdx =
      found == m_list_General.end() ? -1 : static_cast<int>(found - m_list_General.begin());
  // With the detail panel closed, the new list is all that is needed.
  if (!m_General_detail->isOpen()) return;
  showGeneralDeltail(false, -1, true);
  pointAtTraining();
}

void GeneralView::onUpdate() {
  // The flag is read and cleared in one step, so one request refreshes the money once.
  if (std::exchange(Global.m_flashGold, false)) updateMoney();
  const int item = Global.m_curSuccessedBuyIdx;
  // Of all store purchases only the two marshals change the staff, so the rest are passed over
  // here.
  if (Global.m_buySuccess && (item == kAxisMarshalItem || item == kAlliesMarshalItem)) {
    showNewStaff();
  }
}

void GeneralView::onLateUpdate() {
  // The flag is cleared after the frame's updates: every onUpdate in that frame can still see it,
  // and the next frame doesn't handle the same purchase again.
  Global.m_buySuccess = false;
}

void GeneralView::keyUpgrade() {
  playClick();
  OwnedGeneral* owned = selectedOwned();
  // The button may still belong to the last general, so ownership and rank are checked again. The
  // row is read only once he is known to be owned.
  if (!owned || !canBePromoted(*selectedGeneral(), owned->Level)) return;
  // The price depends on the rank, so it is fixed before the rank goes up. Worked out afterwards,
  // it would be that of the next promotion.
  const int price = promotionPrice(*selectedGeneral(), owned->Level);
  if (PlayerData.Money < price) return showNeedMoreFundDialog();

  PlayerData.comDailyTask(dailyTaskLimit::limit_generUpgrade);
  PlayerData.Money -= price;
  ++owned->Level;
  // Rank and skills rise together before the save, and the detail panel is redrawn from the new
  // values.
  raiseSkills(*owned);
  PlayerData.saveToFile();
  showGeneralDeltail(false, -1, true);
  updateMoney();
  AudioManager::playAudio("hmk_levelup");
  toast(tr("key_trs_upsuccess"));
}

// Only learned skills need this; the others follow his rank by themselves.
void GeneralView::raiseSkills(OwnedGeneral& general) {
  for (int slot = 0; slot < kSkillSlots; ++slot) {
    const auto [skill, level] = skillOf(general, slot);
    if (!skill) continue;
    // A skill goes up one level per promotion until its highest: with m_maxLev 4, level 3 becomes
    // 4 and then stays. The effect below plays in either case.
    if (level < skill->m_maxLev) general.setSkillLevel(slot, level + 1);
    if (Node* effect = skillCell(slot).find("upgradeeft")) {
      // It plays from its beginning whenever it is shown anew.
      effect->setActive(false);
      effect->setActive(true);
    }
  }
}

void GeneralView::showNeedMoreFundDialog() {
  askForMoney(whileAlive(this, &GeneralView::ToMoneyShop));
}

}  // namespace cvn
