/*
 * Plays clips through audio sources and checks what reached a recording speaker. One-shot sounds
 * collect in a list there, while music is a single slot that the latest source to play takes over.
 */
#include "engine/audio/audio_source.h"
#include "tests/support/engine_fixture.h"

namespace engine {
namespace {

class AudioTest : public support::EngineTest {
 protected:
  static AudioSource& sourceOf(const std::string& name) {
    resources().provide("audio/" + name + ".mid", "");
    auto& source = scene().create(name).add<AudioSource>();
    source.clip = AudioClip::load("audio/" + name);
    return source;
  }

  RecordingSpeaker& m_speaker = m_devices.speaker;
};

TEST_F(AudioTest, AScaleAboveOneMakesUpForAQuietSource) {
  // The volumes multiply: 0.5 * 1.6 = 0.8. The clip without a file adds no sound.
  AudioSource& source = sourceOf("shot");
  source.setVolume(0.5f);
  source.playOneShot(source.clip, 1.6f);
  source.playOneShot(AudioClip::load("audio/nothing"));
  ASSERT_EQ(m_speaker.sounds.size(), 1u);
  EXPECT_FLOAT_EQ(m_speaker.sounds[0].volume, 0.8f);
}

TEST_F(AudioTest, OnlyTheSourceThatStartedTheMusicControlsIt) {
  AudioSource& menu = sourceOf("menu");
  AudioSource& battle = sourceOf("battle");
  menu.play();
  battle.play();
  EXPECT_FALSE(menu.isPlaying());
  // The menu lost the music when the battle started, so neither its volume nor its end may touch
  // what plays now.
  menu.setVolume(0.1f);
  menu.node().destroyNow();
  EXPECT_EQ(m_speaker.music, "battle");
  EXPECT_EQ(m_speaker.musicVolume, 1);

  battle.pause();
  EXPECT_TRUE(m_speaker.musicPaused);
  battle.resume();
  EXPECT_TRUE(battle.isPlaying());
  battle.node().destroyNow();
  EXPECT_EQ(m_speaker.music, "");
}

}  // namespace
}  // namespace engine
