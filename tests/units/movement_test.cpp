/*
 * Checks how units move: which cells are in range, which path is drawn, what a move costs, and
 * what happens on arrival, such as a capture or an ambush. Most cases lay out a small board,
 * select a unit and tap a goal twice, then read the state of pieces and tiles. Cell indices in the
 * expectations are row times 1000 plus column, so {6, 4} is 4006. The range search is also
 * compared, order included, with a simple recursive one.
 */
#include <algorithm>

#include "engine/io/settings.h"
#include "tests/units/units_fixture.h"

namespace support {
namespace {

class Movement : public UnitsTest {
 protected:
  // Selecting the unit works out its range, so canMoveTo has to come after it.
  bool reaches(At from, At to) {
    select(from);
    return piece(from).canMoveTo(&cell(to));
  }
  // A single tap draws the path without moving the unit. The path runs from the goal back to the
  // start and includes both.
  std::vector<int> pathTo(At from, At to) {
    select(from);
    tap(to);
    return indicesOf(piece(from).m_aloneMovePath);
  }
};

TEST_F(Movement, AMoveTakesTwoTapsAndCostsFuel) {
  skirmish("player\n  light_tank_1 5,4");
  PiecesLogic& tank = piece({5, 4});
  select({5, 4});
  // Three full rings around the tank hold 6 + 12 + 18 = 36 cells; its own is left out.
  EXPECT_EQ(tank.moveAblePath.size(), 36u);
  EXPECT_EQ(tank.mMoveFlag.size(), 36u);

  tap({2, 4});
  EXPECT_EQ(tank.tile(), &cell({5, 4}));
  // Three steps make four markers, as the start has one too.
  EXPECT_EQ(tank.mAloneMoveFlag.size(), 4u);
  tap({2, 4});
  EXPECT_TRUE(Global.m_clearInput);
  EXPECT_FALSE(screen().endTurnButton);
  settle();

  EXPECT_EQ(tank.tile(), &cell({2, 4}));
  EXPECT_NEAR(tank.node().position().x, cell({2, 4}).position().x, kTolerance);
  EXPECT_TRUE(tank.facesLeft());
  // The tank has turned left, but its badges must not be mirrored with it.
  EXPECT_GT(tank.m_badges->worldScale().x, 0);
  EXPECT_EQ(tank.getCurOil(), 40);
  EXPECT_FALSE(tank.showsCanAct());
  EXPECT_TRUE(tank.mMoveFlag.empty() && tank.mAloneMoveFlag.empty());
  EXPECT_TRUE(screen().endTurnButton);
}

// The tank has three steps on open ground. It may pass a friend but not stop there, and it may
// enter a cell beside an enemy but go no further.
TEST_F(Movement, GroundFriendsAndEnemiesShapeTheRange) {
  skirmish(R"(
    player
      light_tank_1 5,4
      infantry_1 4,4
      fighter_1 5,8
    enemy
      infantry_1 7,4
      fighter_1 5,2)",
           {{{5, 5}, 'f'}, {{4, 5}, 'r'}, {{5, 7}, 'X'}});
  EXPECT_FALSE(reaches({5, 4}, {4, 4})) << "a friend's tile";
  EXPECT_TRUE(reaches({5, 4}, {2, 4})) << "through the friend";
  EXPECT_TRUE(reaches({5, 4}, {6, 4})) << "into the zone of control";
  EXPECT_FALSE(reaches({5, 4}, {7, 3})) << "beyond it";
  EXPECT_TRUE(reaches({5, 4}, {4, 1})) << "past a plane, which controls nothing";
  EXPECT_FALSE(reaches({5, 4}, {4, 5})) << "a river";
  EXPECT_TRUE(reaches({5, 4}, {6, 6})) << "one step beyond a forest";
  EXPECT_FALSE(reaches({5, 4}, {6, 7})) << "two steps beyond it";

