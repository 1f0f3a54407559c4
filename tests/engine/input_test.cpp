/*
 * Feeds mouse, finger, wheel and focus events to an Input and checks the touches it shows frame by
 * frame. Events wait until `beginFrame`, which takes them over so that no phase of a finger is
 * skipped, even if several arrived at once. The wheel either scrolls a widget or is played as two
 * fingers that pinch, depending on what is under the pointer.
 */
#include "engine/io/input.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

using enum PointerAction;
using enum TouchPhase;
using testing::ElementsAre;
using testing::Field;
using testing::Optional;

/// The left hundred pixels of the screen are a widget.
class InputTest : public testing::Test {
 protected:
  /// Runs frames until nothing is left, and answers the first finger's phase in each.
  std::vector<TouchPhase> phases() {
    std::vector<TouchPhase> seen;
    // The frame is begun before the test for idleness, so the first phase seen belongs to the
    // first event waiting. Reading the front touch relies on a frame that is not idle having one.
    for (m_input.beginFrame(); !m_input.isIdle(); m_input.beginFrame()) {
      seen.push_back(m_input.touches().front().phase);
    }
    return seen;
  }

  // Needs two touches, so it may be called only while a pinch is running.
  float fingerDistance() const {
    return glm::distance(m_input.touches()[0].position, m_input.touches()[1].position);
  }

  Input m_input{[](Vec2 point) { return point.x < 100; }};
};

TEST_F(InputTest, EventsFasterThanFramesAreAllSeen) {
  for (const auto& [action, x] : std::vector<std::pair<PointerAction, float>>{
           {Press, 200}, {Release, 200}, {Press, 200}, {Move, 220}, {Release, 240}}) {
    m_input.feed(MouseEvent{action, {x, 0}});
  }
  // Five events take five frames. Merging a press with its release would lose the first click.
  EXPECT_THAT(phases(), ElementsAre(Began, Ended, Began, Moved, Ended));
}

TEST_F(InputTest, TheLeftButtonIsFingerZeroAndStaysOverAWidgetWhileItLifts) {
  m_input.feed(MouseEvent{Move, {50, 10}});
  m_input.beginFrame();
  EXPECT_TRUE(m_input.isMouseOverWidget());
  // A mouse that only hovers is not a finger, so the two questions have different answers until
  // the button goes down.
  EXPECT_FALSE(m_input.isFingerOverWidget());

  m_input.feed(MouseEvent{Press, {50, 10}});
  m_input.beginFrame();
  EXPECT_TRUE(m_input.mouseWentDown());

  m_input.feed(MouseEvent{Move, {53, 10}});
  m_input.feed(MouseEvent{Move, {57, 12}});
  m_input.beginFrame();
  EXPECT_FALSE(m_input.mouseWentDown());
  // Moves within one frame add up: from (50, 10) to (57, 12) is (7, 2).
  EXPECT_EQ(m_input.touches()[0].delta, Vec2(7, 2));

  m_input.feed(MouseEvent{Release, {57, 12}});
  m_input.beginFrame();
  EXPECT_TRUE(m_input.mouseWentUp());
  // The finger still counts as over the widget in the frame in which it lifts, so a release there
  // can be told from one on the scene. It is gone a frame later.
  EXPECT_TRUE(m_input.isFingerOverWidget(0));

  m_input.beginFrame();
  EXPECT_EQ(m_input.touchCount(), 0);
}

TEST(InputWidgetTest, AWidgetUnderTheRestingMouseIsSeenInTheNextWake) {
  bool shown = false;
  int walks = 0;
  // The comma counts the call first and then gives the answer.
  Input input([&](Vec2 point) { return ++walks, shown && point.x < 100; });
  input.feed(MouseEvent{Move, {50, 10}});
  input.beginFrame();
  EXPECT_FALSE(input.isMouseOverWidget());

  shown = true;
  input.beginFrame();
  EXPECT_TRUE(input.isMouseOverWidget());
  // The frames that a wake runs together look once between them.
  input.beginFrame(true);
  input.beginFrame(true);
  EXPECT_TRUE(input.isMouseOverWidget());
  // One look for the first frame and one for the second, though the mouse had not moved. The two
  // frames begun with true reuse the last answer.
  EXPECT_EQ(walks, 2);

  // A move is looked at, though it comes in such a frame.
  input.feed(MouseEvent{Move, {150, 10}});
  input.beginFrame(true);
  EXPECT_FALSE(input.isMouseOverWidget());
}

TEST_F(InputTest, AFingerKeepsItsNumberAndLosingTheFocusCancelsIt) {
  m_input.feed(FingerEvent{Press, {200, 0}, 71});
  m_input.feed(FingerEvent{Press, {300, 0}, 5});
  m_input.feed(FingerEvent{Release, {200, 0}, 71});
  // Time for the first finger to begin, end and disappear.
  for (int frame = 0; frame < 3; ++frame) m_input.beginFrame();
  ASSERT_EQ(m_input.touchCount(), 1);
  // The system's ids 71 and 5 became fingers 0 and 1. The second does not move up when the first
  // is gone.
  EXPECT_EQ(m_input.touches()[0].finger, 1);

  m_input.feed(FocusLostEvent{});
  EXPECT_THAT(phases(), ElementsAre(Cancelled));
}

TEST_F(InputTest, TheWheelScrollsOverAWidgetAndPinchesElsewhere) {
  m_input.feed(WheelEvent{{50, 0}, 1});
  m_input.feed(WheelEvent{{50, 0}, 2});
  m_input.beginFrame();
  // Both turns fall into one frame and are summed: 1 + 2 = 3. No touches appear, so the scene does
  // not zoom as well.
  EXPECT_THAT(m_input.widgetWheel(), Optional(Field(&WheelEvent::notches, 3)));
  EXPECT_EQ(m_input.touchCount(), 0);

  // So near the widget that one of the fingers lies on it.
  m_input.feed(WheelEvent{{110, 0}, -2});
  m_input.beginFrame();
  ASSERT_EQ(m_input.touchCount(), 2);
  const float start = fingerDistance();
  while (!m_input.touches()[0].isOver()) {
    // One finger may lie left of 100, but the pinch began outside the widget and must not count as
    // touching it.
    EXPECT_FALSE(m_input.isFingerOverWidget());
    m_input.beginFrame();
  }
  EXPECT_EQ(m_input.touches()[0].phase, Cancelled);
  // Two notches back bring the fingers together by 1.15 each, 1.3225 in all.
  EXPECT_NEAR(start / fingerDistance(), 1.15f * 1.15f, 0.001f);
}

TEST_F(InputTest, AClickEndsAPinchAndIsNotLost) {
  m_input.feed(WheelEvent{{400, 0}, 3});
  m_input.beginFrame();
  m_input.feed(MouseEvent{Press, {400, 0}});
  m_input.feed(MouseEvent{Release, {400, 0}});
  // The pinch is cancelled in a frame of its own before the click begins, so the same finger never
  // jumps from one gesture to the other.
  EXPECT_THAT(phases(), ElementsAre(Cancelled, Began, Ended));
}

}  // namespace
}  // namespace engine
