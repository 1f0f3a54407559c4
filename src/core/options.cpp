#include "core/options.h"

#include "core/audio_manager.h"
#include "core/save_alarm.h"
#include "engine/io/settings.h"
#include "profile/player_data.h"

namespace cvn {
namespace {

constexpr const char* kMusicVolume = "musicv";
constexpr const char* kSoundVolume = "soundv";
/// 1 shows the grid.
constexpr const char* kGrid = "mpgrid";

}  // namespace

void loadOptions() {
  const engine::Settings& settings = engine::settings();
  AudioManager::setMusicVolume(settings.getFloat(kMusicVolume, 1));
  AudioManager::m_soundVolume = settings.getFloat(kSoundVolume, 1);
  PlayerData.m_showGrid = settings.getInt(kGrid) == 1;
}

void storeOptions() {
  engine::Settings& settings = engine::settings();
  settings.setInt(kGrid, PlayerData.m_showGrid ? 1 : 0);
  settings.setFloat(kMusicVolume, AudioManager::m_musicVolume);
  settings.setFloat(kSoundVolume, AudioManager::m_soundVolume);
  // The player chose these just now, so a write that fails is told, as a failed save is. Closing
  // the options without a change writes nothing, and proves nothing about the disk.
  if (!settings.hasUnsaved()) return;
  SaveAlarm::note(settings.save());
}

}  // namespace cvn
