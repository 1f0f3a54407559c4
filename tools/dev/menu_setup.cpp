/*
 * Prepares the global player profile and brings the menus to a chosen screen. The profile
 * functions write straight into the shared Global and PlayerData; troops and saves go to the camp
 * selected there, so advanceCampaign has to come before them when the camp matters. The screen
 * functions name the next view first, then load the menu scene, which starts on it, and let game
 * time pass until movement has ended.
 */
#include "tools/dev/menu_setup.h"

#include <fmt/core.h>

#include "core/file_utils.h"
#include "core/global.h"
#include "profile/player_data.h"
#include "tools/dev/harness.h"
#include "ui/ui_manager.h"

namespace tools {

using namespace cvn;

void settleIn() {
  Global.isnewPlayer = false;
  PlayerData.m_isteachTroop = PlayerData.m_isteachGeneralView = PlayerData.m_isteachAddTroop = true;
  PlayerData.LastDay = engine::clock().now();
}

void advanceCampaign(Camp camp, int openLevel) {
  Global.m_curSelectedCamp = camp;
  PlayerData.openLevel(camp) = openLevel;
  // With openLevel 3, the ids 0, 1 and 2 get their stars and mode 1, while level 3 is open but not
  // won.
  for (std::size_t id = 0; std::cmp_less(id, openLevel); ++id) {
    PlayerData.stars(camp).at(id) = {1, 1, 1};
    PlayerData.openedModes(camp).at(id) = 1;
  }
}

troopData& addTroop(std::string name, int unitType) {
  troopData& troop = PlayerData.m_troopDatas.emplace_back();
  // The index is the troop's position in the list, so it is taken after the insertion: the first
  // troop gets index 0 and icon 1.
  troop.m_idx = static_cast<int>(PlayerData.m_troopDatas.size()) - 1;
  troop.m_iconIdx = troop.m_idx + 1;
  troop.m_name = std::move(name);
  troop.m_camp = toInt(Global.m_curSelectedCamp);
  troop.m_piecesIdx = unitType;
  troop.m_useablePiecesIdx = {unitType};
  troop.m_PiecesLevel = {0};
  return troop;
}

void addGeneral(int id) {
  PlayerData.m_Generals[id] = OwnedGeneral(id);
}

void leaveUnfinished(int levelId) {
  const BinaryFile save = FileUtils::CreateFileWithBinary(
      Global.missionFile(levelId, Global.m_diffMode, Global.m_curSelectedCamp));
  // Nothing is written into the file; closing it is what shows whether it could be made.
  if (!save.close()) throw Failure("cannot write the mission's save");
}

void openMissionScreen(Harness& game) {
  constexpr float kEntranceSeconds = 2.2f;
  Global.isFriEntMap = false;
  Global.m_firestInMainview = false;
  UIManager::next_PrefabView = ui_view::ui_view_mission;
  game.loadScene("SceneUI");
  game.wait(kEntranceSeconds);
}

void openBriefing(Harness& game, int levelId) {
  constexpr float kZoomSeconds = 1.1f;
  // Item names count from one: level id 0 is missionItem1.
  game.tap(fmt::format("missionItem{}", levelId + 1));
  game.wait(kZoomSeconds);
}

void openTroopScreen(Harness& game) {
  constexpr float kSettleSeconds = 0.6f;
  UIManager::next_PrefabView = ui_view::ui_view_troop;
  game.loadScene("SceneUI");
  game.wait(kSettleSeconds);
}

}  // namespace tools