  EXPECT_TRUE(reaches({5, 8}, {4, 5}));
  EXPECT_TRUE(reaches({5, 8}, {8, 4})) << "a plane flies past enemies";
  EXPECT_FALSE(reaches({5, 8}, {5, 4}));
  // An 'X' tile is closed even to a plane.
  EXPECT_FALSE(reaches({5, 8}, {5, 7}));
}

TEST_F(Movement, ShipsKeepToSeaAndDocks) {
  skirmish("player\n  destroyer 5,4", {{{5, 4}, '~'}, {{6, 4}, '~'}, {{7, 4}, 'D'}, {{4, 4}, 'r'}});
  select({5, 4});
  EXPECT_THAT(indicesOf(piece({5, 4}).moveAblePath), ElementsAre(4006, 4007));
}

/// The range search at its plainest, without any caching, for a land unit with no enemy near.
void plainSearch(TileList& stops, const BoardTile& from, int points, const hex::Ring& ignored,
                 bool isFirst) {
  hex::Ring ring = hex::rowOrder(from.mIdx);
  // Neighbours already looked at from the previous cell become -1, which stands for no tile and is
  // skipped below.
  for (int& index : ring) index = std::ranges::count(ignored, index) ? -1 : index;
  for (const int index : ring) {
    BoardTile* next = Global.mBoardLogic->getTileDataByIdx(index);
    if (!next || points <= 0) continue;
    // A cell with a unit on it can be crossed but is no stop, and its cost comes from the ground
    // beneath. The start holds the searching unit itself, so it is not listed either.
    const bool isFree = !next->top() || next->top()->isGround();
    const PiecesLogic* ground = isFree ? next->top() : next->lower();
    const int left = points - (ground ? ground->mPiecesData.mCostMove : 15);
    if (left < 0) continue;
    const bool isKnown = std::ranges::count(stops, next) > 0;
    // A listed cell is searched again only if this way arrives with more points than are noted
    // there. Unless it is in the first ring, something must also remain after entering it.
    if (isKnown && (next->mTempInt >= points || (left <= 0 && !isFirst))) continue;
    // The first visit notes the points left after entering, a later one the points before. With 95
    // points and a cost of 15, a first visit notes 80. The order of stops depends on this
    // difference, so both sides of the comparison need it.
    next->mTempInt = isKnown ? points : left;
    if (!isKnown && isFree) stops.push_back(next);
    plainSearch(stops, *next, left, ring, false);
  }
}

TEST_F(Movement, TheRangeComesInTheOrderOfAPlainDepthFirstSearch) {
  // At 15 a cell, 95 points give six steps with 5 left over, so the budget does not run out
  // evenly.
  row("cavalry").mMoveDistance = 95;
  for (int layout = 0; layout < 12; ++layout) {
    constexpr int kPatches = 50;
    std::vector<std::pair<At, char>> ground;
    ground.reserve(kPatches);
    for (int i = 0; i < kPatches; ++i) {
      // Even patches land in rows 5 to 7 and odd ones in rows 1 to 3, which keeps the cavalry's
      // own row 4 free of them.
      ground.push_back(
          {{m_game.random.nextInt(0, 11), m_game.random.nextInt(5, 8) - i % 2 * 4}, "f=s"[i % 3]});
    }
    skirmish("player\n  cavalry 5,4\n  infantry_1 6,4 4,4 7,4 4,3 5,3 6,3 5,5 6,5 5,2 3,6", ground);
    TileList expected;
    // A ring of -1 ignores nothing, so all neighbours of the start are tried.
    plainSearch(expected, cell({5, 4}), 95, {-1, -1, -1, -1, -1, -1}, true);

    // Twice, since nothing of one search may leak into the next.
    piece({5, 4}).selected(cell({5, 4}));
    piece({5, 4}).selected(cell({5, 4}));
    EXPECT_EQ(indicesOf(piece({5, 4}).moveAblePath), indicesOf(expected));
    for (const BoardTile* stop : expected) {
      EXPECT_THAT(piece({5, 4}).canmoveTile, testing::Contains(stop));
    }
  }
}

// With every way through the crowd tried, this would not end.
TEST_F(Movement, ALongRangeOverACrowdIsFound) {
  row("fighter_1").mMoveDistance = 400;
  std::string mission = "player\n  fighter_1 1,1\n  infantry_1";
  // Fills columns 2 to 9 of rows 1 to 6, leaving the goal {10, 8} beyond the block.
  for (int i = 0; i < 48; ++i) mission += fmt::format(" {},{}", 2 + i % 8, 1 + i / 8);
  skirmish(mission);
  EXPECT_TRUE(reaches({1, 1}, {10, 8}));
}

TEST_F(Movement, OffRoadTechHelpsTheMoverAndNoStepIsFree) {
  research(activeSkill_Yueye_bubing, kInfantryKinds, 99);
  skirmish("player\n  infantry_1 2,4",
           {{{3, 4}, 'f'}, {{4, 4}, 'f'}, {{5, 4}, 'f'}, {{6, 4}, 'f'}});
  // The goals lie six and seven steps away, and the first four steps lead through forest.
  EXPECT_TRUE(reaches({2, 4}, {8, 4}));
  EXPECT_FALSE(reaches({2, 4}, {9, 4}));
}

TEST_F(Movement, PathsPreferRoadsAndShunMinesInSight) {
  skirmish(R"(
    player
      light_tank_1 2,2 2,6
      infantry_1 3,7
    enemy
      mine 3,6)",
           {{{2, 3}, '='}});
  // 3002 is the road at {2, 3}, which the path takes on its way.
  EXPECT_THAT(pathTo({2, 2}, {3, 3}), ElementsAre(3003, 3002, 2002));
  EXPECT_THAT(pathTo({2, 6}, {4, 6}), testing::Not(testing::Contains(6003)));

