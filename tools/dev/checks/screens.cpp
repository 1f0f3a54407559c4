/*
 * Declares what the screens for generals, research and achievements name in code, and tests the
 * layout of the tech pages against the tech table. Most of it is plain lookups through the content
 * check; the tech pages are instead built as nodes and measured. All of it hangs on one rule,
 * which registers itself when the program starts.
 */
#include <algorithm>

#include <fmt/core.h>

#include "core/game_data.h"
#include "engine/scene/prefab.h"
#include "screens/achieve_view.h"
#include "screens/tech_links.h"
#include "tools/dev/content_check.h"

namespace tools {
namespace {

using namespace cvn;

void checkGenerals(ContentCheck& check) {
  check.templates({"Prefabs/uiPrefab/ui_GeneralView", "Prefabs/uiPrefab/ui_starupeft"});
  check.skeleton("skeletons/ui/burst", {"move"});
  check.sprites({"texture/UI/general/flag_bg", "texture/UI/general/flag_bg1",
                 "texture/UI/tech/Institute_bg_2", "texture/UI/tech/Institute_bg_3"});
  check.sounds({"ui_msg", "buy_success", "hmk_levelup", "hmk_teachFin"});
  check.messages({"key_trs_jqbz", "key_trs_upsuccess", "key_trs_buygeneralsuccess", "key_trs_xzpxg",
                  "key_training_learn", "key_training_place", "key_training_displaced"});
  for (int step = 1; step <= 5; ++step) {
    check.messages({fmt::format("key_trs_teachgeneralview{}", step)});
  }
}

/// Every tech has a node, in the order of the ids, below the nodes of the techs that it needs.
void checkTechPages(ContentCheck& check) {
  // The built screen owns the page nodes, so it has to stay alive until the loop over them is
  // done.
  const auto screen = engine::Prefab::load("Prefabs/uiPrefab/ui_TechView").build();
  int firstId = 0;
  for (const engine::Node* page : screen->child("//pages").children()) {
    // The first child of a page is no tech. With 13 children and firstId 10 the page holds the ids
    // 10 to 21, tech 10 being child 1 and tech 21 child 12.
    const int count = page->childCount() - 1;
    const auto heightOf = [&](int id) { return page->child(id - firstId + 1).localPosition().y; };
    for (int id = firstId; id < firstId + count; ++id) {
      const TechData* tech = GameData.mTechDatas.find(id);
      // The range is tested before the height, as heightOf would otherwise index outside this
      // page. A base on another page therefore counts as not above.
      const auto isAbove = [&](int base) {
        return base >= firstId && base < firstId + count && heightOf(base) > heightOf(id);
      };
      // The null test must come first because prerequisitesOf needs a row. A tech without
      // prerequisites passes.
      check.expect(tech && std::ranges::all_of(prerequisitesOf(*tech), isAbove),
                   fmt::format("tech {} must stand below those that it needs, on their page", id));
    }
    firstId += count;
  }
  check.expect(firstId == std::ssize(GameData.mTechDatas), "every tech needs a node on a page");
}

void checkResearch(ContentCheck& check) {
  check.templates({"Prefabs/uiPrefab/ui_TechView", "Prefabs/uiPrefab/tech/line_down",
                   "Prefabs/uiPrefab/tech/line_across"});
  check.sprites({"texture/UI/tech/tech_light", "texture/UI/Institute/skill_bg_38",
                 "texture/UI/Institute/skill_bg_41"});
  check.sounds({"hmk_techunlock"});
  check.messages({"key_trs_waittechlock", "key_trs_moreMedal"});
  checkTechPages(check);
}

void checkAchievements(ContentCheck& check) {
  check.templates({"Prefabs/uiPrefab/ui_AchieveView"});
  check.sprites({"texture/UI/Institute/skill_bg_66",
                 AchieveView::getRewardImgStr(AchieveFrameData::kRewardMoney),
                 AchieveView::getRewardImgStr(AchieveFrameData::kRewardMedals)});
  check.messages({"key_trs_generalx", "key_trs_nolock"});
}

const ContentRule kRule([](ContentCheck& check) {
  checkGenerals(check);
  checkResearch(check);
  checkAchievements(check);
});

}  // namespace
}  // namespace tools
