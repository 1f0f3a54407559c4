/*
 * Checks the resources of the shared dialogs, toasts and tips, and three things that can drift
 * apart between code and data: the caption keys of the enum, the tips tours and the pages of the
 * field manual. The first two are read from tables in memory. For the manual its template is
 * built, as the page names are held by a component on it.
 */
#include "core/global.h"
#include "engine/scene/prefab.h"
#include "tools/dev/content_check.h"
#include "ui/base_ui.h"
#include "ui/help_view.h"
#include "ui/text_key.h"
#include "ui/tr.h"

namespace tools {
namespace {

using namespace cvn;

void checkCaptions(ContentCheck& check) {
  // The walk ends with key_getAll, so a key added behind it is not checked. Numbers without a name
  // are skipped.
  for (int key = 0; key <= static_cast<int>(TextKey_Idx::key_getAll); ++key) {
    const std::string_view name = nameOf(static_cast<TextKey_Idx>(key));
    if (!name.empty()) check.messages({std::string(name)});
  }
}

void checkTours(ContentCheck& check) {
  for (const auto& [panel, stops] : Global.panelObjNames) {
    const TipsData* tips = GameData.mTips.find(static_cast<int>(panel));
    // A tour without a row in the table fails as well as one whose counts differ, such as four
    // stops with three texts.
    check.expect(tips && tips->mFrames.size() == stops.size(),
                 "every stop of a tips tour needs one text in the tips table");
  }
}

/// The field manual builds its pages by the names that its template lists for the language.
void checkHelp(ContentCheck& check) {
  constexpr const char* kHelp = "Prefabs/uiPrefab/UI_help";
  check.templates({kHelp});
  const engine::Prefab help = engine::Prefab::load(kHelp);
  const std::unique_ptr<engine::Node> built = help ? help.build() : nullptr;
  // The view is a component of the built node and is borrowed from it; the node must outlive the
  // loop over the page names.
  const helpView* view = built ? built->get<helpView>() : nullptr;
  check.expect(view != nullptr, "the field manual needs its helpView");
  // A failed expectation is logged and does not leave the function, so the null view has to be
  // caught here.
  if (!view) return;
  for (const std::string& page : view->pageNames()) check.templates({"Prefabs/uiPrefab/" + page});
}

const ContentRule kRule([](ContentCheck& check) {
  check.templates({"Prefabs/uiPrefab/ui_MsgDialog", "Prefabs/uiPrefab/ui_npcPanel",
                   "Prefabs/teachPanel", "Prefabs/uiPrefab/UI_buyDialog",
                   "Prefabs/uiPrefab/ui_dialogPanel", "Prefabs/uiPrefab/ui_dialogPanel2"});
  // The gallery's sampler of the shared widgets.
  check.templates({"widgets/sampler/screen"});
  check.children("Prefabs/uiPrefab/TopToast", {"Canvas/Panel/finishItem/des_txt"});
  // A save that fails, and a saved battle that cannot be continued.
  check.messages({"key_save_failed_full", "key_save_failed_refused", "key_save_failed_error",
                  "key_save_unreadable"});
  check.children("Prefabs/uiPrefab/ui_NewUnitsUnlockDialog", {"Canvas/Bg"});
  check.children("Prefabs/uiPrefab/ui_tipsView", {"maskFunc", "demo1", "demo2", "demo3", "demo4",
                                                  "demo5", "demo6", "demo7", "demo8"});
  check.sprites({std::string(BaseUI::kToastPlate)});
  check.sounds({"ui_click"});
  check.messages({"key_many_finish_achieve"});
  checkCaptions(check);
  checkTours(check);
  checkHelp(check);
});

}  // namespace
}  // namespace tools
