/*
 * Logs each pause and resume, and tells the player's profile about pauses only.
 */
#include "core/game_manager.h"

#include "engine/io/log.h"
#include "profile/player_data.h"

namespace cvn {

void GameManager::onPause(bool paused) {
  engine::logInfo("The game is {}", paused ? "paused" : "resumed");
  if (paused) PlayerData.noteGoingOffline();
}

}  // namespace cvn
