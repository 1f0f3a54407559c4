/*
 * Queues requests for sounds and music and carries them out later on an SDL_mixer device. The
 * Speaker methods append orders, and flush() opens the Card at the first of them and runs the
 * queue in the order of asking. The music flags change at the time of asking, ahead of the device,
 * so hasMusic() answers at once. setSuspended() skips the queue and acts on an open device
 * directly.
 */
#include "engine/platform/mixer_speaker.h"

#include <algorithm>
#include <map>
#include <utility>

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/io/files.h"
#include "engine/io/log.h"
#include "engine/io/resources.h"
#include "engine/platform/handle.h"

namespace engine {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 1024;
constexpr int kVoices = 24;

/// The music is written for the first; the second is whichever General MIDI set Debian has chosen.
constexpr const char* kSoundFonts[] = {"/usr/share/sounds/sf2/TimGM6mb.sf2",
                                       "/usr/share/sounds/sf3/default-GM.sf3"};

// A volume of 1 becomes SDL_mixer's full 128, and 0.5 becomes 64.
int mixerVolume(float volume) {
  return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

std::filesystem::path pathOf(const AudioClip& clip) {
  return resources().locate(clip.file()).value_or(clip.file());
}

}  // namespace

class MixerSpeaker::Card {
 public:
  static std::unique_ptr<Card> open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 ||
        Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kBufferSamples) != 0) {
      logInfo("playing without sound: {}", SDL_GetError());
      return nullptr;
    }
    Mix_AllocateChannels(kVoices);
    if (const auto* font = std::ranges::find_if(kSoundFonts, fileExists);
        font != std::end(kSoundFonts)) {
      Mix_SetSoundFonts(*font);
    }
    return std::make_unique<Card>();
  }

  ~Card() {
    // Members are destroyed after this body, when the device is already closed, so music and
    // sounds are freed here first.
    m_music.reset();
    m_sounds.clear();
    Mix_CloseAudio();
    Mix_Quit();
  }

  void play(const AudioClip& clip, float volume) {
    // A file that failed to load keeps its empty entry, so it is neither read nor warned about
    // again until unload() removes it.
    const auto [entry, isNew] = m_sounds.try_emplace(clip.file());
    if (isNew) entry->second.reset(Mix_LoadWAV(pathOf(clip).c_str()));
    if (!entry->second) {
      if (isNew) warnAbout(clip);
      return;
    }
    // With all voices busy, the sound that has played longest gives way.
    int voice = Mix_GroupAvailable(-1);
    if (voice < 0) voice = Mix_GroupOldest(-1);
    // The volume belongs to the voice and outlasts a sound, so it is set for each play.
    Mix_Volume(voice, mixerVolume(volume));
    Mix_PlayChannel(voice, entry->second.get(), 0);
  }

  void unload(const AudioClip& clip) { m_sounds.erase(clip.file()); }

  void startMusic(const AudioClip& clip, bool loop) {
    // Freeing the old music stops it, so it does not play on while the new file loads.
    m_music.reset();
    m_music.reset(Mix_LoadMUS(pathOf(clip).c_str()));
    // Music counts the times played, hence 1 for once, while Mix_PlayChannel counts repeats, hence
    // 0.
    if (!m_music || Mix_PlayMusic(m_music.get(), loop ? -1 : 1) != 0) warnAbout(clip);
  }

  void stopMusic() { m_music.reset(); }

 private:
  static void warnAbout(const AudioClip& clip) {
    logWarning("cannot play {}: {}", clip.file(), Mix_GetError());
  }

  std::map<std::string, Handle<Mix_Chunk, Mix_FreeChunk>> m_sounds;
  Handle<Mix_Music, Mix_FreeMusic> m_music;
};

MixerSpeaker::MixerSpeaker() = default;
MixerSpeaker::~MixerSpeaker() = default;

void MixerSpeaker::flush() {
  // A failed opening is not tried again.
  if (!m_orders.empty() && !std::exchange(m_triedToOpen, true)) m_card = Card::open();
  // Without a card the orders are dropped, so the queue does not grow.
  for (const auto& order : std::exchange(m_orders, {})) {
    if (m_card) order(*m_card);
  }
  // Music that plays once ends by itself, so its flag is refreshed here.
  if (m_hasMusic && !m_musicLoops) m_hasMusic = m_card && Mix_PlayingMusic();
}

void MixerSpeaker::setSuspended(bool suspended) {
  if (!m_card) return;
  if (suspended) {
    Mix_Pause(-1);
    Mix_PauseMusic();
  } else {
    Mix_Resume(-1);
    // Music that was paused by request stays paused.
    if (!m_musicPaused) Mix_ResumeMusic();
  }
}

void MixerSpeaker::playSound(const AudioClip& clip, float volume) {
  // Captures a copy of the clip, as the order outlives this call.
  m_orders.emplace_back([=](Card& card) { card.play(clip, volume); });
}

void MixerSpeaker::unload(const AudioClip& clip) {
  m_orders.emplace_back([=](Card& card) { card.unload(clip); });
}

void MixerSpeaker::startMusic(const AudioClip& clip, bool loop) {
  m_hasMusic = true;
  m_musicLoops = loop;
  m_musicPaused = false;
  m_orders.emplace_back([=](Card& card) { card.startMusic(clip, loop); });
}

void MixerSpeaker::setMusicVolume(float volume) {
  m_orders.emplace_back([=](Card&) { Mix_VolumeMusic(mixerVolume(volume)); });
}

void MixerSpeaker::setMusicPaused(bool paused) {
  m_musicPaused = paused;
  m_orders.emplace_back([=](Card&) { paused ? Mix_PauseMusic() : Mix_ResumeMusic(); });
}

void MixerSpeaker::stopMusic() {
  m_hasMusic = false;
  m_orders.emplace_back(&Card::stopMusic);
}

}  // namespace engine
