/*
 * Plays through the generals screen, from the grid to the view of one general, his promotion and
 * his training. Tests hire staff through openGrid(), pick a general by his cell and steer training
 * with queued random numbers. Money, medals and skills are then compared, often after reopening
 * the game to see what was saved. Table rows and staff have to be set before the grid opens, since
 * it is built from them.
 */
#include <fmt/core.h>

#include "tests/screens/screens_fixture.h"
#include "ui/tr.h"

namespace cvn {
namespace {

using engine::Vec2;
using testing::ElementsAre;

// Brandt and Eckhart have one fixed further skill and two free slots; Moretti has two fixed ones.
constexpr int kBrandt = 0;
constexpr int kEckhart = 1;
constexpr int kMoretti = 3;
constexpr int kMarshal = 70;
constexpr int kAlliedMarshal = 71;
// Entries 0 and 1 of a general's skills are taken by what his row fixes. On the result panel,
// skbg1 stands for this slot and skbg2 for the next.
constexpr int kFirstFreeSlot = 2;

class GeneralsTest : public ScreensTest {
 protected:
  static GeneralData& row(int id) { return GameData.mGeneralDatas.at(id); }
  static OwnedGeneral& owned(int id) { return PlayerData.m_Generals.at(id); }

  void openGrid(std::initializer_list<int> staff = {}) {
    for (const int id : staff) tools::addGeneral(id);
    enterBy("btnback");
    m_game.waitFor("m_generalList/Content/*[0]");
  }
  // The cell is a place in the current order, not a general's id. Hiring someone can move the
  // others along.
  void tapGeneral(int cell) { m_game.tap(fmt::format("m_generalList/Button[{}]", cell)); }
  std::string nameInCell(int cell) { return m_game.label(fmt::format("Content/Text[{}]", cell)); }
  std::string shownName() { return m_game.label("iconbg/Text"); }

  void swipe(float length) {
    // The drag starts 100 off the middle, on the side it moves away from, so that it crosses the
    // panel.
    const Vec2 start = m_game.pointOf("sliderPanel") + Vec2(length < 0 ? 100 : -100, 0);
    m_game.drag(start, start + Vec2(length, 0));
  }

