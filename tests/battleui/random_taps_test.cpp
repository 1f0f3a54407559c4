/*
 * Plays a battle by seeded random taps, then checks that a player who stops and tidies up can
 * still end the round with the books in balance. Each turn of the loop picks a point from the live
 * scene or board, taps it once or twice and lets a random number of steps pass, so taps can land
 * while something is still playing. All choices draw on one generator, so an added or dropped draw
 * changes the rest of the run.
 */
#include <random>

#include "engine/render/screen.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "tests/battleui/screen_fixture.h"

namespace {

using namespace cvn;
using engine::Node;
using engine::Vec2;

/// A player who taps faster than anything plays out.
class RandomTapsTest : public support::BattleScreenTest,
                       public testing::WithParamInterface<unsigned> {
 protected:
  // The items must not be empty, since their count is the divisor.
  template <class Items>
  auto pick(const Items& items) {
    return items[m_random() % items.size()];
  }

  /// Whether a tap there stays on the battle screen.
  static bool isFair(Vec2 point) {
    const engine::Graphic* hit = engine::graphicAt(point);
    const auto* button = hit ? hit->node().getInParents<engine::Button>() : nullptr;
    if (!button) return true;
    const std::string& name = button->node().name();
    return button->node().tag() != Global.CMD_TAG_GENERAL && name != "btn_addjiangjun" &&
           name != "btn_leave" && name != "btn_restart" && name != "btn_help";
  }

  Vec2 someButton() {
    // The middle of the screen is a candidate from the start, so the list is never empty.
    std::vector<Vec2> points{engine::screenSize() / 2.0f};
    for (const Node* node : engine::scene().root().subtree()) {
      if (!node->isActiveInTree() || !node->get<engine::Button>()) continue;
      // A button counts only if the graphic hit at its point lies within it; one covered by
      // something else is left out.
      const engine::Graphic* hit = engine::graphicAt(m_game.pointOf(*node));
      if (hit && hit->node().isWithin(*node)) points.push_back(m_game.pointOf(*node));
    }
    return pick(points);
  }

  /// A piece's cell, or one beside the selection.
  Vec2 someCell() {
    const BoardTile* tile = pick(PieceManager::mInstance().m_nonTerrain)->tile();
    // With a tile selected, two draws in three go to a neighbour: a draw of 4 leaves 1 and does, a
    // draw of 6 leaves 0 and keeps the piece's cell.
    if (board().mCurSelectedTile && m_random() % 3 != 0) {
      tile = pick(board().mCurSelectedTile->neighbours());
    }
    return tile ? m_game.pointOf(tile->node()) : Vec2();
  }

  void tapAtRandom() {
    const Vec2 point = m_random() % 2 == 0 ? someButton() : someCell();
    // Fairness is asked again before the second tap, because the first may have put another button
    // under the same point.
    for (int taps = pick(std::array{1, 2}); taps > 0 && isFair(point); --taps) m_game.tapAt(point);
    m_game.step(pick(std::array{1, 5, 40}));
  }

  std::mt19937 m_random{GetParam()};
};

TEST_P(RandomTapsTest, NeverBreakTheBooksOrLockTheBattle) {
  for (const auto& [id, tech] : GameData.mTechDatas) PlayerData.m_PlayerTech.push_back(id);
  for (auto& [id, row] : GameData.mPiecesData) row.unlockTaskLevel = 0;
  // The seeds 0 to 3 each lead with a different skill row.
  leadWith(static_cast<int>(GetParam() % 13));
  begin(R"(
    stock 9000 2000 2000
    player
      hold 3,3 4,6
      infantry_1 5,3 5,5
      carrier_1 4,4
      field_gun_1 4,5
      light_tank_1 5,4
      fighter_1 3,5
    enemy
      mine 6,4
      infantry_1 7,3 8,6
      light_tank_1 7,5)",
        {{{3, 3}, 'T'}, {{4, 6}, 'A'}, {{6, 2}, 'V'}});

  for (int taps = 0; taps < 400 && !board().isDecided(); ++taps) tapAtRandom();
  if (board().isDecided()) return;

  // Whatever was left open, a calm player gets to the next round.
  for (int tries = 0; tries < 3; ++tries) {
    m_game.wait(1);
    // Closing one panel can uncover another, hence several passes over the same list.
    for (const char* way : {"ui_npcPanel/btn2", "optionsPanel/btn_close", "btn_close",
                            "endTurnPanel/btn_cancel", "btn_back"}) {
      if (m_game.canTap(way)) m_game.tap(way);
    }
  }
  tools::awaitOrders(m_game);
  if (!m_game.isShown("btn_endTurn")) touch({9, 1});
  nextRound();
  // The round just played may itself have decided the battle.
  if (!board().isDecided()) expectBooksBalance();
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomTapsTest, testing::Range(0u, 4u));

}  // namespace
