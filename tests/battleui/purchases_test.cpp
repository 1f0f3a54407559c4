/*
 * Follows purchases from the production panel to the board and checks the tabs, the locks, the
 * price shown and the stock that is left. The tests begin with a town and an infantry unit,
 * overwrite the town's offer and the player's stock, and then work the panel by taps. A unit built
 * in the town is paid for at once, whereas structures and paratroopers are paid for only when
 * their place on the map is chosen. Prices are read from the game's data, so most tests do not
 * depend on particular figures.
 */
#include "ai/product_ai.h"
#include "battleui/build_view.h"
#include "board/prices.h"
#include "engine/widgets/text.h"
#include "services/gift_dialog.h"
#include "tests/battleui/screen_fixture.h"
#include "tools/dev/levels/roster.h"

namespace {

using namespace cvn;
using support::At;
using testing::ElementsAre;

constexpr At kTown{4, 4};
constexpr int kWarEconomy = 5;
constexpr int kAirborneAssault = 10;
constexpr int kParatroopers = 126;

class PurchasesTest : public support::BattleScreenTest {
 protected:
  void beginWith(char building) {
    begin("player\n  hold 4,4\n  infantry_1 7,4", {{kTown, building}});
  }
  // Hands out the town's own list by reference, so that a test can replace it. The town must exist
  // already, so this is used after beginWith and before the panel is opened.
  static std::vector<int>& offer() {
    return piece(kTown).node().require<ProductAI>().m_productIdx2;
  }
  void openProduction() {
    touch(kTown);
    command("PRODUCT");
  }

