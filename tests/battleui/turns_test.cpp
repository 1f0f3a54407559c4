// A battle's turns, and the ways in which it ends.

#include "core/audio_manager.h"
#include "core/file_utils.h"
#include "engine/io/resources.h"
#include "engine/io/settings.h"
#include "engine/widgets/slider.h"
#include "tests/battleui/screen_fixture.h"
#include "ui/ui_manager.h"

namespace {

using namespace cvn;
using testing::ElementsAre;

// Drives whole battles through the screen: the turn panel, ending a turn, pausing, leaving,
// restarting, winning and losing. Tests that need a save share one small mission, in which a troop
// stands next to the cell to be captured, so that a single walk wins and idle rounds lose.
class TurnsTest : public support::BattleScreenTest {
 protected:
  TurnsTest() {
    // The tests look only at the name or presence of these scenes and result screens, so an empty
    // node is enough for each.
    for (const char* name :
         {"scenes/SceneUI.xml", "scenes/Loading.xml", "Prefabs/uiPrefab/ui_Settlement.xml",
          "Prefabs/uiPrefab/ui_Settlement_faild.xml"}) {
      engine::resources().provide(name, "<node/>");
    }
  }

  static bool hasSave() { return FileUtils::hasFile(Global.missionFile()); }

  /// A troop has fought for long enough that the mission has a save and holds on to it.
  void beginSavedMission(std::string_view task = "task capture 7,4") {
    // A troop is raised only if there is none yet, so that slot 0 is the one the tests ask about.
    if (PlayerData.m_troopDatas.empty()) bringTroop("infantry_1");
    begin(fmt::format("player\n  troops 6,4 1,6 1,7\n enemy\n  hold 7,4\n {}", task),
          {{{7, 4}, 'T'}});
    while (!hasSave()) nextRound();
    // The tests that end the mission check that this troop is free again, which would mean little
    // if it had never been taken.
    ASSERT_TRUE(PlayerData.isTroopUsed(0));
  }

