#pragma once

// How the computer picks among candidates. Of equals, the first in the list always wins.

#include <limits>

#include "units/battle.h"

namespace cvn {

/// The candidate with the least `measure` among those that `qualify`, or null.
template <class Range, class Test, class Measure>
auto* leastOf(const Range& candidates, Test qualifies, Measure measure) {
  std::ranges::range_value_t<Range> best = nullptr;
  float least = std::numeric_limits<float>::infinity();
  for (auto* candidate : candidates) {
    if (!qualifies(*candidate)) continue;
    if (const float value = measure(*candidate); value < least) {
      least = value;
      best = candidate;
    }
  }
  return best;
}

/// The tile whose top piece passes the test and has the fewest hit points, or null.
template <class Tiles, class Test>
BoardTile* weakestOn(const Tiles& tiles, Test passes) {
  return leastOf(
      tiles, [&](const BoardTile& tile) { return tile.top() && passes(*tile.top()); },
      [](const BoardTile& tile) { return tile.top()->m_curHp; });
}

inline float distanceBetween(engine::Vec2 a, engine::Vec2 b) {
  return glm::distance(a, b);
}

/// The tile of the piece on the board that passes the test and is nearest to `unit`, or null.
template <class Test>
BoardTile* nearestOf(const PieceManager::Pieces& pieces, const PiecesLogic& unit, Test passes) {
  const PiecesLogic* nearest = leastOf(
      pieces, [&](const PiecesLogic& piece) { return piece.tile() && passes(piece); },
      [from = unit.tile()->position()](const PiecesLogic& piece) {
        return distanceBetween(from, piece.tile()->position());
      });
  return nearest ? nearest->tile() : nullptr;
}

/// Looks again for what the unit can attack from where it stands. The board keeps the old list of
/// a unit that has fired, has no range or is still being built, but such a unit has no target.
inline void lookForTargets(PiecesLogic& unit) {
  unit.attackAbleTile.clear();
  unit.getAttackAbleList(*unit.tile());
}

inline bool anyPiece(const PiecesLogic& /*piece*/) {
  return true;
}

/// The tile of the piece that `guard` is to protect, or null.
BoardTile* wardOf(const PiecesLogic& guard);

}  // namespace cvn
