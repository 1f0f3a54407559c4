/*
 * Reads the text of a score into notes with times in ticks. parseScore splits it into lines of
 * words, and ScoreReader acts on the first word of each: most lines define voices, phrases or
 * sections, and "play" adds the notes of a section to the end of the score. Names must therefore
 * be defined above the lines that use them. The words are views into the text, which has to
 * outlive the reader. Mistakes throw engine::ContentError with the origin of the line.
 */
#include "tools/content/score.h"

#include <algorithm>
#include <map>
#include <span>

#include <fmt/core.h>

#include "engine/io/text.h"
#include "engine/io/xml.h"
#include "tools/content/pitch.h"

namespace tools {
namespace {

using Words = std::vector<std::string_view>;

constexpr int kWholeNote = 4 * kTicksPerBeat;
constexpr int kLoudest = 127;
// Added to the dynamic for a note marked "!". The value below is taken off for one marked "?".
constexpr int kAccent = 18;
constexpr int kGhost = 26;

// Keys of the General MIDI drum kit, where the key chooses the instrument and not a pitch.
const std::map<std::string_view, int> kDrumKeys = {
    {"bass", 36}, {"rim", 37},  {"snare", 38}, {"floor", 41}, {"tom", 45},      {"crash", 49},
    {"ride", 51}, {"tamb", 54}, {"slap", 63},  {"conga", 64}, {"triangle", 81}, {"sleigh", 83},
};
const std::map<std::string_view, int> kDynamics = {
    {"p", 58}, {"mp", 70}, {"mf", 84}, {"f", 98}, {"ff", 110}};
/// Root, third, fifth and any seventh, in semitones.
const std::map<std::string_view, std::vector<int>> kChordShapes = {
    {"", {0, 4, 7}},      {"m", {0, 3, 7}},      {"dim", {0, 3, 6}},      {"sus", {0, 5, 7}},
    {"7", {0, 4, 7, 10}}, {"m7", {0, 3, 7, 10}}, {"maj7", {0, 4, 7, 11}},
};

// A line with its place in the file, so that each check can report where it failed. The checks
// throw through fail and never return a bad value.
struct Line {
  Words words;
  engine::Origin origin;

