#pragma once

namespace cvn {

/// Gives up a battle that cannot be built, and goes back to the screen from which it was started.
void abandonBattle();

}  // namespace cvn
