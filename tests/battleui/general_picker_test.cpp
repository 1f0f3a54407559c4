/*
 * Tests the dialog in which the player chooses a general for a unit, or buys one first. Each test
 * sets what is for sale and what is owned, opens the dialog, works it by taps and checks the ids
 * that the callback collected. Generals are sold either for medals or through the store, and a
 * lesson may guide the player to a free one.
 */
#include "battleui/general_picker.h"

#include <gmock/gmock.h>

#include "core/game_data.h"
#include "core/global.h"
#include "profile/player_data.h"
#include "services/purchase.h"
#include "tests/support/game_fixture.h"
#include "ui/tr.h"

namespace cvn {
namespace {

using testing::ElementsAre;

constexpr int kBrandt = 0;
constexpr int kEckhart = 1;
constexpr int kFalkner = 2;
constexpr int kHale = 20;
constexpr int kAltenau = 70;
constexpr const char* kPicker = "ui_dialog_generalselected";

class GeneralPickerTest : public support::GameTest {
 protected:
  GeneralPickerTest() {
    m_game.loadData();
    make("<node><EventSystem/></node>");
    PlayerData.xuanzhang = 0;
  }

  // The generals are enlisted before the dialog is made, so that it finds them when it fills its
  // cells. The second of waiting lets it finish opening.
  void open(std::initializer_list<int> owned) {
    for (const int id : owned) enlistGeneral(id);
    engine::instantiate<GeneralSelected>(GeneralSelected::kTemplate).m_selectedCallback =
        [this](int id) { m_chosen.push_back(id); };
    m_game.wait(1);
  }

  // The count is 0 or 1 here and serves as the flag, so generals not named are taken off sale.
  static void sellOnly(std::initializer_list<int> ids) {
    for (auto& [id, general] : GameData.mGeneralDatas)
      general.m_canBuy = std::ranges::count(ids, id);
  }
  static std::string cell(int place, const char* part = "Button") {
    return "Content/*[" + std::to_string(place) + "]/" + part;
  }
  static const std::string& nameOf(int id) { return GameData.mGeneralDatas.at(id).m_name; }

  std::vector<int> m_chosen;
};

TEST_F(GeneralPickerTest, ListsTheCampsOwnGeneralsThenTheOffersAndChoosesOnce) {
  sellOnly({kEckhart, kHale, kAltenau});
  Global.m_curUsedGeneralIngame = {kBrandt};
  // Hale is owned and for sale, yet gets no card, as he is of another camp. That leaves Brandt,
  // Falkner, Altenau and Eckhart in cells 0 to 3.
  open({kBrandt, kHale, kFalkner});
  EXPECT_EQ(m_game.label(cell(0, "Imageused")), "Used");
  EXPECT_FALSE(m_game.canTap(cell(0)));
  EXPECT_EQ(m_game.label(cell(2, "Text")), nameOf(kAltenau));
  EXPECT_EQ(m_game.label(cell(3, "Text")), nameOf(kEckhart));
  EXPECT_FALSE(m_game.isShown(cell(4)));
  // The row is filled up with blank cells, so there are 8 children for 4 cards.
  EXPECT_EQ(m_game.node("Content").childCount(), 8);

  m_game.tap(cell(1));
  m_game.tap("Button2");
  // A second tap on the same place while the dialog closes must not call back again.
  m_game.tapAt(m_game.pointOf("Button2"));
  m_game.waitUntilGone(kPicker, 1);
  EXPECT_THAT(m_chosen, ElementsAre(kFalkner));
}

TEST_F(GeneralPickerTest, AGeneralCostsHisPriceInMedals) {
  sellOnly({kEckhart});
  const int price = GameData.mGeneralDatas.at(kEckhart).Price;
  // One medal short must bring up the message and leave the offer open; the exact price then buys
  // him and leaves 0.
  PlayerData.xuanzhang = price - 1;
  open({kBrandt});
  m_game.tap(cell(1));
  EXPECT_EQ(m_game.label("detail/Button/Text"), std::to_string(price));
  m_game.tap("detail/Button");
  m_game.step();
  EXPECT_TRUE(m_game.showsText(tr("key_trs_xzbz")));
  m_game.tap("btn_cancel");

  PlayerData.xuanzhang = price;
  m_game.tap("detail/Button");
  EXPECT_TRUE(m_game.isShown("Button2"));
  // Reading the profile back from its file shows that the purchase was saved at once.
  PlayerData.loadFromFile();
  EXPECT_EQ(PlayerData.xuanzhang, 0);
  EXPECT_TRUE(PlayerData.m_Generals.find(kEckhart));
}

TEST_F(GeneralPickerTest, AStorePurchaseTurnsTheOfferIntoTheOwnedCard) {
  open({kBrandt});
  m_game.tap(cell(1));
  EXPECT_EQ(m_game.label("txt_price"), storePriceText(GameData.m_shopDatas.at(29).Price));
  completeStorePurchase("29,1");
  // Clears away the dialog that reports the purchase, so that the button beneath can be reached.
  m_game.waitFor("ui_npcPanel").destroyNow();
  m_game.tap("Button2");
  EXPECT_THAT(m_chosen, ElementsAre(kAltenau));
}

TEST_F(GeneralPickerTest, TheLessonLeadsPastOtherCellsToAFreeGeneral) {
  // Makes Hale neutral, so that he has a card here and the lesson has another cell to lead past.
  GameData.mGeneralDatas.at(kHale).m_camp = toInt(Camp::Camp_Neutrality);
  open({kHale});
  m_game.wait(2);
  // While the lesson runs, the other card and the close button are locked.
  EXPECT_FALSE(m_game.canTap(cell(0)) || m_game.canTap("window/btn_close"));
  m_game.tap(cell(1));
  EXPECT_EQ(m_game.label("detail/Button/Text"), "0");
  m_game.tap("detail/Button");
  m_game.tap("ui_MsgDialog/btn_ok");
  m_game.tap("Button2");
  m_game.waitUntilGone(kPicker, 1);
  EXPECT_THAT(m_chosen, ElementsAre(kBrandt));
  EXPECT_EQ(PlayerData.xuanzhang, 0);
}

TEST_F(GeneralPickerTest, ThereIsNoLessonWithoutAGeneralForMedals) {
  // Altenau is sold through the store and not for medals, so there is nothing to teach and the
  // dialog can be closed at once.
  sellOnly({kAltenau});
  open({});
  m_game.tap("window/btn_close");
  m_game.waitUntilGone(kPicker, 1);
  EXPECT_TRUE(m_chosen.empty());
}

}  // namespace
}  // namespace cvn
