#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace engine {

struct FieldText;

/// A sound or a piece of music. Cheap to copy; the speaker reads the file when it is first played.
class AudioClip {
 public:
  /// The resource `path`, such as "audio/ui_click", as a WAV or MIDI file. Empty when missing.
  static AudioClip load(std::string_view path);

  explicit operator bool() const { return !m_file.empty(); }
  bool operator==(const AudioClip&) const = default;

  /// The last part of its path.
  std::string_view name() const;
  /// The resource's name with its extension.
  const std::string& file() const { return m_file; }
  /// Frees its samples; playing it reads them again.
  void unload() const;

 private:
  std::string m_file;
};

void readField(const FieldText& field, AudioClip& value);

/// Plays one clip of its own, and any number of one-shot sounds over it. Only one source's own clip
/// is heard at a time: that of the last to start. It falls silent when the source is destroyed.
class AudioSource final : public Component {
 public:
  static void describe(Schema& schema);

  /// These two are read by `play`.
  AudioClip clip;
  bool loop = false;

  float volume() const { return m_volume; }
  /// From 0 to 1.
  void setVolume(float volume);

  /// Starts the clip from its beginning.
  void play();
  void stop();
  void pause();
  /// Goes on after `pause`; starts the clip when it was not paused in the middle.
  void resume();
  bool isPlaying() const;

  /// Heard at the source's volume times `scale`, which may be above 1.
  void playOneShot(const AudioClip& sound, float scale = 1);

 private:
  void onDestroy() override { stop(); }
  bool holdsSpeaker() const;

  float m_volume = 1;
  bool m_paused = false;
};

}  // namespace engine
