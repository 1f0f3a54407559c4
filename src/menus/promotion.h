#pragma once

namespace cvn {

/// Whether this platform offers the cross-promotion panel at all.
bool platformPromotes();

/// Whether the player has played or stayed away long enough to be shown the cross-promotion button.
/// Once true, it is stored and stays so.
bool earnPromotionButton();

/// Posts the game's store page on the social network.
void shareGame();

}  // namespace cvn
