#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/audio/audio_source.h"

namespace cvn {

/// Plays sounds and music, named by their path below "audio/". One source carries both: its own
/// volume is the music's, and a sound is scaled against that. Without a source nothing happens.
struct AudioManager {
  /// The main camera's source.
  static inline engine::Ref<engine::AudioSource> m_commonPlayer;
  static inline bool m_musicEnable = true;
  static inline bool m_soundEnable = true;
  static inline float m_musicVolume = 1;
  static inline float m_soundVolume = 1;

  /// Plays a sound once.
  static void playAudio(std::string_view clipName);
  static void playAudio(engine::AudioSource* ads, std::string_view clipName);
  static void playAudio(engine::AudioSource* ads, const engine::AudioClip& clip);
  /// Plays the source's own clip, at the music's volume.
  static void playAudio(engine::AudioSource* ads);

  /// Makes a piece of music the source's clip and loops it; while music is off it waits, paused.
  static void playMusic(engine::AudioSource* ads, std::string_view name);
  static void playMusic(engine::AudioSource* ads, const engine::AudioClip& clip);
  /// Loops the source's own clip, unless it is playing.
  static void playMusic(engine::AudioSource* ads);
  static void pauseMusic(engine::AudioSource* ads);
  static void resumeMusic(engine::AudioSource* ads);
  static void stopMusic(engine::AudioSource* ads);
  /// What a music slider does: at 0 it switches the music off, and above that on again.
  static void setMusicVolume(float volume);

  /// The sound of that name, loaded at its first use; empty when there is none.
  static engine::AudioClip addClip(std::string_view audioName);
  /// Forgets a sound, and with `destory` frees its samples too.
  static void RemoveClip(std::string_view clipName, bool destory);
  /// Forgets and frees every sound, whatever `destory` says.
  static void removeAll(bool destory);

  /// Back to how a new process finds it.
  static void reset();

  static inline std::map<std::string, engine::AudioClip, std::less<>> mDicAudio;
};

}  // namespace cvn
