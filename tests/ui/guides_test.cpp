/*
 * Lets simulated time pass while a guide or a tour points at controls, and checks where the hole,
 * hand, frame and text box are and which taps get through. The guide tests count clicks on real
 * buttons under the mask. The tour tests build just the nodes that a panel needs, then tap through
 * and list the places visited. Most expectations depend on the waits before them, as they look at
 * a particular moment of an animation.
 */
#include <fmt/core.h>

#include "core/game_data.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "tests/ui/ui_fixture.h"
#include "ui/guide.h"
#include "ui/tips_view.h"

namespace cvn {
namespace {

using namespace engine;

// The order of the members matters: opening the guide first creates the screen with its nodes, the
// target is then looked up among them, and the constructor's body connects the buttons last.
class Guide : public UiTest {
 protected:
  Guide() {
    for (const char* name : {"target", "other"}) {
      m_game.node(name).require<Button>().clicked.connect(&m_guide, counter());
    }
  }

  // The count restarts with each question, so clicks from earlier taps do not matter. The
  // constructor connects "target" and "other", so it can be asked about these two.
  bool letsThrough(std::string_view path) {
    m_calls = 0;
    tapBlindly(path);
    return m_calls > 0;
  }

  GuidView& m_guide = GuidView::open(openScreen(R"(
      <node name="target" use="widgets/button" anchor="top-right" at="-280,-170" size="200,50"/>
      <node name="other" use="widgets/button" at="-200,-100"/>
      <node name="top" use="widgets/button" anchor="top" at="0,-20" size="40,40"/>
      <node name="right" use="widgets/button" anchor="right" at="-20,0" size="40,40"/>)")
                                         .canvasNode());
  Node& m_target = m_game.node("target");
};

TEST_F(Guide, OnlyTheTargetCanBeTappedAndOnlyAfterTheZoom) {
  m_guide.setTargetObject(m_target);
  m_guide.setDescrib("Tap here", 0.3f);
  m_game.wait(0.3f);
  // The hole is still large but already has the target's shape: 30 / 7.5 is 4, as is 200 / 50.
  // Until it has closed in, even the target is blocked.
  EXPECT_EQ(m_guide.mClip->localScale(), Vec2(30, 7.5f));
  EXPECT_FALSE(letsThrough("target"));

  m_game.wait(1);
  EXPECT_TRUE(letsThrough("target"));
  EXPECT_FALSE(letsThrough("other"));
  EXPECT_EQ(m_guide.mArrow->position(), m_target.position());
  // The text unfolds later than the hole closes: it is still flat after about 1.3 seconds and full
  // by about 2.2.
  EXPECT_EQ(m_guide.mTxtPanel->localScale().y, 0);
  m_game.wait(0.9f);
  EXPECT_EQ(m_guide.mTxtPanel->localScale().y, 1);
}

TEST_F(Guide, WaitsForAMovingTargetByItself) {
  tween::moveLocalX(m_target, 0, 1);
  m_guide.setTargetObject(m_target);
  m_game.wait(1.5f);
  // A resting target can be tapped after 1.2 seconds in the other tests. Still being blocked at
  // 1.5 shows that the guide waited for the one-second move first.
  EXPECT_FALSE(letsThrough("target"));
  m_game.wait(0.7f);
  EXPECT_TRUE(letsThrough("target"));
}

TEST_F(Guide, WaitsForTheCallerWhenToldToEvenIfAnEarlierZoomWasRunning) {
  m_guide.setTargetObject(m_game.node("other"));
  m_game.wait(0.8f);
  // The first zoom is under way when the target changes. It must not finish and open the hole by
  // itself: three seconds later both buttons are still blocked, until updateClip starts the zoom.
  m_guide.setTargetObject(m_target, true);
  m_game.wait(3);
  EXPECT_FALSE(letsThrough("target") || letsThrough("other"));
  m_guide.updateClip();
  m_game.wait(1.1f);
  EXPECT_TRUE(letsThrough("target"));
}

TEST_F(Guide, KeepsTheHoleAndTheHandOnATargetThatTheWindowMoves) {
  m_guide.setTargetObject(m_target);
  m_game.wait(1.2f);
  const Vec3 before = m_target.position();
  m_game.resize({1260, 540});
  m_game.step();
  // The target hangs on the right edge, so a wider window should move it. If it had not moved, the
  // checks below would prove nothing.
  ASSERT_NE(m_target.position(), before);
  EXPECT_EQ(m_guide.mClip->worldRect(), m_target.worldRect());
  EXPECT_EQ(m_guide.mArrow->position(), m_target.position());
  EXPECT_TRUE(letsThrough("target"));
}

TEST_F(Guide, TheHandReachesAwayFromItsTargetAndStaysOnTheScreen) {
  struct Case {
    const char* target;
    bool fromAbove;
    Vec2 side;  // where the hand lies from its fingertip
  };
  // The hand goes to the side that is asked for unless it would leave the screen: at the top edge
  // it hangs below despite the wish, and at the right edge it turns to the left.
  for (const auto& [target, fromAbove, side] : {
           Case{"other", false, {1, -1}},
           Case{"other", true, {1, 1}},
           Case{"top", true, {1, -1}},
           Case{"right", true, {-1, 1}},
       }) {
    m_guide.mArrowFromAbove = fromAbove;
    m_guide.setTargetObject(m_game.node(target));
    m_game.wait(1.2f);
    const Node& hand = *m_guide.mArrow;
    EXPECT_EQ(hand.position(), m_game.node(target).position()) << target;
    // The vector points from the middle of the hand to its lower right corner in the hand's own
    // axes. Turned into world directions, its signs tell to which side the hand is rotated or
    // mirrored.
    EXPECT_EQ(glm::sign(hand.toWorld().direction(hand.size() * Vec2(0.5f, -0.5f))), side)
        << target << (fromAbove ? " from above" : "");
  }
}

TEST_F(Guide, WithoutAHoleEveryTouchPasses) {
  // No target has been set, so the mask alone decides whether touches pass.
  m_guide.mMaskPanel->disTouch = false;
  EXPECT_TRUE(letsThrough("other"));
}

// Places lie at x = 0, 10, 20 and so on, which lets a test read the number of a place from the
// position of the box.
class Tour : public UiTest {
 protected:
  /// Opens the tour over those nodes and six places, each 10 further right than the last.
  TipsView& begin(PanelTab panel, const std::string& nodes = {}) {
    // The panel's number is part of the node's name, so the places belong to that panel alone.
    BaseUI& screen = openScreen(nodes + fmt::format(R"(<node name="posPanel_{}">
        <repeat count="6" step="10,0"><node/></repeat></node>)",
                                                    static_cast<int>(panel)));
    BaseUI::showTips(screen.canvasNode(), panel);
    m_game.step(3);
    return m_game.node("ui_tipsView").require<TipsView>();
  }