  // A tab counts as open when its lock is not active. The names come in the order in which the
  // tabs stand.
  std::vector<std::string> openTabs() const {
    std::vector<std::string> names;
    for (const engine::Node* tab : tools::findNodes("tabs/*")) {
      if (!tab->child("lock").isActive()) names.push_back(tab->name());
    }
    return names;
  }
};

TEST_F(PurchasesTest, AUnitIsPaidForAndBuiltOnceHoweverFastTheTaps) {
  beginWith('T');
  const piecesData& tank = type("light_tank_1");
  offer() = {type("infantry_1").mIdx, tank.mIdx, 9999};
  // The stock pays for exactly two tanks, so a second purchase would succeed if it were let
  // through. The price of one tank must be left over.
  stock() = {2 * tank.mCoastMoney, 2 * tank.mBuilCoatOil, 2 * tank.mCostGongSteel};
  openProduction();
  m_game.tap("tab_armour");
  m_game.tap("btnsure");
  // Confirms twice more, once by a tap on the same place and once by calling the view directly,
  // while the panel is still closing.
  m_game.tapAt(m_game.pointOf("btnsure"));
  view().buildTile(tank);
  m_game.waitUntilGone("producePanel");

  EXPECT_EQ(piece(kTown).mPiecesData.mIdx, tank.mIdx);
  EXPECT_THAT(stock(), ElementsAre(tank.mCoastMoney, tank.mBuilCoatOil, tank.mCostGongSteel));
  EXPECT_EQ(m_game.label("stock/money"), std::to_string(tank.mCoastMoney));
  EXPECT_EQ(Global.m_productInGame, 1);
  expectBooksBalance();
}

TEST_F(PurchasesTest, ShortagesAndAFullArmyAreExplainedAndCostNothing) {
  beginWith('T');
  const piecesData& tank = type("light_tank_1");
  offer() = {tank.mIdx};
  const Price exact{tank.mCoastMoney, tank.mBuilCoatOil, tank.mCostGongSteel};
  // A reference into the level's data, so that changing it below takes effect in the battle
  // already running.
  int& cap = GameData.mLevelDatas.at(0).m_maxUnit;
  openProduction();
  m_game.tap("tab_armour");

  struct Case {
    Price stock;
    int cap;
    const char* message;
  };
  // Each case clears the obstacle before it: first money is short, then oil, then steel, and at
  // last the price is there but the cap of 0 leaves no room.
  for (const Case& c : std::vector<Case>{{{0, 0, 0}, 1, "key_trs_morefund"},
                                         {{exact[0], 0, 0}, 1, "key_trs_rlbz"},
                                         {{exact[0], exact[1], 0}, 1, "key_trs_gcbz"},
                                         {exact, 0, "key_trs_unitenummax"}}) {
    stock() = c.stock;
    cap = c.cap;
    m_game.tap("btnsure");
    EXPECT_TRUE(m_game.showsText(GameData.text(c.message))) << c.message;
    // The refusal must not have taken even the part of the price that was there.
    EXPECT_EQ(stock(), c.stock);
  }

  // The last case left exactly the price in stock. With the cap equal to the present number of
  // units the purchase goes through and uses it all up.
  cap = Global.m_curPlayerUnitNum;
  m_game.tap("btnsure");
  EXPECT_THAT(stock(), ElementsAre(0, 0, 0));
}

TEST_F(PurchasesTest, AnEmptyTabAndALockedTypeBuildNothing) {
  beginWith('T');
  offer() = {type("infantry_1").mIdx, type("heavy_tank_2").mIdx};
  stock() = {9000, 9000, 9000};
  openProduction();

  m_game.tap("tab_guns");
  // Nothing on offer is a gun, so these three cells are only blanks.
  EXPECT_EQ(tools::findNodes("cells/*").size(), 3u);
  m_game.tap("btnsure");

  // Opening the tab of a locked type brings up the message, and so does trying to build it. Each
  // message is removed before the next tap.
  for (const char* button : {"tab_armour", "btnsure"}) {
    m_game.tap(button);
    EXPECT_TRUE(m_game.isShown("cells/LockImg"));
    m_game.waitFor("ui_MsgDialog").destroy();
  }
  EXPECT_THAT(stock(), ElementsAre(9000, 9000, 9000));
}

TEST_F(PurchasesTest, ATypeFromTheShopIsOfferedThereAndUnlocksAtOnce) {
  beginWith('T');
  const piecesData& tank = type("heavy_tank_3");
  // Takes away the condition on the campaign's progress, so that buying it in the shop is what
  // unlocks the type.
  GameData.mPiecesData.at(tank.mIdx).unlockTaskLevel = 0;
  offer() = {tank.mIdx};
  stock() = {9000, 9000, 9000};
  PlayerData.xuanzhang = 9000;
  openProduction();
  m_game.tap("tab_armour");
  // The shop's dialog takes this long to open, and its button is tapped only afterwards.
  m_game.wait(ui_giftDialog::kOpenSeconds);
  m_game.tap("ShopGift/btn2");
  m_game.waitUntilGone("ShopGift");
  tools::awaitOrders(m_game);
  // The lock must vanish in the panel that is already open, without opening it anew.
  EXPECT_FALSE(m_game.isShown("cells/LockImg"));
  m_game.tap("btnsure");
  EXPECT_EQ(piece(kTown).mPiecesData.mIdx, tank.mIdx);
}

TEST_F(PurchasesTest, TheOfferDecidesWhichTabsOpen) {
  beginWith('T');
  const auto id = [](const char* key) { return type(key).mIdx; };
  // Unlocks every type, so that the tabs depend on the offer alone.
  for (auto& [key, row] : GameData.mPiecesData) row.unlockTaskLevel = 0;
  // Riflemen open the three land tabs together, even though a destroyer is offered with them and
  // no gun is. A bunker puts the whole offer on the one common tab.
  const std::vector<std::pair<std::vector<int>, std::vector<std::string>>> cases{
      {{id("fighter_1"), kParatroopers}, {"tab_aircraft", "tab_infantry"}},
      {{id("fighter_1")}, {"tab_aircraft"}},
      {{id("destroyer")}, {"tab_ships"}},
      {{id("infantry_1"), id("destroyer")}, {"tab_infantry", "tab_armour", "tab_guns"}},
      {{id("infantry_1"), id("bunker")}, {"tab_all"}},
  };
  for (const auto& [ids, tabs] : cases) {
    offer() = ids;
    openProduction();
    EXPECT_EQ(openTabs(), tabs);
    m_game.tap("producePanel/btn_close");
    m_game.waitUntilGone("producePanel");
  }

  // Opens the panel by the kinds that the town may build and not by an offer of types.
  view().keyProduct();
  EXPECT_THAT(openTabs(), ElementsAre("tab_infantry", "tab_armour", "tab_guns"));
}

TEST_F(PurchasesTest, EachTabHoldsItsOwnKindsAndSelfPropelledGunsAreOnNone) {
  beginWith('T');
  for (auto& [key, row] : GameData.mPiecesData) row.unlockTaskLevel = 0;
  const auto cellsOf = [&](const char* tab) {
    m_game.tap(tab);
    std::vector<std::string> keys;
    for (const engine::Node* cell : tools::findNodes("cells/*")) {
      // Blank cells carry no data and are passed over.
      if (const auto* data = cell->get<cellData>()) {
        keys.emplace_back(tools::keyOf(GameData.mPiecesData.at(data->m_pinessIdx)));
      }
    }
    return keys;
  };
  // The self-propelled gun comes first in the offer, yet none of the three lists below may contain
  // it.
  offer() = {type("self_propelled_1").mIdx, type("rocket_1").mIdx, type("field_gun_1").mIdx,
             type("light_tank_1").mIdx, type("infantry_1").mIdx};
  openProduction();
  EXPECT_THAT(cellsOf("tab_guns"), ElementsAre("axis_rocket_1", "axis_field_gun_1"));
  EXPECT_THAT(cellsOf("tab_armour"), ElementsAre("axis_light_tank_1"));
  EXPECT_THAT(cellsOf("tab_infantry"), ElementsAre("axis_infantry_1"));
  m_game.tap("producePanel/btn_close");
  m_game.waitUntilGone("producePanel");

  // Offered by the town's kinds, a rocket launcher is also among the vehicles.
  touch(kTown);
  view().keyProduct();
  const std::vector<std::string> guns = cellsOf("tab_guns");
  EXPECT_THAT(guns, testing::Contains("axis_rocket_1"));
  EXPECT_THAT(guns, testing::Not(testing::Contains(testing::HasSubstr("self_propelled"))));
  EXPECT_THAT(cellsOf("tab_armour"), testing::Contains("axis_rocket_1"));
}

TEST_F(PurchasesTest, InfantryPaysForAStructureOnlyWhenItsSiteIsChosen) {
  beginWith('T');
  const Price before = stock();
  touch({7, 4});
  // Picks the second structure in the panel and confirms, which leaves the command waiting for a
  // site.
  const auto chooseBunker = [&] {
    command("BUILD");
    m_game.tap("cells/*[1]");
    m_game.tap("btnsure");
    m_game.waitUntilGone("buildPanel");
  };

  chooseBunker();
  // Going back must drop the waiting command as well as leave the stock alone.
  m_game.tap("btn_back");
  EXPECT_EQ(BoardLogic::m_curCmd, "");
  EXPECT_EQ(stock(), before);

  chooseBunker();
  // Only this touch on the neighbouring cell builds the bunker, and the price is taken here.
  touch({8, 4});
  EXPECT_TRUE(piece({8, 4}).isBuildPiece());
  EXPECT_EQ(money(), before[0] - type("bunker").mCoastMoney);
  EXPECT_EQ(Global.m_productInGame, 1);
}

TEST_F(PurchasesTest, AFixedDiscountNeverPaysThePlayer) {
  skillData& skill = GameData.m_skillData.at(kWarEconomy);
  skill.m_valueType = skillValueType::skillValueType_num;
  // A fixed 30 comes off each part of the price, which is more than the infantry costs in oil.
  skill.m_baseValue = 30;
  leadWith(kWarEconomy);
  beginWith('T');
  releaseSkill();
  offer() = {type("infantry_1").mIdx};
  stock() = {100, 0, 0};

  openProduction();
  // The part that would fall below zero is shown as 0.
  EXPECT_EQ(m_game.label("cells/*[0]/txt_oil"), "0");
  m_game.tap("btnsure");
  // Of the 100 in money 70 are paid. Oil and steel must stay at 0, where a negative price would
  // have raised them.
  EXPECT_THAT(stock(), ElementsAre(30, 0, 0));
}

TEST_F(PurchasesTest, OnlyParatroopersGetTheAirdropDiscountAndPayWhatWasShownOnLanding) {
  for (auto& [key, row] : GameData.mPiecesData) row.unlockTaskLevel = 0;
  leadWith(kAirborneAssault);
  beginWith('A');
  releaseSkill();
  offer() = {type("fighter_1").mIdx, kParatroopers};
  stock() = {1000, 1000, 1000};

  openProduction();
  // The fighter is listed at its full price although the skill is active.
  EXPECT_EQ(m_game.label("cells/*[0]/txt_gold"), std::to_string(type("fighter_1").mCoastMoney));
  m_game.tap("tab_infantry");
  // Keeps the reduced price as the player saw it, to compare it with what is taken later.
  const int shown = std::stoi(m_game.label("cells/*[0]/txt_gold"));
  EXPECT_LT(shown, GameData.mPiecesData.at(kParatroopers).mCoastMoney);

  m_game.tap("btnsure");
  m_game.waitUntilGone("producePanel");
  // Confirming only starts the choice of a landing place, so nothing has been paid yet.
  EXPECT_EQ(money(), 1000);
  touch({6, 2});
  tools::awaitOrders(m_game);
  EXPECT_EQ(piece({6, 2}).mPiecesData.mIdx, kParatroopers);
  // The landing must cost the very sum shown in the panel, with the discount neither lost nor
  // applied twice.
  EXPECT_EQ(money(), 1000 - shown);
  // Unlike a unit built in the town, a landing does not add to this count.
  EXPECT_EQ(Global.m_productInGame, 0);
}

}  // namespace
