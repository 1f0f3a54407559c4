/*
 * Plays the tutorial by following its prompts, and checks that stray taps, closed panels and
 * missing parts cannot leave the player stuck. One loop does the following: it notes the current
 * step, lets the test interfere and then obeys the prompt, until its condition fails. The steps
 * noted on the way tell afterwards how far the lesson got. The last tests turn to the separate
 * lesson about generals and the conditions under which it starts.
 */
#include <set>

#include "engine/io/resources.h"
#include "engine/render/screen.h"
#include "tests/battleui/screen_fixture.h"
#include "ui/ui_manager.h"

namespace {

using namespace cvn;
using enum teach_step;

class TutorialTest : public support::BattleScreenTest {
 protected:
  void openTutorial() {
    tools::chooseTutorial();
    tools::startBattle(m_game);
  }
  void beginTutorial() {
    openTutorial();
    tools::awaitOrders(m_game);
    // A test may begin the tutorial several times, and steps from an earlier run would hide that
    // the present one ended early.
    m_steps.clear();
  }

  static teach_step step() { return board().m_teachstep; }
  static bool isFirstRound() {
    return board().m_trunData.m_RoundCount == 1 && !Global.m_isAiContral;
  }

  /// Does as it is told while `goesOn`, and does `meanwhile` before each tap.
  void follow(const std::function<bool()>& goesOn, const std::function<void()>& meanwhile = {}) {
    for (int taps = 0; goesOn(); ++taps) {
      // The limit turns an endless lesson into a failure that names the step.
      ASSERT_LT(taps, 60) << "stuck at step " << toInt(step());
      m_steps.insert(toInt(step()));
      if (meanwhile) meanwhile();
      // The condition is asked again because the interference may have ended the lesson, leaving
      // no prompt to follow.
      if (goesOn()) tools::followTutorial(m_game);
    }
  }
  void followUntilShown(std::string_view path) {
    follow([&] { return !m_game.isShown(path); });
  }

