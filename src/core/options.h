#pragma once

// The options that the title screen and the battle's pause panel both offer: the music and sound
// volumes and the board grid. They live in the settings, so that each screen finds what the other
// set, and so does the next run of the game.

namespace cvn {

/// Puts the stored options into effect; a missing one takes its default.
void loadOptions();
/// Writes the options in effect into the settings and saves them; a failure is told to the player.
void storeOptions();

}  // namespace cvn
