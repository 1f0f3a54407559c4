/*
 * Checks how screens replace each other, fade, slide and report, and how labels and images follow
 * the language. The screen manager's tests run on three stand-alone prefabs provided in memory,
 * the others on small trees or on the banner's prefab. Handed-over views, language, player data
 * and achievement flags are global state, so a test sets them before it creates the widget that
 * reads them, or changes them later to see the widget follow. Results are read after enough frames
 * for the fade or movement concerned.
 */
#include <array>

#include "core/global.h"
#include "core/save_alarm.h"
#include "engine/io/resources.h"
#include "engine/widgets/canvas.h"
#include "profile/player_data.h"
#include "tests/ui/ui_fixture.h"
#include "ui/custom_widgets.h"
#include "ui/msg_dialog.h"
#include "ui/top_toast.h"
#include "ui/tr.h"
#include "ui/ui_manager.h"

namespace cvn {
namespace {

using namespace engine;
using enum ui_view;

// Gives three views the same minimal tree, a canvas with one button, so that the tests depend on
// the manager and not on real screens.
class ScreenManager : public UiTest {
 protected:
  ScreenManager() {
    for (const std::string name : {"ui_MainView", "ui_missionSelected", "ui_TechView"}) {
      resources().provide("Prefabs/uiPrefab/" + name + ".xml", R"(
        <node use="widgets/screen"><BaseUI/>
          <node name="Canvas"><node name="button" use="widgets/button"/></node>
        </node>)");
    }
  }

