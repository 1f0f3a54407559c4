/*
 * Plays through the tech screen: research is started, runs on the game's clock, ends by time or
 * for medals, and is then owned by the Axis. Helpers open the tree, choose a node and start the
 * selected tech, while passTime() moves the clock without playing the seconds in between. Several
 * tests reopen the game to check that the state was saved.
 */
#include "screens/tech_view.h"
#include "tests/screens/screens_fixture.h"
#include "ui/tr.h"
#include "ui/ui_manager.h"

namespace cvn {
namespace {

constexpr int kRifleDrill = 0;
constexpr int kSteelHelmets = 1;

class ResearchTest : public ScreensTest {
 protected:
  static TechData& tech(int id) { return GameData.mTechDatas.at(id); }
  static bool owns(int id) { return PlayerData.IsPlayerHasTech(id, Camp::Camp_Axis); }

  void openTree() {
    enterBy("btn_tech");
    m_game.waitFor("ui_TechView");
    m_game.wait(1);
  }
  void select(const std::string& node) {
    m_game.scrollTo(node + "/bg");
    m_game.tap(node + "/bg");
  }
  void startSelected() {
    m_game.tap("unlockBut");
    tapTwice("upgrade");
  }
  void closePanel() {
    m_game.tap("UnlockPanel/exit");
    m_game.waitUntilGone("UnlockPanel");
  }
  void passTime(double seconds) {
    // The clock jumps and a single step follows, in which the screen has to notice that research
    // is over.
    m_game.clock.seconds += seconds;
    m_game.step();
  }
  static int infantryTechsCounted() {
    for (const auto& [id, item] : PlayerData.m_achieveDataAxis) {
      const AchievementType type = GameData.mAchievementData.at(id).m_groupType;
      if (type == AchievementType::TYPE_UNLOCK_SOLDIER_TECH) return item.m_curVal;
    }
    // No infantry group was found. As a count is never negative, a comparison with it fails
    // plainly.
    return -1;
  }
};

// Fractions of a second are dropped, so 59.9 reads as 59. Hours have at least two digits and do
// not turn over into days: 360000 / 3600 gives 100.
TEST(ResearchTime, IsWrittenAsHoursMinutesAndSeconds) {
  const std::pair<double, const char*> cases[] = {
      {0, "00:00:00"}, {59.9, "00:00:59"}, {35999, "09:59:59"}, {360000, "100:00:00"}};
  for (const auto& [seconds, text] : cases) EXPECT_EQ(UI_TechView::getTime(seconds), text);
}

TEST_F(ResearchTest, RunsWhileTheGameIsClosedAndStrengthensUnits) {
  const auto infantryAttack = [&] {
    begin("  player\n    infantry_1 2,2\n  enemy\n    infantry_1 9,6");
    return piece({2, 2}).getBaseAtk();
  };
  openTree();
  startSelected();
  passTime(5.5);
  // After 5.5 seconds a tech of 3600 seconds would have 3594.5 left, shown as 00:59:54, the same
  // as 3600 - 6. Frames played meanwhile can only lower that. The texts compare like numbers
  // because their digits line up.
  const std::string left = UI_TechView::getTime(tech(kRifleDrill).m_time - 6);
  EXPECT_THAT(m_game.label("UnlockPanel/LastTime/txtTime"), testing::Le(left));
  EXPECT_EQ(m_game.label("UnlockPanel/LastTime/txtTime"), m_game.label("unlockIng/num"));

  reopen();
  EXPECT_FALSE(owns(kRifleDrill));
  // The whole research time passes while the game is closed, so the tech must be finished on the
  // return.
  reopen(tech(kRifleDrill).m_time);
  EXPECT_EQ(cash(), kMoney - tech(kRifleDrill).m_costCash);
  EXPECT_EQ(medals(), kMedals);
  const float drilled = infantryAttack();
  PlayerData.m_PlayerTech.clear();
  EXPECT_GT(drilled, infantryAttack());
}

TEST_F(ResearchTest, IsFinishedForMedalsOnce) {
  // The medals cover one quick finish exactly. A second tap that still counted would find too few
  // and bring up a message.
  PlayerData.xuanzhang = tech(kRifleDrill).m_finishCost;
  openTree();
  EXPECT_FALSE(m_game.isShown("line_0"));
  startSelected();
  tapTwice("QuickFinish");
  EXPECT_TRUE(m_game.isShown("line_0"));
  EXPECT_TRUE(m_game.isShown("steel_helmets_1/techL"));
  EXPECT_FALSE(m_game.isShown("ui_MsgDialog"));
  reopen();
  EXPECT_THAT(PlayerData.m_PlayerTech, testing::ElementsAre(kRifleDrill));
  EXPECT_EQ(medals(), 0);
}

TEST_F(ResearchTest, OneRunsAtATimeAndItsEndIsNoticedAnywhere) {
  // With the first tech owned, the tree opens on the next one, which startSelected() then begins.
  PlayerData.m_PlayerTech = {kRifleDrill};
  openTree();
  startSelected();
  closePanel();
  select("field_rations_4");
  EXPECT_TRUE(m_game.isShown("dontLockBut"));
  select("ammunition_belts_3");
  // This tech could be researched but has to wait for the running one, unlike field rations above,
  // which show a different button.
  EXPECT_TRUE(m_game.isShown("unlockIngBut"));

  passTime(tech(kSteelHelmets).m_time);
  EXPECT_TRUE(m_game.isShown("steel_helmets_1/flag"));
  EXPECT_FALSE(m_game.isShown("waiting"));
  EXPECT_EQ(infantryTechsCounted(), 2);
  // The description stays, but the selection moves on to the first tech left to research.
  EXPECT_EQ(m_game.label("des/name"), tech(3).m_name);
  startSelected();
  EXPECT_TRUE(PlayerData.isTeachUnlocking(2, Camp::Camp_Axis));
}

TEST_F(ResearchTest, AClosingPanelStartsNothing) {
  openTree();
  m_game.tap("unlockBut");
  m_game.tap("UnlockPanel/exit");
  // The panel is on its way out but its button can still be hit, and the tap must neither start
  // nor charge anything.
  m_game.tapAt(m_game.pointOf("upgrade"));
  EXPECT_FALSE(PlayerData.isHasTechUnlocking());
  EXPECT_EQ(cash(), kMoney);
}

TEST_F(ResearchTest, ShortagesChargeNothingAndTheShopReturnsToTheSamePage) {
  TechData& tankSchool = tech(22);
  tankSchool.m_costMedal = kMedals + 1;
  openTree();
  m_game.tap("btn_page1");
  m_game.tap("unlockBut");
  m_game.tap("upgrade");
  EXPECT_TRUE(m_game.showsText(tr("key_trs_moreMedal")));

  // Now both money and medals are short, and the money shortage is the one dealt with: its message
  // leads to the shop.
  tankSchool.m_costCash = kMoney + 1;
  m_game.tap("upgrade");
  m_game.tap("ui_MsgDialog/btn_ok");
  m_game.tap("ui_shopView/btn_back");
  m_game.waitFor("tank_school_0");
  EXPECT_FALSE(PlayerData.isHasTechUnlocking());
  EXPECT_EQ(cash(), kMoney);

  PlayerData.xuanzhang = 7;
  // Changing the medals alone is not enough here: the flag asks the screen to refresh its figures
  // in the next step.
  Global.m_flashGold = true;
  m_game.step();
  EXPECT_EQ(m_game.label("xunzhangbg/Text"), "7");
  m_game.tap("ui_TechView/btn_back");
  m_game.waitFor("ui_missionSelected");
}

TEST_F(ResearchTest, OddTablesAndPagesDoNoHarm) {
  // An empty list of bases, a base of -1 and a missing row must all leave the tree usable. Page 9
  // does not exist either, and the infantry page is shown instead.
  tech(kSteelHelmets).m_baseId = {};
  tech(2).m_baseId = {-1, kRifleDrill};
  GameData.mTechDatas.erase(3);
  tools::openMissionScreen(m_game);
  UIManager::get().setNextView(ui_view::ui_view_Tech);
  UIManager::get().loadView(pageParam(9));
  m_game.step();
  EXPECT_TRUE(m_game.isShown("steel_helmets_1/techL"));
  EXPECT_TRUE(m_game.isShown("marching_boots_2/techL"));
  EXPECT_FALSE(m_game.isShown("ammunition_belts_3"));
}

TEST_F(ResearchTest, EveryStopOfTheTourIsThere) {
  openTree();
  const engine::Node& canvas = m_game.node("ui_TechView/Canvas");
  const std::vector<LineData>& stops = Global.panelObjNames.at(PanelTab::ui_TechView);
  // A stop without its marker, or a marker without its stop, would break the guided tour.
  EXPECT_EQ(canvas.child("posPanel_4").childCount(), stops.size());
  for (const LineData& stop : stops) EXPECT_TRUE(canvas.find(stop.name)) << stop.name;
}

}  // namespace
}  // namespace cvn
