#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/audio/speaker.h"

namespace engine {

/// Plays through the sound card, or not at all when there is none.
class MixerSpeaker final : public Speaker {
 public:
  MixerSpeaker();
  ~MixerSpeaker() override;

  /// Carries out what was asked for since the last call. Opening the card and reading the
  /// instruments take a while, so this is called after a frame is shown, and not before.
  void flush();
  /// Holds all sound while the game is out of sight.
  void setSuspended(bool suspended);

  void playSound(const AudioClip& clip, float volume) override;
  void unload(const AudioClip& clip) override;
  void startMusic(const AudioClip& clip, bool loop) override;
  void setMusicVolume(float volume) override;
  void setMusicPaused(bool paused) override;
  void stopMusic() override;
  bool hasMusic() const override { return m_hasMusic; }

 private:
  class Card;

  std::unique_ptr<Card> m_card;
  bool m_triedToOpen = false;
  std::vector<std::function<void(Card&)>> m_orders;
  bool m_hasMusic = false;
  bool m_musicLoops = false;
  bool m_musicPaused = false;
};

}  // namespace engine
