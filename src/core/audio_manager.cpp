/*
 * Plays sounds as one-shots over a source and music as that source's own looping clip. Sounds come
 * from mDicAudio, which fills at first use, while music asked for by name is loaded anew each
 * time. Volumes and switches are read at the moment of playing; only setMusicVolume acts at once,
 * and only on m_commonPlayer.
 */
#include "core/audio_manager.h"

#include <fmt/format.h>

namespace cvn {
namespace {

using engine::AudioClip;
using engine::AudioSource;

/// Too low to be heard, yet a sound can still be scaled up from it.
constexpr float kInaudible = 1.0f / 4096;

AudioClip loadClip(std::string_view name) {
  return AudioClip::load(fmt::format("audio/{}", name));
}

void loopFromStart(AudioSource& source) {
  source.loop = true;
  source.setVolume(AudioManager::m_musicVolume);
  source.play();
}

}  // namespace

void AudioManager::playAudio(std::string_view clipName) {
  playAudio(m_commonPlayer, clipName);
}

void AudioManager::playAudio(AudioSource* ads, std::string_view clipName) {
  if (m_soundEnable && ads) playAudio(ads, addClip(clipName));
}

void AudioManager::playAudio(AudioSource* ads, const AudioClip& clip) {
  if (!m_soundEnable || !ads || !clip) return;
  // The floor keeps the division below from dividing by zero. With the source at 0.5 and sounds at
  // 1 the scale is 2, which cancels the music's volume.
  if (ads->volume() < kInaudible) ads->setVolume(kInaudible);
  ads->playOneShot(clip, m_soundVolume / ads->volume());
}

void AudioManager::playAudio(AudioSource* ads) {
  if (!m_soundEnable || !ads) return;
  ads->setVolume(m_musicVolume);
  ads->play();
}

void AudioManager::playMusic(AudioSource* ads, std::string_view name) {
  if (!ads) return;
  ads->stop();
  ads->clip = loadClip(name);
  ads->loop = true;
  // The clip is set even while music is off, so that setMusicVolume can start it later.
  if (m_musicEnable) loopFromStart(*ads);
}

void AudioManager::playMusic(AudioSource* ads, const AudioClip& clip) {
  if (!m_musicEnable || !ads) return;
  ads->stop();
  ads->clip = clip;
  loopFromStart(*ads);
}

void AudioManager::playMusic(AudioSource* ads) {
  if (m_musicEnable && ads && !ads->isPlaying()) loopFromStart(*ads);
}

void AudioManager::pauseMusic(AudioSource* ads) {
  if (ads && ads->isPlaying()) ads->pause();
}

void AudioManager::resumeMusic(AudioSource* ads) {
  if (!ads || ads->isPlaying()) return;
  ads->resume();
  ads->setVolume(m_musicVolume);
}

void AudioManager::stopMusic(AudioSource* ads) {
  if (ads) ads->stop();
}

void AudioManager::setMusicVolume(float volume) {
  const bool wasOn = m_musicEnable;
  m_musicVolume = volume;
  m_musicEnable = volume > 0;

  AudioSource* source = m_commonPlayer;
  if (!source) return;
  // Without music the source stays at full volume for the sounds.
  source->setVolume(m_musicEnable ? volume : 1);
  if (!m_musicEnable) source->stop();
  // Playing starts only on the step from off to on: 0 to 0.6 starts the music, 0.4 to 0.6 merely
  // changes its volume.
  if (m_musicEnable && !wasOn) source->play();
}

AudioClip AudioManager::addClip(std::string_view audioName) {
  auto found = mDicAudio.find(audioName);
  // An empty clip is kept as well, so a name that failed to load is not tried again until it is
  // removed.
  if (found == mDicAudio.end()) found = mDicAudio.emplace(audioName, loadClip(audioName)).first;
  return found->second;
}

void AudioManager::RemoveClip(std::string_view clipName, bool destory) {
  const auto found = mDicAudio.find(clipName);
  if (found == mDicAudio.end()) return;
  if (destory && found->second) found->second.unload();
  mDicAudio.erase(found);
}

void AudioManager::removeAll(bool /*destory*/) {
  for (const auto& [name, clip] : mDicAudio) {
    if (clip) clip.unload();
  }
  mDicAudio.clear();
}

void AudioManager::reset() {
  m_commonPlayer = nullptr;
  m_musicEnable = m_soundEnable = true;
  m_musicVolume = m_soundVolume = 1;
  // Unlike removeAll, this drops the clips without unloading them.
  mDicAudio.clear();
}

}  // namespace cvn
