/*
 * Drives the tutorial, the camera tour of the targets and the opening cut-scene through taps and
 * game time. The tutorial tests share a level with one teach line per lesson, then set the step by
 * hand and watch which taps select a cell and which lessons the screen records. The tour and the
 * cut-scene run on ordinary skirmishes, where the checks depend on how much time has passed.
 */
#include <gmock/gmock.h>

#include "board/cinema_view.h"
#include "tests/support/battle_fixture.h"

namespace cvn {
namespace {

using support::At;
using testing::ElementsAre;
using enum teach_step;

class GuidanceTest : public support::BattleTest {
 protected:
  void startTutorial() {
    std::string text = skirmishText(R"(
      player
        light_tank_1 3,2 3,4
        infantry_1 3,6 3,8 1,6
        carrier_1 2,4
      enemy
        infantry_1 7,2 5,4
        mine 5,8
      teach move 3,2 6,2
      teach attack 3,4 4,4 5,4
      teach capture 3,6 4,6
      teach produce home
      teach supply 2,4 3,4
      teach mine 3,8 4,8 5,8
      teach bunker 1,6 0,6)",
                                    {{{4, 6}, 'V'}});
    Global.m_isInTeach = true;
    // Swapping the first line of the skirmish text for the word "tutorial" keeps the map and the
    // mission but turns the level into a tutorial.
    start(text.replace(0, text.find('\n'), "tutorial"));
    ASSERT_EQ(board().m_trunData.m_RoundCount, 0) << "the battle screen starts the tutorial";
    // The round count is still 0 after loading, so the player's first turn has to be started by
    // hand.
    board().setCountryTurn(0);
    settle();
  }
  void tapScreen() { m_game.tapAt({480, 270}); }
};

TEST_F(GuidanceTest, EachStepOfTheTutorialTakesOnlyItsOwnTap) {
  startTutorial();
  const std::vector<std::pair<teach_step, At>> steps{
      {teach_step_move, {3, 2}},       {teach_step_move_1, {6, 2}},
      {teach_step_move_2, {6, 2}},     {teach_step_atk, {3, 4}},
      {teach_step_atk_1, {4, 4}},      {teach_step_atk_2, {5, 4}},
      {teach_step_occup, {3, 6}},      {teach_step_occup_1, {4, 6}},
      {teach_step_product, {0, 0}},    {teach_step_supply, {2, 4}},
      {teach_step_supply_1, {3, 4}},   {tech_step_clearmine, {3, 8}},
      {tech_step_clearmine_1, {4, 8}}, {tech_step_clearmine_2, {5, 8}},
      {tech_step_buildBunker, {1, 6}}, {tech_step_buildBunker_1, {0, 6}}};
  for (const auto& [step, at] : steps) {
    SCOPED_TRACE(toInt(step));
    // A selection left from the previous step would make the check after the wrong tap fail.
    board().clearSelected();
    board().m_teachstep = step;
    tap({9, 5});
    EXPECT_EQ(board().mCurSelectedTile, nullptr);
    tap(at);
    EXPECT_EQ(board().mCurSelectedTile, &cell(at));
  }
  // The lessons pile up over the whole loop, so their order follows the order of the steps in the
  // table.
  EXPECT_THAT(screen().lessons, ElementsAre("confirm", "bunker", "target"));
}

TEST_F(GuidanceTest, TheTutorialPointsAtTheEndOfTheTurnWhenNoUnitCanAct) {
  startTutorial();
  for (PiecesLogic* unit : PieceManager::mInstance().m_nonTerrain) unit->showCanAct(false);
  tap({9, 5});
  EXPECT_THAT(screen().lessons, ElementsAre("end turn"));
  EXPECT_TRUE(Global.m_clearInput);
}

TEST_F(GuidanceTest, TheTourVisitsTheLivingTargetsAndComesBack) {
  skirmish("enemy\n  infantry_1 5,2 8,2\n task destroy 5,2 8,2 far");
  // A target that is already gone must be skipped, so the tour has two stops left: 8,2 and the far
  // town at 11,8.
  PieceManager::mInstance().removePiece(&piece({5, 2}));
  const engine::Vec2 start = camera().cameraPosition();
  board().m_teachstep = tech_step_target;
  board().getTargetPos();
  for (const At stop : {At{8, 2}, {11, 8}}) {
    // The camera needs up to a second to reach a stop and has left it by the time the next check
    // comes, 1.5 seconds later.
    m_game.wait(1);
    EXPECT_EQ(camera().cameraPosition(), engine::Vec2(piece(stop).node().position()));
    EXPECT_TRUE(Global.m_clearInput && screen().inputBlocker);
    m_game.wait(0.5f);
  }
  m_game.wait(1);
  EXPECT_EQ(camera().cameraPosition(), start);
  EXPECT_FALSE(Global.m_clearInput || screen().inputBlocker);
  EXPECT_THAT(screen().lessons, ElementsAre("end turn"));
  EXPECT_EQ(board().m_teachstep, teach_step_none);
}

TEST_F(GuidanceTest, TheOpeningCutSceneGoesLineByLineAndThenStartsTheBattle) {
  // The third value of a line picks its side of the screen: 0 shows it in Image_up, 1 in
  // Image_down.
  GameData.mCiname.add(9001, {9001, {{"", "First.", 0, "Hale"}, {"", "Second.", 1, "Brandt"}}});
  install(skirmishText("opening 9001"));
  load();
  m_game.step(2);
  tapScreen();
  EXPECT_EQ(m_game.label("Image_up/Text_content"), "First.") << "an early tap only hurries it";
  tapScreen();
  m_game.wait(0.5f);
  EXPECT_FALSE(m_game.isShown("Image_up"));
  EXPECT_EQ(m_game.label("Image_down/Text_name"), "Brandt");
  EXPECT_EQ(board().m_trunData.m_RoundCount, 0);
  tapScreen();
  settle();
  EXPECT_EQ(board().m_trunData.m_RoundCount, 1);
  // The tap that closed the last line must not also select a cell on the board beneath.
  EXPECT_EQ(board().mCurSelectedTile, nullptr);

  // Continuing from a save must not play the opening again, so no cut-scene is active.
  passRound(2);
  continueFromSave();
  EXPECT_EQ(CinemaView::m_currentActiveCinemaIdx, -1);
}

}  // namespace
}  // namespace cvn
