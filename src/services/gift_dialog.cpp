/*
 * Offers a single shop item and closes once it has been dealt with. Prices in money or medals are
 * settled on the spot through sell, while store purchases are only started here; their success
 * comes back through Global, where onUpdate polls for it. Both ways lead to keyExit, which chooses
 * how the panel leaves, and then to finish, which removes it. Shopidx must be set before onStart,
 * since the item is looked up there.
 */
#include "services/gift_dialog.h"

#include <algorithm>
#include <chrono>

#include "core/game_data.h"
#include "core/global.h"
#include "engine/scene/prefab.h"
#include "engine/scene/schema.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "profile/player_data.h"
#include "services/mini_shop.h"
#include "services/purchase.h"

namespace cvn {

using namespace engine;
using namespace std::chrono_literals;
using enum pay_type;

namespace {

constexpr float kCloseSeconds = 0.3f;
constexpr float kCloseRise = 800;
// One minute less than a week: an offer first closed on Monday at 10:00 ends the next Monday at
// 09:59.
constexpr auto kNewPlayerOfferLasts = std::chrono::days(6) + 23h + 59min;

/// Buying one of these in the store closes whatever is on offer; the small packs only top up.
bool closesOffers(int index) {
  constexpr int kMedalPack = 2;
  constexpr int kLargeMedalPack = 3;
  return index >= shop_item::kFirstOneTime || index == kMedalPack || index == kLargeMedalPack;
}

}  // namespace

void ui_giftDialog::describe(Schema& schema) {
  BaseUI::describe(schema);
  schema.field("m_ImgBg", &ui_giftDialog::m_ImgBg)
      .field("m_picture", &ui_giftDialog::m_picture)
      .field("priceText", &ui_giftDialog::priceText)
      .field("priceIcon", &ui_giftDialog::priceIcon)
      .field("btn1", &ui_giftDialog::btn1)
      .field("btn2", &ui_giftDialog::btn2)
      .field("m_TxtAdsTips", &ui_giftDialog::m_TxtAdsTips)
      .field("m_freeNote", &ui_giftDialog::m_freeNote)
      .handler("keyBuy", &ui_giftDialog::keyBuy)
      .handler("keyBuyByDollor", &ui_giftDialog::keyBuyByDollor)
      .handler("keyExit", &ui_giftDialog::keyExit);
}

ui_giftDialog& ui_giftDialog::open(int shopIndex) {
  auto& offer = instantiate<ui_giftDialog>("Prefabs/uiPrefab/ShopGift");
  offer.Shopidx = shopIndex;
  return offer;
}

bool ui_giftDialog::isOnOffer(int shopIndex) {
  return GameData.m_shopDatas.find(shopIndex) != nullptr && !GlobalState::hasBought(shopIndex);
}

void ui_giftDialog::onStart() {
  BaseUI::onStart();
  // An item that is unknown or already bought removes the dialog before it shows anything. The
  // test also guarantees that the lookup below finds an entry to dereference.
  if (!isOnOffer(Shopidx)) {
    node().destroy();
    return;
  }
  m_shopdata = *GameData.m_shopDatas.find(Shopidx);
  showShopItem();
  // isOpening watches this animation, and the price buttons stay deaf until it ends.
  popIn(*m_ImgBg, kOpenSeconds);
}

void ui_giftDialog::showShopItem() {
  const shopData& item = m_shopdata;
  m_ImgBg->at<Text>("title").text = item.m_name;
  m_ImgBg->at<Text>("paper/describ").text = item.m_describ;
  m_picture->sprite = Sprite::load(item.m_gitfIcon.empty() ? item.m_icon : item.m_gitfIcon);
  m_TxtAdsTips->node().setActive(showsAdvertHint());
  // The note about a free store matters just for items with a store price, which are these two
  // payment types.
  const bool sellsInStore =
      item.m_payType == pay_type_dollor || item.m_payType == pay_type_dollorAndxunzhang;
  m_freeNote->setActive(sellsInStore && isStoreFree());
  showPrices();
  showFormerPrice();
}

// Price is the store price of an item sold there alone, but a medal price when both ways are open;
// the store price is then Price2, shown on btn1. With a single price btn1 is hidden and btn2 moves
// to the middle.
void ui_giftDialog::showPrices() {
  const shopData& item = m_shopdata;
  if (item.m_payType == pay_type_dollor) {
    priceIcon->node().setActive(false);
    priceText->node().setLocalX(0);
    priceText->text = storePriceText(item.Price);
  } else {
    priceIcon->sprite =
        Sprite::load(item.m_payType == pay_type_money ? kMoneyPicture : kMedalPicture);
    priceText->text = std::to_string(item.Price);
  }

  if (item.m_payType == pay_type_dollorAndxunzhang) {
    btn1->node().at<Text>("price").text = storePriceText(item.Price2);
  } else {
    btn1->node().setActive(false);
    btn2->node().setLocalX(0);
  }
}

void ui_giftDialog::showFormerPrice() {
  constexpr float kRoomForFormerPrice = 20;
  const std::string& former = m_shopdata.m_pseudoPrice;
  // The former price goes with the store price if there are two, so on btn1; otherwise it stands
  // on btn2, the one button left.
  const Button* bearer = m_shopdata.m_payType == pay_type_dollorAndxunzhang ? btn1 : btn2;
  for (Button* button : {btn1.get(), btn2.get()}) {
    Node& place = button->node();
    place.at<Text>("Text").text = former;
    place.child("Text").setActive(button == bearer && !former.empty());
    // Without a former price both buttons rise into its room. The shift is relative to where they
    // stand, so running this twice on one dialog would raise them by 40.
    if (former.empty()) place.setLocalY(place.localPosition().y + kRoomForFormerPrice);
  }
}

void ui_giftDialog::onUpdate() {
  const int bought = Global.m_curSuccessedBuyIdx;
  if (!Global.m_buySuccess || isClosing() || !closesOffers(bought)) return;
  // Another item's purchase can close this dialog as well, but the callback belongs to buying the
  // item on offer.
  if (bought == Shopidx) runOnce(m_buySuccessCallback);
  keyExit();
}

void ui_giftDialog::onLateUpdate() {
  // Cleared after onUpdate has had its look, so one success is not taken for a new one in the next
  // frame.
  Global.m_buySuccess = false;
}

// The dialog can open under a finger that taps twice on the button before it, so its prices take no
// tap until it stands open.
bool ui_giftDialog::isOpening() const {
  // Closing animates the same node, so it has to be ruled out before a running tween can mean
  // opening.
  return !isClosing() && tween::isTweening(*m_ImgBg);
}

void ui_giftDialog::keyBuy() {
  if (isClosing() || isOpening()) return;
  playClick();
  switch (m_shopdata.m_payType) {
    case pay_type_dollor:
      startStorePurchase(m_shopdata);
      break;
    case pay_type_money:
    case pay_type_xunzhang:
    case pay_type_dollorAndxunzhang:
      if (sell(m_shopdata, Counter::Offer, [this](const std::string& text) { toast(text); })) {
        closeAfterPurchase();
      } else if (m_shopdata.m_payType != pay_type_money) {
        miniShop::propose();
      }
      break;
  }
}

// Starts the store purchase at the price shown for it: Price2 if the item can also be had for
// medals, Price if it is sold in the store alone. Other payment types do nothing here.
void ui_giftDialog::keyBuyByDollor() {
  if (isClosing() || isOpening()) return;
  playClick();
  if (m_shopdata.m_payType == pay_type_dollorAndxunzhang) {
    startStorePurchase(m_shopdata, m_shopdata.Price2, 0);
  } else if (m_shopdata.m_payType == pay_type_dollor) {
    startStorePurchase(m_shopdata, m_shopdata.Price, 0);
  }
}

void ui_giftDialog::closeAfterPurchase() {
  // Set before keyExit, because finish reads it to decide on mCallBack and can run within that
  // call.
  m_buySuccess = true;
  Global.m_flashGold = true;
  runOnce(m_buySuccessCallback);
  keyExit();
}

void ui_giftDialog::keyExit() {
  // A second call while the panel is already leaving stops here, so the exit runs once.
  if (!beginClosing()) return;
  playClick();
  // Unlike buying, leaving is allowed during the opening. That animation is brought to its end
  // first, so that the exit starts from the panel's final state.
  tween::complete(*m_ImgBg);

  if (m_isShow) {
    // One end time serves both camps' offers.
    if (!PlayerData.m_isShowNewGift && !PlayerData.m_isShowNewGlftAllines) {
      PlayerData.m_GiftEndTime = engine::clock().now() + kNewPlayerOfferLasts;
    }
    // A reference to the profile's own flag, so that flyIntoButton can set it when its animation
    // is over.
    bool& wasShown =
        Global.playsAllies() ? PlayerData.m_isShowNewGlftAllines : PlayerData.m_isShowNewGift;
    if (!wasShown) {
      flyIntoButton(wasShown);
      return;
    }
  }

  const Tween leaving =
      m_exitTweener
          ? m_exitTweener(*this)
          : tween::moveLocalY(*m_ImgBg, m_ImgBg->localPosition().y + kCloseRise, kCloseSeconds)
                .ease(Ease::OutBack);
  // The opener's tween is missing when the opener has gone.
  if (leaving.isRunning()) {
    leaving.then(this, &ui_giftDialog::finish);
  } else {
    finish();
  }
}

void ui_giftDialog::flyIntoButton(bool& offerWasShown) {
  constexpr Vec2 kAboveButtonRow{0, 80};
  constexpr float kButtonPopSeconds = 0.5f;
  if (m_exitTar) {
    const Node& row = *m_exitTar->parent();
    // Aims at the row's second child, or at the first if there is just one: three children give
    // index 1, a single one gives 0.
    const Vec2 place = row.child(std::min(1, row.childCount() - 1)).position();
    tween::move(*m_ImgBg, place + kAboveButtonRow, kCloseSeconds);
  }
  // The rest hangs on the shrinking, not on the flight, so the offer is recorded and the dialog
  // finished even when there is no button to fly to.
  tween::scale(*m_ImgBg, 0, kCloseSeconds).then(this, [this, &offerWasShown] {
    if (m_exitTar) popIn(*m_exitTar, kButtonPopSeconds);
    // Kept at once: an offer that was lost on quitting would come again with a new end time.
    offerWasShown = true;
    PlayerData.saveToFile();
    finish();
  });
}

void ui_giftDialog::finish() {
  if (m_buySuccess) runOnce(mCallBack);
  node().destroy();
}

}  // namespace cvn
