/*
 * Checks what the board itself needs, then walks the loaded game data for the content its rows
 * name: the head icons of the cinemas, and the maps and mission files of both camps. The game data
 * has to be loaded before the rule runs, since empty tables would leave nothing to check in those
 * loops.
 */
#include <fmt/core.h>

#include "board/board_logic.h"
#include "board/cinema_view.h"
#include "core/game_data.h"
#include "core/global.h"
#include "engine/io/resources.h"
#include "tools/dev/content_check.h"
#include "tools/dev/levels/level_builder.h"

namespace tools {
namespace {

using namespace cvn;

void checkCinemas(ContentCheck& check) {
  // The upper and the lower half of the view have the same three parts, so the panel's path is
  // simply put in front.
  for (const std::string panel : {"Canvas/Panel/Image_up", "Canvas/Panel/Image_down"}) {
    check.children(CinemaView::kTemplate,
                   {panel + "/Image", panel + "/Text_name", panel + "/Text_content"});
  }
  for (const auto& [id, cinema] : GameData.mCiname) {
    for (const CinameFrame& frame : cinema.mFrames) check.sprites({frame.mHeadIcon});
  }
}

/// A battlefield that has been drawn has a mission for each row that names it.
void checkMissions(ContentCheck& check, Camp camp) {
  for (const auto& [id, level] : GameData.levelsOf(camp)) {
    check.files({mapResource(level.mPrefab) + ".xml"});
    for (int mode = 0; mode < kDifficultyCount; ++mode) {
      // The file depends on map, difficulty and camp together, so each level needs one for every
      // mode. The cast relies on the modes being numbered from 0 without gaps.
      check.files({BoardLogic::levelResource(
          BoardLogic::levelFileName(level.mPrefab, static_cast<game_DiffcultMode>(mode), camp))});
    }
  }
}

const ContentRule kRule([](ContentCheck& check) {
  check.templates({BoardLogic::kCellTemplate, BoardLogic::kSelectionTemplate, "Prefabs/miwu",
                   "Prefabs/guanghuan"});
  // Global holds these names without their folder, which is added here.
  for (const char* name : {Global.m_loadFlag, Global.m_debuskFlag, Global.m_bujiFlag,
                           Global.m_airdropPlane_alliance, Global.m_airdropPlane_sxis}) {
    check.templates({fmt::format("Prefabs/{}", name)});
  }
  check.sprites({"texture/battle_camp_1", "texture/battle_camp_2", "texture/battle_camp_3",
                 "texture/battle_camp_4"});
  check.sounds({"hmk_explosive", "hmk_clearmined", "ui_click"});
  check.messages({"key_trs_supplytips", "key_trs_supplytips_ammo", "key_trs_zhuangzaitips",
                  "key_trs_zhuangzaitips1", "key_trs_buji_full", "key_trs_lackoffund",
                  "key_trs_lackofoil", "key_trs_suppysuccess"});
  checkCinemas(check);
  checkMissions(check, Camp::Camp_Axis);
  checkMissions(check, Camp::Camp_Allies);
});

}  // namespace
}  // namespace tools