  [[noreturn]] void fail(std::string_view word, std::string_view problem) const {
    throw engine::ContentError(origin, fmt::format("\"{}\" {}", word, problem));
  }
  std::string_view word(std::size_t index) const {
    // words.front() needs a line with at least one word. parseScore skips empty lines, and play
    // skips voice lines without words.
    if (index >= words.size()) fail(words.front(), "needs more values");
    return words[index];
  }
  int number(std::string_view text, int least, int most) const {
    const auto value = engine::parseInt(text);
    if (!value || *value < least || *value > most)
      fail(text, fmt::format("is not from {} to {}", least, most));
    return *value;
  }
  template <class Table>
  const auto& lookUp(const Table& table, std::string_view key) const {
    const auto found = table.find(key);
    if (found == table.end()) fail(key, "is unknown");
    return found->second;
  }
};

// The start is in ticks from the beginning of the section. The root is in semitones above C and
// can be -1 or 12, as for "Cb" and "B#".
struct Chord {
  int start;
  int root;
  std::vector<int> shape;
};

/// The lines of a section by their first word: "chords", or a voice.
using Section = std::map<std::string_view, Line>;

/// The lowest note of that pitch class at or above `floor`.
int foldAbove(int pitchClass, int floor) {
  // In C++ the remainder of a negative number is negative or zero, hence the second step. For G
  // above 48: (7 - 48) % 12 is -5, plus 12 is 7, which gives 55.
  return floor + ((pitchClass - floor) % kOctave + kOctave) % kOctave;
}

/// "4", "8." or a tie such as "2~8".
int lengthOf(std::string_view text, const Line& line) {
  int ticks = 0;
  for (std::string_view part : engine::split(text, '~')) {
    const bool dotted = part.ends_with('.');
    part.remove_suffix(dotted ? 1 : 0);
    // Any whole number up to 64 will do, not just powers of two: "12" is a third of a beat, a
    // triplet. "8." is three quarters of a beat and "2~8" two and a half beats.
    const int plain = kWholeNote / line.number(part, 1, 64);
    ticks += dotted ? plain * 3 / 2 : plain;
  }
  return ticks;
}

std::vector<int> keysOf(std::string_view name, const Voice& voice, const Chord& chord,
                        const Line& line) {
  // A rest has no keys, but playOnce still moves the time on by its length.
  if (name == "r") return {};
  if (voice.program == Voice::kDrums) return {line.lookUp(kDrumKeys, name)};
  // Notes begin with a capital letter and need an octave, so they cannot be mistaken for "c" or
  // for a degree.
  if (const auto note = parseNote(name)) return {*note};
  if (name == "c") {
    std::vector<int> keys;
    keys.reserve(chord.shape.size());
    // Each tone is folded on its own into the octave above the voice's lowest note, so the chord
    // may be inverted. G major above 60 gives 67, 71 and 62.
    for (const int interval : chord.shape)
      keys.push_back(foldAbove(chord.root + interval, voice.lowestNote));
    return keys;
  }
  // Degrees of the chord: 1, 3 and 5, then 8, 10 and 12 an octave up, and -5 for the fifth below.
  static const std::map<std::string_view, std::pair<std::size_t, int>> kDegrees = {
      {"1", {0, 0}},  {"3", {1, 0}},  {"5", {2, 0}},   {"8", {0, 1}},
      {"10", {1, 1}}, {"12", {2, 1}}, {"-5", {2, -1}},
  };
  const auto [tone, octave] = line.lookUp(kDegrees, name);
  // Here only the root is folded and the other tones are counted from it. For C major above 48,
  // "10" is 48 + 4 + 12 = 64, while "-5" is 43 and so lies below the lowest note. Every shape has
  // at least three tones, so the index is valid.
  return {foldAbove(chord.root, voice.lowestNote) + chord.shape[tone] + octave * kOctave};
}

class ScoreReader {
 public:
  void read(const Line& line) {
    const std::string_view keyword = line.word(0);
    if (keyword == "tempo") {
      m_score.beatsPerMinute = line.number(line.word(1), 30, 240);
    } else if (keyword == "beats") {
      // The bar length is applied when a section is played, so a change affects later "play"
      // lines, even for sections written above it.
      m_barLength = line.number(line.word(1), 1, 12) * kTicksPerBeat;
    } else if (keyword == "voice") {
      addVoice(line);
    } else if (keyword == "phrase") {
      // Phrases inside a phrase are replaced here, before the new one is stored. A phrase can
      // therefore use earlier ones but not itself, and changing one later leaves those built from
      // it as they were.
      m_phrases[line.word(1)] = withPhrases(line, 2);
    } else if (keyword == "section") {
      // The fourth word names a section to start from. It is copied, so the lines that follow
      // replace voices in the new section only.
      const Section inherited =
          line.words.size() > 2 ? line.lookUp(m_sections, line.word(3)) : Section{};
      // The lines of voices and chords go to this section until the next "section". The pointer
      // stays valid because a map does not move its entries when it grows.
      m_section = &(m_sections[line.word(1)] = inherited);
    } else if (keyword == "play") {
      for (const std::string_view name : std::span(line.words).subspan(1))
        play(line.lookUp(m_sections, name), line);
    } else if (m_section && (keyword == "chords" ||
                             std::ranges::count(m_score.voices, keyword, &Voice::name) > 0)) {
      (*m_section)[keyword] = {withPhrases(line, 1), line.origin};
    } else {
      line.fail(keyword, "is neither a keyword nor a voice in a section");
    }
  }

  Score take() { return std::move(m_score); }

 private:
  void addVoice(const Line& line) {
    // MIDI has 16 channels and one is kept for drums, so 15 voices can each have their own.
    constexpr std::size_t kMostVoices = 15;
    if (m_score.voices.size() == kMostVoices) line.fail(line.word(1), "is one voice too many");
    Voice voice{
        .name = std::string(line.word(1)),
        .program = line.word(2) == "drums" ? Voice::kDrums : line.number(line.word(2), 0, 127),
        .volume = line.number(line.word(3), 0, kLoudest),
        .pan = line.number(line.word(4), -64, 63)};
    if (line.words.size() > 5) {
      const auto lowest = parseNote(line.word(5));
      if (!lowest) line.fail(line.word(5), "is not a note");
      voice.lowestNote = *lowest;
    }
    m_score.voices.push_back(std::move(voice));
  }

  Words withPhrases(const Line& line, std::size_t first) const {
    Words words;
    for (std::size_t i = first; i < line.words.size(); ++i) {
      const std::string_view word = line.words[i];
      // Either branch yields a temporary list, which the reference keeps alive. One level of
      // replacement is enough, because stored phrases contain no "$" words.
      const Words& written =
          word.starts_with('$') ? line.lookUp(m_phrases, word.substr(1)) : Words{word};
      words.insert(words.end(), written.begin(), written.end());
    }
    return words;
  }

