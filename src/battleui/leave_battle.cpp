/*
 * Ends a battle: it tears down the scene and loads the next one, frees the army tied to the
 * mission, and reports the round reached. The functions share the state in Global, which must
 * still describe the mission when they run. The army functions change PlayerData without saving
 * it, so the caller has to save.
 */
#include "battleui/leave_battle.h"

#include <fmt/core.h>

#include "board/board_logic.h"
#include "core/file_utils.h"
#include "core/global.h"
#include "core/host_bridge.h"
#include "engine/scene/scene.h"
#include "profile/player_data.h"
#include "units/piece_manager.h"

namespace cvn {

void leaveBattleFor(std::string sceneName) {
  PieceManager::Destory();
  // The global pointer is cleared before the node is destroyed, so nothing finds a dying board
  // through it.
  if (const BoardLogic* board = std::exchange(Global.mBoardLogic, nullptr)) board->node().destroy();
  if (const auto bundle = std::exchange(Global.m_levelAsset, {})) bundle->unload();
  // Nothing of the scene may run on without the board for the rest of this frame.
  for (engine::Node* node : engine::scene().root().children()) {
    if (!node->isKeptAcrossScenes()) node->destroy();
  }
  engine::scene().load(std::move(sceneName));
}

void releaseMissionArmy() {
  PlayerData.removeUsedToopInLevel(Global.getCurfightLevelId(), Global.m_diffMode,
                                   Global.m_curSelectedCamp);
}

void dropMissionSave() {
  FileUtils::DeleteFile(Global.missionFile());
  releaseMissionArmy();
}

void reportRounds(const char* axisEvent, const char* alliesEvent) {
  // The mission counts from 1: index 4 in round 7 gives the mode's text followed by "5,7".
  androidMethd::onEvent(Global.playsAllies() ? alliesEvent : axisEvent,
                        fmt::format("{}{},{}", Global.getCurDiffModeStr(toInt(Global.m_diffMode)),
                                    Global.getCurFightLevel() + 1, Global.m_roundInGame));
}

}  // namespace cvn
