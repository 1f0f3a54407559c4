/*
 * Checks the orders a unit can be given besides moving: carrying cargo, supplying, building,
 * clearing mines, hiding, pinning tanks and switching firing modes, along with healing, recruiting
 * and airdrops. Cases set up a board, give orders through the fixture's helpers or directly on the
 * pieces, and pass rounds where an effect needs a new turn. Several of them end by checking that
 * unit counts and sight still agree with the board.
 */
#include "engine/motion/skeleton.h"
#include "tests/units/units_fixture.h"

namespace support {
namespace {

class Orders : public UnitsTest {};

// The carrier has room for two, so the third load only brings up a message. The last one in comes
// out first: the gun lands on the mine and the infantry then takes the village.
TEST_F(Orders, CargoComesOutInReverseAndCanCaptureOrStepOnAMine) {
  skirmish(R"(
    player
      carrier_1 4,4
      infantry_1 3,4 4,3
      infantry_gun_1 3,3
    enemy
      mine 4,5)",
           {{{5, 4}, 'V'}});
  PiecesLogic& first = piece({3, 4});
  PiecesLogic& second = piece({3, 3});
  load({4, 4}, {3, 4});
  load({4, 4}, {3, 3});
  load({4, 4}, {4, 3});
  EXPECT_THAT(screen().messages, ElementsAre(GameData.text("key_trs_zhuangzaitips")));
  // Cargo stays alive as a piece but has no tile and is not drawn.
  EXPECT_FALSE(first.tile() || first.node().isActive());
  expectBooksBalance();

  unload({4, 4}, {4, 5});
  EXPECT_EQ(second.tile(), &cell({4, 5}));
  EXPECT_NEAR(second.getCurHp(), 100 - kHit, kTolerance);
  unload({4, 4}, {5, 4});
  EXPECT_EQ(first.tile(), &cell({5, 4}));
  EXPECT_TRUE(first.ground()->isPlayerCountry());
  // Unloading uses up the turn of the unit that gets out.
  EXPECT_TRUE(first.m_isMoved && first.m_isAttack && first.m_isdroping);
}

TEST_F(Orders, NestedCargoGoesWithItsShipHoweverThatLeaves) {
  for (const std::string_view way : {"disbanded", "sunk", "burnt"}) {
    SCOPED_TRACE(way);
    skirmish(R"(
      player
        transport_ship 5,4
        carrier_1 4,4
        infantry_1 3,4
      enemy
        bomber_1 6,4)",
             {{{5, 4}, '~'}});
    load({4, 4}, {3, 4});
    load({5, 4}, {4, 4});
    // Only the ship is counted, not the carrier inside it or the infantry inside that.
    EXPECT_EQ(Global.m_curPlayerUnitNum, 1);
    PiecesLogic& ship = piece({5, 4});
    ship.setHp(1);
    if (way == "disbanded") board().cutArmy(ship);
    if (way == "burnt") ship.excuteDamage(1, nullptr);
    if (way == "sunk") {
      beginComputerTurn();
      computerAttacks({6, 4}, {5, 4});
    }
    m_game.step();
    EXPECT_TRUE(piece({5, 4}).isTerrain());
    EXPECT_THAT(PieceManager::mInstance().mSolider, IsEmpty());
    EXPECT_EQ(Global.m_curPlayerUnitNum, 0);
    // Disbanding is not a loss, while sinking or burning costs the ship and both units nested in
    // it.
    EXPECT_EQ(Global.m_lostInGame, way == "disbanded" ? 0 : 3);
    expectBooksBalance();
  }
}

TEST_F(Orders, SupplyFillsUpToWhatTechsAllow) {
  research(attribute_type_bullet, kArmourKinds, 2);
  skirmish("stock 500 100 0\n player\n  carrier_1 4,4\n  light_tank_1 5,4");
  PiecesLogic& tank = piece({5, 4});
  tank.setCurOil(5);
  for (int shot = 0; shot < 6; ++shot) tank.useButtle();
  EXPECT_TRUE(tank.m_lowOilFlag->isActive() && tank.m_lowBulletFlag->isActive());

  arm({4, 4}, Global.CMD_TAG_BUJI);
  tap({5, 4});
  EXPECT_EQ(tank.getCurOil(), 50);
  // The basic load is 5 and the tech adds 2. Supply fills up to 7, whereas fullBullet sets the
  // basic 5, even when that is less than the unit has.
  EXPECT_EQ(tank.getCurBullet(), 7);
  EXPECT_FALSE(tank.m_lowOilFlag->isActive() || tank.m_lowBulletFlag->isActive());
  tank.fullBullet();
  EXPECT_EQ(tank.getCurBullet(), 5);
}

