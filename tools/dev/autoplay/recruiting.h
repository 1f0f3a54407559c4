#pragma once

#include "tools/dev/autoplay/situation.h"

namespace tools {

/// The type that the building should produce now, or null when the stock is better kept.
const cvn::piecesData* chooseRecruit(const cvn::PiecesLogic& building, const Situation& situation);

/// Where paratroopers from that building are of most use, or null.
cvn::BoardTile* chooseDropZone(const cvn::PiecesLogic& building, const cvn::piecesData& type,
                               const Situation& situation);

}  // namespace tools
