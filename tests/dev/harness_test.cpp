/*
 * Drives the development tools through a game fixture and checks both what they do and what they
 * report. Screens are built from markup under a root named "screen", and `show` also notes the
 * path of each button that is clicked, so a test can tell which widget a tap reached. Failed taps
 * and failed script lines arrive as thrown Failure messages, which are matched by a part of their
 * text. The content check writes to the fixture's log instead, from which the test takes the
 * errors.
 */
#include <gmock/gmock.h>

#include "core/global.h"
#include "engine/io/resources.h"
#include "engine/io/settings.h"
#include "engine/motion/tween.h"
#include "engine/widgets/button.h"
#include "tests/support/game_fixture.h"
#include "tools/dev/content_check.h"
#include "tools/dev/gallery.h"
#include "tools/dev/script.h"

namespace tools {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class HarnessTest : public support::GameTest {
 protected:
  static std::string screenWith(const std::string& widgets) {
    return "<node name='screen'><Canvas/><EventSystem/>" + widgets + "</node>";
  }

  /// Every button but one named "unheard" notes its clicks.
  engine::Node& show(const std::string& widgets) {
    engine::Node& screen = make(screenWith(widgets));
    for (engine::Node* node : screen.subtree()) {
      auto* button = node->get<engine::Button>();
      if (!button || node->name() == "unheard") continue;
      // Paths are noted rather than names, since buttons in different rows may share a name.
      button->clicked.connect(button, [this, node] { m_clicked.push_back(node->path()); });
    }
    return screen;
  }

  std::vector<std::string> m_clicked;
};

TEST_F(HarnessTest, ATapThatAPlayerCouldNotMakeSaysWhy) {
  const std::string ok = "<node name='ok' size='80,40' ";
  const std::string live = "><Image/><Button/></node>";
  // Each case spoils one condition of a tap on "ok" and names the words expected for it. In the
  // last one "ok" has no button of its own: the touch falls on its child, whose clicks `show`
  // leaves unconnected.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {ok + "active='false'" + live, "there is no active \"ok\""},
      {ok + live + ok + live, "ambiguous"},
      {ok + "at='900,0'" + live, "off the screen"},
      {"<node size='9,9'><Mask/>" + ok + "at='0,99'" + live + "</node>", "scrolled out of view"},
      {ok + live + "<node name='veil' anchor='fill'><Image/></node>", "covered by screen/veil"},
      {ok + "><Image catchesTouches='false'/><Button/></node>", "no graphic of it catches"},
      {ok + "><Image/><Button interactable='false'/></node>", "not interactable"},
      {ok + "><Image/></node>", "nothing there reacts"},
      {ok + "><node name='unheard' anchor='fill'" + live + "</node>", "nothing listens"},
  };
  for (const auto& [widgets, reason] : cases) {
    engine::Node& screen = show(widgets);
    EXPECT_THAT([&] { m_game.tap("ok"); }, ThrowsMessage<Failure>(HasSubstr(reason)));
    // Without this the next case would find a second "ok" and might fail as ambiguous instead.
    screen.destroy();
  }
  // A refused tap must not click first and complain afterwards.
  EXPECT_THAT(m_clicked, testing::IsEmpty());
}

TEST_F(HarnessTest, ATapWaitsForASlidingWidgetAndFindsItsUncoveredPart) {
  // The badge lies over the middle of each button, 40 of its 200 units wide, so a tap at the
  // centre would hit the badge. The panel also starts at 900, out of sight.
  show(R"x(<node name="panel" at="0,900"><repeat count="3" step="0,-50"><node name="row${i}">
      <node name="buy" size="200,40"><Image/><Button/></node>
      <node name="badge" size="40,40"><Image/></node></node></repeat></node>)x");
  engine::tween::moveLocalY(m_game.node("panel"), 0, 0.5f);
  // An index picks among several matches: [1] gives row1 here, and [2] on the wildcard gives row2.
  m_game.tap("panel/buy[1]");
  m_game.tap("panel/*[2]/buy");
  EXPECT_THAT(m_clicked, ElementsAre("screen/panel/row1/buy", "screen/panel/row2/buy"));
}