TEST_F(Orders, OwnSettlementsHealAndOnlyAirfieldsHaveWorkshopsForPlanes) {
  research(attribute_type_cityRecover, kSettlementKinds, 4);
  skirmish(R"(
    player
      hold 2,2 4,2 6,2
      light_tank_1 2,2 8,2
      bomber_1 4,2 6,2)",
           {{{2, 2}, 'V'}, {{4, 2}, 'V'}, {{6, 2}, 'A'}, {{8, 2}, 'V'}});
  for (const int column : {2, 4, 6, 8}) piece({column, 2}).setHp(50);
  passRound();
  // Starting from 50, the tank in its own village and the bomber on the airfield gain 12, the
  // bomber in a village gains 8, and the tank in a village nobody on its side holds gains nothing.
  for (const auto& [column, hitPoints] : {std::pair{2, 62}, {4, 58}, {6, 62}, {8, 50}}) {
    EXPECT_FLOAT_EQ(piece({column, 2}).getCurHp(), hitPoints) << column;
  }
}

TEST_F(Orders, ParatroopersLandOnOpenGroundAndArePaidForThen) {
  skirmish(R"(
    stock 900 300 300
    player
      hold 2,4
      infantry_1 3,4
    enemy
      mine 7,4)",
           {{{2, 4}, 'A'}, {{1, 4}, 'X'}, {{4, 4}, '~'}, {{5, 4}, 'r'}, {{5, 2}, 'V'}});
  const int before = money();
  select({2, 4});
  board().excuteKongTou(type("paratroopers_1"));
  // The refused cells are, in turn, closed ground, an occupied cell, sea, a village and a cell six
  // steps away. A river is allowed, and so is the hidden mine five steps away: refusing it would
  // reveal it.
  for (const auto& [at, isZone] : {std::pair{At{1, 4}, false},
                                   {{3, 4}, false},
                                   {{4, 4}, false},
                                   {{5, 2}, false},
                                   {{8, 4}, false},
                                   {{5, 4}, true},
                                   {{7, 4}, true}}) {
    EXPECT_EQ(piece({2, 4}).canAirdrop(&cell(at)), isZone) << at.index();
  }
  tap({7, 4});
  // Choosing the cell costs nothing yet; the price is taken by the time the drop has settled.
  EXPECT_EQ(money(), before);
  settle();

  EXPECT_EQ(money(), before - type("paratroopers_1").mCoastMoney);
  EXPECT_NEAR(piece({7, 4}).getCurHp(), 100 - kHit, kTolerance);
  EXPECT_TRUE(piece({7, 4}).m_isMoved);
  EXPECT_TRUE(screen().endTurnButton);
}

TEST_F(Orders, ABunkerTakesTwoRoundsAndAMineOne) {
  skirmish("stock 900 300 300\n player\n  infantry_1 4,2 4,6", {{{5, 6}, 'f'}});
  build({4, 2}, type("bunker").mIdx, {5, 2});
  build({4, 6}, kMineId, {5, 6});
  PiecesLogic& bunker = piece({5, 2});
  EXPECT_EQ(bunker.getCurHp(), 50);
  // The flag counts down the rounds left, so it shows 2 now, 1 after the next round, and is gone
  // after that.
  EXPECT_TRUE(bunker.m_workStateFlag->child("2").isActive());
  EXPECT_FLOAT_EQ(cell({5, 6}).mine()->Animation()->color.a, 0.65f);
  EXPECT_EQ(board().m_BuildNumTask[38], 1);

  passRound();
  EXPECT_EQ(bunker.getCurHp(), 100);
  EXPECT_TRUE(bunker.m_workStateFlag->child("1").isActive());
  // The bunker's builder stays bound for the second round, while the one who laid the mine can
  // already move.
  EXPECT_TRUE(piece({4, 2}).m_isMoved);
  EXPECT_FALSE(piece({4, 6}).m_isMoved);

  passRound();
  EXPECT_FALSE(bunker.m_workStateFlag || piece({4, 2}).m_workStateFlag);
  EXPECT_FALSE(piece({4, 2}).m_isMoved);
}

