/*
 * Checks the widgets as a player meets them: a template is shown on a canvas, pointer, wheel, key
 * and text events are fed to the input, and frames are stepped until the input has used them up.
 * Handlers named in a template end in a Listener on the canvas, whose strings tell what was
 * triggered and in which order. Reading them through heard() empties the list, so an expectation
 * covers what came since the last reading. Positions, sizes and texts are read from the nodes
 * directly.
 */
#include <gmock/gmock.h>

#include "engine/io/input.h"
#include "engine/motion/tween.h"
#include "engine/render/screen.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text.h"
#include "tests/support/engine_fixture.h"

namespace engine {
namespace {

using enum PointerAction;
using testing::ElementsAre;
using testing::IsEmpty;

class Listener : public Component {
 public:
  // Makes hear callable from templates, with the text in brackets or the reported value as its
  // argument.
  static void describe(Schema& schema) { schema.handler("hear", &Listener::hear); }
  void hear(const std::string& what) { heard.push_back(what); }

  std::vector<std::string> heard;
};

/// Points are measured from the middle of the screen, as in the templates.
class WidgetTest : public support::EngineTest {
 protected:
  WidgetTest() { m_registry.add<Listener>("Listener"); }

  // The Listener sits on the canvas, above the widgets whose bindings call it. The step at the end
  // lets layouts settle before a test looks at them.
  void show(const std::string& widgets) {
    m_canvas = &make("<node name='Canvas'><Canvas/><Listener/>" + widgets +
                     "<node name='EventSystem'><EventSystem/></node></node>");
    step();
  }
  template <class T>
  T& at(std::string_view name) {
    return m_canvas->at<T>("//" + std::string(name));
  }
  Node& node(std::string_view name) { return m_canvas->child("//" + std::string(name)); }
  std::vector<std::string> heard() { return std::exchange(m_canvas->get<Listener>()->heard, {}); }

  void send(InputEvent event) {
    input().feed(std::move(event));
    // Runs at least one frame, and more for as long as the input still holds back events for later
    // frames.
    do step();
    while (input().hasBacklog());
  }
  void mouse(PointerAction action, Vec2 point) {
    // The input does not count from the middle, so half the screen is added to the point.
    send(MouseEvent{action, point + screenSize() / 2.f});
  }
  void tap(Vec2 point = {}) {
    mouse(Press, point);
    mouse(Release, point);
  }
  /// Leaves the button down.
  void pull(Vec2 from, Vec2 to, float steps = 4) {
    mouse(Press, from);
    for (float i = 1; i <= steps; ++i) mouse(Move, glm::mix(from, to, i / steps));
  }
  void wheel(float notches) {
    // The wheel turns over the middle of the screen, and the wait gives the list a second to
    // finish moving.
    send(WheelEvent{screenSize() / 2.f, notches});
    wait(1);
  }

  /// A view of 200 pixels on ten rows of 50, with a bar to its right.
  void showList() {
    // Ten rows make 500 pixels, so 300 of them lie outside the view: scrolled() is 0 at the top
    // and 300 at the end. Rows count from 0. They have no press binding, so a press by itself is
    // not heard.
    show(R"x(<node name="list" size="200,200"><Image/><Mask/>
      <ScrollView content="rows" scrollBar="../bar"/>
      <node name="rows" anchor="fill-top" pivot="0.5,1"><VerticalLayout fitHeight="true"/>
        <repeat count="10"><node name="row${i}" size="200,50">
          <Image/><Button click="hear(${i})" release="hear(up)"/></node></repeat>
      </node></node>
      <node name="bar" at="120,0" size="20,200"><Image/><ScrollBar handle="handle"/>
        <node name="handle" anchor="fill"><Image/></node></node>)x");
  }
  float scrolled() { return node("rows").anchoredPosition().y; }