  std::set<int> m_steps;
};

TEST_F(TutorialTest, TheFirstTurnWaitsForTheGreetingAndGrantsItsStockOnce) {
  openTutorial();
  m_game.wait(3);
  EXPECT_EQ(board().m_trunData.m_RoundCount, 0);
  EXPECT_FALSE(m_game.isShown("hud/round")) << "a round plate without a round";
  m_game.tapAt({480, 400});
  m_game.tap("btn_continue");
  const int before = money();
  // The panel is dismissed once more by hand; the stock must still rise by 100 only once.
  view().disTrunPanel();
  tools::awaitOrders(m_game);
  EXPECT_EQ(m_game.label("stock/money"), std::to_string(before + 100));
  EXPECT_EQ(m_game.label("hud/round"), "Round 1/20");
  EXPECT_EQ(step(), teach_step_move);
}

TEST_F(TutorialTest, BackingOutOfBothPanelsStillLeadsToTheEnd) {
  beginTutorial();
  followUntilShown("producePanel");
  m_game.tap("producePanel/btn_close");
  followUntilShown("buildPanel");
  m_game.tap("buildPanel/btn_close");
  m_game.waitUntilGone("buildPanel");
  follow(isFirstRound);
  EXPECT_TRUE(m_steps.contains(toInt(teach_step_supply_1)));
  EXPECT_TRUE(m_steps.contains(toInt(tech_step_target)));
}

TEST_F(TutorialTest, StrayTapsAtEveryStepCannotStrandThePlayer) {
  // One narrow and one wide window, 4:3 and 21:9, since the layout decides what lies under a stray
  // tap.
  for (const glm::ivec2& window : {glm::ivec2{1024, 768}, glm::ivec2{2520, 1080}}) {
    m_game.resize(window);
    beginTutorial();
    follow(isFirstRound, [&] {
      for (const char* button :
           {"btnpause", "btn_back", "btn_nextUnit", "btn_endTurn", "btn_target", "commands/*[0]"}) {
        if (m_game.isShown(button)) m_game.tapAt(m_game.pointOf(button));
      }
      // The back key asks whether to quit; staying must lead on to the same step.
      m_game.back();
      m_game.tap("exitGameView/btn_no");
      m_game.waitUntilGone("exitGameView");
      // There is no sweep while btnsure is up, since a tap landing on it would press it.
      if (step() == teach_step_none || m_game.isShown("btnsure")) return;
      // The points are fractions of the screen, 11 across and 7 down, so both windows get the same
      // grid of up to 77 taps.
      for (float x = 0.05f; x < 1 && step() != teach_step_none; x += 0.09f) {
        for (float y = 0.05f; y < 1 && step() != teach_step_none; y += 0.15f) {
          if (!m_game.isShown("btnsure")) m_game.tapAt(engine::screenSize() * engine::Vec2(x, y));
        }
      }
    });
    EXPECT_TRUE(m_steps.contains(toInt(tech_step_target)));
    tools::awaitOrders(m_game);
    EXPECT_EQ(board().m_trunData.m_RoundCount, 2);
    expectBooksBalance();
  }
}

TEST_F(TutorialTest, AMissingAnchorOrButtonEndsTheSteps) {
  // Each fault takes away something a later step relies on: two objects of the teaching data, and
  // a unit's attack, which is marked as already made.
  const std::vector<std::function<void()>> faults{
      [] { board().teachData().m_atkEndObj = nullptr; },
      [] { board().teachData().m_occupedObj = nullptr; },
      [] { board().teachData().m_bunkerTeachUnite->require<PiecesLogic>().m_isAttack = true; },
  };
  for (const auto& fault : faults) {
    beginTutorial();
    fault();
    const auto isTeaching = [] { return step() != teach_step_none; };
    follow(isTeaching, [&] {
      // Either a prompt appears or the lesson ends; without the second condition the wait would
      // fail just when the steps end as they should.
      m_game.waitUntil([&] { return !isTeaching() || tools::tutorialTarget(m_game); }, "a prompt");
    });
    m_game.wait(5);
    EXPECT_FALSE(m_steps.contains(toInt(tech_step_target)));
    EXPECT_FALSE(tools::tutorialTarget(m_game) || m_game.isShown("ui_teachTextPanel"));
    // The battle itself has to remain playable after the lesson has broken off.
    nextRound();
  }
}

TEST_F(TutorialTest, ItsResultLeadsBackToTheMainMenu) {
  engine::resources().provide("scenes/SceneUI.xml", "<node/>");
  beginTutorial();
  view().showFaildPanel();
  m_game.waitUntil([] { return engine::scene().name() == "SceneUI"; }, "the menus");
  EXPECT_EQ(UIManager::next_PrefabView, ui_view::ui_view_mian);
}

TEST_F(TutorialTest, TheGeneralsLessonNeedsATankThatCanTakeOne) {
  PlayerData.m_isteachGeneral = false;
  // Neither tank will do: one belongs to a friend, the other already has a general.
  const std::string unfit = R"(
    friend
      light_tank_1 3,2
    player
      light_tank_1 5,2 general=brandt)";
  begin(unfit);
  EXPECT_EQ(step(), teach_step_none);

  // The added tank has no general, and the lesson must select that one.
  begin(unfit + "\n      light_tank_1 5,4");
  followUntilShown("ui_dialog_generalselected");
  EXPECT_EQ(view().m_curSelectedTile, &cell({5, 4}));
  EXPECT_EQ(step(), teach_step_none);

  // Reading the player back shows that the lesson was saved as done; otherwise the same mission
  // would start it again.
  PlayerData.loadFromFile();
  begin(unfit + "\n      light_tank_1 5,4");
  EXPECT_EQ(step(), teach_step_none);
}

TEST_F(TutorialTest, TheGeneralsLessonNeedsAGeneralToGive) {
  const std::string mission = R"(
    player
      light_tank_1 5,2)";
  struct Case {
    bool leads;
    teach_step expected;
  };
  for (const auto [leads, expected] :
       {Case{true, teach_step_none}, Case{false, teach_step_general}}) {
    SCOPED_TRACE(leads);
    // The fixture marks this lesson as done, so it is reopened for each case.
    PlayerData.m_isteachGeneral = false;
    PlayerData.m_Generals.add(0, OwnedGeneral(0));
    // The player owns one general. If he leads, there is none left to give; with -1 nobody leads
    // and he is free.
    Global.m_leaderIdx = leads ? 0 : -1;
    begin(mission);
    EXPECT_EQ(step(), expected);
  }
}

}  // namespace
