/*
 * Renders sounds and parses scores from text, then checks loudness, edges, notes, MIDI bytes and
 * error positions.
 */
#include <gmock/gmock.h>

#include "engine/io/xml.h"
#include "tools/content/music.h"
#include "tools/content/sounds.h"

namespace tools {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Sounds, AreBroughtToTheirLoudnessWithoutClippingOrClicks) {
  // The gains of 0.001 and 9 put the first two sounds at opposite extremes, yet both must land
  // near -18. The blast is checked for peaks and edges but not for loudness.
  const auto sounds = renderSounds(engine::parseXml(R"(<sounds loudness="-18">
      <part name="hum"><saw pitch="A3" length="0.3"/></part>
      <sound name="faint"><use part="hum" gain="0.001"/></sound>
      <sound name="piled" room="0.5 0.5"><use part="hum" at="0 0 0.1" gain="9"/></sound>
      <sound name="blast" loudness="-3"><noise length="0.3" decay="0.02"/></sound></sounds>)",
                                                    "test"));
  EXPECT_NEAR(loudnessOf(sounds.at("faint")), -18, 0.5);
  EXPECT_NEAR(loudnessOf(sounds.at("piled")), -18, 0.5);
  for (const auto& [name, samples] : sounds) {
    EXPECT_THAT(samples, testing::Each(testing::FloatNear(0, 0.9f))) << name;
    EXPECT_EQ(samples.front(), 0) << name;
    EXPECT_EQ(samples.back(), 0) << name;
  }
}

TEST(Scores, RepeatPatternsOverTheChordsAndEndOnTheBarLine) {
  const Score score =
      parseScore("voice bass 43 90 0 G1\nsection a\nchords Dm,A Bb\nbass 1/4 3\nplay a a", "test");
  std::vector<int> keys;
  for (const Note& note : std::span(score.notes).first(8)) keys.push_back(note.key);
  // Dm gives 38 41 and A gives 33 37 in one shared bar, then Bb fills its own bar with 34 38
  // twice. Two bars played twice make 16 beats.
  EXPECT_THAT(keys, testing::ElementsAre(38, 41, 33, 37, 34, 38, 34, 38));
  EXPECT_EQ(score.length, 16 * kTicksPerBeat);

  const engine::Bytes midi = encodeMidi(score);
  // The last note goes off, and the end of the track follows 20 ticks later.
  EXPECT_THAT(std::vector(midi.end() - 7, midi.end()),
              testing::ElementsAre(0x80, 38, 0, 20, 0xff, 0x2f, 0));
}

TEST(Scores, ReportMistakesWithTheirLine) {
  for (const std::string line :
       {"horn C4/4 D4 |", "horn C4/1~1~1", "horn H4", "horn $absent", "horn f", "tuba C4"}) {
    EXPECT_THAT(
        [&] {
          // The tested line comes fourth, after voice, section and chords.
          parseScore("voice horn 60 90 0\nsection a\nchords C C\n" + line + "\nplay a", "tune");
        },
        ThrowsMessage<engine::ContentError>(HasSubstr("tune:4: ")))
        << line;
  }
}

}  // namespace
}  // namespace tools
