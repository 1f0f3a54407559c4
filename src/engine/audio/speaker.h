#pragma once

#include "engine/audio/audio_source.h"

namespace engine {

/// The sound card, or what stands in for it: one piece of music, and sounds over it. Volumes are
/// from 0 to 1.
class Speaker {
 public:
  virtual ~Speaker() = default;

  virtual void playSound(const AudioClip& clip, float volume) = 0;
  virtual void unload(const AudioClip& clip) = 0;

  virtual void startMusic(const AudioClip& clip, bool loop) = 0;
  virtual void setMusicVolume(float volume) = 0;
  virtual void setMusicPaused(bool paused) = 0;
  virtual void stopMusic() = 0;
  /// Started, and neither stopped nor played to its end.
  virtual bool hasMusic() const = 0;

  /// The source that started the music.
  Ref<AudioSource> musicOwner;
};

Speaker& speaker();

}  // namespace engine
