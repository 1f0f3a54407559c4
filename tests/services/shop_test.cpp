/*
 * Sells rows of GameData.m_shopDatas through the shop view, the offer dialog, the mini shop and
 * raw store messages, then checks what reached PlayerData and Global. Tests edit the tables and
 * the purse in place and tap nodes found by name. After a purchase by tap, many of them call
 * dismissAdvisor before they go on. Store results arrive as text such as "10,1", an item index and
 * an outcome.
 */
#include <map>
#include <set>

#include <gmock/gmock.h>

#include "services/gift_dialog.h"
#include "services/mini_shop.h"
#include "services/purchase.h"
#include "services/shop_view.h"
#include "services/video_reward.h"
#include "tests/services/services_fixture.h"
#include "tools/dev/menu_setup.h"

namespace cvn {
namespace {

using namespace std::chrono_literals;
using testing::Contains;
using testing::ElementsAre;

constexpr int kHeavyTank = 8;
constexpr int kLynxTroop = 10;

class Shop : public support::ServicesTest {
 protected:
  // The reference leads into the shared table, so a test can change a row through it. The index
  // must exist.
  static shopData& row(int index) { return *GameData.m_shopDatas.find(index); }

  void openShop(int page) {
    engine::instantiate<ShopView>("Prefabs/uiPrefab/ui_shopView").setParamSession(pageParam(page));
    m_game.step(2);
  }

  // Cells are named after the row's index, so index 10 is found as item10. Scrolling brings the
  // cell within reach of the tap.
  void tapInCell(int index, const std::string& child) {
    const std::string cell = "item" + std::to_string(index);
    m_game.scrollTo(cell);
    m_game.tap(cell + "/" + child);
  }

  std::vector<std::string> cells() const {
    std::vector<std::string> names;
    for (const engine::Node* cell : m_game.node("list").children()) names.push_back(cell->name());
    return names;
  }