  // Once hidden, the mine must not influence the path, as a detour would give it away. Selection
  // and goal are cleared because the same goal is tapped again, which could otherwise count as the
  // confirming tap.
  cell({3, 6}).mine()->isShowRender(false);
  board().clearSelected();
  board().m_moveTarGm = nullptr;
  EXPECT_THAT(pathTo({2, 6}, {4, 6}), ElementsAre(6004, 6003, 6002));
}

TEST_F(Movement, AGoalOutOfRangeMovesNothing) {
  skirmish("player\n  light_tank_1 2,4\n  infantry_1 3,4");
  select({2, 4});
  // One goal is too far, one is the unit's own cell and one is held by a friend. Input must stay
  // open, since no move will follow to release it.
  for (const At goal : {At{9, 4}, At{2, 4}, At{3, 4}}) {
    EXPECT_EQ(board().excuteMove(cell({2, 4}), cell(goal), true), 0);
    EXPECT_TRUE(piece({2, 4}).is(pieces_type_tangke));
    EXPECT_FALSE(Global.m_clearInput);
  }
}

TEST_F(Movement, APlaneFliesStraightOverMinesAndBurnsFuelByTheTurn) {
  skirmish("player\n  fighter_1 2,4\n enemy\n  mine 6,4");
  PiecesLogic& plane = piece({2, 4});
  pathTo({2, 4}, {6, 4});
  // The tank's path had a marker for each cell; the plane's straight flight needs just one.
  EXPECT_EQ(plane.mAloneMoveFlag.size(), 1u);
  EXPECT_GT(shown("patharrow"), 5);
  tap({6, 4});
  settle();
  EXPECT_EQ(plane.getCurHp(), 100);
  EXPECT_EQ(plane.getCurOil(), 50);

  passRound();
  EXPECT_FALSE(plane.m_lowOilFlag->isActive());
  passRound();
  EXPECT_TRUE(plane.m_lowOilFlag->isActive()) << "three turns are left";
  EXPECT_FALSE(Global.m_isTeachSuppy);
}

TEST_F(Movement, FuelRunsLowAndThenOut) {
  skirmish("player\n  light_tank_1 4,4");
  PiecesLogic& tank = piece({4, 4});
  // The tank shuttles between {4, 4} and {5, 4}. At 10 fuel a move it has 40, 30, 20, 10 and 0
  // left, so the warning appears with the fourth move and the sixth move is refused.
  for (int turn = 0; turn < 5; ++turn) {
    move({4 + turn % 2, 4}, {5 - turn % 2, 4});
    EXPECT_EQ(tank.m_lowOilFlag->isActive(), turn >= 3);
    passRound();
  }
  EXPECT_EQ(engine::settings().getInt("TeachSuppy"), 1);
  move({5, 4}, {4, 4});
  EXPECT_EQ(tank.tile(), &cell({5, 4}));
}

