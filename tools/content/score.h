#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tools {

inline constexpr int kTicksPerBeat = 480;

struct Voice {
  static constexpr int kDrums = -1;

  std::string name;
  /// The General MIDI instrument, counted from 0.
  int program = 0;
  int volume = 100;
  /// From -64, on the left, to 63.
  int pan = 0;
  /// Where the voice's chord tones begin.
  int lowestNote = 48;
};

struct Note {
  std::size_t voice;
  int start;
  int length;
  int key;
  int velocity;
};

/// A piece of music with all its repeats written out; times are ticks.
struct Score {
  int beatsPerMinute = 100;
  std::vector<Voice> voices;
  std::vector<Note> notes;
  int length = 0;

  float seconds() const {
    return 60.f * static_cast<float>(length) / static_cast<float>(kTicksPerBeat * beatsPerMinute);
  }
};

/// Reads the notation of docs/audio.md. Throws `engine::ContentError`, also for a bar of the wrong
/// length.
Score parseScore(std::string_view text, std::string_view fileName);

}  // namespace tools
