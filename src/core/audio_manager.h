#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/ref.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace cvn {

/// Plays sounds and music, named by their path below "audio/". One source carries both: its own
/// volume is the music's, and a sound is scaled against that. Without a source nothing happens.
struct AudioManager {
  using Clip = std::shared_ptr<const engine::AudioClip>;

  /// The main camera's source.
  static inline engine::Ref<engine::AudioSource> m_commonPlayer;
  static inline bool m_musicEnable = true;
  static inline bool m_soundEnable = true;
  static inline float m_musicVolume = 1;
  static inline float m_soundVolume = 1;

  /// Plays a sound once.
  static void playAudio(std::string_view clipName);
  static void playAudio(engine::AudioSource* ads, std::string_view clipName);
  static void playAudio(engine::AudioSource* ads, const Clip& clip);
  /// Plays the source's own clip, at the music's volume.
  static void playAudio(engine::AudioSource* ads);

  /// Makes a piece of music the source's clip and loops it; while music is off it waits, paused.
  static void playMusic(engine::AudioSource* ads, std::string_view name);
  static void playMusic(engine::AudioSource* ads, const Clip& clip);
  /// Loops the source's own clip, unless it is playing.
  static void playMusic(engine::AudioSource* ads);
  static void pauseMusic(engine::AudioSource* ads);
  static void resumeMusic(engine::AudioSource* ads);
  static void stopMusic(engine::AudioSource* ads);
  /// What a music slider does: at 0 it switches the music off, and above that on again.
  static void setMusicVolume(float volume);

  /// The sound of that name, loaded at its first use; empty when there is none.
  static Clip addClip(std::string_view audioName);
  /// These drop clips from the cache. A clip is released with its last user, whatever `destory`
  /// says.
  static void RemoveClip(std::string_view clipName, bool destory);
  static void removeAll(bool destory);

  static inline std::map<std::string, Clip, std::less<>> mDicAudio;
};

}  // namespace cvn
