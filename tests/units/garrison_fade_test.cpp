/*
 * Checks that a building turns translucent while a garrison the player can see stands on it,
 * becomes opaque once that leaves, and stays opaque over an unseen enemy garrison.
 */
#include "engine/motion/skeleton.h"
#include "tests/support/battle_fixture.h"

namespace cvn {
namespace {

using GarrisonFadeTest = support::BattleTest;

TEST_F(GarrisonFadeTest, ABuildingFadesOnlyWhileItsGarrisonCanBeSeen) {
  skirmish(R"(
    player
      infantry_1 home
    enemy
      infantry_1 far)");
  // The lower layer of the cell is the building, the unit stands above it.
  const PiecesLogic& home = *cell({0, 0}).lower();
  const PiecesLogic& fogged = *cell({11, 8}).lower();
  m_game.wait(1);
  EXPECT_LT(home.m_skelAnimation->color.a, 0.8f);
  EXPECT_FLOAT_EQ(fogged.m_skelAnimation->color.a, 1);

  move({0, 0}, {1, 0});
  m_game.wait(1);
  EXPECT_FLOAT_EQ(home.m_skelAnimation->color.a, 1);
}

}  // namespace
}  // namespace cvn
