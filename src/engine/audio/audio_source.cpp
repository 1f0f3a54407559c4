/*
 * Finds sound files and shares the speaker's single piece of music among the sources. A source
 * holds the speaker while it is `musicOwner` and its music has not ended. Stopping, pausing and
 * volume changes reach the speaker only then, so a source that was replaced cannot disturb its
 * successor. One-shot sounds need no ownership.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>

#include "engine/audio/speaker.h"
#include "engine/io/resources.h"
#include "engine/scene/schema.h"

namespace engine {

AudioClip AudioClip::load(std::string_view path) {
  AudioClip clip;
  // The WAV file wins where both exist.
  for (const char* extension : {".wav", ".mid"}) {
    if (std::string file = std::string(path) + extension; resources().exists(file)) {
      clip.m_file = std::move(file);
      break;
    }
  }
  return clip;
}

std::string_view AudioClip::name() const {
  const std::string_view path = std::string_view(m_file).substr(0, m_file.rfind('.'));
  // Without a slash, `rfind` gives `npos`, and adding 1 wraps to 0, which keeps the whole name.
  return path.substr(path.rfind('/') + 1);
}

void AudioClip::unload() const {
  if (*this) speaker().unload(*this);
}

void readField(const FieldText& field, AudioClip& value) {
  value = AudioClip::load(field.text);
  if (!value && !field.text.empty()) field.fail("the path of a sound");
}

void AudioSource::describe(Schema& schema) {
  Component::describe(schema);
  schema.field("clip", &AudioSource::clip)
      .field("loop", &AudioSource::loop)
      .field("volume", &AudioSource::m_volume);
}

void AudioSource::setVolume(float volume) {
  m_volume = std::clamp(volume, 0.0f, 1.0f);
  if (holdsSpeaker()) speaker().setMusicVolume(m_volume);
}

void AudioSource::play() {
  stop();
  if (!clip) return;
  speaker().musicOwner = this;
  speaker().setMusicVolume(m_volume);
  speaker().startMusic(clip, loop);
}

void AudioSource::stop() {
  if (holdsSpeaker()) speaker().stopMusic();
  m_paused = false;
}

void AudioSource::pause() {
  if (!isPlaying()) return;
  m_paused = true;
  speaker().setMusicPaused(true);
}

void AudioSource::resume() {
  if (!holdsSpeaker()) {
    play();
  } else if (std::exchange(m_paused, false)) {
    speaker().setMusicPaused(false);
  }
}

bool AudioSource::isPlaying() const {
  return holdsSpeaker() && !m_paused;
}

void AudioSource::playOneShot(const AudioClip& sound, float scale) {
  const float heard = m_volume * scale;
  // A volume of 0.8 with a scale of 2 gives 1.6, played at 1.
  if (sound && heard > 0) speaker().playSound(sound, std::min(heard, 1.0f));
}

bool AudioSource::holdsSpeaker() const {
  return speaker().musicOwner == this && speaker().hasMusic();
}

}  // namespace engine
