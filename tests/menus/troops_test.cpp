/*
 * Drives the troop screen: sorting, buying slots, upgrading, resupplying, renaming and fielding
 * unit types, as well as its lesson and tour. A test usually fills PlayerData first, then calls
 * open(), taps, and reads the result from the roster on one side or the attr_bg details of the
 * selected troop. restartProgram() then drops what is only in memory, so the checks after it see
 * what was saved. Medals pay for slots and unit types, money for upgrades and supplies.
 */
#include <fmt/core.h>

#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text.h"
#include "menus/headquarters.h"
#include "services/gift_dialog.h"
#include "tests/menus/menu_fixture.h"
#include "ui/small_widgets.h"
#include "ui/tips_view.h"

namespace cvn {
namespace {

using testing::ElementsAre;
using tools::addTroop;

// These are unit type ids, as looked up in GameData.mPiecesData.
constexpr int kRiflemen = 6;
constexpr int kLightTank = 10;
constexpr int kMammoth = 60;
constexpr int kIbexRangers = 67;
constexpr int kIbexGun = 68;
constexpr int kLynxTank = 70;
constexpr int kStormTank = 137;
// Not a unit type but a bit number in PlayerData.m_boughtShopItem: 1 << 11 marks the pack as
// bought.
constexpr int kIbexPack = 11;

class TroopsTest : public MenuTest {
 protected:
  void open() { tools::openTroopScreen(m_game); }

  static std::string cell(int place, std::string_view part = {}) {
    return fmt::format("roster/Content/*[{}]{}{}", place, part.empty() ? "" : "/", part);
  }

  /// Each cell's number, followed by its troop's name, "free" or "locked".
  std::vector<std::string> roster() {
    std::vector<std::string> cells;
    for (const engine::Node* row : m_game.node("roster/Content").children()) {
      std::string content = row->at<engine::Text>("usinginfo").text;
      if (row->child("empty").isActive()) content = "free";
      // Tested last so that it wins: a cell that shows both marks counts as locked.
      if (row->child("Lock").isActive()) content = "locked";
      cells.push_back(row->at<engine::Text>("Text").text + " " + content);
    }
    return cells;
  }

  // Searches below attr_bg only, so a widget of the same name elsewhere on the screen is not
  // picked up.
  engine::Node& detail(std::string_view path) { return m_game.node("attr_bg").child(path); }
  std::string detailText(std::string_view path) {
    return detail(path).require<engine::Text>().text;
  }

  /// The cell of that unit type on the dialog's shown page, scrolled into view.
  engine::Node& typeCell(int id) {
    // The dialog and its pages need this time before their rows can be used. Rows carry no id, so
    // they are matched by the type's name, and the id must therefore exist in the table.
    m_game.wait(0.6f);
    for (engine::Node* row : m_game.node("types/Content").children()) {
      if (row->at<engine::Text>("Text").text != GameData.mPiecesData.find(id)->mName) continue;
      row->getInParents<engine::ScrollView>()->reveal(*row);
      return *row;
    }
    // There is no row to return a reference to, so the test is ended here with the id in the
    // message.
    throw tools::Failure(fmt::format("unit type {} is not listed", id));
  }
  // Looks for the name anywhere on the screen and does not wait, so a caller expecting false has
  // to let the list appear first.
  bool lists(int id) { return m_game.showsText(GameData.mPiecesData.find(id)->mName); }

  // A shortage of medals leads to page 2, a shortage of money to page 3.
  void expectShopPage(int page) {
    m_game.waitFor("ui_shopView");
    m_game.step(2);
    EXPECT_EQ(m_game.node("ui_shopView/tabs").require<TabStrip>().selected(), page);
  }

  /// Forgets all that was not saved.
  void restartProgram() {
    m_game.restart();
    m_game.loadData();
  }

