/*
 * Lists what the menus need, from the main view to the mission screen: nodes, templates,
 * skeletons, sprites, sounds and texts. The mission screen has a function of its own, because part
 * of its list depends on how many levels the game data holds. That data has to be loaded before
 * the rule runs.
 */
#include <fmt/core.h>

#include "app/modules.h"
#include "core/game_data.h"
#include "tools/dev/content_check.h"

namespace tools {
namespace {

using namespace cvn;

// Collects all the paths within the mission screen first and checks them in one call; the other
// prefabs and assets follow separately.
void checkMissionScreen(ContentCheck& check) {
  ContentCheck::Names children{"Canvas/light", "Canvas/teach3", "Canvas/teach4",
                               "Canvas/warning/Image", "Canvas/leaders/bg/gridList/Content"};
  for (const char* part : {"left/tipsPanel0", "right/rightBtn/adsLight", "bottom/bottom/btnback",
                           "bottom/bottom/btn_shop", "bottom/bottom/btn_troop/Warming",
                           "bottom/bottom/btn_hq/Warming", "bottom/bottom/btn_achieve/Warming"}) {
    children.push_back(fmt::format("Canvas/root/{}", part));
  }
  // The item after the last level announces that more are coming.
  for (std::size_t item = 1; item <= GameData.mLevelDatas.size() + 1; ++item) {
    // Items count from 1. With 20 levels the loop asks for missionItem1 to missionItem21.
    children.push_back(fmt::format("Canvas/PageView/Mission1/missionItem{}", item));
  }
  check.children("Prefabs/uiPrefab/ui_missionSelected", children);
  check.children("Prefabs/uiPrefab/comingSoon",
                 {"root/Text", "root/btnexit", "root/btnfb", "root/btnshare"});
  check.templates({"Prefabs/uiPrefab/ui_troopSelected_dialog", "Prefabs/uiPrefab/starNumDailog",
                   "Prefabs/uiPrefab/starNumDailog_ch", "Prefabs/uiPrefab/starNumDailog_de"});
  check.skeleton("skeletons/ui/map_marker", {"standby1", "standby2"});

  // The names are not a plain run, since some carry a second number or a trailing g, so they are
  // listed one by one.
  for (const char* name :
       {"4", "4_1", "16", "16_1", "5_1", "5_2", "5_3", "5_4", "5_1g", "5_2g", "5_3g", "5_4g"}) {
    check.sprites({fmt::format("texture/UI/mission/bg_{}", name)});
  }
  for (const char* name : {"easy", "normal", "hard"}) {
    // Each difficulty has two sprites, for example mission/easy1 and mission/easy2.
    check.sprites({fmt::format("mission/{}1", name), fmt::format("mission/{}2", name)});
  }
  check.sounds({"ui_msg", "bgm_readywar_d", "bgm_readywar_s"});
  check.messages({"key_trs_passlevel1", "key_trs_teachLoolTroop", "key_trs_teachLoolTroop2",
                  "key_trs_guidTroop", "key_trs_setleader", "key_trs_resetgame", "key_trs_byTroop",
                  "key_trs_nogettroop", "key_trs_nouseableGeneral", "key_trs_opencondition",
                  "key_trs_paiqianzhiyuan", "key_trs_paiqianzhiyuan2", "key_trs_adscount",
                  "key_trs_limitreward", "key_trs_medalx3", "key_trs_nowatch"});
}

const ContentRule kRule([](ContentCheck& check) {
  check.templates({"Prefabs/uiPrefab/ui_MainView"});
  check.children("Prefabs/uiPrefab/ui_npcPanel", {"Canvas/txtBg/btn1/reward"});
  check.skeleton("skeletons/ui/start_caption", {"animation"});
  // The icon's path comes from a shared constant, so the check follows when that constant changes.
  check.sprites({kIcon, "texture/UI/ui_btn3", "texture/UI/ui_btn4"});
  check.sounds({"bgm_logo"});
  check.messages({"key_trs_skip", "key_trs_newplayer", "key_trs_welcome", "key_trs_Archive",
                  "key_trs_baoucun"});
  checkMissionScreen(check);
});

}  // namespace
}  // namespace tools