TEST_F(Movement, InfantryCapturesAndOthersOnlyStand) {
  skirmish(R"(
    player
      infantry_1 3,2
      light_tank_1 3,6
    enemy
      hold 5,2 5,6)",
           {{{5, 2}, 'V'}, {{5, 6}, 'V'}});
  move({3, 6}, {5, 6});
  // The tank stands on the village without taking it, and the player gets a hint instead.
  EXPECT_FALSE(cell({5, 6}).lower()->isPlayerCamp());
  EXPECT_THAT(screen().messages, ElementsAre(GameData.text("key_trs_teachbubing")));

  move({3, 2}, {5, 2});
  EXPECT_TRUE(cell({5, 2}).lower()->isPlayerCountry());
  EXPECT_EQ(board().m_playerShiqi, 5);
  EXPECT_EQ(board().m_enemyShiqi, -5);
  EXPECT_TRUE(piece({5, 2}).m_addBloodFlag->isActive());

  passRound();
  move({5, 2}, {4, 2});
  // The village outlasts its visitor: once the infantry leaves, it is again the piece found on the
  // tile.
  EXPECT_TRUE(piece({5, 2}).is(pieces_type_village));
  EXPECT_FALSE(piece({4, 2}).m_addBloodFlag->isActive());
}

TEST_F(Movement, SightFollowsEveryKindOfCapture) {
  skirmish(R"(
    player
      infantry_1 3,2
      hold 8,2
    ally
      hold 4,2
    friend
      infantry_1 3,6
    enemy
      infantry_1 9,2 9,6)",
           {{{4, 2}, 'V'}, {{8, 2}, 'V'}, {{4, 6}, 'V'}, {{8, 6}, 'V'}});
  move({3, 2}, {4, 2});
  expectBooksBalance();
  beginComputerTurn();
  computerMoves({9, 2}, {8, 2});
  computerMoves({9, 6}, {8, 6});
  // The friend moves during the computer's turn, so the flags are first refreshed for the player's
  // country.
  board().UpdateFlags(board().m_CurrentPlayerCountry);
  computerMoves({3, 6}, {4, 6});
  // Losing the village also loses its sight, so its cell goes back into the fog. A village taken
  // by a friend, by contrast, counts as the player's.
  EXPECT_TRUE(BoardLogic::isInMiWu(cell({8, 2})));
  EXPECT_EQ(cell({8, 6}).lower()->countryIdx, piece({8, 6}).countryIdx);
  EXPECT_TRUE(cell({4, 6}).lower()->isPlayerCountry());
}

class Ambush : public UnitsTest {};

TEST_F(Ambush, AHiddenMineStopsTheUnitWhichThenSeesFromThere) {
  skirmish("player\n  light_tank_1 3,4\n enemy\n  mine 5,4");
  PiecesLogic& tank = piece({3, 4});
  EXPECT_FALSE(cell({5, 4}).mine()->isRenderShow());
  move({3, 4}, {6, 4});

  // The goal was {6, 4}. The mine ends the move at its own cell, is used up, and takes the tank's
  // attack for this turn; the selection has to follow to where the tank stopped.
  EXPECT_EQ(tank.tile(), &cell({5, 4}));
  EXPECT_EQ(board().mCurSelectedTile, tank.tile());
  EXPECT_NEAR(tank.getCurHp(), 100 - kHit, kTolerance);
  EXPECT_TRUE(tank.m_isAttack);
  EXPECT_FALSE(cell({5, 4}).mine());
  EXPECT_TRUE(screen().endTurnButton);
}

TEST_F(Ambush, MinesUnderOwnUnitsStopNobody) {
  skirmish("player\n  light_tank_1 3,4 4,4");
  // One mine lies under the mover and one under the friend it passes.
  board().BuildPiecesForShiBing(kMineId, 1, cell({3, 4}));
  board().BuildPiecesForShiBing(kMineId, 1, cell({4, 4}));
  m_game.step();
  move({3, 4}, {5, 4});
  EXPECT_EQ(piece({5, 4}).getCurHp(), 100);
  EXPECT_FALSE(cell({4, 4}).lower());
}

