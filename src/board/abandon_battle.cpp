/*
 * Unloads the level's bundle, clears the flags for a loaded save and a running tutorial, and loads
 * the menu scene with its view and notice set beforehand.
 */
#include "board/abandon_battle.h"

#include <utility>

#include "core/global.h"
#include "engine/scene/scene.h"
#include "ui/ui_manager.h"

namespace cvn {

void abandonBattle(std::string_view noticeKey) {
  if (const auto bundle = std::exchange(Global.m_levelAsset, {})) bundle->unload();
  Global.m_loadDataFromFile = false;
  const bool wasTutorial = std::exchange(Global.m_isInTeach, false);
  UIManager::next_PrefabView = wasTutorial ? ui_view::ui_view_mian : ui_view::ui_view_mission;
  UIManager::next_notice = noticeKey;
  engine::scene().load("SceneUI");
}

}  // namespace cvn