  static int priceOfGeneral(int id) { return GameData.mGeneralDatas.find(id)->Price; }
};

TEST_F(Shop, EveryRowIsBoughtFromItsCellAndDeliversWhatItShows) {
  const std::map<int, std::size_t> generals{{14, 5}, {20, 5}, {21, 1}, {22, 1}, {25, 1}, {26, 1}};
  const std::set<int> withTroop{10, 11, 17, 18, 21, 22, 23, 24};
  PlayerData.xuanzhang = 100'000;

  for (const auto& [index, item] : GameData.m_shopDatas) {
    // A negative page keeps a row out of the shop, so there is no cell to tap.
    if (item.m_pageIdx < 0) continue;
    SCOPED_TRACE(item.m_gpKey);
    const Camp camp = item.m_camp == Camp::Camp_Allies ? Camp::Camp_Allies : Camp::Camp_Axis;
    Global.m_curSelectedCamp = camp;
    openShop(item.m_pageIdx);
    const bool inStore = item.m_payType == pay_type::pay_type_dollor;
    const std::string cell = "item" + std::to_string(index);
    EXPECT_EQ(m_game.label(cell + "/Button"),
              inStore ? storePriceText(item.Price) : std::to_string(item.Price));
    // Rows below 8 show an amount. The sum works for money and medals alike as long as the other
    // is zero: 0 money and 60 medals give X 60.
    EXPECT_TRUE(m_game.showsText(index < 8 ? fmt::format("X {}", item.Money + item.Xunzhang)
                                           : item.m_describ));

    Profile before = PlayerData;
    tapInCell(index, "Button");
    dismissAdvisor();

    const bool isCard = index == shop_item::kVipCard;
    // A row outside the store is paid for in medals, so its price counts against what it brings.
    // One that costs 50 and holds no medals changes the count by -50; a store row that holds 60
    // changes it by 60.
    EXPECT_EQ(medals() - before.xuanzhang,
              (isCard ? 120 : int(item.Xunzhang)) - (inStore ? 0 : int(item.Price)));
    EXPECT_EQ(money() - before.Money, isCard ? 20'000 : int(item.Money));
    EXPECT_EQ(PlayerData.m_payCount - before.m_payCount, inStore ? int(item.Price) : 0);
    EXPECT_EQ(PlayerData.m_Generals.size() - before.m_Generals.size(),
              generals.contains(index) ? generals.at(index) : 0);
    const int troops = withTroop.contains(index) ? 1 : 0;
    EXPECT_EQ(PlayerData.getTroopCountByCamp(camp) - before.getTroopCountByCamp(camp), troops);
    EXPECT_EQ(PlayerData.getTroopSlotCountByCamp(camp) - before.getTroopSlotCountByCamp(camp),
              troops);
    // Rows below 8 leave no mark and keep their button. The card loses its button too, yet
    // hasBought stays false for it.
    EXPECT_EQ(Global.hasBought(index), index >= 8 && !isCard);
    EXPECT_EQ(m_game.isShown(cell + "/Button"), index < 8);
    EXPECT_EQ(m_game.label("xunzhang_bg"), std::to_string(medals()));
    // The next pass opens another view with the same node names, so this one goes first.
    m_game.node("ui_shopView").destroy();
  }

  const Profile bought = PlayerData;
  restart();
  EXPECT_EQ(medals(), bought.xuanzhang);
  EXPECT_EQ(PlayerData.m_boughtShopItem, bought.m_boughtShopItem);
  EXPECT_EQ(PlayerData.m_troopDatas.size(), withTroop.size());
  EXPECT_TRUE(Global.mBuySth);
}

TEST_F(Shop, PagesListTheCampsItemsInTheirOrder) {
  // The bit at an item's index marks it as bought, so item 21 would be 1 << 21.
  PlayerData.m_boughtShopItem |= 1 << shop_item::kAxisChampion;
  openShop(ShopView::kPacksPage);
  EXPECT_THAT(cells(), ElementsAre("item21", "item14"));
  m_game.tap("page1");
  EXPECT_THAT(cells(), ElementsAre("item23", "item10", "item8", "item11", "item27"));
  m_game.node("ui_shopView").destroy();

  row(shop_item::kAxisTopTroop).m_pageIdx = -1;
  openShop(ShopView::kUnitsPage);
  EXPECT_THAT(cells(), ElementsAre("item8", "item10", "item11", "item27"));
  m_game.node("ui_shopView").destroy();

  for (const int index : {8, 10, 11}) row(index).m_pageIdx = -1;
  openShop(ShopView::kUnitsPage);
  EXPECT_THAT(cells(), ElementsAre("item27"));
}

TEST_F(Shop, ThePriceIsEnoughAndOneLessIsNot) {
  // One row is switched to money so that both purses get tested. It has to happen before the shop
  // opens and draws its cells.
  row(kHeavyTank).m_payType = pay_type::pay_type_money;
  openShop(ShopView::kUnitsPage);
  for (const auto& [index, purse, refusal] :
       {std::tuple{kLynxTroop, &PlayerData.xuanzhang, "key_trs_moreMedal"},
        std::tuple{kHeavyTank, &PlayerData.Money, "key_trs_morefund"}}) {
    EXPECT_EQ(m_game.label(fmt::format("item{}/Button", index)), std::to_string(row(index).Price));
    *purse = row(index).Price - 1;
    tapInCell(index, "Button");
    EXPECT_TRUE(shows(refusal));
    EXPECT_FALSE(Global.hasBought(index));

    // Now the purse holds exactly the price. With a price of 100 the refused tap had 99, and this
    // one has 100 and leaves 0.
    ++*purse;
    tapInCell(index, "Button");
    dismissAdvisor();
    EXPECT_EQ(*purse, 0);
    EXPECT_TRUE(Global.hasBought(index));
  }
  EXPECT_FALSE(Global.mBuySth);
}

TEST_F(Shop, AnOfferTakesNoTapUntilItStandsOpen) {
  // The offer can come up under a finger that taps twice on the notice before it.
  PlayerData.xuanzhang = 1000;
  ui_giftDialog::open(kHeavyTank);
  // One frame is less than kOpenSeconds, so the dialog is still opening when the tap lands.
  m_game.step();
  m_game.tap("ShopGift/btn2");
  EXPECT_FALSE(Global.hasBought(kHeavyTank));
  EXPECT_EQ(medals(), 1000);

  m_game.wait(ui_giftDialog::kOpenSeconds);
  m_game.tap("ShopGift/btn2");
  dismissAdvisor();
  EXPECT_TRUE(Global.hasBought(kHeavyTank));
}

TEST_F(Shop, AnIconOpensTheOfferAndAfterThePurchaseTellsOfIt) {
  PlayerData.xuanzhang = 1000;
  openShop(ShopView::kUnitsPage);
  tapInCell(shop_item::kAxisTopTroop, "icon");
  m_game.wait(ui_giftDialog::kOpenSeconds);
  m_game.tap("ShopGift/btn2");
  dismissAdvisor();
  m_game.waitUntilGone("ShopGift");
  EXPECT_EQ(PlayerData.m_troopDatas.back().PiecesIdx(), 137);
  EXPECT_TRUE(m_game.isShown("item23/SoldOut"));

  tapInCell(shop_item::kAxisTopTroop, "icon");
  EXPECT_TRUE(shows("key_trs_youhasbuttroop"));
}

TEST_F(Shop, OnlyAWellFormedSuccessForAKnownItemIsGranted) {
  // Two numbers are wanted, a known index and the outcome 1. These fail by outcome (0 and 2), by a
  // missing or extra part, by text in place of a number, or by index 99, which no row has.
  for (const char* message : {"10,0", "10,2", "10", "", "x,1", "10,1,1", "99,1", ",1"}) {
    completeStorePurchase(message);
    EXPECT_FALSE(Global.m_buySuccess || Global.hasBought(kLynxTroop)) << message;
  }
}

TEST_F(Shop, ARepeatedMessageGrantsAOneTimeItemOnce) {
  shopData spare = row(kHeavyTank);
  spare.idx = 9;
  GameData.m_shopDatas.add(9, spare);
  for (const char* message : {"9,1", "10,1", "21,1", "29,1"}) {
    completeStorePurchase(message);
    const Profile once = PlayerData;
    // Cleared so that the repeat has to set it again: it is acknowledged as a success although
    // nothing more is handed out.
    Global.m_buySuccess = false;
    completeStorePurchase(message);
    EXPECT_TRUE(Global.m_buySuccess);
    EXPECT_EQ(medals(), once.xuanzhang) << message;
    EXPECT_EQ(PlayerData.m_payCount, once.m_payCount) << message;
    EXPECT_EQ(PlayerData.m_troopDatas.size(), once.m_troopDatas.size()) << message;
  }
  EXPECT_TRUE(Global.hasBought(9));
  EXPECT_EQ(PlayerData.m_Generals.find(70)->Level,
            GameData.mGeneralDatas.find(70)->m_maxjunxian - 1);
}

TEST_F(Shop, MedalsMakeUpForOwnedGeneralsAndAMissingOneIsSkipped) {
  for (const int id : {7, 4, 69, 71}) enlistGeneral(id);
  Table<GeneralData> without11;
  for (const auto& [id, general] : GameData.mGeneralDatas) {
    if (id != 11) without11.add(id, general);
  }
  GameData.mGeneralDatas = without11;

  // Item 14 pays back half the price for each owned general, rounded down one by one: prices of
  // 101 and 60 give 50 + 30 = 80. Items 26 and 30 pay back the full price.
  for (const auto& [index, refund] : {std::pair{14, priceOfGeneral(7) / 2 + priceOfGeneral(4) / 2},
                                      {26, priceOfGeneral(69)},
                                      {30, priceOfGeneral(71)}}) {
    PlayerData.xuanzhang = 0;
    completeStorePurchase(fmt::format("{},1", index));
    EXPECT_EQ(medals(), row(index).Xunzhang + refund) << index;
  }
  EXPECT_FALSE(PlayerData.m_Generals.contains(11));
  EXPECT_TRUE(PlayerData.m_Generals.contains(3));
}

TEST_F(Shop, OnAndroidTheOfferWaitsForTheHost) {
  support::RecordingHost host;
  restartOn(engine::Platform::Android);
  int successes = 0;
  ui_giftDialog::open(kLynxTroop).m_buySuccessCallback = [&] { ++successes; };
  m_game.wait(ui_giftDialog::kOpenSeconds);
  m_game.tap("ShopGift/btn1");
  EXPECT_THAT(host.calls, Contains("pay(10|lynx_troop|Battle Group Lynx|4.99|0)"));
  // The tap merely asks the host to charge 4.99. Nothing is granted until the host reports back
  // through the camera node.
  EXPECT_FALSE(Global.hasBought(kLynxTroop));

  engine::scene().post("camera", "PauchesComplete", "10,1");
  m_game.waitUntilGone("ShopGift");
  EXPECT_EQ(successes, 1);
  EXPECT_THAT(host.calls, Contains("tdEvent(unlock_grob_usd|param,1)"));
  EXPECT_EQ(PlayerData.m_payCount, 499);
}

TEST_F(Shop, ToppingUpMedalsNeverCountsAsBuyingTheOffer) {
  PlayerData.xuanzhang = 0;
  ui_giftDialog::open(kHeavyTank).m_buySuccessCallback = [] { ADD_FAILURE(); };
  m_game.wait(ui_giftDialog::kOpenSeconds);
  m_game.tap("ShopGift/btn2");
  // With no medals the tap leads to a message, and its OK button opens the mini shop over the
  // offer.
  m_game.tap("ui_MsgDialog/btn_ok");
  m_game.tap("ui_shop_cell1/Button");
  dismissAdvisor();
  m_game.wait(1);
  EXPECT_EQ(m_game.label("miniShop/medals"), "60");
  EXPECT_TRUE(m_game.isShown("ShopGift"));

  m_game.tap("ui_shop_cell3/Button");
  m_game.waitUntilGone("ShopGift");
  EXPECT_FALSE(Global.hasBought(kHeavyTank));
}

TEST_F(Shop, AnOfferDeliversItsContentsOnceHoweverOftenItIsTapped) {
  constexpr int kPayPacket = 4;
  PlayerData.xuanzhang = 100;
  PlayerData.Money = 0;
  int exits = 0;
  ui_giftDialog& offer = ui_giftDialog::open(kPayPacket);
  offer.mCallBack = [&] { ++exits; };
  m_game.wait(ui_giftDialog::kOpenSeconds);
  m_game.tap("ShopGift/btn2");
  // Called while the dialog is on its way out. Neither may charge, deliver or report the exit a
  // second time.
  offer.keyBuy();
  offer.keyExit();
  m_game.waitUntilGone("ShopGift");
  EXPECT_EQ(medals(), 100 - row(kPayPacket).Price);
  EXPECT_EQ(money(), row(kPayPacket).Money);
  EXPECT_EQ(exits, 1);
}

TEST_F(Shop, WhatCannotBeSoldIsNotShown) {
  PlayerData.m_boughtShopItem |= 1 << kHeavyTank;
  for (const int index : {-1, 12, kHeavyTank}) ui_giftDialog::open(index);
  m_game.step();
  EXPECT_FALSE(m_game.isShown("ShopGift"));

  GameData.m_shopDatas = {{0, row(0)}};
  miniShop::open();
  m_game.step();
  EXPECT_TRUE(m_game.isShown("ui_shop_cell1"));
  EXPECT_FALSE(m_game.isShown("ui_shop_cell2"));
}

TEST_F(Shop, TheFirstNewPlayerOfferStartsTheWeekForBothCamps) {
  // This node hides the row() helper inside this test.
  engine::Node& row = make(R"(<node><node name="gift"/><node name="other"/></node>)");
  const auto closeOffer = [&](Camp camp, int index) {
    Global.m_curSelectedCamp = camp;
    ui_giftDialog& offer = ui_giftDialog::open(index);
    offer.m_isShow = true;
    offer.m_exitTar = &row.child("gift");
    m_game.tap("ShopGift/btn_close");
    m_game.waitUntilGone("ShopGift");
  };
  closeOffer(Camp::Camp_Axis, 21);
  const engine::DateTime end = PlayerData.m_GiftEndTime;
  // The offer ends one minute short of seven days: 7 x 24 h = 168 h, less a minute is 167 h 59
  // min. The second of tolerance covers frames that pass after the end is set.
  EXPECT_LE(std::chrono::abs(end - m_game.clock.now() - (167h + 59min)), 1s);
  EXPECT_FALSE(PlayerData.m_isShowNewGlftAllines);

  // A day later the other camp's offer must keep the first end time; starting a new week would
  // move it by 24 h.
  skipDays(1);
  closeOffer(Camp::Camp_Allies, 22);
  EXPECT_EQ(PlayerData.m_GiftEndTime, end);
  EXPECT_TRUE(PlayerData.m_isShowNewGift && PlayerData.m_isShowNewGlftAllines);
}

TEST_F(Shop, StorePricesAreShortAndInTheLanguagesCurrency) {
  // Prices are in hundredths, and a fraction of zero is dropped: 1999 gives 19.99, but 600 gives 6
  // and not 6.00.
  EXPECT_EQ(storePriceText(1999), "$ 19.99");
  EXPECT_EQ(storePriceText(600), "$ 6");
  Global.resType = res_Location::res_Location_cht;
  EXPECT_EQ(storePriceText(99), "¥ 0.99");
}

TEST_F(Shop, TheFreeVideoIsCaptionedInEachLanguage) {
  const std::pair<engine::Language, std::string> cases[] = {
      {engine::Language::English, "Free"},
      {engine::Language::German, "Frei"},
      {engine::Language::ChineseSimplified, "免费"},
      {engine::Language::ChineseTraditional, "免费"},
  };
  for (const auto& [language, caption] : cases) {
    switchLanguage(language);
    Global.mAdsTime = 0;
    EXPECT_EQ(videoCaption(), caption);
  }
}

using ShopInTheMenus = support::GameTest;

// Starts from GameTest, not the services fixture, so it loads the data and sets up the menus
// itself.
TEST_F(ShopInTheMenus, TurnsABeginnerAwayFromTheGeneralsAndLeadsBackToTheMap) {
  m_game.loadData();
  tools::settleIn();
  tools::openMissionScreen(m_game);
  m_game.tap("btn_shop");
  m_game.waitFor("item21");
  PlayerData.m_isteachGeneral = false;
  m_game.tap("ui_shopView/btn_general");
  m_game.wait(1);
  EXPECT_TRUE(m_game.showsText(tr("key_trs_opencondition")));
  m_game.tapAt({30, 500});
  m_game.tap("ui_shopView/btn_back");
  m_game.waitFor("ui_missionSelected");
}

}  // namespace
}  // namespace cvn