  /// Taps through to the end, and answers the number of each place that the box visited.
  std::vector<int> finish(const TipsView& tour) {
    std::vector<int> places;
    // The reference turns null when the tour closes, which ends the loop. The limit of nine, above
    // the six places, stops a tour that never closes.
    for (const Ref<const TipsView> alive = &tour; alive && places.size() < 9; m_game.wait(0.4f)) {
      // The place is noted before the tap, so the list starts with the one the tour is at now: x =
      // 30 gives 3.
      places.push_back(static_cast<int>(tour.m_TxtBg->node().localPosition().x / 10));
      m_game.tapAt({100, 300});
    }
    return places;
  }
};

TEST_F(Tour, FramesEachControlAndKeepsTheFrameWhenOneIsMissing) {
  TipsView& tour =
      begin(PanelTab::ui_TechView,
            R"(<node name="bg"><node name="tipsPanel0" at="50,60" size="80,40"/></node>)");
  const Rect control = m_game.node("tipsPanel0").worldRect();
  EXPECT_EQ(tour.m_Text->text, GameData.mTips.find(4)->mFrames[0].m_content);
  EXPECT_EQ(tour.mClip->worldRect(), control);
  EXPECT_FLOAT_EQ(tour.m_Line->rotation(), m_game.node("demo1").rotation());
  const Rect box = tour.m_TxtBg->node().worldRect();
  EXPECT_EQ(Vec2(tour.m_Line->position()), Vec2(box.min.x, box.max.y - 10));

  // Two taps lead to place 2, whose control does not exist, so the frame stays on the first one.
  m_game.tapAt(control.center());
  m_game.tapAt(control.center());
  EXPECT_EQ(tour.m_Image->node().worldRect(), control);
  EXPECT_TRUE(m_game.isShown("hint"));
  m_game.tapAt(control.center());
  EXPECT_FALSE(m_game.isShown("hint"));
  // The third tap has reached place 3, and one more ends the tour although six places exist.
  EXPECT_EQ(finish(tour), std::vector{3});
}

TEST_F(Tour, KeepsFramingAControlThatTheWindowMoves) {
  const TipsView& tour = begin(PanelTab::ui_TechView, R"(<node name="bg" anchor="fill">
        <node name="tipsPanel0" anchor="top-right" at="-60,-40" size="80,40"/></node>)");
  const Node& control = m_game.node("tipsPanel0");
  const Vec3 before = control.position();
  m_game.resize({1024, 768});
  m_game.step();
  // As with the guide, the control must really have moved for the comparison to mean something.
  ASSERT_NE(control.position(), before);
  EXPECT_EQ(tour.mClip->worldRect(), control.worldRect());
  EXPECT_EQ(tour.m_Image->node().worldRect(), control.worldRect());
}

TEST_F(Tour, SkipsTheMainSkillOnlyOfAGeneralWhoHasNone) {
  // Place 1 is left out when the skill's node exists but is inactive. A node that is active, or
  // absent altogether, keeps all six places.
  const std::pair<std::string, std::vector<int>> cases[] = {
      {R"(<node name="Activeskbg" size="9,9" active="false"/>)", {0, 2, 3, 4, 5}},
      {R"(<node name="Activeskbg" size="9,9"/>)", {0, 1, 2, 3, 4, 5}},
      {"", {0, 1, 2, 3, 4, 5}},
  };
  for (const auto& [skill, places] : cases) {
    // The nodes of the previous case would otherwise be found under the same names.
    scene().clear();
    EXPECT_EQ(
        finish(begin(PanelTab::GeneralPanel_View,
                     R"(<node name="GeneralPanel_View"><node name="bg"><node name="skillbg">)" +
                         skill + "</node></node></node>")),
        places);
  }
}

TEST_F(Tour, FramesAGeneralWhoIsInSight) {
  const struct {
    int generals;
    int height;
    // Cells go down in steps of 20. From 100 the first is in sight; from 200 it is not, and cell5
    // at 200 - 5 * 20 = 100 is framed instead. Five generals have no cell5, so cell0 is used
    // again, and without generals the tour still visits two places.
    const char* framed;
  } cases[] = {{6, 100, "cell0"}, {6, 200, "cell5"}, {5, 200, "cell0"}, {0, 0, nullptr}};
  for (const auto& [generals, height, framed] : cases) {
    scene().clear();
    // The doubled braces come out of the formatting as ${i}, which the repeat then fills with the
    // number of each cell.
    const TipsView& tour = begin(PanelTab::ui_GeneralView, fmt::format(R"(
        <node name="bg"><node name="General"><node name="m_generalList"><node name="Content">
          <repeat count="{}" step="0,-20"><node name="cell${{i}}" at="0,{}" size="90,90"/></repeat>
        </node></node></node></node>)",
                                                                       generals, height));
    if (framed) {
      EXPECT_EQ(tour.m_Image->node().position(), m_game.node(framed).position());
    }
    EXPECT_EQ(finish(tour).size(), 2u);
  }
}

TEST_F(Tour, EndsAtOnceForAnUnknownPanelAndWaitsToBeClosedWithoutPlaces) {
  // This value has no tour of its own, so the view must go away without a tap.
  begin(PanelTab::ui_panelType_max);
  m_game.waitUntilGone("ui_tipsView", 0.5f);

  BaseUI::showTips(m_game.node("Canvas"), PanelTab::ui_TroopView);
  // No places were built for this panel. Asking for the next tip must neither fail nor close the
  // view, which stays until its button is tapped.
  m_game.node("ui_tipsView").require<TipsView>().nextTips();
  m_game.wait(1);
  m_game.tap("ui_tipsView/btn_close");
  EXPECT_FALSE(m_game.isShown("ui_tipsView"));
}

}  // namespace
}  // namespace cvn
