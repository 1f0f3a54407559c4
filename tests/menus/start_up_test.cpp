/*
 * Covers the way from the logo to the title and through the loading screen into a battle, along
 * with what the main camera does in SceneUI. StartUp tests begin without the settled profile and
 * choose a platform or window size before restarting, while Loading tests use MenuTest because a
 * battle needs loaded data and a current level. Timed steps are checked shortly before and after
 * they are due, and the briefing's layout is checked by comparing screenshots.
 */
#include "core/audio_manager.h"
#include "core/game_data.h"
#include "engine/motion/routine.h"
#include "engine/platform/bitmap.h"
#include "engine/platform/headless.h"
#include "engine/render/camera.h"
#include "engine/widgets/text.h"
#include "menus/mian_camera.h"
#include "tests/menus/menu_fixture.h"
#include "tests/support/recording_host.h"

namespace cvn {
namespace {

using namespace engine;
using testing::Contains;
using testing::SizeIs;

class StartUp : public support::GameTest {
 protected:
  // The platform is set before the restart so that the program comes up on it; setting it alone
  // would leave the running game as it was started.
  void restartOn(Platform platform) {
    m_game.options.platform = platform;
    m_game.restart();
  }
};

TEST_F(StartUp, TheLogoLeadsToTheTitleWithEverythingLoaded) {
  // The logo stays 2.5 seconds on Android and 0.5 on iOS. Each is checked 0.1 seconds early and
  // 0.1 seconds late: on Android at 2.4 the logo still shows, at 2.6 the title does.
  for (const auto& [platform, seconds] :
       {std::pair{Platform::Android, 2.5f}, {Platform::Ios, 0.5f}}) {
    restartOn(platform);
    // Created before launch(), since the call expected on Android is made during start-up.
    const support::RecordingHost host;
    settings().setInt("mBuySth", 1);
    m_game.launch();
    m_game.wait(seconds - 0.1f);
    EXPECT_EQ(scene().name(), "SceneLogo");
    m_game.wait(0.2f);

    EXPECT_TRUE(m_game.showsText(tr("key_menu_tap")));
    EXPECT_EQ(m_game.devices().speaker.music, "bgm_logo");
    EXPECT_TRUE(Global.mBuySth);
    EXPECT_EQ(Global.m_gameVesion, systemInfo().version);
    // Android waits for its host to tell the date; the others ask for it.
    EXPECT_EQ(Global.m_timeData.empty(), platform == Platform::Android);
    if (platform == Platform::Android) {
      EXPECT_THAT(host.calls, Contains("orrinInitFinished()"));
    }
  }
}

// Only an unbroken 0, 1, 2, 3 opens level 15. A wrong press spoils the run but a new one may begin
// at 0, as in 0, 2, 0, 1, 2, 3; a surplus press after the last one also leaves the level at 0.
TEST_F(StartUp, TheHiddenButtonsCountOnlyInTheirOrder) {
  const std::pair<std::vector<int>, int> cases[] = {{{0, 1, 2, 3}, 15},
                                                    {{}, 0},
                                                    {{0, 1, 1, 2, 3}, 0},
                                                    {{0, 2, 0, 1, 2, 3}, 15},
                                                    {{0, 1, 2, 3, 3}, 0}};
  for (const auto& [presses, openLevel] : cases) {
    m_game.restart();
    m_game.loadData();
    m_game.launch();
    for (const int button : presses) m_game.tap("hidden" + std::to_string(button));
    m_game.tap("btn_skip");
    m_game.waitFor("ui_MainView", 0.1f);
    EXPECT_EQ(PlayerData.m_curOpenLevel, openLevel) << testing::PrintToString(presses);
  }
}

// The expected sizes follow from scaling by the larger of 960/width and 540/height and adding one
// pixel to the width. 2340x1080 is halved to 1170x540 and becomes 1171x540; 1024x768 is scaled by
// 0.9375 to 960x720 and becomes 961x720. Smaller displays stay as they are, and so does 961x540,
// so a fitted size is not shrunk again.
TEST_F(StartUp, AndroidRendersNoMoreThanTheDesignSize) {
  const std::pair<glm::ivec2, glm::ivec2> cases[] = {{{2340, 1080}, {1171, 540}},
                                                     {{1280, 720}, {961, 540}},
                                                     {{1024, 768}, {961, 720}},
                                                     {{800, 480}, {800, 480}},
                                                     {{961, 540}, {961, 540}}};
  for (const auto& [display, fitted] : cases) {
    m_game.options.window = display;
    restartOn(Platform::Android);
    m_game.loadScene("SceneUI");
    EXPECT_EQ(m_game.devices().screen.size, fitted) << display.x;
  }
}

TEST_F(StartUp, OnlyARealDateCountsAsTheServersTime) {
  restartOn(Platform::Android);
  m_game.loadScene("SceneUI");
  // Months count from 0, so 11 is December and 12 is refused, and "2025,1,30" would be the 30th of
  // February. The order matters: a bad text follows a good date, so it must empty the stored date
  // and not merely be ignored.
  const std::pair<std::string, bool> cases[] = {{"2025,0,31", true},  {"<html>502</html>", false},
                                                {"2025,11,1", true},  {"2025,12,1", false},
                                                {"2025,1,30", false}, {"2025,5", false}};
  for (const auto& [text, isDate] : cases) {
    scene().post("Main Camera", "reciveNetTime", text);
    m_game.step();
    EXPECT_EQ(Global.m_timeData, isDate ? text : "");
  }
}

TEST_F(StartUp, TheCameraKeepsTheClocksAndAnswersTheBackKey) {
  m_game.loadScene("SceneUI");
  Global.mAdsTime = 0.01f;
  Global.m_buySuccess = true;
  const float played = PlayerData.m_playTime;
  m_game.wait(1);
  EXPECT_NEAR(PlayerData.m_playTime - played, 1, 0.02);
  // After a whole second the countdown has lost a single frame's time: it stops once it has run
  // below zero.
  EXPECT_FLOAT_EQ(Global.mAdsTime, 0.01f - kFrameSeconds);
  EXPECT_FALSE(Global.m_buySuccess);

  m_game.back();
  m_game.back();
  // The second press of the back key must not stack another dialog on the first.
  EXPECT_THAT(tools::findNodes("exitGameView"), SizeIs(1));
}

TEST_F(StartUp, AShakeEndsWithThePictureInPlace) {
  m_game.loadScene("SceneUI");
  Camera& camera = *Camera::main();
  camera.node().require<MianCamera>().isshakeCamera = true;
  m_game.step(2);
  EXPECT_NE(camera.viewportOffset, Vec2(0));
  m_game.wait(0.2f);
  EXPECT_EQ(camera.viewportOffset, Vec2(0));
}

using Loading = MenuTest;

TEST_F(Loading, TypesTheBriefingAndThenLetsTheBattleIn) {
  Global.setCurFightLevel(kRiverLine);
  // Any value but 0 will do here, to show that loading resets the count.
  Global.m_killedInGame = 7;
  m_game.loadScene("Loading");
  m_game.wait(2.6f);
  EXPECT_EQ(m_game.label("briefing"), Global.currentLevel()->mDescrib);
  EXPECT_EQ(m_game.label("percent"), "100%");
  EXPECT_THAT(m_game.label("tip"), testing::StartsWith("Tips : "));
  EXPECT_EQ(Global.m_killedInGame, 0);

  m_game.wait(0.8f);
  EXPECT_EQ(scene().name(), "GameScene");
  EXPECT_TRUE(Global.mBoardLogic);
}

// The briefing is typed while its sheet still rises and shrinks into place. Each frame is drawn
// with the briefing and without it, and whatever it adds must lie on the sheet, under its heading.
TEST_F(Loading, TheBriefingKeepsToItsSheetUnderTheHeadingWhileTheSheetRises) {
  // At the design size a logical pixel equals a bitmap pixel, which the conversion further down
  // relies on.
  m_game.resize(glm::ivec2(kDesignSize));
  Global.setCurFightLevel(kRiverLine);
  m_game.loadScene("Loading");
  const Node& sheet = m_game.node("sheet");
  Text& briefing = m_game.node("briefing").require<Text>();
  int framesWithText = 0;
  for (int frame = 0; frame < framesIn(1.2f); frame += 2, m_game.step(2)) {
    const Bitmap with = m_game.devices().screenshot();
    briefing.visible = false;
    // No step lies between the two pictures, so the briefing is all that can differ.
    const Bitmap without = m_game.devices().screenshot();
    briefing.visible = true;

    Rect room = sheet.worldRect();
    // Heights grow upwards, so lowering the top edge to the rule's lower edge cuts the heading
    // off.
    room.max.y = m_game.node("sheet/rule").worldRect().min.y;
    int inside = 0, outside = 0;
    for (int y = 0; y < with.size.y; ++y) {
      for (int x = 0; x < with.size.x; ++x) {
        if (with.row(y)[x] == without.row(y)[x]) continue;
        // Logical pixels count from the bottom, and here they are as large as real ones.
        const Vec2 middle = Vec2(glm::ivec2(x, y)) + 0.5f;
        // Bitmap row 0 is the top one: its middle, 0.5, becomes the design height less 0.5.
        ++(room.contains({middle.x, kDesignSize.y - middle.y}) ? inside : outside);
      }
    }
    EXPECT_EQ(outside, 0) << "frame " << frame << ", with " << inside << " on the sheet";
    framesWithText += inside > 0;
  }
  // Only every second frame is sampled, so half of framesIn(0.8f) stands for 0.8 of the 1.2
  // seconds. Without this check an unseen briefing would pass, having no pixels outside the sheet.
  EXPECT_GT(framesWithText, framesIn(0.8f) / 2) << "the briefing shows while the sheet rises";
}

TEST_F(Loading, ABattleThatCannotBeBuiltLeadsBackToTheMap) {
  // The first fault picks a level that cannot be found. The second gives level 0 an unusable
  // prefab and picks no level, so it relies on level 0 being the current one after beginAfresh().
  const std::function<void()> faults[] = {
      [] { Global.setCurFightLevel(99); },
      [] { GameData.mLevelDatas.find(0)->mPrefab = "atlantis"; }};
  for (const auto& fault : faults) {
    beginAfresh();
    fault();
    Global.m_loadDataFromFile = true;
    m_game.loadScene("Loading");
    m_game.waitFor("ui_missionSelected", 1);
    EXPECT_THAT(m_log.takeErrors(), SizeIs(1));
    EXPECT_FALSE(Global.m_levelAsset);
    EXPECT_FALSE(Global.m_loadDataFromFile);
  }
}

}  // namespace
}  // namespace cvn
