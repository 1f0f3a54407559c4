/*
 * Tests how the landscape is derived from rows of terrain letters: the networks of roads and
 * rivers, the line of the coast and the finished picture. The first tests work on the grid alone,
 * while the painting test renders the same valley on a headless screen and compares pixels.
 */
#include <gmock/gmock.h>

#include "battleui/landscape/coast.h"
#include "battleui/landscape/routes.h"
#include "engine/platform/bitmap.h"
#include "engine/platform/headless.h"
#include "engine/render/camera.h"
#include "engine/scene/prefab.h"
#include "engine/scene/scene.h"
#include "tests/support/game_fixture.h"

namespace cvn {
namespace {

using testing::UnorderedElementsAre;

// Rows of seven and six cells alternate, and the shorter ones are shifted by half a cell. A site's
// x therefore counts half cells: the fourth letter of row 2 is at x = 6, the third of row 1 at x =
// 5.
const std::vector<std::string> kValley{"f..r..m",  //
                                       "..r...",   //
                                       "===b=T.",  //
                                       "...r..",   //
                                       ".~.r.~~",  //
                                       "~~~~~.",   //
                                       "~~.~~~~"};

TEST(Landscape, RoadsAndRiversCrossAtBridgesAndLeadSomewhere) {
  const TerrainGrid grid(kValley);
  const LineNetwork roads = traceRoads(grid);
  const LineNetwork rivers = traceRivers(grid);

  const Site bridge{6, 2};
  // On the bridge the road runs level through its row while the river comes from the row above and
  // leaves to the one below; neither may link to the other's cells.
  EXPECT_THAT(roads.linksOf(bridge), UnorderedElementsAre(Site(4, 2), Site(8, 2)));
  EXPECT_THAT(rivers.linksOf(bridge), UnorderedElementsAre(Site(5, 1), Site(7, 3)));
  EXPECT_TRUE(roads.areLinked({8, 2}, {10, 2})) << "into the town";
  // Lines that reach the edge go on beyond the map, far enough that their ends are never seen.
  EXPECT_LT(roads.placeOf({-8, 2}).x, grid.countryArea().min.x) << "out of sight";
  EXPECT_LT(rivers.placeOf({10, -4}).y, grid.countryArea().min.y) << "out of sight";
  EXPECT_TRUE(rivers.areLinked({6, 4}, {5, 5})) << "into the sea";
}

TEST(Landscape, ThreeRoadCellsInAKnotMakeNoLoopAndALoneOneStillShows) {
  const TerrainGrid grid({".......", ".==...", "..=..=.", "......", "......."});
  const LineNetwork roads = traceRoads(grid);
  // The three cells all touch one another. The links are added up as 0 or 1, and two of them join
  // the cells without closing a ring.
  EXPECT_EQ(roads.areLinked({3, 1}, {5, 1}) + roads.areLinked({3, 1}, {4, 2}) +
                roads.areLinked({5, 1}, {4, 2}),
            2);
  // A road cell without neighbours has no link to draw, so it must have a bend of its own.
  EXPECT_FALSE(roads.bendsAt({10, 2}).empty());
}

TEST(Landscape, TheMiddleOfEveryCellIsOnItsOwnSideOfTheWaterline) {
  const TerrainGrid grid(kValley);
  const Coast coast(grid);
  for (const Site& site : grid.sites()) {
    if (!grid.isOnMap(site)) continue;
    // The sign turns both cases into one check: a middle at sea must lie more than 20 offshore,
    // one on land more than 20 the other way.
    const float seaward = grid.at(site) == Ground::Sea ? 1 : -1;
    EXPECT_GT(seaward * coast.offshore(centreOf(site)), 20) << site.x << "," << site.y;
  }
}

class LandscapePainting : public support::GameTest {
 protected:
  engine::Bitmap paint() {
    engine::Node& node = engine::instantiate("Prefabs/landscape");
    auto& landscape = node.add<Landscape>();
    landscape.rows = kValley;
    landscape.pitch = {0.84f, 0.72f};
    engine::Bitmap picture = m_game.devices().screenshot();
    // Removed at once, so that the next painting starts from an empty scene.
    node.destroyNow();
    return picture;
  }
};

TEST_F(LandscapePainting, IsAlwaysTheSameAndLeavesTheDiceAlone) {
  m_game.resize({480, 270});
  engine::scene().create("camera").add<engine::Camera>();
  const engine::Bitmap empty = m_game.devices().screenshot();
  // One number of each sort is laid out in advance. Had the painting drawn either, fewer than two
  // would be left at the end.
  m_game.random.ints = {1};
  m_game.random.floats = {1};

  const engine::Bitmap first = paint();
  // Guards the next comparison, which two blank pictures would also pass.
  EXPECT_TRUE(first.pixels != empty.pixels);
  EXPECT_TRUE(first.pixels == paint().pixels);
  EXPECT_EQ(m_game.random.ints.size() + m_game.random.floats.size(), 2U);
}

}  // namespace
}  // namespace cvn