TEST_F(Orders, ConstructionEndsWithTheBuilderOrTheStructure) {
  skirmish("stock 900 300 300\n player\n  infantry_1 4,2 4,6");
  build({4, 2}, type("bunker").mIdx, {5, 2});
  build({4, 6}, type("bunker").mIdx, {5, 6});
  piece({4, 2}).excuteDamage(500, nullptr);
  piece({5, 6}).excuteDamage(500, nullptr);
  passRound();
  // Without its builder the bunker stops at half strength. The other way round, losing the
  // structure sets the builder free.
  EXPECT_EQ(piece({5, 2}).m_createRound, 0);
  EXPECT_EQ(piece({5, 2}).getCurHp(), 50);
  EXPECT_EQ(piece({4, 6}).m_workState, WORK_STATE_NONE);
}

TEST_F(Orders, OnlyFreeDryGroundIsABuildSite) {
  skirmish("player\n  infantry_1 4,4 3,4\n  mine 3,3",
           {{{4, 3}, 'r'}, {{3, 5}, 'X'}, {{4, 5}, 'V'}, {{5, 4}, 'f'}});
  piece({3, 4}).changeWorkState(pWORK_STATE_QianFu);
  piece({4, 4}).showBuildAblePath();
  // Of the six neighbours of {4, 4}, five are ruled out by a river, closed ground, a village, a
  // hidden friend and a mine. Only the forest at {5, 4} is left, and the mine laid there next
  // takes that too.
  EXPECT_THAT(indicesOf(piece({4, 4}).canBuild), ElementsAre(4005));

  board().BuildPiecesForShiBing(kMineId, 0, cell({5, 4}));
  EXPECT_FALSE(BoardLogic::cheackBuildEnable(cell({4, 4})));
  m_game.step();
}

TEST_F(Orders, WhatCannotBeBuiltLeavesTheTileAlone) {
  skirmish("player\n  infantry_1 4,4");
  piecesData& cavalry = row("cavalry");
  cavalry.mPrefabPath = "lost";
  EXPECT_FALSE(board().BuildPieces(9999, 0, cell({0, 0})));
  EXPECT_FALSE(board().BuildPieces(cavalry.mIdx, 0, cell({0, 0})));
  // One error comes from the unknown id and one from the prefab that cannot be found.
  EXPECT_EQ(m_log.takeErrors().size(), 2u);
  EXPECT_FALSE(board().BuildPieces(type("infantry_1").mIdx, 0, cell({4, 4})));
  EXPECT_TRUE(piece({0, 0}).is(pieces_type_town));

  select({0, 0});
  // Without a tile, the recruit appears on the selected one. It cannot act in the turn it is
  // bought, and the town stays beneath it.
  const PiecesLogic* recruit = board().BuildPieces(type("infantry_1").mIdx, 0);
  m_game.step();
  EXPECT_TRUE(recruit->m_isMoved && !recruit->showsCanAct());
  EXPECT_TRUE(recruit->ground()->is(pieces_type_town));
  EXPECT_EQ(board().m_BuildNumTask[6], 1);
}

TEST_F(Orders, RiflemenFindAndClearEnemyMines) {
  skirmish("player\n  infantry_1 3,4\n  mine 4,3\n enemy\n  mine 5,4");
  // Held as a PieceRef because it tests false once the mine is gone, which a plain reference could
  // not show.
  const PieceRef mine = cell({5, 4}).mine();
  move({3, 4}, {4, 4});
  EXPECT_TRUE(mine->isRenderShow());
  piece({4, 4}).showRemoveAblePath(cell({4, 4}));
  // The player's own mine at {4, 3} is also adjacent but is not offered.
  EXPECT_THAT(indicesOf(piece({4, 4}).buildTile), ElementsAre(4005));

  BoardLogic::m_curCmd = Global.CMD_TAG_CHAILEI;
  tap({5, 4});
  EXPECT_TRUE(Global.m_clearInput);
  settle();
  EXPECT_FALSE(mine);
  EXPECT_EQ(board().m_KillNumTask[6][38], 1);
}

TEST_F(Orders, CamouflageHidesAUnitUntilItActs) {
  skirmish("player\n  infantry_1 4,2 4,6\n enemy\n  light_tank_1 5,2");
  for (const At at : {At{4, 2}, At{4, 6}}) piece(at).changeWorkState(pWORK_STATE_QianFu);
  EXPECT_EQ(piece({4, 2}).Animation()->animationName(), "standby2");
  // The tank stands right beside the hidden infantry and still finds no target.
  piece({5, 2}).getAttackAbleList(cell({5, 2}));
  EXPECT_THAT(piece({5, 2}).attackAbleTile, IsEmpty());

  passRound();
  attack({4, 2}, {5, 2});
  move({4, 6}, {3, 6});
  // Attacking gives the unit away, so the tank can reply; moving ends the camouflage as well.
  EXPECT_NEAR(piece({4, 2}).getCurHp(), 100 - kReply, kTolerance);
  EXPECT_FALSE(piece({3, 6}).isCamouflaged());
  EXPECT_EQ(piece({3, 6}).Animation()->color.a, 1);
}