  // Looks the troop up on each call, so it also serves after restartProgram(), when references
  // taken earlier should no longer be used. The id must exist, as the result is dereferenced
  // unchecked.
  static troopData& troop(int id = 0) { return *PlayerData.getTroopData(id); }
  static int money() { return PlayerData.Money; }
  static int medals() { return PlayerData.xuanzhang; }
};

// Missing health is rounded up to whole tenths, which cost 800 each at level 0. At 0.75 a quarter
// is missing, so three tenths make 2400; at 0.99 one tenth is still charged, and at 0.05 all ten.
// Full health costs nothing at any level tested.
TEST(SupplyPrice, CountsWholeTenthsAndGrowsWithTheLevel) {
  EXPECT_EQ(supplyPrice(0, 0.75f), 2400);
  EXPECT_EQ(supplyPrice(9, 0.75f), 5170);
  EXPECT_EQ(supplyPrice(0, 0.05f), 8000);
  EXPECT_EQ(supplyPrice(0, 0.99f), 800);
  EXPECT_EQ(supplyPrice(9, 1), 0);
}

TEST_F(TroopsTest, SortingMovesTheTroopButNotTheSlotNumbersAndLasts) {
  PlayerData.m_TroopSlotCount = 4;
  for (const char* name : {"A", "B", "C"}) addTroop(name, kTank);
  open();
  // The first troop has nowhere to go, so this tap must leave the order alone.
  m_game.tap(cell(0, "up"));
  EXPECT_THAT(roster(), ElementsAre("01 A", "02 B", "03 C", "04 free", "05 locked"));

  // From A B C, the tap at place 0 gives B A C and the one at place 1 gives B C A. At place 2 the
  // troop is already the last one, and the free slot below does not take it. Moving place 1 up
  // afterwards gives C B A.
  for (const int place : {0, 1, 2}) m_game.tap(cell(place, "down"));
  m_game.tap(cell(1));
  m_game.tap(cell(1, "up"));
  const auto sorted = ElementsAre("01 C", "02 B", "03 A", "04 free", "05 locked");
  EXPECT_THAT(roster(), sorted);

  restartProgram();
  open();
  EXPECT_THAT(roster(), sorted);
  // The screen opens with the first cell selected, which is now C.
  EXPECT_EQ(detailText("flag/Text"), "C");
}

TEST_F(TroopsTest, SlotsAreBoughtForTheCampOnShow) {
  addTroop("A", kTank);
  PlayerData.m_TroopSlotCountAlliens = 2;
  // Enough for both Allied slots, with 49 left over, which is too little for the Axis slot tried
  // at the end.
  PlayerData.xuanzhang = 149;
  open();
  m_game.tap("btn_allies");
  EXPECT_FALSE(m_game.isShown("attr_bg"));
  // Also works when the medals do not suffice, since the dialog closes in that case too and the
  // shop opens instead.
  const auto buySlot = [this](int place) {
    m_game.scrollTo(cell(place));
    m_game.tap(cell(place));
    m_game.tap("UI_buyDialog/btn_buy");
    m_game.waitUntilGone("UI_buyDialog");
  };
  // Slots open in order, whichever locked cell is tapped: the fourth cell is tapped here, yet it
  // is slot 03 that becomes free. The same tap is then repeated for slot 04.
  buySlot(3);
  EXPECT_THAT(roster(), ElementsAre("01 free", "02 free", "03 free", "04 locked"));
  buySlot(3);
  EXPECT_THAT(roster(), ElementsAre("01 free", "02 free", "03 free", "04 free", "05 locked"));
  EXPECT_EQ(m_game.label("title/medals/Text"), "49");
  m_game.tap(cell(3, "empty"));
  EXPECT_TRUE(m_game.showsText(tr("key_trs_buytrooptips")));

  m_game.tap("btn_axis");
  EXPECT_TRUE(m_game.isShown("attr_bg") && m_game.isShown(cell(0, "selected")));
  buySlot(1);
  expectShopPage(2);

  restartProgram();
  EXPECT_EQ(PlayerData.m_TroopSlotCountAlliens, 4);
  EXPECT_EQ(PlayerData.m_TroopSlotCount, 1);
}

TEST_F(TroopsTest, UpgradeAndSupplyChargeWhatTheyShow) {
  troopData& tanks = addTroop("A", kTank);
  tanks.m_hp_pecent = 0.75f;
  const int upgrade = tanks.nextLevelPrice();
  // Priced for level index 1, because the supply is bought after the upgrade. With one coin on top
  // of both prices, a wrong charge in either step would show in the final balance of 1.
  const int supply = supplyPrice(1, 0.75f);
  PlayerData.Money = upgrade + supply + 1;
  open();
  EXPECT_EQ(detailText("upgrade/Text"), std::to_string(upgrade));
  EXPECT_EQ(detailText("Text_lv2"), "75%");

  m_game.tap("attr_bg/upgrade");
  m_game.wait(1);
  // The label counts from 1, so index 1 reads as LV.2.
  EXPECT_EQ(detailText("Text_lv"), "LV.2");
  EXPECT_EQ(detailText("hp_bg/Text1"), std::to_string(static_cast<int>(tanks.getBaseHp(1))));
  EXPECT_EQ(detailText("supply_1/Text"), std::to_string(supply));
  EXPECT_TRUE(detail("upgrade/Warming").isActive());

  m_game.tap("supply_1");
  EXPECT_EQ(detailText("Text_lv2"), "100%");
  EXPECT_EQ(m_game.label("title/money/Text"), "1");
  EXPECT_FALSE(m_game.canTap("supply_1") || detail("upgrade/Warming").isActive());

  restartProgram();
  EXPECT_EQ(money(), 1);
  EXPECT_EQ(troop().Level2(), 1);
  EXPECT_EQ(troop().m_hp_pecent, 1);
}

TEST_F(TroopsTest, TheLastUpgradeEndsTheOffer) {
  // One step below the top, index 9. The million makes sure that the button is off because of the
  // level and not for want of money.
  addTroop("A", kTank).setLevel2(8);
  PlayerData.Money = 1'000'000;
  open();
  m_game.tap("attr_bg/upgrade");
  EXPECT_EQ(detailText("upgrade/Text"), "MAX");
  EXPECT_FALSE(m_game.canTap("attr_bg/upgrade") || detail("upgrade/Warming").isActive());
}

TEST_F(TroopsTest, TooLittleMoneyLeadsToTheShopAndBackToTheMap) {
  addTroop("A", kTank).m_hp_pecent = 0.5f;
  PlayerData.Money = 10;
  openMap(1);
  m_game.tap("btn_troop");
  m_game.tap("supply_1");
  // Declining leaves the player on the troop screen, so the upgrade can be tried straight away.
  m_game.tap("ui_MsgDialog/btn_cancel");
  m_game.tap("attr_bg/upgrade");
  m_game.tap("ui_MsgDialog/btn_ok");
  expectShopPage(3);
  EXPECT_EQ(money(), 10);

  // Each back button returns to the screen before it: from the shop to the troops, and from there
  // to the map where the visit began.
  m_game.tap("ui_shopView/btn_back");
  m_game.waitFor("ui_TroopView");
  m_game.tap("ui_TroopView/btn_back");
  m_game.waitFor("ui_missionSelected");
}

TEST_F(TroopsTest, ACommittedTroopCannotBeChangedAndEachSelectionShowsItsOwnState) {
  PlayerData.m_TroopSlotCount = 3;
  PlayerData.Money = 100'000;
  troopData& veteran = addTroop("A", kTank);
  // The two lists run in parallel, one level for each usable type, so an entry in one needs its
  // partner in the other.
  veteran.m_useablePiecesIdx.push_back(kRiflemen);
  veteran.m_PiecesLevel.push_back(0);
  veteran.m_killedNum[pieces_battle_type::battle_type_bubing] = 4;
  veteran.m_killedNum[pieces_battle_type::battle_type_chuan] = 1;
  // These 9 must stay out of the total, which is 4 + 1 = 5.
  veteran.m_killedNum[pieces_battle_type::battle_type_zhanling] = 9;
  const auto mode = static_cast<game_DiffcultMode>(1);
  // Missions are stored from 0 and shown from 1, so 4 reads as "Mission 5"; mode 1 reads as
  // "Normal".
  PlayerData.addUsedTroop(addTroop("B", kTank).m_idx, 4, mode, Camp::Camp_Axis);
  PlayerData.addUsedTroop(addTroop("Lost", 999).m_idx, 77, mode, Camp::Camp_Axis);
  open();
  EXPECT_EQ(m_game.label("mainkillNum"), "5");
  EXPECT_TRUE(detail("Image").isActive());

  m_game.tap(cell(1));
  EXPECT_EQ(detailText("usinginfo"), "In Combat:Normal Mission 5");
  EXPECT_FALSE(detail("Image").isActive());
  for (const char* button : {"attr_bg/upgrade", "supply_1", "attr_bg/Button", "changeflag"}) {
    EXPECT_FALSE(m_game.canTap(button)) << button;
  }

  // Neither its unit type nor its level is in the tables.
  m_game.tap(cell(2));
  EXPECT_EQ(detailText("usinginfo"), "In Combat:Normal Mission ");
  EXPECT_EQ(detailText("unitName"), "");

  // Going back to a free troop has to undo what the committed ones switched off.
  m_game.tap(cell(0));
  EXPECT_TRUE(m_game.canTap("attr_bg/Button") && !detail("usinginfo").isActive());
}

TEST_F(TroopsTest, ATypedNameAndABadgeAreKeptOnConfirming) {
  addTroop("A", kTank);
  open();
  m_game.tap("changeflag");
  m_game.tap("ui_createTroop/field");
  // The cursor goes behind the old name and its only letter is removed, so the typed text replaces
  // it instead of being added. The accents and Chinese characters check that backspace, display
  // and saving cope with more than ASCII.
  m_game.key(engine::Key::End);
  m_game.key(engine::Key::Backspace);
  m_game.type("Jäger 猛虎ß");
  m_game.tap("ui_createTroop/Image4");
  m_game.tap("ui_createTroop/btn_ok");
  m_game.waitUntilGone("ui_createTroop");
  EXPECT_EQ(roster()[0], "01 Jäger 猛虎ß");
  EXPECT_EQ(spriteOf(cell(0, "flag")), "badge_4");

  m_game.tap("changeflag");
  // Scripts the next draw, which is expected to pick the last name but one.
  m_game.random.ints = {1000};
  m_game.tap("btn_random");
  m_game.tap("ui_createTroop/field");
  m_game.type("x");
  m_game.tap("ui_createTroop/btn_close");
  // The random name reaches the troop at once, while the "x" typed after it is dropped because the
  // dialog is closed without confirming. The restart below shows that the random name was not
  // saved either.
  EXPECT_EQ(troop().m_name, Global.m_TroopNames.end()[-2]);

  restartProgram();
  EXPECT_EQ(troop().m_name, "Jäger 猛虎ß");
  EXPECT_EQ(troop().m_iconIdx, 4);
}

// A badge of 0 becomes 1, and one the troop may carry stays, such as 15 on the ordinary tank. The
// last row has a badge that its type does not keep: 14 turns into 12. The extra slot, Image11,
// shows only for the two shop types.
TEST_F(TroopsTest, OpeningTheNameDialogKeepsAShopBadge) {
  const struct {
    int type;
    int badge;
    int expected;
    bool shopSlot;
  } cases[] = {{kTank, 0, 1, false},
               {kTank, 15, 15, false},
               {kStormTank, 17, 17, true},
               {kLynxTank, 10, 10, true},
               {kLynxTank, 14, 12, true}};
  for (const auto& [type, badge, expected, shopSlot] : cases) {
    SCOPED_TRACE(fmt::format("type {}, badge {}", type, badge));
    PlayerData.m_troopDatas.clear();
    addTroop("A", type).m_iconIdx = std::max(badge, 1);
    open();
    // Set only now, after the screen was opened with a badge of at least 1, so that it is the name
    // dialog that meets the value under test.
    troop().m_iconIdx = badge;
    m_game.tap("changeflag");
    m_game.wait(0.6f);
    EXPECT_EQ(troop().m_iconIdx, expected);
    EXPECT_EQ(m_game.isShown("Image11"), shopSlot);
  }
}

TEST_F(TroopsTest, AUnitTypeIsBoughtAndThenFielded) {
  addTroop("A", kRiflemen).setLevel2(3);
  // Exactly the price of the light tank, so that the next purchase has to fail.
  PlayerData.xuanzhang = GameData.mPiecesData.find(kLightTank)->ConscriptionPrice;
  const auto openArmour = [this] {
    open();
    m_game.tap("attr_bg/Button");
    m_game.tap("btn_page1");
  };
  openArmour();
  m_game.tap(typeCell(kLightTank).child("btnbuy"));
  EXPECT_EQ(m_game.label("ui_TroopView/medals/Text"), "0");
  m_game.tap(typeCell(kTank).child("btnbuy"));
  EXPECT_TRUE(says("key_trs_xzbz"));

  restartProgram();
  EXPECT_THAT(troop().m_useablePiecesIdx, ElementsAre(kRiflemen, kLightTank));
  // Buying a type does not field it; that takes the separate btnon button used next.
  EXPECT_EQ(troop().PiecesIdx(), kRiflemen);
  openArmour();
  m_game.tap(typeCell(kLightTank).child("btnon"));
  EXPECT_EQ(typeCell(kLightTank).at<engine::Text>("btnon/Text").text, tr("key_trs_using"));
  m_game.tap("ui_dialog_trooplist/btn_close");
  m_game.waitUntilGone("ui_dialog_trooplist");
  EXPECT_EQ(detailText("unitName"), GameData.mPiecesData.find(kLightTank)->mName);
  // Levels belong to the type and not to the troop: the riflemen were at index 3, but the new tank
  // starts at LV.1.
  EXPECT_EQ(detailText("Text_lv"), "LV.1");

  restartProgram();
  EXPECT_EQ(troop().PiecesIdx(), kLightTank);
}

TEST_F(TroopsTest, ALockedTypeNeedsItsShopItemAndThenItsPrice) {
  addTroop("A", kTank);
  PlayerData.xuanzhang = 2000;
  open();
  m_game.tap("attr_bg/Button");
  m_game.tap("btn_page1");
  // The reference is kept through both visits to the shop dialog, so the list has to update this
  // row in place and not build a new one.
  const engine::Node& mammoth = typeCell(kMammoth);
  m_game.tap(mammoth.child("btnLock"));
  m_game.tap("ShopGift/btn_close");
  m_game.waitUntilGone("ShopGift");
  // Closing the offer without buying must leave the type locked.
  EXPECT_FALSE(mammoth.child("btnbuy").isActive());

  m_game.tap(mammoth.child("btnLock"));
  // The dialog's buttons are tapped only after it has finished opening.
  m_game.wait(ui_giftDialog::kOpenSeconds);
  m_game.tap("ShopGift/btn2");
  m_game.tap("ui_npcPanel/Panel");
  m_game.waitUntilGone("ShopGift");
  // The shop item merely unlocks the type. It joins the troop after btnbuy has been paid for in
  // medals as well.
  EXPECT_THAT(troop().m_useablePiecesIdx, ElementsAre(kTank));
  EXPECT_EQ(m_game.label("ui_TroopView/medals/Text"), std::to_string(medals()));
  m_game.tap(mammoth.child("btnbuy"));
  EXPECT_THAT(troop().m_useablePiecesIdx, ElementsAre(kTank, kMammoth));
}

TEST_F(TroopsTest, APacksTypesAreListedOnceAndOnlyForItsOwnTroop) {
  constexpr int kAlliedFusiliers = 63;
  PlayerData.m_TroopSlotCount = 2;
  PlayerData.m_boughtShopItem |= 1 << kIbexPack;
  // The pack is bought, but this troop does not belong to it, so the pack's gun must stay off its
  // list.
  addTroop("A", kRiflemen);
  addTroop("B", kIbexRangers);
  open();
  m_game.tap("attr_bg/Button");
  m_game.wait(0.6f);
  EXPECT_FALSE(lists(kAlliedFusiliers));
  m_game.tap("btn_page2");
  EXPECT_FALSE(lists(kIbexGun));
  m_game.tap("ui_dialog_trooplist/btn_close");

  // Now the catalogue lists it too.
  GameData.mPiecesData.find(kIbexGun)->m_canTroopViewShow = 0;
  m_game.tap(cell(1));
  m_game.tap("attr_bg/Button");
  EXPECT_TRUE(typeCell(kIbexRangers).child("selected").isActive());
  m_game.tap("btn_page2");
  const auto isGun = [](const engine::Node* row) {
    return row->at<engine::Text>("Text").text == GameData.mPiecesData.find(kIbexGun)->mName;
  };
  // The gun now has two reasons to be listed, the pack and the catalogue, and must still appear
  // once.
  EXPECT_EQ(std::ranges::count_if(m_game.node("types/Content").children(), isGun), 1);
}

TEST_F(TroopsTest, TheLessonIsFollowedOrSkippedAndNeverComesAgain) {
  // Five steps are the whole lesson, which then ends by itself; after two it is left with the skip
  // button. Either way it has to be marked as seen in the saved profile.
  for (const int stepsTaken : {5, 2}) {
    beginAfresh();
    PlayerData.m_isteachTroop = false;
    addTroop("A", kTank);
    open();
    for (int step = 0; step < stepsTaken; ++step) {
      // Texts are numbered from 1 and the images to tap from 0, so step 0 shows text 1 and is left
      // through teachImage0.
      EXPECT_TRUE(says(fmt::format("key_trs_teachtroopview{}", step + 1)));
      EXPECT_FALSE(m_game.canTap("btn_back"));
      m_game.tap(m_game.node("ui_TroopView").child(fmt::format("Canvas/teachImage{}", step)));
    }
    if (stepsTaken < 5) m_game.tap("btn_skip");
    m_game.step();
    EXPECT_TRUE(m_game.canTap("attr_bg/Button") && m_game.canTap("changeflag"));
    EXPECT_FALSE(m_game.isShown("btn_skip"));
    restartProgram();
    EXPECT_TRUE(PlayerData.m_isteachTroop);
  }
}

TEST_F(TroopsTest, TheTourFramesEachOfItsControls) {
  addTroop("A", kTank);
  open();
  m_game.tap("btn_tips");
  for (const LineData& stop : Global.panelObjNames.at(PanelTab::ui_TroopView)) {
    // Gives the frame time to travel to the next stop before its position is compared.
    m_game.wait(1.1f);
    const engine::Rect target =
        m_game.node("ui_TroopView").child("Canvas/" + stop.name).worldRect();
    // It is enough for the frame's tap point to lie within the control, so their sizes may differ.
    EXPECT_TRUE(target.contains(m_game.pointOf("ui_tipsView/frame"))) << stop.name;
    m_game.tap("btn_next");
  }
  m_game.waitUntilGone("ui_tipsView");

  m_game.tap("btn_help");
  m_game.tap("ui_TroopHelp/btn_close");
  m_game.waitFor("ui_facebooktip");
}

// Every stop of the tour is part of a troop's details, which a camp without troops hides.
TEST_F(TroopsTest, TheTourWaitsForATroopToExplain) {
  addTroop("A", kTank);
  open();
  m_game.tap("btn_allies");
  m_game.tapAt(m_game.pointOf("btn_tips"));
  m_game.step(3);
  EXPECT_FALSE(m_game.isShown("ui_tipsView"));

  m_game.tap("btn_axis");
  m_game.tap("btn_tips");
  // The same three steps as above, now with a troop selected, show that they suffice for the tour
  // to appear and that its absence before was no matter of timing.
  m_game.step(3);
  EXPECT_TRUE(m_game.isShown("ui_tipsView"));
}

TEST_F(TroopsTest, TheTourPointsItsUpgradeStopAtTheUpgradeButton) {
  addTroop("A", kTank);
  open();
  m_game.tap("btn_tips");
  m_game.wait(0.5f);
  // The upgrade is the tour's second stop, so one tap leads to it.
  m_game.tap("ui_tipsView/btn_next");
  m_game.wait(0.5f);
  // The pointer runs level from the text box, so its height must be within the button's.
  const engine::Rect line = m_game.node("ui_tipsView").require<TipsView>().m_Line->worldRect();
  const engine::Rect button = m_game.node("upgrade").worldRect();
  // The middle of the line's thickness is what has to fall between the button's lower and upper
  // edges.
  const float height = (line.min.y + line.max.y) / 2;
  EXPECT_GT(height, button.min.y);
  EXPECT_LT(height, button.max.y);
}

}  // namespace
}  // namespace cvn
