/*
 * Plays the main menu as a player would: a test taps widgets by path, then looks at the screen,
 * the speaker, the globals or the saved settings. MenuTest supplies a settled profile, so a test
 * changes the globals it cares about first and loads SceneUI afterwards. What must be remembered
 * is read back after a restart, when only saved values are left. The rule for the promotion button
 * is tested by a direct call, without the scene.
 */
#include "core/audio_manager.h"
#include "menus/promotion.h"
#include "tests/menus/menu_fixture.h"

namespace cvn {
namespace {

using namespace engine;

class MainMenu : public MenuTest {
 protected:
  void openMenu() {
    m_game.loadScene("SceneUI");
    m_game.wait(0.2f);
    m_game.tap("ui_MainView/root");
  }
};

// The daily sign-in comes first: the newcomer's greeting must not show while ui_daily is open, and
// the panel with the reward appears only once that is confirmed.
TEST_F(MainMenu, ANewPlayerSignsInAndIsThenPaidForTakingTheTutorial) {
  Global.isnewPlayer = true;
  PlayerData.LastDay = PlayerData.longAgo();
  Global.m_loadDataFromFile = true;
  openMenu();
  m_game.waitFor("ui_daily");
  EXPECT_FALSE(says("key_trs_newplayer"));
  m_game.wait(5);
  m_game.tap("ui_daily/btn_OK");
  m_game.waitFor("ui_npcPanel/reward");

  // Taken before the tap that accepts the tutorial, and kept in a local so that it outlives the
  // restart below; the 500 must already be saved by then.
  const int money = PlayerData.Money;
  m_game.tap("ui_npcPanel/btn1");
  waitForScene("GameScene");
  EXPECT_TRUE(Global.m_isInTeach);
  EXPECT_TRUE(Global.isShowNewGift);

  // Quitting in the middle of the tutorial loses nothing and is not asked again.
  m_game.restart();
  m_game.loadData();
  EXPECT_EQ(PlayerData.Money, money + 500);
  EXPECT_FALSE(Global.isnewPlayer);
}

TEST_F(MainMenu, AfterTheTutorialTheChoiceOfCampLeadsToAnEasyCampaign) {
  Global.m_firestInMainview = false;
  Global.m_isInTeach = true;
  // Starting from hard makes the easy mode expected below proof that choosing the camp changed it.
  Global.m_diffMode = game_DiffcultMode::game_DiffcultMode_hard;
  m_game.loadScene("SceneUI");
  m_game.tap("btn_alinex");
  m_game.waitFor("Mission2/missionItem1");
  m_game.wait(1.5f);

  EXPECT_FALSE(Global.m_isInTeach);
  EXPECT_EQ(Global.m_diffMode, game_DiffcultMode::game_DiffcultMode_easy);
  EXPECT_EQ(m_game.devices().speaker.music, "bgm_readywar_s");
}

TEST_F(MainMenu, LeavingTheChoiceOfCampBringsTheSameButtonsBack) {
  for (const Language language : {Language::English, Language::German}) {
    m_game.options.language = language;
    beginAfresh();
    openMenu();
    m_game.wait(1);
    // Both snapshots follow a wait of one second, so the trees are compared at rest and not in the
    // middle of a movement.
    const std::string before = m_game.tree("ui_MainView/root");
    EXPECT_EQ(m_game.isShown("btn_shareFaceBook"), language == Language::English);

    m_game.tap("btn_battle");
    EXPECT_FALSE(m_game.isShown("btn_backup"));
    m_game.tap("battlePanel/btn_back");
    m_game.wait(1);
    EXPECT_EQ(m_game.tree("ui_MainView/root"), before);
  }
}

TEST_F(MainMenu, SettingsTakeEffectAtOnceAndOutlastTheProgram) {
  openMenu();
  m_game.tap("btn_opt");
  m_game.tap("btn_grid");
  // A tap lands in the middle of the slider, hence the volume of 0.5 expected after the restart.
  m_game.tap("Slider_sound");
  const Vec2 music = m_game.pointOf("Slider_music");
  m_game.drag(music, music - Vec2(300, 0));
  EXPECT_EQ(m_game.devices().speaker.music, "");
  m_game.tap("setPanel/btn_ok");

  m_game.restart();
  m_game.loadScene("SceneUI");
  // The saved values are checked before settleIn() prepares the new run for more taps.
  EXPECT_TRUE(PlayerData.m_showGrid);
  EXPECT_NEAR(AudioManager::m_soundVolume, 0.5, 0.01);
  EXPECT_EQ(m_game.devices().speaker.music, "");

  tools::settleIn();
  m_game.tap("ui_MainView/root");
  m_game.tap("btn_opt");
  EXPECT_EQ(m_game.label("btn_grid"), tr("key_on"));
  m_game.tap("Slider_music");
  EXPECT_EQ(m_game.devices().speaker.music, "bgm_logo");
}

TEST_F(MainMenu, TheArchiveAsksForALoginUnlessOneIsRemembered) {
  openMenu();
  m_game.tap("btn_backup");
  EXPECT_TRUE(says("key_trs_baoucun"));
  m_game.tap("ui_dialogPanel/btn3");

  settings().setString("accountid", "42");
  settings().setString("accountname", "Ada");
  m_game.tap("btn_backup");
  m_game.wait(1);
  EXPECT_TRUE(m_game.showsText(tr("key_trs_welcome") + "Ada"));
  EXPECT_EQ(Global.m_unionId, "42");
  // The test stores only the id and the name, so the account type has to come from the menu
  // itself.
  EXPECT_EQ(settings().getString("accountType"), "facebook");
}

// In China the chat login belongs to the phone's host: the dialog's button only closes it.
TEST_F(MainMenu, TheChineseArchiveButtonClosesWithoutALogin) {
  Global.resType = res_Location::res_Location_ch;
  openMenu();
  m_game.tap("btn_backup");
  m_game.wait(1);
  EXPECT_TRUE(m_game.showsText("微信登录"));
  m_game.tap("ui_dialogPanel/btn1");
  m_game.wait(1);
  EXPECT_FALSE(m_game.isShown("ui_dialogPanel"));
  EXPECT_TRUE(settings().getString("accountid").empty());
}

// The first row stays just short of all three limits (7 days, 3 days, level 9) and earns nothing.
// Each other row passes a single limit, with 8 days since the first sign-in, 4 days away or level
// 10, and that alone is enough.
TEST_F(MainMenu, ThePromotionButtonIsEarnedByTimeOrProgress) {
  using std::chrono::days;
  struct Case {
    days sinceFirstSignIn;
    days absence;
    int alliesLevel;
    bool earned;
  };
  for (const Case& c : {Case{days(7), days(3), 9, false}, Case{days(8), days(0), 0, true},
                        Case{days(0), days(4), 0, true}, Case{days(0), days(0), 10, true}}) {
    // A new profile for each row keeps a button earned in one row from satisfying the next.
    beginAfresh();
    PlayerData.firstDaySignIn = m_game.clock.now() + -c.sinceFirstSignIn;
    PlayerData.m_preOfflineTime = m_game.clock.now() + -c.absence;
    PlayerData.m_curOpenLevelAllines = c.alliesLevel;
    EXPECT_EQ(earnPromotionButton(), c.earned);
    EXPECT_EQ(settings().has("showRecommendBtn"), c.earned);
  }
}

}  // namespace
}  // namespace cvn
