/*
 * Checks how AudioManager turns its volumes and clip names into what a speaker receives. The
 * fixture registers two clip files, makes one audio source the common player and sets the sound
 * volume to 0.8. The tests then read the recording speaker instead of a real device, so the effect
 * of a playAudio or setMusicVolume call can be compared at once.
 */
#include "core/audio_manager.h"

#include "tests/support/core_fixture.h"

namespace cvn {
namespace {

class AudioManagerTest : public support::CoreTest {
 protected:
  AudioManagerTest() {
    for (const char* file : {"audio/tick.wav", "audio/march.mid"}) {
      engine::resources().provide(file, "");
    }
    AudioManager::m_commonPlayer = &m_source;
    AudioManager::m_soundVolume = 0.8f;
  }

  /// How loud a sound is now; 0 when it is not played.
  float heard(std::string_view name = "tick") {
    // Without the clear, a sound left by an earlier call would be reported when this one plays
    // nothing.
    m_speaker.sounds.clear();
    AudioManager::playAudio(name);
    return m_speaker.sounds.empty() ? 0 : m_speaker.sounds.back().volume;
  }

  engine::AudioSource& m_source = engine::scene().create("camera").add<engine::AudioSource>();
  engine::RecordingSpeaker& m_speaker = m_devices.speaker;
};

TEST_F(AudioManagerTest, ASoundKeepsItsVolumeWhateverTheMusicDoes) {
  AudioManager::playMusic(&m_source, "march");
  for (const float music : {1.0f, 0.5f, 0.0f}) {
    AudioManager::setMusicVolume(music);
    EXPECT_FLOAT_EQ(heard(), 0.8f) << music;
  }

  AudioManager::resumeMusic(&m_source);
  EXPECT_FLOAT_EQ(heard(), 0.8f) << "on a source at volume 0";
  EXPECT_LT(m_speaker.musicVolume, 0.001f);
}

TEST_F(AudioManagerTest, MusicChosenWhileItIsOffLoopsOnceItIsSwitchedOn) {
  AudioManager::setMusicVolume(0);
  AudioManager::playMusic(&m_source, "march");
  EXPECT_FALSE(m_source.isPlaying());

  AudioManager::setMusicVolume(0.3f);
  EXPECT_EQ(m_speaker.music, "march");
  EXPECT_TRUE(m_speaker.musicLoops);
  EXPECT_FLOAT_EQ(m_speaker.musicVolume, 0.3f);
}

TEST_F(AudioManagerTest, AMissingClipStaysMissingUntilItIsRemoved) {
  EXPECT_EQ(heard("late"), 0);
  // The first failed lookup is remembered, so providing the file is not enough; RemoveClip must
  // drop that memory before the clip is looked up again.
  engine::resources().provide("audio/late.wav", "");
  EXPECT_EQ(heard("late"), 0);
  AudioManager::RemoveClip("late", true);
  EXPECT_GT(heard("late"), 0);
}

TEST_F(AudioManagerTest, NothingPlaysWithoutASource) {
  m_source.node().destroyNow();
  EXPECT_EQ(heard(), 0);
  AudioManager::playMusic(AudioManager::m_commonPlayer, "march");
  AudioManager::resumeMusic(nullptr);
  AudioManager::setMusicVolume(0.5f);
  EXPECT_FALSE(m_speaker.hasMusic());
}

}  // namespace
}  // namespace cvn
