/*
 * Drives a recycling list, a pager and two small widgets by scripted touches, wheel turns and
 * waits, and reads the outcome back from the scene. The list and pager fixtures lay out a 300 x
 * 200 area round the screen's centre at 480,270, and the coordinates in their tests follow from
 * that. Input and animations take effect as frames run, so a test steps or waits before it looks.
 */
#include "engine/io/resources.h"
#include "tests/ui/ui_fixture.h"
#include "ui/custom_widgets.h"
#include "ui/page_view.h"
#include "ui/recycling_list.h"

namespace cvn {
namespace {

using namespace engine;
using testing::ElementsAre;

class List : public UiTest {
 protected:
  // The cell has to be provided before openList(), whose ScrollList asks for it by the name
  // "cell".
  List() { resources().provide("cell.xml", R"(<node size="100,50"><Image/></node>)"); }

  /// A hundred cells of 100 x 50, in a view of 300 x 200 in the middle of the screen.
  ScrollList& openList(bool horizontal = false) {
    openScreen(horizontal ? R"(
        <node name="list" use="widgets/scroll_area" size="300,200">
          <UIDragTools horizontal="true" vertical="false" inertia="false"/>
          <ScrollList arrangement="horizontal" mCellItem="cell" mCellItemSize="100,50" mCellItemNum="100"/>
          <node name="Viewport" at="0,0" size="0,0"/>
        </node>)"
                          : R"(
        <node name="list" use="widgets/scroll_area" size="300,200">
          <UIDragTools inertia="false"/>
          <ScrollList mCellItem="cell" mCellItemSize="100,50" mCellItemNum="100"/>
        </node>)");
    auto& list = m_game.node("list").require<ScrollList>();
    list.reloadData();
    m_game.step(2);
    return list;
  }

  // An item without a cell at the moment yields null. The bound of 100 is the item count of both
  // layouts.
  static std::vector<int> liveCells(const ScrollList& list) {
    std::vector<int> live;
    for (int i = 0; i < 100; ++i) {
      if (list.getCellAtIdx(i)) live.push_back(i);
    }
    return live;
  }

  Node& content() { return m_game.node("Content"); }
  void finger(int id, PointerAction action, Vec2 point) {
    input().feed(FingerEvent{action, point, id});
    // One frame for each event, so that the events of two fingers are handled one after the other.
    m_game.step();
  }
};

TEST_F(List, KeepsOnlyTheRowsInSightAndReusesTheRest) {
  ScrollList& list = openList();
  EXPECT_THAT(liveCells(list), ElementsAre(0, 1, 2, 3));
  EXPECT_EQ(content().size().y, 5000);

  // The view now spans 2025 to 2225 of the content and cuts into row 40 (2000 to 2050) and row 44
  // (2200 to 2250). Row 40 begins 25 above the view's top edge at 370, so its centre lies right on
  // that edge.
  list.setOffSet(2025);
  EXPECT_THAT(liveCells(list), ElementsAre(40, 41, 42, 43, 44));
  EXPECT_EQ(Vec2(list.getCellAtIdx(40)->position()), Vec2(380, 370));
  m_game.drag({380, 180}, {380, 360});
  m_game.wheel({380, 270}, 200);
  m_game.wait(3);
  EXPECT_THAT(liveCells(list), ElementsAre(0, 1, 2, 3));
  // Four rows are live again; the fifth child is a cell kept for reuse.
  EXPECT_EQ(content().childCount(), 5);

  // Without items both the live and the spare cells go, yet the content keeps its former height.
  list.mCellItemNum = 0;
  list.reloadData();
  EXPECT_EQ(content().childCount(), 0);
  EXPECT_EQ(list.dequeueCell(), nullptr);
  EXPECT_EQ(content().size().y, 5000);
}

TEST_F(List, RunsSidewaysToo) {
  ScrollList& list = openList(true);
  EXPECT_EQ(content().size().x, 10000);
  EXPECT_EQ(Vec2(list.getCellAtIdx(0)->position()), Vec2(380, 270));
  // After 250 to the left the view spans 250 to 550, from inside cell 2 to inside cell 5.
  m_game.drag({600, 270}, {350, 270});
  m_game.step(2);
  EXPECT_THAT(liveCells(list), ElementsAre(2, 3, 4, 5));
}

TEST_F(List, ATapCountsUnlessTheListScrolled) {
  ScrollList& list = openList();
  std::vector<int> tapped;
  list.fcellTouched = [&](Node&, int index) { tapped.push_back(index); };
  const Node& row = *list.getCellAtIdx(1);

  m_game.press(row.position());
  EXPECT_FLOAT_EQ(row.localScale().x, 0.9f);
  m_game.release();
  // A movement of 20 makes this a scroll, so index 1 is not recorded a second time.
  m_game.drag(row.position(), Vec2(row.position()) + Vec2(0, 20));
  EXPECT_THAT(tapped, ElementsAre(1));
  EXPECT_EQ(row.localScale().x, 1);
}

TEST_F(List, StandsStillUnderTwoFingersAndThenFollowsTheLastWithoutAJump) {
  using enum PointerAction;
  openList();
  finger(1, Press, {380, 200});
  finger(2, Press, {480, 200});
  finger(1, Move, {380, 280});
  finger(2, Release, {480, 200});
  EXPECT_EQ(content().anchoredPosition().y, 0);
  // Movement counts from 280, where finger 1 was when finger 2 left, and not from its press at
  // 200: 310 - 280 = 30.
  finger(1, Move, {380, 281});
  finger(1, Move, {380, 310});
  EXPECT_NEAR(content().anchoredPosition().y, 30, 1);
}

class Pager : public UiTest {
 protected:
  void swipe(float distance) {
    m_game.drag({480, 270}, {480 + distance, 270});
    // Lets the page finish its slide before the test looks.
    m_game.wait(0.4f);
  }

