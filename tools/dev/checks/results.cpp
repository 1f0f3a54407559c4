/*
 * Names to the content check the templates, child paths, pictures, skeletons, sounds and messages
 * behind the battle close-up, the two settlement screens and the general dialogs. The template
 * paths come from the classes that own the screens, so a renamed constant is followed here, while
 * child paths are spelled out and must be kept in step by hand. A single rule runs the three
 * groups in turn, and a failed lookup is logged without stopping those after it.
 */
#include <fmt/core.h>

#include "battleui/fight_overlay.h"
#include "battleui/general_picker.h"
#include "battleui/settlement.h"
#include "core/game_data.h"
#include "screens/general_detail.h"
#include "tools/dev/content_check.h"

namespace tools {
namespace {

using namespace cvn;

void checkCloseUp(ContentCheck& check) {
  check.children(zhandouView::kCanvasTemplate,
                 {"battle/name", "battle/flag", "battle/colours", "deff/name", "deff/flag",
                  "deff/colours", "versus", "skipBut", "DisBut"});
  // Each type once as the unit and as the ground reaches every stage.
  for (const auto& [id, type] : GameData.mPiecesData) {
    check.children(zhandouView::stageFor(type, &type), {"showDamage"});
    // The scenery is asked for once per theatre, so one type leads to four picture lookups. Types
    // that share a picture repeat the lookup, and a missing one is then logged each time.
    for (const Theatre theatre :
         {Theatre::Summer, Theatre::Autumn, Theatre::Snow, Theatre::Desert}) {
      check.sprites({zhandouView::sceneryFor(type, &type, theatre)});
    }
  }
  check.skeleton("skeletons/effects/hurtEft", {"hurt", "hurt1"});
  check.sprites({"texture/UI/battle/vs_bg1", "texture/UI/battle/vs_bg2"});
}

void checkResults(ContentCheck& check) {
  for (const char* screen : {Settlement::kTemplate, SettlementFailed::kTemplate}) {
    check.children(screen, {"//report/Text1_1", "//report/Text2_1", "//report/Text3_1"});
  }
  check.children(Settlement::kTemplate,
                 {"//root/btn_staff", "//root/btn_map", "//root/teachImg", "//star_1/anima",
                  "//star_2/anima", "//star_3/anima", "//btn_FaceBookFollow/Image"});
  // Both offers are built from the same parts: "btn" stands for //btn1 and //btn2, so the six
  // parts give twelve paths.
  for (const char* part : {"offer", "icon", "name", "Text", "btn", "taken"}) {
    check.children(Settlement::kTemplate, {fmt::format("//{}1", part), fmt::format("//{}2", part)});
  }
  check.skeleton("skeletons/ui/result_star", {"move", "standby1"});
  check.sprites({"texture/UI/mission/bg_16_1"});
  check.messages({"key_video_free", "key_trs_limitreward", "key_trs_nowatch", "key_trs_medalx3",
                  "key_trs_medalx5", "key_trs_youhasgetmaxtroop", "key_trs_Unlocked",
                  "key_trs_changenameonwin"});
}

void checkGenerals(ContentCheck& check) {
  check.children(dialog_general_detail::kTemplate,
                 {"//iconbg/Text_kill", "//btnskill_3/Text", "//skillPanel/Text"});
  check.children(GeneralSelected::kTemplate,
                 {"//detail/bg/Button/Text", "//detail/bg/Button2", "//btn_rmb/img_off",
                  "//btn_rmb/txt_price", "//zdj_Image", "//btnskill_4/Text"});
  check.sprites(
      {"texture/UI/mission/map_11", "texture/UI/mission/map_12", "texture/UI/battle/skill_bg_01"});
  check.sounds({"ui_msg", "buy_success"});
  check.messages({"key_trs_buygeneralsuccess", "key_trs_teachbuygeneral"});
}

const ContentRule kRule([](ContentCheck& check) {
  checkCloseUp(check);
  checkResults(check);
  checkGenerals(check);
});

}  // namespace
}  // namespace tools
