/*
 * Checks the hex grid from its index arithmetic up to the ranges that spread over a real board. An
 * index is the row times 1000 plus the column, so cell 5,4 is 4005, and odd rows lie half a cell
 * to the right. The plain tests need no board, while the fixture tests start a skirmish and
 * compare neighbours, positions and ranges.
 */
#include <gmock/gmock.h>

#include "board/landscape.h"
#include "tests/support/battle_fixture.h"

namespace cvn {
namespace {

using support::At;
using testing::ElementsAre;

std::vector<int> indicesOf(std::span<BoardTile* const> tiles) {
  std::vector<int> indices;
  for (const BoardTile* tile : tiles) indices.push_back(tile->mIdx);
  return indices;
}

TEST(Hex, NeighboursComeInTwoFixedOrders) {
  // An even and an odd row are both tested because the columns above and below shift: 2003 touches
  // 1002 and 1003, but 3003 touches 2003 and 2004.
  EXPECT_THAT(hex::clockwise(2003), ElementsAre(1003, 2004, 3003, 3002, 2002, 1002));
  EXPECT_THAT(hex::clockwise(3003), ElementsAre(2004, 3004, 4004, 4003, 3002, 2003));
  EXPECT_THAT(hex::rowOrder(2003), ElementsAre(1002, 1003, 2004, 2002, 3003, 3002));
  EXPECT_THAT(hex::rowOrder(3003), ElementsAre(2004, 2003, 3004, 3002, 4003, 4004));
}

TEST(Hex, DistanceIsTheNumberOfSteps) {
  for (const int start : {10'010, 11'010}) {
    std::set<int> reached{start};
    for (int steps = 1; steps <= 6; ++steps) {
      // The loop walks a copy, since cells inserted during the pass would otherwise be visited in
      // it too and be counted one step short.
      for (const int from : std::set(reached)) {
        for (const int next : hex::clockwise(from)) {
          if (!reached.insert(next).second) continue;
          EXPECT_EQ(hex::distance(start, next), steps) << next;
          EXPECT_EQ(hex::distance(next, start), steps) << next;
        }
      }
    }
  }
}

using GridTest = support::BattleTest;

TEST_F(GridTest, CellsLieInOffsetRowsInsideTheCameraLimits) {
  skirmish("stock 0 0 0", {{{3, 1}, 'f'}});
  const engine::Vec2 origin = cell({0, 0}).position();
  const engine::Vec2 below = engine::Vec2(cell({0, 1}).position()) - origin;
  EXPECT_NEAR(cell({1, 0}).position().x - origin.x, 0.84f, 1e-4f);
  EXPECT_NEAR(below.x, 0.42f, 1e-4f);
  EXPECT_NEAR(below.y, -0.72f, 1e-4f);
  EXPECT_EQ(board().getTileDataByIdx(At{11, 1}.index()), nullptr);
  // At the left edge three of the six neighbours do not exist and are dropped, while the others
  // keep their order.
  EXPECT_THAT(indicesOf(cell({0, 2}).neighbours()), ElementsAre(1000, 2001, 3000));
  EXPECT_NEAR(camera().edges.min.x, origin.x - 0.79f, 1e-4f);
  EXPECT_NEAR(camera().edges.max.x, cell({11, 0}).position().x + 0.79f, 1e-4f);

  const auto& landscape = board().node().at<Landscape>("landscape");
  EXPECT_EQ(landscape.rows.at(1), "...f.......");
  EXPECT_EQ(engine::Vec2(landscape.node().position()), origin);
}

TEST_F(GridTest, RangesSpreadOnlyThroughUsableCellsBeyondTheFirstRing) {
  skirmish("stock 0 0 0", {{{6, 4}, 'X'}, {{3, 4}, 'X'}});
  const auto rangeOf = [](int distance) {
    TileList range;
    BoardLogic::getAttackAbleTile(range, cell({5, 4}), distance);
    return indicesOf(range);
  };
  EXPECT_THAT(rangeOf(0), ElementsAre(3004, 3005, 4006, 4004, 5005, 5004));
  // 4007 is two steps away only through the blocked 4006, so the first ring passes the range on
  // even where it is unusable. The blocked 4003 in the second ring is left out: 6 + 12 - 1 cells,
  // plus the centre, make 18.
  EXPECT_THAT(rangeOf(2),
              testing::AllOf(testing::SizeIs(18), testing::Contains(4007), testing::Contains(4005),
                             testing::Not(testing::Contains(4003))));
}

TEST_F(GridTest, ALongRangeMissesNoCellThatADetourReachedFirst) {
  skirmish("stock 0 0 0");
  for (const int distance : {3, 4, 5}) {
    TileList range;
    BoardLogic::getAttackAbleTile(range, cell({5, 4}), distance);
    // The expected size comes from the distance formula, which counts the centre and allows for
    // the map's edges.
    EXPECT_EQ(std::ssize(range), std::ranges::count_if(board().tiles(), [&](const BoardTile* tile) {
                return BoardLogic::getDistanceByTile(*tile, cell({5, 4})) <= distance;
              }));
  }
}

}  // namespace
}  // namespace cvn
