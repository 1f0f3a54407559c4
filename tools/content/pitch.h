#pragma once

#include <optional>
#include <string_view>

namespace tools {

inline constexpr int kOctave = 12;

/// Takes a letter and its sharp or flat, such as "F#" or "Bb", off the front: semitones above C.
std::optional<int> takePitchClass(std::string_view& text);

/// The MIDI number of a note such as "C4", which is 60.
std::optional<int> parseNote(std::string_view text);

float hertzOf(int note);

}  // namespace tools
