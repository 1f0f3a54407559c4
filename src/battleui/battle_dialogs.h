#pragma once

// The dialogs of other screens that open over a battle.

#include <functional>

#include "ui/panel_motion.h"

namespace cvn {

class PiecesLogic;

/// Lets the player choose a general, and hands over his id.
void openGeneralPicker(std::function<void(int)> onChosen);

/// Shows the general who leads the unit.
void openGeneralDetail(const PiecesLogic& unit);

/// Offers the shop item that unlocks a type of unit.
void openUnitOffer(int shopIdx, Action onBought);

}  // namespace cvn