  // Opened by a member initialiser, so the pager stands before a test body runs. A page has one
  // active and one inactive child, to tell hiding and restoring apart.
  PageView& m_pager = openScreen(R"(
      <node name="pager" size="300,200">
        <Image/><PageView mPages="./*" m_pageLength="300" mBlackCover="true"/>
        <repeat count="3">
          <node name="page${i}" size="300,200">
            <Image/><node name="shown"/><node name="secret" active="false"/>
          </node>
        </repeat>
      </node>)")
                          .canvasNode()
                          .at<PageView>("pager");
};

TEST_F(Pager, TurnsAfterAThirdOfItsWidthAndStopsAtItsEnds) {
  m_pager.ScrollCompleteCallBack = counter();
  // Pages 300 wide turn at 100, so 99 springs back. The first and the fifth swipe push beyond an
  // end and change nothing.
  const std::pair<float, int> swipes[] = {{140, 0},  {-99, 0},  {-100, 1},
                                          {-140, 2}, {-140, 2}, {100, 1}};
  for (const auto& [distance, page] : swipes) {
    swipe(distance);
    EXPECT_EQ(m_pager.getCuuentPageIdx(), page) << distance;
    EXPECT_FLOAT_EQ(m_pager.getCurrentPage()->localPosition().x, 0) << distance;
  }
  // A swipe that springs back reports its completion too.
  EXPECT_EQ(m_calls, 6);

  // Index 3 is one past the last page. Once page 0 is shown, page 2 lies 2 x 300 to its right.
  m_pager.toPage(3);
  m_pager.toPage(0);
  m_game.wait(0.3f);
  EXPECT_FLOAT_EQ(m_pager.PageAtIndex(2)->localPosition().x, 600);
}

TEST_F(Pager, ShowsAgainExactlyWhatThePressHid) {
  m_game.press({480, 270});
  EXPECT_TRUE(m_game.isShown("page0/shown"));
  EXPECT_FALSE(m_game.isShown("page1/shown"));
  m_game.release();
  m_game.wait(0.2f);
  EXPECT_TRUE(m_game.isShown("page1/shown"));
  // It was inactive before the press, so restoring must not switch it on.
  EXPECT_FALSE(m_game.isShown("page1/secret"));
  EXPECT_EQ(m_game.node("page1").require<Image>().color, kWhite);
}

TEST_F(Pager, ForgetsATouchDuringWhichThePagesChanged) {
  m_game.press({480, 270});
  Node& added = scene().create("added");
  // The pages change between press and release, so a drag of 140, otherwise enough for a turn, has
  // no effect.
  m_pager.insertPageAtIndex(added, 1);
  m_game.moveTo({340, 270}, 0.1f);
  m_game.release();
  EXPECT_EQ(m_pager.getCuuentPageIdx(), 0);
  EXPECT_EQ(m_pager.getPageIndex(added), 1);

  m_pager.removeAllPage();
  swipe(-140);
  EXPECT_EQ(m_pager.getCurrentPage(), nullptr);
}

using SmallWidgets = UiTest;

TEST_F(SmallWidgets, ANoteGetsItsFullTimeWheneverItIsShown) {
  Node& note =
      openScreen(R"(<node name="note" active="false" size="320,36"><Image/><hide/></node>)")
          .canvasNode()
          .child("note");
  note.setActive(true);
  m_game.wait(1);
  // Showing it again restarts its time: it is still there 1.2 later, 2.2 after the first showing,
  // and gone at 1.4.
  note.setActive(false);
  note.setActive(true);
  m_game.wait(1.2f);
  EXPECT_TRUE(note.isActive());
  m_game.wait(0.2f);
  EXPECT_FALSE(note.isActive());
}

TEST_F(SmallWidgets, ACustomButtonReportsItsPressAndRelease) {
  auto& button = openScreen(R"(<node name="skill" size="50,50"><Image/><CustomButton/></node>)")
                     .canvasNode()
                     .at<CustomButton>("skill");
  std::string events;
  button.onPointDown.connect(&button, [&] { events += "down "; });
  button.onPointUp.connect(&button, [&] { events += "up "; });
  button.clicked.connect(&button, [&] { events += "click"; });
  m_game.tap("skill");
  EXPECT_EQ(events, "down up click");
}

}  // namespace
}  // namespace cvn