TEST_F(Orders, APinnedTankIsFreeAtItsThirdTurn) {
  research(activeSkill_FanTanKe, kArmourKinds);
  skirmish("player\n  infantry_1 4,4\n enemy\n  light_tank_1 5,4\n  infantry_1 3,4");
  select({4, 4});
  piece({4, 4}).showRemoveTankAble();
  // The enemy infantry at {3, 4} is adjacent too, but only the tank can be pinned.
  EXPECT_THAT(indicesOf(piece({4, 4}).removeTanTileList), ElementsAre(4005));
  tap({5, 4});

  PiecesLogic& tank = piece({5, 4});
  // The tank is still held after two rounds and comes free with the third.
  passRound(2);
  EXPECT_EQ(tank.m_workState, WORK_STATE_BeiChaiXie);
  passRound();
  EXPECT_EQ(tank.m_workState, WORK_STATE_NONE);
  EXPECT_FALSE(tank.m_workStateFlag);
}

TEST_F(Orders, ScatterModeLastsWhileTheGunIsSelected) {
  skirmish("player\n  infantry_gun_1 3,4\n enemy\n  carrier_1 5,4 6,4\n  infantry_gun_1 9,2");
  PiecesLogic& gun = piece({3, 4});
  select({3, 4});
  gun.changeWorkState(WORK_STATE_SANSHE);
  // Selecting another tile drops the mode, so it has to be set again before the shot.
  select({0, 0});
  EXPECT_FALSE(gun.firesScatterShots());

  select({3, 4});
  gun.changeWorkState(WORK_STATE_SANSHE);
  tap({5, 4});
  attack({3, 4}, {5, 4});
  // The carrier behind the target suffers the least loss a hit can cause.
  EXPECT_EQ(piece({6, 4}).getCurHp(), 100 - kMinimumLoss);

  PiecesLogic& theirs = piece({9, 2});
  // Set directly, since this gun is not the player's to order; the start of its side's turn has to
  // clear the mode together with the used-up move and attack.
  theirs.m_workState = WORK_STATE_SANSHE;
  theirs.m_isMoved = theirs.m_isAttack = true;
  beginComputerTurn();
  EXPECT_FALSE(theirs.m_isMoved || theirs.m_isAttack || theirs.firesScatterShots());
}

TEST_F(Orders, APlaneOnGuardIsSlowerAndAmbushesOnlyPlanes) {
  research(activeSkill_MoShiQieHuan, kAircraftKinds, 30);
  skirmish("player\n  fighter_1 4,4\n enemy\n  light_tank_1 6,4\n  bomber_1 4,8");
  PiecesLogic& fighter = piece({4, 4});
  select({4, 4});
  fighter.changeWorkState(WORK_STATE_FANGWEI);
  // Three rings hold 36 cells, less the one the enemy tank occupies.
  EXPECT_EQ(fighter.moveAblePath.size(), 35u);

  beginComputerTurn();
  computerMoves({6, 4}, {5, 4});
  EXPECT_EQ(piece({5, 4}).getCurHp(), 100);
  computerMoves({4, 8}, {4, 5});
  EXPECT_NEAR(piece({4, 5}).getCurHp(), 100 - kHit, kTolerance);
  // After the ambush the fighter has its full move distance back.
  EXPECT_EQ(fighter.getMoveDistance(), 75);
}

TEST_F(Orders, FixedGunsGainALevelButNeverPassTheHighest) {
  skirmish(R"(
    enemy
      light_turret 2,6 level=2
      light_turret 4,6 level=5
      flak_position 6,6 level=3
      light_tank_1 8,6 level=2)");
  // Light turrets go up one level, from 2 to 3, but stay at 5. The flak position drops from 3 to
  // 0, and the tank keeps its level.
  for (const auto& [column, level] : {std::pair{2, 3}, {4, 5}, {6, 0}, {8, 2}}) {
    EXPECT_EQ(piece({column, 6}).m_level, level);
  }
  // Only the tank counts as an enemy unit; the fixed guns do not.
  EXPECT_EQ(Global.m_curEnemyNum, 1);
}

}  // namespace
}  // namespace support
