/*
 * Plays short battles through the command buttons and checks which commands a piece offers and
 * what they do to it. Most tests describe a small map in text, touch a cell to select what stands
 * there, press a command by its tag and then read the piece, the buttons or a panel. The selection
 * is state shared by the board and the view, so loops over several pieces often clear it before
 * the next touch. Research, leaders and brought troops are set up before the battle begins.
 */
#include "engine/widgets/text.h"
#include "screens/general_detail.h"
#include "tests/battleui/screen_fixture.h"

namespace {

using namespace cvn;
using support::At;
using testing::IsEmpty;

class CommandsTest : public support::BattleScreenTest {
 protected:
  // Gives the player every technology that carries the skill, found by its special type because
  // the ids are not known here.
  static void research(specialTechType skill) {
    for (const auto& [id, tech] : GameData.mTechDatas) {
      if (tech.m_specialType == skill) PlayerData.m_PlayerTech.push_back(id);
    }
  }
};

TEST_F(CommandsTest, EachPieceGetsItsOwnCommands) {
  begin(R"(
    player
      hold 3,2
      infantry_1 4,4
      carrier_1 3,4
      light_tank_1 4,2
    friend
      infantry_1 3,6
    enemy
      mine 5,4
      infantry_1 6,2 9,6)",
        {{{3, 2}, 'T'}, {{6, 6}, 'f'}, {{9, 6}, 'f'}});
  // An empty list stands for a cell where no piece may be seen: the bare forest at 6,6 and the one
  // at 9,6, whose enemy the fog conceals. Both must look alike to the player.
  const std::vector<std::pair<At, std::vector<std::string>>> cases{
      {{3, 2}, {"INFO", "PRODUCT"}},
      {{4, 4}, {"INFO", "STANDBY", "GENERAL", "DILEI", "BUILD"}},
      {{3, 4}, {"INFO", "STANDBY", "ZHUANGZAI"}},
      {{3, 6}, {"INFO"}},
      {{6, 2}, {"INFO"}},
      {{6, 6}, {}},
      {{9, 6}, {}},
  };
  for (const auto& [at, expected] : cases) {
    SCOPED_TRACE(at.index());
    // Without this the next touch could be taken as an order to the piece selected before.
    board().clearSelected();
    touch(at);
    EXPECT_EQ(commands(), expected);
    // The target button is the counterpart of the commands: it shows just where the cell offers
    // none.
    EXPECT_EQ(m_game.isShown("btn_target"), expected.empty());
  }
  // The fog hides the enemy, but not the forest in which he stands.
  EXPECT_EQ(spriteOf("terrain/Image"), "battle_map_1");
  EXPECT_EQ(m_game.label("terrain/attack"), "10%");

  touch({3, 2});
  // The two buttons must lie at equal distances on either side of the row's middle, so their
  // positions differ only in sign.
  EXPECT_FLOAT_EQ(commandButton("INFO").localPosition().x,
                  -commandButton("PRODUCT").localPosition().x);
}

TEST_F(CommandsTest, AnOwnUnitIsSelectedStraightAfterAnEnemyOrAForeignTown) {
  begin(R"(
    player
      light_tank_1 4,4
      infantry_1 3,6
    enemy
      hold 6,6
      infantry_1 6,4 ai=garrison)",
        {{{6, 6}, 'T'}});
  // As in play, after the computer has had its turn.
  nextRound();
  ASSERT_FALSE(piece({6, 4}).isPlayerCamp());
  // One that has done its turn, so that a tap on the town cannot be a move of its own.
  touch({3, 6});
  command("STANDBY");
  for (const At foreign : {At{6, 4}, At{6, 6}}) {
    // Each foreign piece is tried with nothing selected and with an own unit selected, since the
    // two reach the foreign selection by different ways.
    for (const bool ownFirst : {false, true}) {
      SCOPED_TRACE(testing::Message() << foreign.index() << (ownFirst ? " after an own unit" : ""));
      board().clearSelected();
      if (ownFirst) touch({3, 6});
      touch(foreign);
      // Stops here if the foreign piece was not selected, as the touch that follows would then
      // prove nothing.
      ASSERT_EQ(board().mCurSelectedTile, &cell(foreign));
      EXPECT_EQ(commands(), std::vector<std::string>{"INFO"});
      // A single touch must move the selection to the own tank. A touch that merely dropped the
      // foreign piece would leave no tile selected.
      touch({4, 4});
      EXPECT_EQ(board().mCurSelectedTile, &cell({4, 4}));
      EXPECT_THAT(commands(), testing::Contains("STANDBY"));
    }
  }
}

TEST_F(CommandsTest, StandingByUsesAUnitUpAndTheNextOneCanBeCalled) {
  begin("player\n  light_tank_1 3,4 7,4");
  EXPECT_EQ(m_game.label("unitsLeft"), "Units to act: 2");
  touch({3, 4});
  command("STANDBY");
  EXPECT_EQ(m_game.label("unitsLeft"), "Units to act: 1");
  EXPECT_THAT(commands(), IsEmpty());

  // Touching an empty cell first takes the selection away from the tanks. The button must then
  // pass over the one at 3,4, which has stood by, and find 7,4.
  touch({5, 6});
  m_game.tap("btn_nextUnit");
  EXPECT_EQ(board().mCurSelectedTile, &cell({7, 4}));
  m_game.tap("btn_back");
  EXPECT_EQ(board().mCurSelectedTile, nullptr);
  EXPECT_FALSE(m_game.isShown("btn_back"));
}