TEST_F(Ambush, TheMineFiresFirstThenHiddenNeighboursWhileInputStaysBlocked) {
  skirmish(R"(
    player
      light_tank_1 2,4
    enemy
      mine 5,4
      infantry_1 5,3 5,5)");
  PiecesLogic& tank = piece({2, 4});
  select({2, 4});
  tap({5, 4});
  tap({5, 4});
  std::vector<int> order;
  // The condition doubles as a recorder: it notes a firing tile when it differs from the last one,
  // until input opens again.
  m_game.waitUntil(
      [&] {
        const BoardTile* firing = board().IsZaoYuZhan() ? board().m_attacker : nullptr;
        if (firing && (order.empty() || order.back() != firing->mIdx))
          order.push_back(firing->mIdx);
        return !Global.m_clearInput;
      },
      "the end of the ambush");
  EXPECT_THAT(order, ElementsAre(4005, 5005, 3005));
  EXPECT_NEAR(tank.getCurHp(), 100 - 3 * kHit, kTolerance);
  // The victim does not shoot back in an ambush.
  EXPECT_EQ(piece({5, 3}).getCurHp(), 100);
  settle();
}

TEST_F(Ambush, WhoDoesNotAmbush) {
  research(activeSkill_ZhenCha, kindBit(pieces_type_zhuangjiache));
  skirmish(R"(
    player
      armoured_car_1 4,0
      light_tank_1 4,4 2,8
      fighter_1 4,6
    enemy
      infantry_1 8,0 8,4 9,6 4,8)");
  piece({8, 4}).m_curBullet = 0;
  // Each move tests one exemption: an enemy only two cells from the start, a mover with the
  // researched skill, a neighbour without bullets, and a plane.
  for (const auto& [from, to] :
       {std::pair{At{2, 8}, At{3, 8}}, {{4, 0}, {7, 0}}, {{4, 4}, {7, 4}}, {{4, 6}, {8, 6}}}) {
    move(from, to);
    EXPECT_EQ(piece(to).getCurHp(), 100) << to.index();
  }
}

TEST_F(Ambush, AVictimThatDiesEndsTheChain) {
  skirmish("player\n  light_tank_1 2,4\n enemy\n  infantry_1 5,3 5,5");
  piece({2, 4}).setHp(1);
  move({2, 4}, {5, 4});
  EXPECT_FALSE(cell({5, 4}).top());
  EXPECT_THAT(Global.m_lossData, ElementsAre(type("light_tank_1").mIdx));
  // The neighbour at {5, 5} fires first and earns the kill, so the one at {5, 3} gets no shot.
  EXPECT_EQ(piece({5, 5}).m_exp, 10);
  EXPECT_EQ(piece({5, 3}).m_exp, 0);
}

TEST_F(Ambush, TheComputersUnitHandsBackOnceWhateverBecomesOfIt) {
  // Lets the tank cover the nine cells from {11, 4} to {2, 4} in one move.
  row("allies_light_tank_1").mMoveDistance = 150;
  for (const bool skipsEffects : {false, true}) {
    for (const float hitPoints : {100.0f, 40.0f, 1.0f}) {
      SCOPED_TRACE(fmt::format("skip {} with {}", skipsEffects, hitPoints));
      skirmish("player\n  infantry_1 1,4\n  mine 2,4\n enemy\n  light_tank_1 11,4");
      piece({1, 4}).changeWorkState(pWORK_STATE_QianFu);
      piece({11, 4}).setHp(hitPoints);
      beginComputerTurn();
      Global.m_skipAIEft = skipsEffects;
      computerMoves({11, 4}, {2, 4});

      EXPECT_FALSE(piece({1, 4}).isCamouflaged());
      // With 100 points the tank survives both hits. With 40 it falls to the second, the mine's.
      // With 1 it falls to the infantry's shot, and the mine stays in place.
      EXPECT_EQ(cell({2, 4}).top() != nullptr, hitPoints > 2 * kHit);
      EXPECT_EQ(cell({2, 4}).mine() == nullptr, hitPoints > kHit);
      EXPECT_EQ(Global.m_killedInGame, hitPoints > 2 * kHit ? 0 : 1);
      beginPlayerTurn();
      expectBooksBalance();
    }
  }
}

}  // namespace
}  // namespace support
