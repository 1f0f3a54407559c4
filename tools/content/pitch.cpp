/*
 * Converts note names to semitones, MIDI numbers and frequencies. takePitchClass cuts what it has
 * read off the caller's text, and parseNote relies on this to find the octave in the rest.
 */
#include "tools/content/pitch.h"

#include <cmath>

#include "engine/io/text.h"

namespace tools {

std::optional<int> takePitchClass(std::string_view& text) {
  // A letter's position is its distance from C in semitones, with dots for the black keys: F is at
  // 5.
  constexpr std::string_view kKeyboard = "C.D.EF.G.A.B";
  if (text.empty() || text.front() < 'A' || text.front() > 'G') return std::nullopt;
  const int accidental = text.substr(1).starts_with('#')   ? 1
                         : text.substr(1).starts_with('b') ? -1
                                                           : 0;
  // The result can leave the range 0 to 11: "Cb" is -1 and "B#" is 12.
  const int semitones = static_cast<int>(kKeyboard.find(text.front())) + accidental;
  text.remove_prefix(accidental == 0 ? 1 : 2);
  return semitones;
}

std::optional<int> parseNote(std::string_view text) {
  const auto pitchClass = takePitchClass(text);
  const auto octave = engine::parseInt(text);
  if (!pitchClass || !octave || *octave < 0 || *octave > 8) return std::nullopt;
  // Octave 0 starts at 12, so "Bb3" is 4 * 12 + 10 = 58.
  return (*octave + 1) * kOctave + *pitchClass;
}

float hertzOf(int note) {
  constexpr int kConcertA = 69;
  return 440 * std::exp2(static_cast<float>(note - kConcertA) / kOctave);
}

}  // namespace tools
