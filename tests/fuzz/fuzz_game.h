#pragma once

// The game as the fuzzers drive it.

#include <string_view>

#include "profile/player_data.h"
#include "tools/dev/harness.h"

namespace fuzz {

/// The whole game without a window, with its data loaded, on an empty data folder of its own. It
/// logs nothing, since the fuzzers feed it damaged files by the thousand.
tools::Harness& game();

/// The new player's profile of that game, on which every profile and backup is read.
const cvn::Profile& newProfile();

/// Ends the run with a finding that no sanitizer would see.
[[noreturn]] void fail(std::string_view what);

/// The mission whose level file and save the battle fuzzers feed.
inline constexpr std::string_view kFuzzedMap = "desert_flank";

/// Makes that mission the current one, with menus that are a bare scene.
void chooseFuzzedMission();

/// Starts that battle as the loading screen does, from its level file or its save, with
/// stand-ins for the battle's interface, and plays a few frames of it. A battle that is then at
/// rest must have its books balanced.
void playBattle(bool fromSave);

}  // namespace fuzz