TEST_F(CommandsTest, ATruckLoadsDrivesUnloadsAndSuppliesAndEachCanBeLeft) {
  begin("player\n  carrier_1 3,4\n  infantry_1 4,4\n  light_tank_1 7,4");
  // Nearly empties the tank, so that there is something to supply at the end.
  piece({7, 4}).setCurOil(1);
  // Gives one order that needs a target and then leaves the mode. Ending the turn must be
  // impossible while the target is awaited, and possible again after the back button.
  const auto order = [&](const char* tag, At target) {
    command(tag);
    EXPECT_FALSE(m_game.isShown("btn_endTurn"));
    touch(target);
    m_game.tap("btn_back");
    EXPECT_TRUE(m_game.isShown("btn_endTurn"));
  };

  touch({3, 4});
  order("ZHUANGZAI", {4, 4});
  EXPECT_EQ(piece({3, 4}).getCurZhuangzaiNum(), 1);
  // Loading has cleared 4,4. At 6,4 the truck stands between 5,4, where the infantry gets off, and
  // 7,4, where the tank waits for supplies.
  walk({3, 4}, {6, 4});
  order("XIEXIA", {5, 4});
  EXPECT_TRUE(piece({5, 4}).isBubing());
  order("BUJI", {7, 4});
  EXPECT_FALSE(piece({7, 4}).needBuji());
  expectBooksBalance();
}

TEST_F(CommandsTest, ResearchedCommandsChangeTheUnitsState) {
  using enum specialTechType;
  // The skills must be known before the battle begins, because the commands below are offered on
  // the strength of them.
  for (const auto skill :
       {activeSkill_MiCaifu, activeSkill_FanTanKe, activeSkill_SanShe, activeSkill_MoShiQieHuan}) {
    research(skill);
  }
  begin(R"(
    player
      infantry_1 3,2 5,4
      field_gun_1 3,6
      fighter_1 7,6
    enemy
      light_tank_1 6,4)");

  touch({3, 2});
  command("MICAIFU");
  EXPECT_TRUE(piece({3, 2}).isCamouflaged());
  EXPECT_THAT(commands(), IsEmpty());

  touch({5, 4});
  command("FANTANK");
  touch({6, 4});
  // The new state belongs to the enemy tank that was chosen as the target, not to the infantry
  // that gave the command.
  EXPECT_EQ(piece({6, 4}).m_workState, workstate::WORK_STATE_BeiChaiXie);

  touch({3, 6});
  // The command is a switch: the first press shows the icon ending in _s, the second brings the
  // plain one back. The gun stays selected between the two.
  for (const char* icon : {"battle_op_24_s", "battle_op_24"}) {
    command("SANSHE");
    EXPECT_EQ(commandButton("SANSHE").at<engine::Image>("icon").sprite.name(), icon);
  }

  board().clearSelected();
  touch({7, 6});
  command("FLYCHANGEMODE");
  EXPECT_EQ(piece({7, 6}).m_workState, workstate::WORK_STATE_FANGWEI);
  EXPECT_GT(commandButton("FLYCHANGEMODE").child("icon").localScale().x, 1);
}

TEST_F(CommandsTest, AUnitOnTheMarchTakesNoCommandButStandingBy) {
  for (const char* tag : {"STANDBY", "INFO"}) {
    begin("player\n  light_tank_1 3,4");
    // The first touch selects the tank and the two on 7,4 send it on its way.
    for (const At at : {At{3, 4}, At{7, 4}, At{7, 4}}) touch(at);
    // Taps the place where the button stands, so the attempt is made even if the button no longer
    // reacts.
    m_game.tapAt(m_game.pointOf(commandButton(tag)));
    // Confirms that the tank is still under way, since a tap after its arrival would test
    // something else.
    ASSERT_TRUE(board().isActing());
    EXPECT_FALSE(m_game.isShown("infoPanel"));
    tools::awaitOrders(m_game);
    expectBooksBalance();
  }
}

TEST_F(CommandsTest, ButtonsDoNothingOnceTheirPieceIsGone) {
  begin("player\n  carrier_1 3,4\n  infantry_1 4,4");
  touch({3, 4});
  // Takes the tile from the view while its buttons are still on the screen. Pressing any of them
  // must then neither use the truck up nor open the panel.
  view().m_curSelectedTile = nullptr;
  for (const std::string& tag : commands()) command(tag);
  EXPECT_FALSE(piece({3, 4}).m_isMoved);
  EXPECT_FALSE(m_game.isShown("infoPanel"));
}