  void pauseAnd(std::string_view button) {
    m_game.tap("btnpause");
    m_game.tap(button);
  }
};

TEST_F(TurnsTest, ThePanelReportsRoundIncomeAndLosses) {
  open("task capture far limit=120");
  EXPECT_EQ(m_game.label("turnPanel/txt_gold"), std::to_string(board().addgold));
  EXPECT_EQ(m_game.label("btn_target/Text/Text"), GameData.text("key_trs_occupycity"));

  const int tank = type("light_tank_1").mIdx;
  // One opening of the panel: the round and losses put in, then the digits drawn, the loss cells
  // laid out and those of them that hold an icon.
  struct Case {
    int round;
    std::vector<int> losses;
    std::string digits;
    std::size_t cells;
    std::size_t filled;
  };
  // There are at least three cells, and more when the losses need them. The type 9999 is unknown,
  // so the second row fills one cell and not two.
  for (const Case& c : std::vector<Case>{{1, {}, "1", 3, 0},
                                         {10, {tank, 9999}, "10", 3, 1},
                                         {105, std::vector(5, tank), "105", 5, 5}}) {
    board().m_trunData.m_RoundCount = c.round;
    Global.m_lossData = c.losses;
    view().showTurnPanel(0, 0, 0);

    std::string digits;
    for (const engine::Node* digit : tools::findNodes("img_trun/*")) {
      // The digits are drawn as images, and the last character of each sprite's name is the digit
      // it shows.
      digits += digit->require<engine::Image>().sprite.name().back();
    }
    EXPECT_EQ(digits, c.digits);
    // The cells of the earlier panel must be gone by now, or the last row would count more than 5.
    EXPECT_EQ(tools::findNodes("ui_lossCell").size(), c.cells);
    EXPECT_EQ(tools::findNodes("ui_lossCell/Icon").size(), c.filled);
    // Showing the panel uses up the losses, so the next turn does not report them again.
    EXPECT_TRUE(Global.m_lossData.empty());
  }
  // Round 105 of 120 leaves 15, the number at the end of the target line.
  EXPECT_EQ(m_game.label("hud/round"), "Round 105/120");
  // The count stays on the line of its label.
  EXPECT_THAT(m_game.label("targetBg"), testing::EndsWith(":\u00A015"));
}

TEST_F(TurnsTest, ThePanelOpensWithoutALimitOrStarTasks) {
  // This task id is not in the table, so the panel has to open with an empty line for it.
  GameData.mLevelDatas.at(0).mTaskIds = {9999};
  open("task capture far");
  EXPECT_EQ(m_game.label("targetBg"), GameData.text("key_battle_open_goal"));
  EXPECT_EQ(m_game.label("txt_task1"), "");
}

TEST_F(TurnsTest, TheRoundLabelShowsALimitOnlyWhereTheFirstTaskHasOne) {
  using engine::Language;
  const struct {
    Language language;
    const char* tasks;  // null: the level has none
    int round;
    const char* label;
  } cases[] = {{Language::English, "task capture far limit=20", 7, "Round 7/20"},
               {Language::English, "task destroy_all", 4, "Round 4"},
               {Language::English, "task protect home\n task capture far", 12, "Round 12"},
               {Language::English, nullptr, 4, "Round 4"},
               {Language::German, "task destroy_all", 4, "Runde 4"},
               {Language::German, "task capture far limit=20", 3, "Runde 3/20"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    // The language is switched only where the row differs from the current one, which is why the
    // rows are grouped by language.
    if (m_game.options.language != c.language) switchLanguage(c.language);
    open(c.tasks ? c.tasks : "");
    // The tasks are removed once the battle is open, and the label is then rebuilt by showing the
    // panel again.
    if (!c.tasks) board().m_GameTask.clear();
    board().m_trunData.m_RoundCount = c.round;
    view().showTurnPanel(0, 0, 0);
    EXPECT_EQ(m_game.label("hud/round"), c.label);
  }
}

TEST_F(TurnsTest, ATurnEndsOnlyOnceAndOnlyWhenConfirmed) {
  begin("player\n  light_tank_1 3,4\n enemy\n  infantry_1 6,4");
  m_game.tap("btn_endTurn");
  EXPECT_THAT(m_game.label("Text_msg"), testing::EndsWith("1"));
  m_game.tap("btn_cancel");
  m_game.waitUntilGone("endTurnPanel");
  EXPECT_FALSE(Global.m_isAiContral);

  tools::endTurn(m_game);
  // A further request during the enemy's turn must change nothing, which the round count of 2
  // below confirms.
  view().keyExitContral();
  EXPECT_TRUE(Global.m_isAiContral);
  EXPECT_FALSE(m_game.isShown("btnpause"));
  m_game.tap("btn_skip");
  EXPECT_FALSE(m_game.isShown("loudou"));

  tools::awaitOrders(m_game);
  EXPECT_EQ(board().m_trunData.m_RoundCount, 2);
  // Skipping holds for one enemy turn only and is off again when the player gets the next orders.
  EXPECT_FALSE(Global.m_skipAIEft);
  EXPECT_TRUE(m_game.canTap("btnpause"));
}

TEST_F(TurnsTest, ThePauseMenuSwitchesCloseUpsMusicAndTheGrid) {
  begin("player\n  light_tank_1 3,4");
  pauseAnd("closeUps");
  EXPECT_FALSE(Global.isSkipBattleAnim);
  EXPECT_TRUE(m_game.isShown("closeUpsOn"));

  m_game.tap("btn_options");
  // The state is read first because the test expects a switch, not a certain starting value.
  const bool hadGrid = PlayerData.m_showGrid;
  m_game.tap("btn_grid");
  EXPECT_NE(PlayerData.m_showGrid, hadGrid);
  EXPECT_EQ(m_game.label("btn_grid"), hadGrid ? "Off" : "On");

  const engine::Vec2 knob = m_game.pointOf("Slider_music/handle");
  // Pulling the handle 300 to the left takes the music down to zero, and the sound volume must not
  // follow it.
  m_game.drag(knob, knob - engine::Vec2(300, 0));
  EXPECT_EQ(AudioManager::m_musicVolume, 0);
  EXPECT_EQ(AudioManager::m_soundVolume, 1);

  // Only the options close here; the pause menu beneath is still open and offers the help button.
  m_game.tap("optionsPanel/btn_close");
  m_game.tap("btn_help");
  EXPECT_TRUE(m_game.isShown("UI_help"));
}

TEST_F(TurnsTest, LeavingKeepsTheSaveAndEveryThirdExitAsksForAnOffer) {
  beginSavedMission();
  const int round = board().m_trunData.m_RoundCount;
  // The saved counter runs 1, 2 and back to 0. The flag is checked before each exit, so it has to
  // stay off through the first two and come on with the third.
  for (const int exits : {1, 2, 0}) {
    EXPECT_FALSE(Global.mShowFirstPackage);
    pauseAnd("btn_leave");
    EXPECT_EQ(engine::scene().name(), "SceneUI");
    EXPECT_EQ(UIManager::next_PrefabView, ui_view::ui_view_mission);
    EXPECT_EQ(engine::settings().getInt("exitNum"), exits);

    // Without this the battle would not resume from its save, and the round compared below would
    // not be the one that was left.
    Global.m_loadDataFromFile = true;
    tools::startBattle(m_game);
    tools::awaitOrders(m_game);
    EXPECT_EQ(board().m_trunData.m_RoundCount, round);
  }
  EXPECT_TRUE(Global.mShowFirstPackage);
}

TEST_F(TurnsTest, RestartingDropsTheMissionsSaveButTheTutorialLeavesItAlone) {
  beginSavedMission();
  tools::chooseTutorial();
  tools::startBattle(m_game);
  // The tutorial is restarted while the mission's save exists, and that save must survive.
  view().keyRestartGame();
  m_game.step();
  EXPECT_TRUE(hasSave());

  // The tutorial mode has to be off before the battle starts, so that the restart below concerns
  // the mission.
  Global.m_isInTeach = false;
  tools::startBattle(m_game);
  tools::awaitOrders(m_game);
  pauseAnd("btn_restart");
  EXPECT_EQ(engine::scene().name(), "Loading");
  EXPECT_FALSE(hasSave());
  // The player is read back from file, so the troop must have been freed in the saved data too.
  PlayerData.loadFromFile();
  EXPECT_FALSE(PlayerData.isTroopUsed(0));
}

TEST_F(TurnsTest, VictoryEndsPlayClosesTheBooksOnceAndHandsOver) {
  // No cut scene has this id, and the missing one must not hold up the banner.
  GameData.mLevelDatas.at(0).mEndCinema = 9999;
  beginSavedMission();
  // Adds a daily task to the table and to the player's list. It accepts any level and any unit
  // acting, but only 6 and 10 as targets.
  const auto addTask = [](int id, dailyTaskLimit kind) {
    GameData.m_dailyTask.add(id, {.idx = id,
                                  .m_dailyType = kind,
                                  .m_levelType = kAny,
                                  .m_excuteMber = {kAny},
                                  .m_tarMber = {6, 10}});
    PlayerData.m_dailyTask.push_back({.m_idx = id});
  };
  PlayerData.m_dailyTask.clear();
  addTask(900, dailyTaskLimit::limit_passLevel);
  addTask(901, dailyTaskLimit::limit_killEnemyAllLevel);
  addTask(902, dailyTaskLimit::limit_killEnemyOneLevel);
  addTask(903, dailyTaskLimit::limit_buildNum);
  addTask(904, dailyTaskLimit::limit_useSkill);
  // Both entries have 10 as their target and any unit may do the killing, so 2 + 3 = 5 count for
  // each kill task.
  board().m_KillNumTask[6][10] = 2;
  board().m_KillNumTask[20][10] = 3;
  board().m_BuildNumTask[6] = 4;

  walk({6, 4}, {7, 4});
  // The battle is already won, so neither button may open its panel.
  m_game.tap("btnpause");
  m_game.tap("btn_endTurn");
  EXPECT_FALSE(m_game.isShown("pausePanel") || m_game.isShown("endTurnPanel"));
  m_game.waitFor("ui_veictory_eft/won");
  // Late calls for either result must not close the books again or bring up the defeat screen.
  view().showWinPanel();
  view().showFaildPanel();
  m_game.waitFor("ui_Settlement");

  EXPECT_FALSE(m_game.isShown("ui_Settlement_faild"));
  EXPECT_FALSE(hasSave());
  EXPECT_FALSE(PlayerData.isTroopUsed(0));
  std::vector<int> progress;
  progress.reserve(PlayerData.m_dailyTask.size());
  for (const dailyTaskItem& task : PlayerData.m_dailyTask) progress.push_back(task.m_curVal);
  // In the order added: one level passed, 5 kills in each of two tasks, 4 built and no skill used.
  EXPECT_THAT(progress, ElementsAre(1, 5, 5, 4, 0));
}

TEST_F(TurnsTest, TheBannerWaitsForTheClosingCutScene) {
  // The same id as in the test above, but here the table has a cut scene of one line for it.
  GameData.mCiname.add(9999, {9999, {{"texture/UI/advisor", "Well done.", 0, "Marlow"}}});
  GameData.mLevelDatas.at(0).mEndCinema = 9999;
  beginSavedMission();
  walk({6, 4}, {7, 4});
  m_game.waitFor("CinemaView");
  // The wait shows that the banner does not come by itself; it takes the tap that ends the scene.
  m_game.wait(5);
  EXPECT_FALSE(m_game.isShown("ui_veictory_eft") || m_game.isShown("ui_Settlement"));
  m_game.tapAt({480, 270});
  m_game.waitFor("ui_veictory_eft");
}

TEST_F(TurnsTest, DefeatFreesTheTroopsAndHandsOver) {
  // Nobody walks to the target, so the rounds run out at the limit and the battle is lost.
  beginSavedMission("task capture 7,4 limit=5");
  while (!board().isDecided()) nextRound();
  m_game.waitFor("ui_veictory_eft/lost");
  m_game.waitFor("ui_Settlement_faild");
  EXPECT_FALSE(hasSave());
  EXPECT_FALSE(PlayerData.isTroopUsed(0));
  // The enemy's control must not outlast the battle.
  EXPECT_FALSE(Global.m_isAiContral);
}

}  // namespace
