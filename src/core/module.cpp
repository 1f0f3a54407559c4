/*
 * Registers the game manager's type with the engine by name, and returns the core's shared state
 * to its starting values.
 */
#include "core/module.h"

#include "core/audio_manager.h"
#include "core/game_data.h"
#include "core/game_manager.h"
#include "core/global.h"
#include "core/object_pool.h"
#include "core/save_alarm.h"
#include "engine/scene/schema.h"
#include "profile/achievements.h"
#include "profile/player_data.h"

namespace cvn {

void registerCore(engine::Registry& registry) {
  registry.add<GameManager>("GameManager");
}

void resetCore() {
  Global = {};
  GameData = {};
  PlayerData = {};
  // Replaces the pool without calling destroy() on the waiting objects, unlike clearCall().
  GameobjectPool::getIntance() = {};
  AudioManager::reset();
  AchieveUtils::reset();
  SaveAlarm::reset();
}

}  // namespace cvn