  UIManager& enterMenus() {
    make(R"(<node name="Main Camera"><Camera/><UIManager/></node>)");
    // The manager opens its first view during this frame, so a view to hand over must be set
    // before enterMenus().
    m_game.step();
    return UIManager::get();
  }
  BaseUI& view(std::string_view name) { return m_game.node(name).require<BaseUI>(); }
  static int orderOf(const BaseUI& ui) { return ui.canvasNode().require<Canvas>().sortingOrder; }
};

TEST_F(ScreenManager, OpensTheHandedOverScreenOnceAndOtherwiseTheMainMenu) {
  UIManager::next_PrefabView = ui_view_mission;
  UIManager& manager = enterMenus();
  EXPECT_TRUE(m_game.isShown("ui_missionSelected"));
  // Loading again must neither repeat nor replace the handed-over view.
  manager.loadView();
  EXPECT_EQ(manager.curView(), ui_view_mission);

  // The first manager has used up the handed-over view, so a second one falls back to the main
  // menu.
  manager.node().destroyNow();
  EXPECT_EQ(enterMenus().curView(), ui_view_mian);
}

TEST_F(ScreenManager, AFadedChangeIgnoresTapsThenHandsOverTheBagAndTheWayBack) {
  UIManager& manager = enterMenus();
  m_game.node("button").require<Button>().clicked.connect(&manager, counter());
  // The second argument is the view to return to, and pageParam(2) travels along as the bag the
  // new screen reads.
  manager.loadViewWithFade(ui_view_Tech, ui_view_mian, view("ui_MainView"), 0.5f, pageParam(2));
  // The fade may cover the button, so the tap goes to its position without regard to what lies
  // there.
  tapBlindly("button");
  EXPECT_EQ(m_calls, 0);
  EXPECT_FALSE(m_game.isShown("ui_TechView"));

  m_game.wait(0.5f);
  EXPECT_FALSE(m_game.isShown("ui_MainView"));
  EXPECT_EQ(view("ui_TechView").ParamSession()->GetIntValue("page", 0), 2);
  // The bag holds no "type", so the default given here comes back.
  EXPECT_EQ(view("ui_TechView").ParamSession()->GetIntValue("type", 7), 7);

  manager.goBack(view("ui_TechView"), 0.3f);
  m_game.waitFor("ui_MainView");
  // From the main view the way back leads to ui_missionSelected, which this test has not opened
  // before.
  manager.goBack(view("ui_MainView"), 0.3f);
  m_game.waitFor("ui_missionSelected");
}

TEST_F(ScreenManager, LaterViewsAreDrawnOnTopUntilTheScreenChanges) {
  UIManager& manager = enterMenus();
  const MsgDialog& first = MsgDialog::inform("one");
  const MsgDialog& second = MsgDialog::inform("two");
  m_game.step();
  // The outer parentheses keep the commas within the braces from splitting the macro's arguments.
  EXPECT_EQ((std::array{orderOf(view("ui_MainView")), orderOf(first), orderOf(second)}),
            (std::array{0, 1, 2}));

  // With false as the last argument the new screen is there one step later, despite a fade time of
  // 1. Its order starts at 0 again although the dialogs had reached 2.
  manager.loadViewWithFade(ui_view_Tech, ui_view_none, view("ui_MainView"), 1, nullptr, false);
  m_game.step();
  EXPECT_EQ(orderOf(view("ui_TechView")), 0);
}

using Screens = UiTest;

TEST_F(Screens, FadeOutSkipsHiddenBranchesWhichCellFadeIncludes) {
  // One node has two graphics, one a skeleton and one is inactive with a text below it, which are
  // the three cases the fades treat differently.
  Node& root = openScreen(R"(
    <node name="both"><Image/><Text/></node>
    <node name="figure"><Skeleton skeleton="skeletons/ui/hand"/></node>
    <node name="hidden" active="false"><node name="label"><Text/></node></node>)")
                   .canvasNode();
  BaseUI::fadeOut(0.2f, root);
  // A skeleton is switched off at once instead of being faded.
  EXPECT_FALSE(root.child("figure").isActive());
  m_game.wait(0.3f);
  // Where a node has an image and a text, the fade takes the image and leaves the text alone.
  EXPECT_EQ(root.at<Image>("both").color.a, 0);
  EXPECT_EQ(root.at<Text>("both").color.a, 1);
  EXPECT_EQ(root.at<Text>("hidden/label").color.a, 1);

  // Time comes first, then the alpha to reach. This one goes into inactive branches as well.
  BaseUI::cellFade(0.2f, 0.5f, root);
  m_game.wait(0.3f);
  EXPECT_EQ(root.at<Text>("hidden/label").color.a, 0.5f);
}

TEST_F(Screens, ASlidingPanelIgnoresTapsOnItsWayOutAndCanBeCalledBack) {
  BaseUI& screen = openScreen(R"(
    <node name="pause" use="widgets/sliding_panel" close="closePanel">
      <node name="bg" at="0,20"><node name="ok" use="widgets/button" at="0,-100"/></node>
    </node>)");
  auto& panel = screen.canvasNode().at<SlidingPanel>("pause");
  panel.body->at<Button>("ok").clicked.connect(&screen, counter());
  panel.open();
  m_game.tap("btn_close");
  // The panel is closing by now, so the button must not react, and a second close() is refused and
  // returns false.
  tapBlindly("ok");
  EXPECT_EQ(m_calls, 0);
  EXPECT_FALSE(panel.close(counter()));

  // Opening during the way out turns the panel round. It ends at its laid-out height of 20 and its
  // button works again.
  panel.open();
  m_game.wait(1);
  m_game.tap("ok");
  EXPECT_EQ(m_calls, 1);
  EXPECT_FLOAT_EQ(panel.body->localPosition().y, 20);

  // An accepted close() calls back once the panel is out, which raises the count from 1 to 2.
  EXPECT_TRUE(panel.close(counter()));
  m_game.waitUntilGone("pause");
  EXPECT_EQ(m_calls, 2);
}

TEST_F(Screens, AToastRisesFromARandomHeightAndRemovesItself) {
  BaseUI& screen = openScreen();
  // An empty message shows nothing here, while ShowToast() at the end of the test makes a node
  // even for an empty one.
  screen.toast("");
  EXPECT_FALSE(m_game.isShown("toastbg"));

  // Scripts the next random integer, which becomes the starting height.
  m_game.random.ints = {120};
  screen.toast("Not enough money");
  const Node& plate = m_game.node("toastbg");
  EXPECT_FLOAT_EQ(plate.position().y, 120);
  // The plate is 10 wider than its text and has a fixed height of 30.
  EXPECT_EQ(plate.size(), Vec2(m_game.node("toastText").require<Text>().preferredWidth() + 10, 30));
  m_game.wait(2);
  EXPECT_FLOAT_EQ(plate.position().y, 400);
  m_game.wait(0.2f);
  EXPECT_FALSE(m_game.isShown("toastbg") || m_game.isShown("toastText"));

  BaseUI::ShowToast(screen.canvasNode(), "", kWhite, 20);
  EXPECT_FLOAT_EQ(m_game.node("toastText").position().y, 200);
}

class Banner : public UiTest {
 protected:
  // The flags are static and would carry over from one test to the next. Members are initialised
  // first, so the banner already exists when this body runs.
  Banner() { AchieveUtils::isFirst = AchieveUtils::isFirstFinish = false; }

