/*
 * Lists what the battle screen needs: the nodes of its panels, the cells and effects it shows,
 * sprites, texts and sounds. Names that share a prefix or are numbered in a row are put together
 * in loops, the rest are written out. The tutorial's map and mission file are checked here too.
 * The rule at the end calls the three functions and adds the sounds itself.
 */
#include <fmt/core.h>

#include "board/board_logic.h"
#include "core/global.h"
#include "tools/dev/content_check.h"
#include "tools/dev/levels/level_builder.h"

namespace tools {
namespace {

using namespace cvn;

// Asks for one child at a time, with a path that starts at the panel and not at the root of the
// screen: "hud" and "skill/light" give //hud/skill/light. The panel may itself be a path, such as
// endTurnPanel/bg.
void checkPanel(ContentCheck& check, std::string_view panel, const ContentCheck::Names& children) {
  for (const std::string& child : children) {
    check.children("Prefabs/battle/screen", {fmt::format("//{}/{}", panel, child)});
  }
}

void checkTemplates(ContentCheck& check) {
  checkPanel(check, "hud", {"btn_target/Text/Text", "skill/light", "skill/btn_skill/icon"});
  checkPanel(check, "commands", {"command12/Text", "command12/icon"});
  checkPanel(check, "skillPanel", {"name", "des", "use_info", "Image", "btn_release"});
  checkPanel(check, "skillBanner", {"bg_0", "bg_1", "bg_2/general", "bg_2/flag"});
  checkPanel(check, "endTurnPanel/bg", {"Text_msg"});
  checkPanel(check, "optionsPanel/bg", {"Slider_sound", "Slider_music", "btn_grid"});
  checkPanel(check, "producePanel/bg", {"btnsure", "tabs/tab_mines/Image", "tabs/tab_mines/lock"});
  checkPanel(check, "turnPanel/bg",
             {"txt_gold", "txt_steel", "txt_oil", "img_trun/num3", "Scroll View/Content",
              "txt_task3", "targetBg/Text", "Text"});
  checkPanel(check, "infoPanel/bg",
             {"txtname", "icon", "txtdes", "txt_shiye", "txt_oil", "txt_bullet", "txt_shiqi",
              "txt_atk", "txt_hp", "txt_atkdis", "txt_movedis", "txt_def", "txt_movedis_plus",
              "txt_atk_plus", "txt_def_plus", "jiangjun_bg/Image", "btn_addjiangjun", "btn_cut"});
  check.children("Prefabs/battle/build_cell", {"field", "Icon", "Text", "txt_gold", "txt_oil",
                                               "txt_steel", "selected", "LockImg"});
  check.children("Prefabs/uiPrefab/ui_lossCell", {"Icon", "Text"});
  check.children("Prefabs/uiPrefab/ui_veictory_eft", {"vectory", "won", "lost"});
  check.children("Prefabs/uiPrefab/ui_teachTextPanel", {"Text", "Panel/tapHint"});
  check.templates(
      {"Prefabs/uiPrefab/ui_teachHand", "Prefabs/game_teach_hand", "Prefabs/occupy_eft"});
  check.skeleton("skeletons/ui/result_banner", {"defeat"});
  // The tutorial's mission file has a name of its own, while its map is Level_0, the same prefab
  // that startBattle instantiates for the tutorial.
  check.files({BoardLogic::levelResource("Level_0_Teach")});
  check.templates({mapResource("Level_0")});
}

void checkSprites(ContentCheck& check) {
  // Both ends of the run are included, and the optional last part follows the number. The run from
  // 1 to 11 thus asks for battle_map_1 up to battle_map_11.
  const auto checkRun = [&](std::string_view before, int first, int last, const char* after = "") {
    for (int n = first; n <= last; ++n) {
      check.sprites({fmt::format("texture/UI/battle/{}{}{}", before, n, after)});
    }
  };
  checkRun("battle_map_", 1, 11);
  checkRun("battle_op_", 2, 16);
  checkRun("turn_bg_", 0, 9);
  // Here the suffix matters: the names are bg_5_1 to bg_9_1.
  checkRun("bg_", 5, 9, "_1");
  // The zero belongs to the prefix, because the numbers are written without padding; this gives
  // skill_bg_01 and skill_bg_02.
  checkRun("skill_bg_0", 1, 2);
  check.sprites({Global.cmd_imge_Sanshe, Global.cmd_imge_Sanshe_s, "texture/UI/battle/qizhi_2",
                 "texture/UI/battle/info_bg_4", "texture/UI/skill/skill_bg_11",
                 "texture/UI/skill/upgrade_bg_1", "texture/UI/ui_btn3", "texture/UI/ui_btn4"});
}

void checkMessages(ContentCheck& check) {
  // These keys lack the trs part that the two loops below put in front of theirs, so they are
  // given in full.
  check.messages({"key_sydw", "key_huihe", "key_skillused", "key_skill_useinfo", "key_on",
                  "key_off", "key_battle_greeting"});
  // Only the end of each key is listed: "occupyall" is looked up as key_trs_occupyall.
  for (const char* key :
       {"occupyall", "clearall", "occupycity", "protectedunite", "jbbd", "tips_turnlimite",
        "tips_turnlimite1", "tips_turnlimite2", "tips_order", "disbandtips", "morefund", "rlbz",
        "gcbz", "unitenummax", "unitUnlock_tips", "tipsunlock"}) {
    check.messages({fmt::format("key_trs_{}", key)});
  }
  for (const char* lesson :
       {"teach_startmove", "teach_move", "teachmovetoatk", "atkTarget", "teachselectedcity",
        "teach_product", "bujiandresource", "teach_mine", "teach_minepath", "teach_removemine",
        "teach_build_mine", "selectedTarget", "endturn", "teach_yourturn", "teach_startgeneral"}) {
    check.messages({fmt::format("key_trs_{}", lesson)});
  }
}

const ContentRule kRule([](ContentCheck& check) {
  checkTemplates(check);
  checkSprites(check);
  checkMessages(check);
  check.sounds({"hmk_enter", "hmk_occupy", "hmk_trun_begin", "ui_msg", "Win", "Lose"});
});

}  // namespace
}  // namespace tools