  /// One word is a bar; "C,G" shares it between two chords.
  std::vector<Chord> chordsOf(const Line& line) const {
    std::vector<Chord> chords;
    int barStart = 0;
    for (const std::string_view bar : line.words) {
      const Words names = engine::split(bar, ',');
      for (int i = 0; std::string_view name : names) {
        // Takes the root off the name, and what is left selects the shape: "F#m7" has root 6 and
        // shape "m7", and a plain "C" leaves an empty name, the major chord.
        const auto root = takePitchClass(name);
        if (!root) line.fail(bar, "is not a chord");
        // The bar is divided evenly: in a bar of four beats, the G of "C,G" starts on the third.
        const int start = barStart + m_barLength * i++ / static_cast<int>(names.size());
        chords.push_back({start, *root, line.lookUp(kChordShapes, name)});
      }
      barStart += m_barLength;
    }
    return chords;
  }

  void play(const Section& section, const Line& order) {
    const Line& harmony = order.lookUp(section, "chords");
    const std::vector<Chord> chords = chordsOf(harmony);
    // The chords alone set the section's length, one bar for each word, so a section without them
    // cannot be played.
    const int length = static_cast<int>(harmony.words.size()) * m_barLength;
    for (std::size_t voice = 0; voice < m_score.voices.size(); ++voice) {
      const auto line = section.find(m_score.voices[voice].name);
      // A voice without a line is silent. An empty line does the same, which lets a section drop a
      // voice that it inherited.
      if (line == section.end() || line->second.words.empty()) continue;
      // A short line is repeated until the section is full: two bars play four times in a section
      // of eight. Three bars would end at nine, which is an error.
      int time = 0;
      while (time < length) time = playOnce(line->second, voice, chords, time);
      if (time != length) line->second.fail(line->first, "does not fit its section");
    }
    // Moves on only after all voices have been played, because playOnce counts from the score's
    // length as the start of the section.
    m_score.length += length;
  }

  /// Answers the time within the section at which the line ends.
  int playOnce(const Line& line, std::size_t voice, const std::vector<Chord>& chords,
               const int from) {
    int time = from;
    // These start afresh with each repeat, so every pass through the line sounds the same.
    int length = kTicksPerBeat;
    int dynamic = kDynamics.at("mf");
    int transposition = 0;
    for (const std::string_view word : line.words) {
      // A bar line takes no time. It only checks that the notes so far fill whole bars.
      if (word == "|") {
        if (time % m_barLength != 0)
          line.fail(word, fmt::format("stands inside bar {}", time / m_barLength + 1));
      } else if (kDynamics.contains(word)) {
        dynamic = kDynamics.at(word);
      } else if (word == "up" || word == "down") {
        transposition += word == "up" ? kOctave : -kOctave;
      } else {
        const int stress = word.ends_with('!') ? kAccent : word.ends_with('?') ? -kGhost : 0;
        // The mark for stress goes before the split, or "C4/8!" would have "8!" as its length. The
        // length then holds for the following words until another is given.
        const Words parts = engine::split(word.substr(0, word.size() - (stress != 0 ? 1 : 0)), '/');
        if (parts.size() > 1) length = lengthOf(parts[1], line);
        // upper_bound finds the first chord that starts after this moment, and the one before it
        // is sounding. There always is one: the first chord starts at 0, and a section without
        // bars never gets here.
        const Chord& chord = *std::prev(std::ranges::upper_bound(chords, time, {}, &Chord::start));
        for (const std::string_view name : engine::split(parts[0], '+')) {
          for (const int key : keysOf(name, m_score.voices[voice], chord, line)) {
            m_score.notes.push_back({voice, m_score.length + time, length, key + transposition,
                                     std::min(dynamic + stress, kLoudest)});
          }
        }
        time += length;
      }
    }
    // A line of nothing but marks takes no time, and play would repeat it forever.
    if (time == from) line.fail(line.words.front(), "begins a line without notes");
    return time;
  }

  Score m_score;
  int m_barLength = kWholeNote;
  std::map<std::string_view, Words> m_phrases;
  std::map<std::string_view, Section> m_sections;
  Section* m_section = nullptr;
};

}  // namespace

Score parseScore(std::string_view text, std::string_view fileName) {
  ScoreReader reader;
  engine::Origin origin{std::make_shared<std::string>(fileName)};
  for (const std::string_view line : engine::split(text, '\n')) {
    // Empty lines and comments are counted too, so that errors name the right line.
    ++origin.line;
    Words words = engine::words(line);
    // A "#" starts a comment only at the front of a line, so sharps such as "F#4" are left alone.
    if (!words.empty() && !words.front().starts_with('#')) reader.read({std::move(words), origin});
  }
  return reader.take();
}

}  // namespace tools
