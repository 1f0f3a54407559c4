/*
 * Turns scores into MIDI files with a single track. eventsOf lists the messages of all voices at
 * absolute times in ticks and sorts them, then encodeMidi writes the gaps between them and puts
 * the headers in front. buildMusic does this for each score in the content folder.
 */
#include "tools/content/music.h"

#include <algorithm>
#include <utility>

#include "engine/io/random.h"
#include "tools/content/sources.h"

namespace tools {
namespace {

using engine::Bytes;

// The low four bits of the first four codes are free for the channel, which is added with a
// bitwise or.
constexpr int kNoteOff = 0x80;
constexpr int kNoteOn = 0x90;
constexpr int kController = 0xb0;
constexpr int kProgramChange = 0xc0;
constexpr int kMeta = 0xff;
constexpr int kSetTempo = 0x51;
constexpr int kEndOfTrack = 0x2f;
constexpr int kVolume = 7;
constexpr int kPan = 10;
constexpr int kReverb = 91;
constexpr int kDrumChannel = 9;

constexpr int kCentre = 64;
constexpr int kHall = 70;
/// A note lets go this much early, so that the next on the same key is struck anew.
constexpr int kBreath = kTicksPerBeat / 24;
/// No two strokes of a player are quite alike.
constexpr int kUnevenness = 4;

// The message holds whole ints, and encodeMidi keeps only the low byte of each. The tempo relies
// on this when it passes shifted values without a mask.
struct Event {
  int time;
  std::vector<int> message;
};

void appendBigEndian(Bytes& bytes, std::size_t value, int count) {
  while (count-- > 0) bytes.push_back(static_cast<std::uint8_t>(value >> (8 * count)));
}

// Writes seven bits to a byte, the highest group first, with the top bit set on all bytes but the
// last. 200 ticks become 0x81 0x48. The ticks must not be negative.
void appendDelta(Bytes& bytes, int ticks, bool last = true) {
  if (ticks > 0x7f) appendDelta(bytes, ticks >> 7, false);
  bytes.push_back(static_cast<std::uint8_t>((ticks & 0x7f) | (last ? 0 : 0x80)));
}

int channelOf(const Score& score, std::size_t voice) {
  if (score.voices[voice].program == Voice::kDrums) return kDrumChannel;
  // Voices from 9 on move up by one to leave channel 9 to the drums: voice 8 keeps channel 8,
  // voice 9 gets 10 and voice 14 gets 15.
  return static_cast<int>(voice) + (voice >= kDrumChannel ? 1 : 0);
}

std::vector<Event> eventsOf(const Score& score) {
  // MIDI gives the tempo as microseconds per beat: 120 beats a minute are 500000.
  const int microseconds = 60'000'000 / score.beatsPerMinute;
  std::vector<Event> events{
      {0, {kMeta, kSetTempo, 3, microseconds >> 16, microseconds >> 8, microseconds}}};
  for (std::size_t i = 0; i < score.voices.size(); ++i) {
    const Voice& voice = score.voices[i];
    const int channel = channelOf(score, i);
    events.push_back({0, {kProgramChange | channel, std::max(voice.program, 0)}});
    events.push_back({0, {kController | channel, kVolume, voice.volume}});
    events.push_back({0, {kController | channel, kPan, kCentre + voice.pan}});
    events.push_back({0, {kController | channel, kReverb, kHall}});
  }
  // The seed is fixed, so the same score gives the same file in each build.
  engine::SeededRandom random(1);
  for (const Note& note : score.notes) {
    const int channel = channelOf(score, note.voice);
    // The velocity stays at 1 or more, because MIDI reads a note-on with velocity 0 as a note-off.
    const int velocity =
        std::clamp(note.velocity + random.nextInt(-kUnevenness, kUnevenness + 1), 1, 127);
    events.push_back({note.start, {kNoteOn | channel, note.key, velocity}});
    events.push_back({note.start + note.length - kBreath, {kNoteOff | channel, note.key, 0}});
  }
  // The sort is stable, so the programs and controllers, which were added first, stay ahead of the
  // notes that also start at 0.
  std::ranges::stable_sort(events, {}, &Event::time);
  // Added after the sort because nothing may follow it. Its time is the score's length, which
  // keeps any rest after the last note.
  events.push_back({score.length, {kMeta, kEndOfTrack, 0}});
  return events;
}

}  // namespace

Bytes encodeMidi(const Score& score) {
  Bytes track;
  for (int time = 0; const Event& event : eventsOf(score)) {
    // exchange stores the new time and returns the previous one, so this is the gap since the last
    // event.
    appendDelta(track, event.time - std::exchange(time, event.time));
    for (const int byte : event.message) track.push_back(static_cast<std::uint8_t>(byte));
  }

  Bytes file{'M', 'T', 'h', 'd'};
  appendBigEndian(file, 6, 4);  // The length of the header.
  appendBigEndian(file, 0, 2);  // All channels in one track.
  appendBigEndian(file, 1, 2);
  appendBigEndian(file, kTicksPerBeat, 2);
  std::ranges::copy(engine::asBytes("MTrk"), std::back_inserter(file));
  // The track's length comes before its data, which is why the track is built on its own first.
  appendBigEndian(file, track.size(), 4);
  std::ranges::copy(track, std::back_inserter(file));
  return file;
}

void buildMusic(const std::filesystem::path& content, const std::filesystem::path& out) {
  for (const auto& [path, text] : readSources(content / "music", ".score")) {
    writeOutput(out / "audio" / path.filename().replace_extension(".mid"),
                encodeMidi(parseScore(text, path.string())));
  }
}

}  // namespace tools