  static void report(const std::string& text, int value = 1) {
    AchieveUtils::toastSink({value, 1, text, {}});
  }

  TopToast& m_banner = instantiate<TopToast>("Prefabs/uiPrefab/TopToast");
};

TEST_F(Banner, ShowsOneAchievementEveryTwoSecondsAndDropsThoseWithoutProgress) {
  AchieveUtils::isFirst = AchieveUtils::isFirstFinish = true;
  report("first");
  // A value of 0 means no progress. If it took a turn, "empty" and not "second" would be on show
  // after 2.2 seconds.
  report("empty", 0);
  report("second");
  m_game.wait(1);
  EXPECT_EQ(m_game.label("des_txt"), "first");
  // The item hangs 66 below the top edge at 540 while shown, and returns to the edge afterwards.
  EXPECT_FLOAT_EQ(m_game.node("finishItem").position().y, 540 - 66);
  m_game.wait(1.2f);
  EXPECT_EQ(m_game.label("des_txt"), "second");
  m_game.wait(2);
  EXPECT_FLOAT_EQ(m_game.node("finishItem").position().y, 540);
}

TEST_F(Banner, SumsUpABurstAtStartUp) {
  AchieveUtils::isFirst = true;
  for (int i = 0; i < 4; ++i) report("one of many");
  m_game.wait(1);
  // While isFirstFinish is false the reports are held back; after that the four appear as one
  // summary instead of one by one.
  EXPECT_FALSE(m_game.isShown("finishItem"));
  AchieveUtils::isFirstFinish = true;
  m_game.wait(3);
  EXPECT_EQ(m_game.label("des_txt"), tr("key_many_finish_achieve"));
}

TEST_F(Banner, ASecondOneLeavesTheFirstInCharge) {
  // The second banner must not take over the reports, so this one still lands in the first one's
  // queue.
  instantiate("Prefabs/uiPrefab/TopToast");
  m_game.step();
  report("still heard");
  EXPECT_EQ(m_banner.toastQue.size(), 1u);
}

TEST_F(Banner, ToastsASaveThatFailedOverAnyScreen) {
  SaveAlarm::note({std::make_error_code(std::errc::no_space_on_device)});
  m_game.step(2);
  EXPECT_EQ(m_game.label("toastText"), tr("key_save_failed_full"));
  // The toast hangs below the banner and not below a screen, so it needs no screen to be open.
  EXPECT_EQ(m_game.node("toastText").parent(), &m_banner.node().child("Canvas/Panel"));
  m_game.waitUntilGone("toastText");
  // The same failure is announced once and not again.
  SaveAlarm::note({std::make_error_code(std::errc::no_space_on_device)});
  m_game.step(2);
  EXPECT_FALSE(m_game.isShown("toastText")) << "told already";
}

using Labels = UiTest;

TEST_F(Labels, FollowTheLanguageAndChangeSizeOnlyInEnglish) {
  constexpr auto kLabel =
      R"(<node><CustomText key="key_cancel" fontSize="20" m_isChangeFont="true" m_englishFont="14"/></node>)";
  EXPECT_EQ(make(kLabel).require<CustomText>().fontSize, 14);

  // The language is switched before the next label is made, which then keeps its laid-out size of
  // 20 instead of the English 14.
  switchLanguage(Language::German);
  auto& label = make(kLabel).require<CustomText>();
  EXPECT_EQ(label.text, "Abbrechen");
  EXPECT_EQ(label.fontSize, 20);
  label.flushTextKey(static_cast<TextKey_Idx>(69));
  EXPECT_EQ(label.text, "Aus");
  label.flushTextKey(static_cast<TextKey_Idx>(139));
  EXPECT_EQ(label.text, "Alle abholen");
}

TEST_F(Labels, BreakLinesAndKeepWhatTheirScreenFilledIn) {
  // Both a "#" and a written-out backslash with n become line breaks. With 0 standing for a and 1
  // for b the text reads b, a, b.
  GameData.m_msg["key_test"] = "{1}#{0}\\n{1}";
  auto& label = make(R"(<node><CustomText key="key_test"/></node>)").require<CustomText>();
  label.setParams(std::array{0, 1}, std::array<std::string, 2>{"a", "b"});
  // The values were filled in before the first frame, and that frame must not undo them.
  m_game.step();
  EXPECT_EQ(label.text, "b\na\nb");
}

TEST_F(Labels, KeepTheirTextWithoutAMessageOrAPreviewLanguage) {
  auto& unknown = make(R"(<node name="a"><CustomText key="key_nil" text="as laid out"/></node>)");
  auto& fixed =
      make(R"(<node><CustomText key="key_OK" text="as laid out" m_previewLanguage="-1"/></node>)");
  m_game.step();
  EXPECT_EQ(unknown.require<Text>().text, "as laid out");
  EXPECT_EQ(fixed.require<Text>().text, "as laid out");
  // The unknown key accounts for the single error; a preview language of -1 keeps the text without
  // one.
  EXPECT_EQ(m_log.takeErrors().size(), 1u);
  EXPECT_THAT(m_log.lines(),
              testing::Contains("a->CustomText flushTextKey not found the textKey:key_nil"));
}

TEST_F(Labels, ImagesTakeTheirLanguagesVariant) {
  using enum res_Location;
  // Just this one picture exists, so the other cases get their path but no sprite. German uses the
  // English picture.
  resources().provide("logo/en.svg", R"(<svg width="4" height="4"/>)");
  const std::pair<res_Location, std::string> cases[] = {
      {res_Location_en, "logo/en"},
      {res_Location_de, "logo/en"},
      {res_Location_cht, "logo/cht"},
      {res_Location_none, "unswapped"},
  };
  for (const auto& [language, path] : cases) {
    Global.resType = language;
    const auto& image = make(R"(<node><CustomImage m_isLocationSprite="true" m_defaultanguage="ch"
        m_defaultImgpath="logo/ch" m_defaultLocationStr="unswapped"/></node>)")
                            .require<CustomImage>();
    EXPECT_EQ(image.curImgPath(), path);
    EXPECT_EQ(static_cast<bool>(image.sprite), path == "logo/en");
  }
}

TEST_F(Labels, ACounterFollowsThePlayersMedals) {
  openScreen(R"(<node name="medals" use="widgets/counter" currency="medal"/>)");
  // Changed after the counter is on screen, so the label has to pick up the new value in the next
  // frame.
  PlayerData.xuanzhang = 321;
  m_game.step();
  EXPECT_EQ(m_game.label("medals"), "321");
}

}  // namespace
}  // namespace cvn