TEST_F(CommandsTest, TheInformationPanelOffersOnlyWhatThePieceAllows) {
  // The troop is brought before the battle begins and takes the field on the first of the troops
  // cells, 3,6, where the third case finds it.
  bringTroop("light_tank_1");
  begin(R"(
    player
      hold 3,2
      troops 3,6 2,7 1,7
      light_tank_1 5,4
      carrier_1 3,4
    enemy
      infantry_1 7,4)",
        {{{3, 2}, 'T'}});
  // Less than one hit point is left, yet the panel must read 1/105: the figure is rounded up, so a
  // living unit never shows 0.
  piece({7, 4}).setHp(0.4f);
  // The two flags tell whether the buttons for adding a general and for disbanding are shown. The
  // label and its text pick out one line of the panel for each piece.
  struct Case {
    At at;
    bool takesGeneral;
    bool disbands;
    const char* label;
    const char* text;
  };
  for (const Case& c : std::vector<Case>{{{5, 4}, true, true, "txt_atk_plus", ""},
                                         {{3, 4}, false, true, "txt_bullet", "-/-"},
                                         {{3, 6}, true, false, "txt_oil", "14/14"},
                                         {{3, 2}, false, false, "txtname", "Town"},
                                         {{7, 4}, false, false, "txt_hp", "1/105"}}) {
    SCOPED_TRACE(c.at.index());
    board().clearSelected();
    touch(c.at);
    command("INFO");
    EXPECT_EQ(m_game.isShown("btn_addjiangjun"), c.takesGeneral);
    EXPECT_EQ(m_game.isShown("btn_cut"), c.disbands);
    EXPECT_EQ(m_game.node(c.label).require<engine::Text>().text, c.text);
    m_game.tap("infoPanel/btn_close");
    // Closing takes a moment, and the next case can only begin once the commands are back.
    m_game.waitFor("commands");
  }
}

TEST_F(CommandsTest, AGeneralsCardShowsThePlayersRankOnlyForAGeneralOfHisOwn) {
  PlayerData.m_Generals.add(0, OwnedGeneral(0));
  PlayerData.m_Generals.at(0).Level = 3;
  // The player owns brandt at level 3, so his card shows 3. He does not own falkner, whose card
  // must fall back to level 1 and count him as a general of the computer's troop.
  for (const auto& [general, level] : {std::pair{"brandt", 3}, std::pair{"falkner", 1}}) {
    begin(fmt::format("player\n  light_tank_1 5,4 general={}:1", general));
    touch({5, 4});
    command("GENERAL");
    const auto& card = m_game.node("ui_GenerDetilDialog").require<dialog_general_detail>();
    EXPECT_EQ(card.m_generalIdx, piece({5, 4}).GeneralIdx());
    EXPECT_EQ(card.m_level, level);
    EXPECT_EQ(card.m_isInAiTroop, level == 1);
  }
}

TEST_F(CommandsTest, DisbandingLeavesNoBarAndCountsOnlyFighters) {
  begin("player\n  light_tank_1 6,4\n  carrier_1 3,4");
  // The truck goes first and the count stays at 1, because it was never part of it. Only the
  // tank's going brings it down to 0.
  for (const auto& [at, fighters] : {std::pair{At{3, 4}, 1}, std::pair{At{6, 4}, 0}}) {
    touch(at);
    command("INFO");
    m_game.tap("btn_cut");
    m_game.tap("ui_npcPanel/btn1");
    m_game.waitUntilGone("infoPanel");
    EXPECT_EQ(cell(at).top(), nullptr);
    EXPECT_EQ(Global.m_curPlayerUnitNum, fighters);
    EXPECT_THAT(commands(), IsEmpty());
  }
  expectBooksBalance();
}

TEST_F(CommandsTest, TheLeadersSkillIsReleasedOnceAndItsButtonGoesWhenItIsSpent) {
  leadWith(0);
  begin("player\n  light_tank_1 5,4");
  releaseSkill();
  EXPECT_TRUE(m_game.isShown("skillBanner"));
  m_game.waitUntilGone("skillBanner");

  m_game.tap("btn_skill");
  EXPECT_FALSE(m_game.isShown("btn_release"));
  // Three rounds are left after the release, which the loop below counts out.
  EXPECT_THAT(m_game.label("use_info"), testing::EndsWith("3"));
  touch({5, 4});
  EXPECT_FALSE(m_game.isShown("skillPanel"));

  // The button outlasts two new rounds and goes with the third, when the 3 has run down.
  for (const bool isShown : {true, true, false}) {
    nextRound();
    EXPECT_EQ(m_game.isShown("btn_skill"), isShown);
  }
}

TEST_F(CommandsTest, ALeaderWhoIsNotOwnedOrHasNoSkillGetsNoButton) {
  // Names the leader directly without giving him to the player, which leadWith is not used for
  // here. The second battle has a leader with -1 in place of a skill.
  Global.m_leaderIdx = 0;
  begin("player\n  light_tank_1 5,4");
  EXPECT_FALSE(m_game.isShown("btn_skill"));

  leadWith(-1);
  begin("player\n  light_tank_1 5,4");
  EXPECT_FALSE(m_game.isShown("btn_skill"));
}

}  // namespace