TEST_F(HarnessTest, ARestartKeepsTheFilesAndNothingElse) {
  m_game.loadData();
  show("");
  engine::settings().setInt("visits", 3);
  // Set to a value that the restart has to undo, unlike the setting above, which has to survive.
  cvn::Global.m_clearInput = true;

  switchLanguage(engine::Language::German);
  EXPECT_EQ(engine::settings().getInt("visits"), 3);
  EXPECT_FALSE(cvn::Global.m_clearInput);
  EXPECT_FALSE(m_game.isShown("screen"));
  EXPECT_EQ(cvn::Global.mResRoottPath, "de/");
}

TEST_F(HarnessTest, AScriptPlaysAndNamesTheLineThatFails) {
  engine::resources().provide("form.xml", screenWith(R"x(
    <node name="field" size="300,30"><InputField label="label"/>
      <node name="label" anchor="fill"><Text/></node></node>)x"));
  std::vector<std::string> printed;
  const auto play = [&](std::string_view script) {
    runScript(m_game, script, "s", [&](const std::string& text) { printed.push_back(text); });
  };
  // The blank line and the remark do nothing. Backspace takes the last letter off "Grüne
  // Division", and that text stays in the field for the first failing script below.
  play("open form\n\n  # a remark\ntap field\ntype \"Grüne Division\"\nkey backspace\nprint field");
  EXPECT_THAT(printed, ElementsAre("Grüne Divisio"));

  // Errors begin with the script's name and a line counted from 1, so a failure after "wait 1" is
  // reported as s:2.
  for (const auto& [script, error] : std::vector<std::pair<std::string, std::string>>{
           {"wait 1\nexpect field Rot", "s:2: field reads \"Grüne Divisio\", not \"Rot\""},
           {"wait-gone field 2", "s:1: waited 2 s in vain"},
           {"jump", "s:1: there is no command"},
           {"wait", "s:1: an argument is missing"},
           {"wait 1 2", "one argument too many"},
           {"size 0x9", "not a window size"}}) {
    EXPECT_THAT([&] { play(script); }, ThrowsMessage<Failure>(HasSubstr(error)));
  }
}

TEST_F(HarnessTest, TheGalleryFindsFaultyTextsThatCanBeSeen) {
  // "long" and "away" hold the same text in boxes of the same size, but "away" lies 2000 units up,
  // outside the screen, and is not reported. "raw" shows a bare key and "open" an unfilled
  // placeholder.
  show(R"x(<node name="fine" size="200,30"><Text text="Buy"/></node>
    <node name="long" size="40,20"><Text text="Panzerabwehrkanone"/></node>
    <node name="away" size="40,20" at="0,2000"><Text text="Panzerabwehrkanone"/></node>
    <node name="raw"><Text text="key_buy"/></node>
    <node name="open"><Text text="Turn {0}"/></node>)x");
  EXPECT_THAT(textFaults(), ElementsAre(HasSubstr("/long"), HasSubstr("/raw"), HasSubstr("/open")));
}

TEST_F(HarnessTest, AContentRuleReportsTheLineThatNamesWhatIsMissing) {
  engine::resources().provide("cell.xml", "<node><node name='icon'/></node>");
  ContentCheck check;
  // The line below computes this call's number as __LINE__ - 1, so nothing may be put between the
  // two. The cell has an icon, so only the price is reported.
  check.children("cell", {"icon", "price"});
  const std::string line = "harness_test.cpp:" + std::to_string(__LINE__ - 1);
  check.sprites({"texture/nothing"});
  check.messages({"key_nothing"});
  EXPECT_THAT(m_log.takeErrors(),
              ElementsAre(testing::AllOf(HasSubstr(line), HasSubstr("price")),
                          HasSubstr("texture/nothing"), HasSubstr("key_nothing")));
}

}  // namespace
}  // namespace tools