  void chooseInstructor() {
    m_game.tap("trainBut");
    m_game.tap("toTrainGen");
    m_game.tap("gridList/sureBut[0]");
    m_game.waitUntilGone("GeneralPanel_List");
  }
  void train(std::deque<int> draws) {
    // With several skills to teach, the first number draws the skill and the second is the roll
    // against its chance. An instructor with one skill needs the roll only.
    m_game.random.ints = std::move(draws);
    m_game.tap("GeneralPanel_Train/sureBut");
  }
  void closeResult() { m_game.tap("GeneralPanel_Result/btn_close"); }
};

TEST_F(GeneralsTest, ARecruitIsPromotedTrainedAndFightsWithTheNewSkill) {
  openGrid({kBrandt});
  // Brandt is in cell 0 as staff and the store's marshal in cell 1, which puts Eckhart in cell 2.
  // Once bought he joins the staff and moves up to cell 1.
  tapGeneral(2);
  ASSERT_EQ(shownName(), row(kEckhart).m_name);
  tapTwice("btn_buy");
  m_game.tap("ui_MsgDialog/btn_ok");
  EXPECT_EQ(medals(), kMedals - row(kEckhart).Price);
  EXPECT_EQ(shownName(), row(kEckhart).m_name);
  EXPECT_EQ(nameInCell(1), row(kEckhart).m_name);

  m_game.tap("Button2");
  chooseInstructor();
  train({1});
  tapTwice("skbg1/btn_change");
  closeResult();

  reopen();
  EXPECT_EQ(cash(), kMoney - row(kEckhart).upgradePrice - row(kEckhart).TrainPrice);
  EXPECT_EQ(owned(kEckhart).Level, 1);
  EXPECT_EQ(owned(kEckhart).getSkillIdxBySortIdx(kFirstFreeSlot), row(kBrandt).skillidx[1]);

  begin("  player\n    infantry_1 2,2\n  enemy\n    infantry_1 9,6");
  touch({2, 2});
  command("GENERAL");
  m_game.tap("ui_dialog_generalselected/Content/*[1]/Button");
  m_game.tap("Button2");
  m_game.waitUntilGone("ui_dialog_generalselected");
  const PiecesLogic& unit = piece({2, 2});
  const float trained = unit.getDamagePlusPecent();
  // Taking the skill away from the same unit leaves it as the only difference between the two
  // figures.
  owned(kEckhart).changeSkill(kFirstFreeSlot, -1, 0);
  EXPECT_GT(trained, unit.getDamagePlusPecent());
}

TEST_F(GeneralsTest, TheGridHoldsTheStaffThenTheStoresOfferThenTheRest) {
  row(kEckhart).m_canBuy = false;
  row(20).m_camp = toInt(Camp::Camp_Neutrality);
  openGrid({kMoretti, 999, 20, kBrandt});
  int cell = 0;
  // Staff come in the order of hiring, without the unknown 999. The marshal on offer follows, then
  // the rest by id: 1 cannot be bought, and 3 is already among the staff.
  for (const int id : {kMoretti, 20, kBrandt, kMarshal, 2, 4}) {
    EXPECT_EQ(nameInCell(cell++), row(id).m_name);
  }
  EXPECT_EQ(m_game.node("m_generalList/Content").childCount(), 20);
  EXPECT_FALSE(m_game.isShown("Content/*[0]/lock"));

  m_game.tap("btn_allies");
  // A neutral general is listed for both camps. Looking at the other camp's page must not change
  // the camp being played.
  EXPECT_EQ(nameInCell(0), row(20).m_name);
  EXPECT_EQ(Global.m_curSelectedCamp, Camp::Camp_Axis);
}

TEST_F(GeneralsTest, SwipesAndArrowsTurnRoundTheList) {
  openGrid({kBrandt, kEckhart});
  tapGeneral(0);
  const struct {
    float length;
    int shown;
  } swipes[] = {{60, kBrandt}, {750, kBrandt}, {-200, kEckhart}, {300, kBrandt}, {300, 68}};
  for (const auto& [length, shown] : swipes) {
    swipe(length);
    m_game.wait(1);
    EXPECT_EQ(shownName(), row(shown).m_name) << length;
  }
  m_game.tap("btn_right");
  EXPECT_EQ(shownName(), row(kBrandt).m_name);

  // Closed in mid-swipe, it stays closed, and comes back in its place.
  const Vec2 place = m_game.pointOf("GeneralPanel_View/bg");
  swipe(-200);
  m_game.tapAt(m_game.pointOf("GeneralPanel_View/btn_close"));
  m_game.wait(1);
  tapGeneral(0);
  EXPECT_EQ(m_game.pointOf("GeneralPanel_View/bg"), place);
}

TEST_F(GeneralsTest, ButtonsLeftOverFromTheLastGeneralDoNothing) {
  openGrid({kBrandt});
  tapGeneral(0);
  const auto tapRightAfterSwipe = [&](float length, std::string_view button) {
    swipe(length);
    // At this moment the turn is still under way and the last general's button can be hit. The tap
    // must not act on the marshal, who is next in line.
    m_game.wait(0.52f);
    m_game.tapAt(m_game.pointOf(button));
    m_game.wait(1);
    ASSERT_EQ(shownName(), row(kMarshal).m_name);
  };
  for (const char* button : {"Button2", "trainBut"}) {
    tapRightAfterSwipe(-200, button);
    m_game.tap("btn_left");
  }
  // Two steps right lead from Brandt past the marshal to Eckhart, whose buy button is the one
  // tried next. The swipe back then returns to the marshal.
  m_game.tap("btn_right");
  m_game.tap("btn_right");
  tapRightAfterSwipe(200, "btn_buy");
  EXPECT_EQ(PlayerData.m_Generals.size(), 1u);
  EXPECT_EQ(cash(), kMoney);
  EXPECT_EQ(medals(), kMedals);
}

TEST_F(GeneralsTest, AStoreGeneralJoinsWhileTheOtherCampIsOnShow) {
  openGrid();
  m_game.tap("btn_allies");
  tapGeneral(0);
  m_game.tap("btn_rmb");
  m_game.waitFor("Button2");
  EXPECT_TRUE(PlayerData.m_Generals.contains(kAlliedMarshal));
  EXPECT_EQ(shownName(), row(kAlliedMarshal).m_name);
}

TEST_F(GeneralsTest, ShortagesLeadToTheShopsAndBack) {
  // Both purses are one short, so each purchase has to end in a shop without changing anything.
  PlayerData.Money = row(kBrandt).upgradePrice - 1;
  PlayerData.xuanzhang = row(kEckhart).Price - 1;
  openGrid({kBrandt});
  tapGeneral(2);
  m_game.tap("btn_buy");
  m_game.tap("ui_MsgDialog/btn_ok");
  m_game.tap("miniShop/btn_close");
  m_game.tap("btn_left");
  m_game.tap("btn_left");
  m_game.tap("Button2");
  m_game.tap("ui_MsgDialog/btn_ok");
  m_game.tap("ui_shopView/btn_back");
  m_game.tap("btnexit");
  m_game.waitFor("ui_missionSelected");
  EXPECT_EQ(owned(kBrandt).Level, 0);
  EXPECT_FALSE(PlayerData.m_Generals.contains(kEckhart));
}

TEST_F(GeneralsTest, PromotionRaisesLearnedSkillsAndEndsAtTheTopRank) {
  const int skill = row(kEckhart).skillidx[1];
  const int topLevel = GameData.m_skillData.at(skill).m_maxLev;
  tools::addGeneral(kBrandt);
  owned(kBrandt).Level = 3;
  owned(kBrandt).changeSkill(2, skill, 0);
  owned(kBrandt).changeSkill(3, skill, topLevel);
  // This pays for exactly one promotion from level 3, which costs 16 times the base price. The
  // second tap finds the top rank reached.
  PlayerData.Money = 16 * row(kBrandt).upgradePrice;
  openGrid();
  tapGeneral(0);
  tapTwice("Button2");
  EXPECT_EQ(cash(), 0);
  EXPECT_EQ(m_game.label("Button2/Text"), tr("key_maxlevel"));
  // The skill in slot 2 rises from 0 to 1, while the one in slot 3 is already at its limit and
  // must not pass it.
  EXPECT_THAT(owned(kBrandt).otherSkillLevel, ElementsAre(testing::_, testing::_, 1, topLevel, 0));
}

TEST_F(GeneralsTest, TrainingDrawsASkillAndRollsAgainstItsChance) {
  const skillData& first = GameData.m_skillData.at(row(kMoretti).skillidx[1]);
  const skillData& second = GameData.m_skillData.at(row(kMoretti).skillidx[2]);
  openGrid({kBrandt, kMoretti});
  tapGeneral(0);
  chooseInstructor();

  // A draw of 99 still gives the first skill and 100 gives the second. A roll equal to the chance
  // succeeds, and one above it fails.
  train({99, first.m_studyRandom});
  EXPECT_EQ(m_game.label("insList/name"), first.m_name);
  EXPECT_FALSE(m_game.isShown("insList2/skbg0/btn_change")) << "a fixed skill stays";
  closeResult();
  m_game.tap("ui_MsgDialog/btn_ok");

  train({100, 1});
  m_game.tap("skbg1/btn_change");
  closeResult();
  EXPECT_EQ(owned(kBrandt).otherSkill[kFirstFreeSlot], second.m_id);

  // The displaced skill waits for a slot in its turn.
  train({0, 1});
  m_game.tap("skbg1/btn_change");
  m_game.tap("skbg2/btn_change");
  closeResult();
  // The first skill took slot 2 from the second, which was then put into slot 3.
  EXPECT_THAT(owned(kBrandt).otherSkill, ElementsAre(-1, -1, first.m_id, second.m_id, -1));

  train({0, first.m_studyRandom + 1});
  EXPECT_TRUE(m_game.isShown("tip/failed"));
  reopen();
  // Every attempt is paid for, whether the skill was declined, learned or missed. Here that makes
  // four.
  EXPECT_EQ(cash(), kMoney - 4 * row(kBrandt).TrainPrice) << "quitting does not undo a failure";
}

TEST_F(GeneralsTest, TheFirstVisitIsGuidedOnce) {
  PlayerData.m_isteachGeneralView = false;
  tools::addGeneral(kBrandt);
  tools::openMissionScreen(m_game);
  m_game.tap("btnback");
  m_game.waitFor("teachimg");
  tapGeneral(0);
  for (int step = 1; step <= 5; ++step) m_game.tap(fmt::format("GeneralPanel_View/teach{}", step));
  EXPECT_FALSE(m_game.isShown("teachPanel"));
  reopen();
  EXPECT_TRUE(PlayerData.m_isteachGeneralView);
}

TEST_F(GeneralsTest, TheFirstTrainingIsGuidedFreeAndCannotFail) {
  PlayerData.m_isteachGeneralTrain = PlayerData.m_isteachGeneralView = false;
  openGrid({kBrandt, kEckhart});
  tapGeneral(0);
  chooseInstructor();
  // Eckhart has one skill to teach, so 99 is the roll, and under guidance it succeeds.
  train({99});
  m_game.wait(2);
  // The guide allows only the second free slot, which is why the skill ends up in entry 3.
  EXPECT_FALSE(m_game.canTap("skbg1/btn_change"));
  m_game.tap("skbg2/btn_change");
  closeResult();

  // It took the place of the first visit's lesson, which can still go on.
  m_game.tap("GeneralPanel_Train/btn_close");
  m_game.tap("GeneralPanel_View/teach1");
  EXPECT_TRUE(m_game.isShown("teachPanel"));
  reopen();
  EXPECT_TRUE(PlayerData.m_isteachGeneralTrain);
  EXPECT_EQ(owned(kBrandt).otherSkill[3], row(kEckhart).skillidx[1]);
  EXPECT_EQ(cash(), kMoney);
}

TEST_F(GeneralsTest, AGuideWithoutATargetLetsThePlayerGo) {
  PlayerData.m_isteachGeneralTrain = false;
  // The guide points at Eckhart. With him out of the list the player must still be able to leave,
  // and the lesson stays open.
  row(kEckhart).m_canBuy = false;
  openGrid({kBrandt, kEckhart});
  tapGeneral(0);
  m_game.tap("trainBut");
  m_game.tap("toTrainGen");
  m_game.tap("GeneralPanel_List/btn_close");
  EXPECT_FALSE(PlayerData.m_isteachGeneralTrain);

  row(kEckhart).m_canBuy = true;
  // Now he is there but has nothing to teach. The training uses no random number, yet it has to
  // end the lesson.
  row(kEckhart).skillidx[1] = -1;
  openGrid();
  tapGeneral(0);
  chooseInstructor();
  train({});
  closeResult();
  reopen();
  EXPECT_TRUE(PlayerData.m_isteachGeneralTrain) << "or training would stay free";
}

TEST_F(GeneralsTest, EveryStopOfTheToursIsThere) {
  openGrid({kBrandt});
  const engine::Node& canvas = m_game.node("ui_GeneralView/Canvas");
  for (const PanelTab tour :
       {PanelTab::ui_GeneralView, PanelTab::GeneralPanel_View, PanelTab::GeneralPanel_Train}) {
    const std::vector<LineData>& stops = Global.panelObjNames.at(tour);
    // The markers and the table of stops must agree in number, and each stop must name a node on
    // the screen.
    EXPECT_EQ(canvas.child(fmt::format("posPanel_{}", toInt(tour))).childCount(), stops.size());
    for (const LineData& stop : stops) EXPECT_TRUE(canvas.find(stop.name)) << stop.name;
  }
}

}  // namespace
}  // namespace cvn
