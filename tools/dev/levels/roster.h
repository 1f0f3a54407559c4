#pragma once

// The rows of the design tables, by the keys that level text uses.

#include <string_view>
#include <vector>

#include "core/records.h"

namespace tools {

std::string_view keyOf(const cvn::piecesData& type);

/// The piece with this key; for a piece of `camp`, the key may lack the camp's prefix.
const cvn::piecesData* findPiece(std::string_view key, cvn::Camp camp = cvn::Camp::Camp_none);
const cvn::GeneralData* findGeneral(std::string_view key);

bool isProducer(const cvn::piecesData& type);
bool canBuild(const cvn::piecesData& building, const cvn::piecesData& unit);

/// What a player of this camp can build in the building, earliest unlocked first. Units from the
/// shop are left out: they are added in battle.
std::vector<int> usualOffer(const cvn::piecesData& building, cvn::Camp camp);

}  // namespace tools
