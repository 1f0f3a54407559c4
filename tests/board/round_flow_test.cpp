/*
 * Runs whole rounds and checks what a change of turn does: handing over control, paying income,
 * supplying garrisons, burning fuel, counting effects down and detecting defeat. The tests usually
 * call passRound, and split it into endTurn and setCountryTurn where they must look at the state
 * between the two. Income and defeats are read from what the screen recorded.
 */
#include <gmock/gmock.h>

#include "profile/player_data.h"
#include "tests/support/battle_fixture.h"

namespace cvn {
namespace {

using RoundTest = support::BattleTest;
using testing::ElementsAre;

TEST_F(RoundTest, ControlPassesToTheComputerAndBack) {
  skirmish("player\n  infantry_1 2,2");
  move({2, 2}, {3, 2});
  endTurn();
  EXPECT_TRUE(Global.m_isAiContral && Global.m_clearInput && screen().aiFlag);
  EXPECT_EQ(screen().aiFlagSprite, "texture/battle_camp_2");
  EXPECT_FALSE(piece({3, 2}).showsCanAct());

  board().UpdateFlags(-1);
  EXPECT_EQ(board().m_trunData.m_curRoundCountry, 0);

  // The player's turn begins here: moved flags are cleared and the round count goes from 1 to 2.
  board().setCountryTurn(0);
  settle();
  EXPECT_FALSE(Global.m_isAiContral || screen().aiFlag || piece({3, 2}).m_isMoved);
  EXPECT_TRUE(piece({3, 2}).showsCanAct());
  EXPECT_EQ(board().m_trunData.m_RoundCount, 2);
  EXPECT_EQ(Global.m_roundInGame, 2);
}

TEST_F(RoundTest, OwnBuildingsPayAtEachTurnStartAndAVipGetsHalfAgain) {
  skirmish("stock 100 0 0");
  const PiecesLogic& town = piece({0, 0});
  const int gold = town.getProductedGold();
  EXPECT_THAT(screen().turnPanels.back(),
              ElementsAre(gold, town.getProductedSteel(), town.getProductedOil()));
  PlayerData.m_isVip = true;
  passRound();
  // The first turn has already paid the plain income; the VIP flag is set before the second, which
  // pays 3/2 of it in whole numbers.
  EXPECT_EQ(money(), 100 + gold + gold * 3 / 2);
}

TEST_F(RoundTest, GarrisonsBuyWhatTheStockAllowsAndTheComputersPayNothing) {
  skirmish(R"(
    player
      hold 4,4
      light_tank_1 home 4,4
    enemy
      light_tank_1 far)",
           {{{4, 4}, 'D'}});
  for (const support::At at : {support::At{0, 0}, {4, 4}, {11, 8}}) {
    piece(at).m_curBullet = piece(at).m_curOil = 0;
  }
  // Taking off the coming income leaves exactly 50 money and 4 oil once it is paid. Of these, 40
  // money goes on two rounds of ammunition, 10 is left over and the oil goes into the tank.
  money() = 50 - screen().turnPanels.back()[0];
  oil() = 4 - screen().turnPanels.back()[2];
  passRound();
  EXPECT_EQ(piece({0, 0}).getCurBullet(), 2);
  EXPECT_EQ(piece({0, 0}).getCurOil(), 4);
  EXPECT_EQ(money(), 10);
  EXPECT_EQ(oil(), 0);
  EXPECT_EQ(piece({4, 4}).getCurBullet(), 0) << "a dock serves only ships";
  EXPECT_FALSE(piece({11, 8}).needBuji());
}

TEST_F(RoundTest, AFixedGunCanActOnlyWithATarget) {
  skirmish(R"(
    player
      bunker 3,2 3,6
    enemy
      infantry_1 4,2)");
  EXPECT_TRUE(piece({3, 2}).showsCanAct());
  EXPECT_FALSE(piece({3, 6}).showsCanAct());
}

TEST_F(RoundTest, APlaneOutOfFuelCrashesOnceTheTurnPanelIsClosed) {
  skirmish(R"(
    player
      fighter_1 6,4 8,4
    enemy
      fighter_1 9,1)");
  const int fuelPerTurn = type("fighter_1").mCostGongOil;
  ASSERT_EQ(piece({8, 4}).getOilBujiNum(), 0) << "the first turn is free";
  // This is exactly one turn's fuel, so the plane drops to zero at the next turn start, while the
  // full one at 8,4 merely owes that amount.
  piece({6, 4}).m_curOil = fuelPerTurn;
  piece({9, 1}).m_curOil = 0;
  endTurn();
  EXPECT_EQ(cell({9, 1}).top(), nullptr);
  board().setCountryTurn(0);
  // After three seconds the turn panel is still open, so the crash must not have happened; settle
  // then lets it run.
  m_game.wait(3);
  EXPECT_NE(cell({6, 4}).top(), nullptr);

  settle();
  EXPECT_EQ(cell({6, 4}).top(), nullptr);
  EXPECT_EQ(piece({8, 4}).getOilBujiNum(), fuelPerTurn);
  EXPECT_THAT(Global.m_lossData, ElementsAre(type("fighter_1").mIdx));
  EXPECT_EQ(Global.m_curPlayerUnitNum, 1);
  // The enemy plane that ran dry is not credited to the player as a kill.
  EXPECT_EQ(Global.m_killedInGame, 0);
  expectBooksBalance();
}

TEST_F(RoundTest, APieceThatBurnsToDeathDoesNotCostTheNextItsUpkeep) {
  skirmish("player\n  infantry_1 6,4 7,4");
  PiecesLogic& burning = piece({6, 4});
  burning.setHp(1);
  burning.m_isRanShao = true;
  burning.m_isRanShaoNum = 1;
  burning.m_ranshaoVal = 50;
  // The flag is set by hand so that its reset proves the turn start went on past the piece that
  // died.
  piece({7, 4}).m_isMoved = true;
  passRound();
  EXPECT_EQ(cell({6, 4}).top(), nullptr);
  EXPECT_FALSE(piece({7, 4}).m_isMoved);
  EXPECT_EQ(Global.m_lostInGame, 1);
  expectBooksBalance();
}

TEST_F(RoundTest, TheLeadersSkillCountsThePlayersTurnsDown) {
  skirmish("stock 0 0 0");
  board().m_curGeneralRound = 2;
  passRound();
  EXPECT_EQ(board().m_curGeneralRound, 1);
  passRound(2);
  // A finished skill is marked by -1, not by 0.
  EXPECT_EQ(board().m_curGeneralRound, -1);
}

TEST_F(RoundTest, LosingTheLastTownAndDockLosesTheBattle) {
  skirmish("player\n  hold 3,3", {{{3, 3}, 'V'}});
  // The village at 3,3 is still held, but it does not keep the player in the battle.
  piece({0, 0}).changeSide(1, board().campOf(1));
  const int before = money();
  passRound();
  EXPECT_EQ(screen().defeats, 1);
  // The enemy now holds two buildings, home and the far town.
  EXPECT_EQ(Global.m_leftCity, 2);
  EXPECT_EQ(money(), before);
  // The one panel is from the first turn: defeat comes before any income is paid.
  EXPECT_EQ(screen().turnPanels.size(), 1U);
}

}  // namespace
}  // namespace cvn
