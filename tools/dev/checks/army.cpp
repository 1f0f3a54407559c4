/*
 * Lists the content that the troop screen, the dialog for unit types and the dialog for naming a
 * troop rely on, and has the check look for it. Each function covers one of the three, and the
 * rule at the end runs them in turn. Numbered names are built from the counts below, so a count
 * has to change together with the prefab or the texts it describes.
 */
#include <fmt/core.h>

#include "tools/dev/content_check.h"

namespace tools {
namespace {

constexpr int kLessonSteps = 5;
constexpr int kUnitPages = 5;
constexpr int kBadgeSlots = 11;
constexpr int kRanks = 5;

// Gathers the paths from fixed names and loops into one list, so that the prefab is checked in a
// single call once the list is complete.
void checkTroopScreen(ContentCheck& check) {
  ContentCheck::Names children{"Canvas/FadePanel", "Canvas/bg/Image_troop/teachImage2",
                               "Canvas/bg/Image_troop/no_troops"};
  // Saves repeating the long path: "icon" becomes Canvas/bg/Image_troop/attr_bg/icon.
  const auto addDetail = [&](std::string_view part) {
    children.push_back(fmt::format("Canvas/bg/Image_troop/attr_bg/{}", part));
  };
  for (const char* part : {"Text_lv",
                           "Text_lv2",
                           "levelpecent2",
                           "zdjlbg",
                           "emptyForSzie",
                           "supply_1/Text",
                           "supply_1/Warming",
                           "Button/Image",
                           "changeflag",
                           "flag/Text",
                           "stage",
                           "icon",
                           "unitName",
                           "usinginfo",
                           "Image",
                           "upgrade/Text",
                           "upgrade/Image",
                           "upgrade/Warming",
                           "record/mainbatttleNum",
                           "record/mainatkDamage",
                           "record/mainkillNum"}) {
    addDetail(part);
  }
  // Each gauge has the same three parts, which makes nine paths such as attr_bg/hp_bg/Text1.
  for (const char* gauge : {"hp_bg", "atk_bg", "def_bg"}) {
    for (const char* part : {"Text1", "pecentcur", "pecentnext"}) {
      addDetail(fmt::format("{}/{}", gauge, part));
    }
  }
  for (int step = 0; step < kLessonSteps; ++step) {
    children.push_back(fmt::format("Canvas/teachImage{}", step));
    // The images count from 0 but their texts from 1, so teachImage0 goes with
    // key_trs_teachtroopview1 and teachImage4 with key_trs_teachtroopview5.
    check.messages({fmt::format("key_trs_teachtroopview{}", step + 1)});
  }
  check.children("Prefabs/uiPrefab/ui_TroopView", children);
  check.children("Prefabs/uiPrefab/troops/roster_cell",
                 {"Text", "up", "down", "flag", "name", "ground", "icon", "junjie", "selected",
                  "empty", "Lock/price/Text", "Image", "usinginfo"});

  // Ranks count from 1 and include the last, so the sprites run from battle_level_1 to
  // battle_level_5.
  for (int rank = 1; rank <= kRanks; ++rank) {
    check.sprites({fmt::format("texture/battle/battle_level_{}", rank)});
  }
  check.sprites({"texture/stages/pingdi", "texture/stages/haiyang", "texture/stages/tiankong"});
  check.templates({"Prefabs/uiPrefab/ui_levelupeft", "Prefabs/uiPrefab/ui_TroopHelp"});
  check.sounds({"hmk_levelup", "buy_success", "ui_msg"});
  check.messages({"key_trs_buytrooptips", "key_trs_Unlocked"});
}

void checkUnitTypeDialog(ContentCheck& check) {
  ContentCheck::Names children;
  // Pages count from 0, so five pages end at btn_page4.
  for (int page = 0; page < kUnitPages; ++page) {
    children.push_back(fmt::format("Canvas/bg/btn_page{}/Image", page));
  }
  check.children("Prefabs/uiPrefab/ui_dialog_trooplist", children);
  check.children("Prefabs/uiPrefab/troops/type_cell",
                 {"stage", "icon", "Text", "selected", "btnon/Text", "btnbuy/Text", "btnLock"});
  check.messages({"key_trs_on", "key_trs_using"});
}

void checkNameDialog(ContentCheck& check) {
  ContentCheck::Names children{"Canvas/Panel/Image/Text", "Canvas/Panel/Image/stage"};
  // Unlike the pages, the slots start at 1 and end at Image11, hence the inclusive comparison.
  for (int slot = 1; slot <= kBadgeSlots; ++slot) {
    children.push_back(fmt::format("Canvas/Panel/Image/Scroll View/Content/Image{}", slot));
  }
  check.children("Prefabs/uiPrefab/ui_createTroop", children);
  check.messages({"key_trs_changetroopname"});
}

const ContentRule kRule([](ContentCheck& check) {
  checkTroopScreen(check);
  checkUnitTypeDialog(check);
  checkNameDialog(check);
});

}  // namespace
}  // namespace tools
