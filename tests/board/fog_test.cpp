/*
 * Plays small skirmishes and checks the fog through three readings: how many watchers a cell
 * counts, how opaque its fog sprite is and whether the piece on it is hidden. The counts follow
 * units that move or are removed and buildings that change side. The sprite may fade towards its
 * new state, so the first test waits a second before reading it.
 */
#include "engine/render/sprite_renderer.h"
#include "tests/support/battle_fixture.h"

namespace cvn {
namespace {

using support::At;

class FogTest : public support::BattleTest {
 protected:
  static int watchers(At at) { return cell(at).MiWuCount(); }
  static float fogOn(At at) { return cell(at).mMiwu->require<engine::SpriteRenderer>().color.a; }
};

TEST_F(FogTest, SightFollowsAUnitAndShowsOnlyWhatItCovers) {
  skirmish(R"(
    player
      infantry_1 5,4
    enemy
      infantry_1 3,4 9,4)");
  EXPECT_FALSE(piece({3, 4}).isInMiwu());
  EXPECT_TRUE(piece({9, 4}).isInMiwu());

  // The move swaps the distances: 3,4 goes from two cells away to four, and 9,4 from four to two.
  move({5, 4}, {7, 4});
  m_game.wait(1);
  EXPECT_TRUE(piece({3, 4}).isInMiwu());
  EXPECT_FALSE(piece({9, 4}).isInMiwu());
  EXPECT_EQ(fogOn({3, 4}), 1);
  EXPECT_EQ(fogOn({9, 4}), 0);
  expectBooksBalance();
}

TEST_F(FogTest, ACellStaysClearWhileAnyoneStillSeesIt) {
  skirmish("player\n  infantry_1 5,4 7,4");
  EXPECT_EQ(watchers({6, 4}), 2);
  // Both units stand beside 6,4, so one watcher remains there. 3,4 was two cells from the removed
  // unit and is four from the other, so its fog returns.
  board().cutArmy(piece({5, 4}));
  EXPECT_EQ(watchers({6, 4}), 1);
  EXPECT_EQ(fogOn({6, 4}), 0);
  EXPECT_EQ(fogOn({3, 4}), 1);
}

TEST_F(FogTest, FogReturnsInTheMiddleOfItsFade) {
  skirmish("enemy\n  infantry_1 8,2");
  cell({8, 2}).setMiwuCountWithAction(1, 1);
  m_game.wait(0.2f);
  // The clearing fade is still running here, and it must not carry on and leave a cell with no
  // watcher clear.
  cell({8, 2}).setMiWuCount(0);
  m_game.wait(1);
  EXPECT_EQ(fogOn({8, 2}), 1);
  EXPECT_TRUE(piece({8, 2}).isInMiwu());
}

TEST_F(FogTest, AnUnarmedEnemyComesBackIntoView) {
  skirmish(R"(
    player
      infantry_1 4,4
    enemy
      carrier_1 8,4)");
  BoardLogic::updateMiWu(cell({8, 4}), nullptr);
  ASSERT_TRUE(piece({8, 4}).isInMiwu());
  move({4, 4}, {6, 4});
  EXPECT_FALSE(piece({8, 4}).isInMiwu());
}

TEST_F(FogTest, ATroopIsCountedOnceAndEmptySlotsVanish) {
  bringTroop("infantry_1", 1);
  skirmish("player\n  troops home 6,4 8,2");
  EXPECT_EQ(watchers({6, 4}), 1);
  EXPECT_EQ(screen().unitsLeft, 1);
  EXPECT_TRUE(piece({0, 0}).canOccupied());
  EXPECT_EQ(cell({8, 2}).top(), nullptr);
  expectBooksBalance();
}

TEST_F(FogTest, ABuildingSeesOnlyWhileItIsThePlayersCamps) {
  skirmish(R"(
    player
      infantry_1 5,2 5,6
    ally
      hold 6,6)",
           {{{6, 2}, 'T'}, {{6, 6}, 'T'}});
  move({5, 2}, {6, 2});
  move({5, 6}, {6, 6});
  EXPECT_EQ(watchers({8, 2}), 2);
  EXPECT_EQ(watchers({8, 6}), 2);

  // Until now the building and the infantry on it both counted 8,2, two cells away; afterwards the
  // infantry alone does.
  cell({6, 2}).lower()->changeSide(1, board().campOf(1));
  BoardLogic::UpdateOccupyMiWu(cell({6, 2}));
  EXPECT_EQ(watchers({8, 2}), 1);
  expectBooksBalance();
}

TEST_F(FogTest, AnEnemyMineShowsOnlyBesideAMineClearer) {
  skirmish(R"(
    player
      infantry_1 4,4
      light_tank_1 8,4
    enemy
      mine 7,4)");
  const PiecesLogic& mine = *cell({7, 4}).mine();
  EXPECT_FALSE(mine.isRenderShow());
  // The tank has stood beside the mine from the start without revealing it; the infantry does so
  // from 6,4.
  move({4, 4}, {6, 4});
  EXPECT_TRUE(mine.isRenderShow());
  passRound();
  move({6, 4}, {4, 4});
  EXPECT_FALSE(mine.isRenderShow());
}

}  // namespace
}  // namespace cvn