  Ref<Node> m_canvas;
};

const std::string kButton = R"x(<node name="button" size="100,40"><Image/>
  <Button press="hear(down)" release="hear(up)" click="hear(click)"/></node>)x";

TEST_F(WidgetTest, AButtonClicksOnlyWhenTheFingerLiftsOverIt) {
  show(kButton);
  tap();
  EXPECT_THAT(heard(), ElementsAre("down", "up", "click"));

  // The button reaches only 20 upwards from the middle, so the finger lifts outside it: a release,
  // but no click.
  pull({0, 0}, {0, 100});
  mouse(Release, {0, 100});
  EXPECT_THAT(heard(), ElementsAre("down", "up"));

  mouse(Press, {});
  // Losing the focus ends a press as if the finger had lifted elsewhere.
  send(FocusLostEvent{});
  EXPECT_THAT(heard(), ElementsAre("down", "up"));
}

TEST_F(WidgetTest, ListenersAreApartFromBindingsAndMayDestroyTheButton) {
  show(kButton);
  Button& button = at<Button>("button");
  button.clicked.connect(&button, [] { ADD_FAILURE() << "a removed listener ran"; });
  // Removes the listeners added in code. The bindings from the template stay, as the click from
  // invokeClick() shows.
  button.clicked.clear();
  // The button dies between release and click: the release is still heard, and no click follows.
  button.released.connect(&button, [&] { button.node().destroyNow(); });
  button.invokeClick();
  tap();
  EXPECT_THAT(heard(), ElementsAre("click", "down", "up"));
  EXPECT_EQ(m_canvas->find("button"), nullptr);
}

TEST_F(WidgetTest, WhoGetsATap) {
  const std::string inner = "<node name='inner' size='50,50' ";
  const std::string button = "<Button click='hear(inner)' ";
  // The outer button is the parent of the inner node. A tap goes to the topmost graphic that
  // catches touches, even a transparent one, and from there up to the nearest enabled button, so
  // an image without a button passes it to outer. A button that is not interactable swallows the
  // tap. A canvas with a sorting order of its own moves in front of or behind its surroundings,
  // whatever the order of siblings; without one, a later sibling covers inner, as in the last
  // case.
  const std::vector<std::pair<std::string, std::vector<std::string>>> cases = {
      {inner + "><Image/>" + button + "/></node>", {"inner"}},
      {inner + "><Image color='#ffffff00'/>" + button + "/></node>", {"inner"}},
      {inner + "scale='-1,1'><Image/>" + button + "/></node>", {"inner"}},
      {inner + "><Image/></node>", {"outer"}},
      {inner + "><Image catchesTouches='false'/>" + button + "/></node>", {"outer"}},
      {inner + "><Image/>" + button + "enabled='false'/></node>", {"outer"}},
      {inner + "scale='0'><Image/>" + button + "/></node>", {"outer"}},
      {inner + "><Image/>" + button + "interactable='false'/></node>", {}},
      {inner + "><Canvas sortingOrder='-1'/><Image/>" + button + "/></node>", {"outer"}},
      {inner + "><Canvas sortingOrder='1'/><Image/>" + button + "/></node>" + inner +
           "><Image/></node>",
       {"inner"}},
      {inner + "><Image/>" + button + "/></node>" + inner + "><Image/></node>", {"outer"}},
  };
  for (const auto& [widgets, expected] : cases) {
    show("<node size='200,200'><Image/><Button click='hear(outer)'/>" + widgets + "</node>");
    tap();
    EXPECT_EQ(heard(), expected) << widgets;
    // Takes the old widgets away, so that they cannot answer the taps meant for the next case.
    m_canvas->destroy();
  }
}

TEST_F(WidgetTest, SwitchingTheEventSystemOffReleasesAndStopsInput) {
  show(kButton);
  mouse(Press, {});
  node("EventSystem").setActive(false);
  mouse(Release, {});
  tap();
  // The one release answers the press that was still held. No click follows, and the later tap
  // leaves no trace.
  EXPECT_THAT(heard(), ElementsAre("down", "up"));
  EXPECT_TRUE(input().isFingerOverWidget());
}

TEST_F(WidgetTest, AButtonsLooksLeaveTheGamesValuesAlone) {
  show(kButton);
  const auto pose = [&] {
    GraphicPose found;
    // The canvas holds a single graphic, so the pose found last is the button's.
    forEachGraphic(*m_canvas->get<Canvas>(), [&](Graphic&, const GraphicPose& p) { found = p; });
    return found;
  };
  // One pixel within the edge at 50. The pressed button is drawn smaller, yet the area that counts
  // for the click must not shrink with it.
  mouse(Press, {49, 0});
  EXPECT_LT(pose().toWorld.x.x, 1);
  EXPECT_LT(pose().tint.r, 1);
  EXPECT_EQ(at<Image>("button").color, kWhite);
  mouse(Release, {49, 0});
  EXPECT_THAT(heard(), testing::Contains("click")) << "it shrank away from the finger";
  EXPECT_EQ(pose().tint, kWhite);
}

TEST_F(WidgetTest, ASliderFollowsTheFingerAndReportsEveryChange) {
  show(R"x(<node name="slider" size="200,20"><Image/><Slider fill="fill" change="hear"/>
    <node name="fill" anchor="fill"/></node>)x");
  // The slider spans -100 to 100, so pressing at -50 gives 50 / 200 = 0.25. The single move to 300
  // is cut to 1, and being above the slider does not matter while the finger is down.
  pull({-50, 0}, {300, 80}, 1);
  mouse(Release, {300, 80});
  // 7 is cut to 1, the value already set, so nothing is reported; only the 0.5 that follows is a
  // change.
  at<Slider>("slider").setValue(7);
  at<Slider>("slider").setValue(0.5f);
  EXPECT_THAT(heard(), ElementsAre("0.25", "1", "0.5"));
  EXPECT_EQ(node("fill").size().x, 100);

  at<Slider>("slider").interactable = false;
  tap({80, 0});
  EXPECT_THAT(heard(), IsEmpty());
}

TEST_F(WidgetTest, AListScrollsInsteadOfClickingAndClipsItsTouches) {
  showList();
  // The view ends at -100. Row 4 lies at this point, but the mask cuts it off, so it must not feel
  // the tap.
  tap({0, -120});
  EXPECT_THAT(heard(), IsEmpty());

  // As soon as the pull counts as scrolling, the pressed row is released without a click.
  pull({0, -80}, {0, 20});
  EXPECT_THAT(heard(), ElementsAre("up"));
  wait(0.5f);
  mouse(Release, {0, 20});
  wait(1);
  EXPECT_NEAR(scrolled(), 100, 0.1f) << "a finger that rested leaves no glide";

  // A move of 5 pixels is too short to scroll, so it still clicks. The point is 20 below the top
  // of the view, and 100 + 20 falls into row 2, which covers 100 to 150.
  pull({0, 80}, {3, 76});
  mouse(Release, {3, 76});
  EXPECT_THAT(heard(), ElementsAre("up", "2"));
}

TEST_F(WidgetTest, AListGlidesAndComesToRestWithinItsEnds) {
  showList();
  pull({0, -80}, {0, 40});
  // Released in motion after 120 pixels, the list covers the remaining 180 by gliding and stops at
  // its end.
  mouse(Release, {0, 40});
  wait(3);
  EXPECT_NEAR(scrolled(), 300, 0.1f);

  pull({0, -80}, {0, 80});
  // Already at 300, the list follows a further pull of 160 only in part: it goes past the end, but
  // stays well short of 460.
  EXPECT_THAT(scrolled(), testing::AllOf(testing::Gt(310), testing::Lt(400)));
  mouse(Release, {0, 80});
  // Three rows of 50 remain, less than the view of 200. The list returns to the top, and the bar
  // hides its handle as there is nothing to scroll.
  for (int row = 3; row < 10; ++row) node("row" + std::to_string(row)).destroy();
  wait(2);
  EXPECT_NEAR(scrolled(), 0, 0.1f);
  EXPECT_FALSE(node("handle").isActive());
}

TEST_F(WidgetTest, TheWheelAndTheBarMoveAList) {
  showList();
  EXPECT_EQ(at<ScrollBar>("bar").value(), 1);
  // Two notches make 140, so one moves 70 pixels. Nine notches back would go far beyond the top
  // and stop at 0.
  wheel(-2);
  EXPECT_NEAR(scrolled(), 140, 0.1f);
  wheel(9);
  EXPECT_NEAR(scrolled(), 0, 0.1f);

  // The handle shows 200 of 500, so it is 80 long and can travel 120. Pulling it down by 60 is
  // half the way: 150 of 300, with the handle in the middle.
  pull({120, 90}, {120, 30});
  mouse(Release, {120, 30});
  EXPECT_NEAR(scrolled(), 150, 0.1f);
  EXPECT_NEAR(node("handle").localPosition().y, 0, 0.1f);

  // Switched off, the list follows neither wheel nor finger and keeps its place.
  at<ScrollView>("list").setEnabled(false);
  wheel(1);
  pull({0, 0}, {0, 50});
  EXPECT_NEAR(scrolled(), 150, 0.1f);
}

TEST_F(WidgetTest, AListReportsATweenAndDoesNotFightIt) {
  showList();
  step();
  int changes = 0;
  at<ScrollView>("list").changed.connect(m_canvas.get(), [&](Vec2) { ++changes; });
  // A list at rest must not report anything.
  step(5);
  EXPECT_EQ(changes, 0);

  // The rows start at local y 100, the top of the view. Halfway to -100 they are at 0, which is
  // -100 when scrolled. That lies beyond the top, yet the list does not pull them back, and it
  // reports once in each of the 30 frames.
  tween::moveLocalY(node("rows"), -100, 1).ease(Ease::Linear);
  step(30);
  EXPECT_EQ(changes, 30);
  EXPECT_NEAR(scrolled(), -100, 0.1f);
}

TEST_F(WidgetTest, ARowFollowsSiblingOrderSkipsHiddenChildrenAndFitsThem) {
  show(R"x(<node name="row" size="0,60">
    <HorizontalLayout spacing="10" padding="5,0" align="left" fitWidth="true"/>
    <node name="a" size="40,20"/><node name="hidden" size="500,20" active="false"/>
    <node name="b" size="10,40"><LayoutElement minWidth="60"/></node>
    <node name="back" anchor="fill"><LayoutElement ignored="true"/></node></node>)x");
  // Width is 5 + 40 + 10 + 60 + 5 = 120: b counts with its minimum of 60, while the hidden and the
  // ignored child take no room, not even spacing.
  EXPECT_EQ(node("row").size(), Vec2(120, 60));
  // Counted from the left edge at -60, the middle of a is -60 + 5 + 20 = -35 and that of b is -60
  // + 55 + 30 = 25.
  EXPECT_EQ(node("a").localPosition(), Vec3(-35, 0, 0));
  EXPECT_EQ(node("b").localPosition(), Vec3(25, 0, 0));

  node("a").setLocalY(8);
  step();
  EXPECT_EQ(node("a").localPosition().y, 8) << "nothing changed, so a tween may lift it";
  // Now last among its siblings, a comes after b: -60 + 5 + 60 + 10 + 20 = 35. The new layout also
  // takes back the lift of 8.
  node("a").bringToFront();
  step();
  EXPECT_EQ(node("a").localPosition(), Vec3(35, 0, 0));
}

TEST_F(WidgetTest, NestedLayoutsSettleInOneFrame) {
  show(R"x(<node name="page" size="230,0" pivot="0,1"><VerticalLayout fitHeight="true"/>
    <node size="230,0"><GridLayout cellSize="70,30" spacing="10" fitHeight="true"/>
      <repeat count="4"><node name="cell${i}"/></repeat></node>
    <node name="footer" size="230,20"/></node>)x");
  // The page's height depends on the grid's, and that on its cells, all within the one step of
  // show(). Three columns of 70 with gaps of 10 fill 230, so four cells need two rows: 30 + 10 +
  // 30 = 70, and the footer adds 20.
  EXPECT_EQ(node("page").size().y, 90);
  // The page's pivot is its top left corner. cell2 ends the first row at x = 2 * 80 + 35 = 195;
  // cell3 begins the second at y = -(40 + 15) = -55.
  EXPECT_EQ(Vec2(node("cell2").position() - node("page").position()), Vec2(195, -15));
  EXPECT_EQ(Vec2(node("cell3").position() - node("page").position()), Vec2(35, -55));
  EXPECT_EQ(node("footer").localPosition().y, -80);
}

TEST_F(WidgetTest, ATextWrapsShrinksOrAdmitsThatItOverflows) {
  show(
      "<node name='label' size='100,24'><Text text='Advance on the river line' "
      "fontSize='18'/></node>");
  Text& label = at<Text>("label");
  // The preferred width ignores the 100 pixels of the node, while the preferred height is that of
  // the wrapped lines.
  EXPECT_GT(label.preferredWidth(), 100);
  EXPECT_GT(label.preferredHeight(), 40);
  EXPECT_TRUE(label.overflows());

  // The text may now shrink from 18 to 16, which is still too large for 24 pixels of height; a
  // minimum of 8 gives it enough freedom.
  label.minFontSize = 16;
  EXPECT_TRUE(label.overflows());
  label.minFontSize = 8;
  EXPECT_FALSE(label.overflows());

  label.fitHeight = true;
  step();
  EXPECT_EQ(node("label").size().y, label.preferredHeight());
}

TEST_F(WidgetTest, AFieldEditsWholeCharactersAndTakesAnInputMethodsText) {
  show(
      R"x(<node name="field" size="200,30"><InputField label="label" characterLimit="6" submit="hear"/>
    <node name="label" anchor="fill"><Text/></node></node>)x");
  const InputField& field = at<InputField>("field");
  // Without the focus, typed text goes nowhere; the tap below gives the field the focus.
  send(TextEvent{"ignored"});
  tap();
  send(TextEvent{"Löwe\n"});
  // The line break was not taken in. Two steps left put the caret behind ö, which Backspace
  // removes whole although it is two bytes long.
  for (const Key key : {Key::Left, Key::Left, Key::Backspace, Key::End}) send(KeyEvent{key});
  // The flag marks text that an input method is still composing. The label shows it, but it is not
  // yet part of text(), and Backspace leaves the field's own characters alone.
  send(TextEvent{"zhuang", true});
  send(KeyEvent{Key::Backspace});
  EXPECT_EQ(field.text(), "Lwe");
  EXPECT_EQ(at<Text>("label").text, "Lwezhuang");

  // Three characters are there and the limit is 6, so the last of these four is dropped.
  send(TextEvent{"装甲师团"});
  // A tap at the left edge puts the caret before the L, which Delete then removes.
  tap({-99, 0});
  send(KeyEvent{Key::Delete});
  send(KeyEvent{Key::Enter});
  EXPECT_THAT(heard(), ElementsAre("we装甲师"));
  // Enter submits and also ends the text input; the next tap starts it again.
  EXPECT_FALSE(input().textArea);

  tap();
  tap({0, 100});
  EXPECT_FALSE(field.isFocused());
}

TEST_F(WidgetTest, AFieldShowsTheEndOfALongLineWhileItIsTyped) {
  show(R"x(<node name="field" size="80,30"><InputField label="label"/>
    <node name="label" anchor="fill"><Text/></node></node>)x");
  tap();
  // Too long for 80 pixels, so while the field has the focus the label holds just the end of the
  // text. Once the focus is lost it shows the beginning again.
  send(TextEvent{"Seventh Armoured Division"});
  EXPECT_THAT(at<Text>("label").text, testing::EndsWith("Division"));
  EXPECT_FALSE(at<Text>("label").overflows());
  tap({0, 100});
  EXPECT_THAT(at<Text>("label").text, testing::StartsWith("Seventh"));
}

TEST_F(WidgetTest, TextAndFillTweens) {
  show("<node name='both'><Text text='abcdefgh'/><Image fillAmount='0'/></node>");
  // The length runs from 8 characters to 4, so it is 6 halfway. Half of the new text, 2 whole
  // characters, has replaced the first two, and cdef remains of the old one.
  tween::text(at<Text>("both"), "前进ÄÖ", 1).ease(Ease::Linear);
  // The target of 5 is cut to 1, the largest fill, so half the time gives 0.5 and not 2.5.
  tween::fill(at<Image>("both"), 5, 1).ease(Ease::Linear);
  wait(0.5f);
  EXPECT_EQ(at<Text>("both").text, "前进cdef");
  EXPECT_NEAR(at<Image>("both").fillAmount(), 0.5f, 0.02f);
  wait(0.5f);
  EXPECT_EQ(at<Text>("both").text, "前进ÄÖ");
}

}  // namespace
}  // namespace engine
