#pragma once

#include "tools/dev/autoplay/situation.h"

namespace tools {

struct Plan {
  /// Its own cell when it stays.
  cvn::BoardTile* stop = nullptr;
  cvn::BoardTile* target = nullptr;
  /// In money: what the plan wins less what it risks.
  float value = 0;
};

/// Where the unit ought to go: to a depot, to a transport, to those it supplies, or to the front.
Routes routesFor(const cvn::PiecesLogic& unit, const Situation& situation);

/// The best of all the moves and attacks that the unit has left.
Plan planFor(cvn::PiecesLogic& unit, const Situation& situation, const Routes& routes);

/// A land unit with the sea between it and the front.
bool isStranded(const cvn::PiecesLogic& unit, const Situation& situation);

/// Down to a third of its fuel or ammunition.
bool wantsSupplies(const cvn::PiecesLogic& unit);

}  // namespace tools
