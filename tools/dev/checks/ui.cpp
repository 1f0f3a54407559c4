#include "core/global.h"
#include "tools/dev/content_check.h"
#include "ui/base_ui.h"
#include "ui/text_key.h"
#include "ui/tr.h"

namespace tools {
namespace {

using namespace cvn;

void checkCaptions(ContentCheck& check) {
  for (int key = 0; key <= static_cast<int>(TextKey_Idx::key_getAll); ++key) {
    const std::string_view name = nameOf(static_cast<TextKey_Idx>(key));
    if (!name.empty()) check.messages({std::string(name)});
  }
}

void checkTours(ContentCheck& check) {
  for (const auto& [panel, stops] : Global.panelObjNames) {
    const TipsData* tips = GameData.mTips.find(static_cast<int>(panel));
    check.expect(tips && tips->mFrames.size() == stops.size(),
                 "every stop of a tips tour needs one text in the tips table");
  }
}

const ContentRule kRule([](ContentCheck& check) {
  check.templates(
      {"Prefabs/uiPrefab/ui_MsgDialog", "Prefabs/uiPrefab/ui_npcPanel", "Prefabs/teachPanel"});
  check.children("Prefabs/uiPrefab/TopToast", {"Canvas/Panel/finishItem/des_txt"});
  check.children("Prefabs/uiPrefab/ui_NewUnitsUnlockDialog", {"Canvas/Bg"});
  check.children("Prefabs/uiPrefab/ui_tipsView", {"maskFunc", "demo1", "demo2", "demo3", "demo4",
                                                  "demo5", "demo6", "demo7", "demo8"});
  check.sprites({std::string(BaseUI::kToastPlate)});
  check.sounds({"ui_click"});
  check.messages({"key_many_finish_achieve"});
  checkCaptions(check);
  checkTours(check);
});

}  // namespace
}  // namespace tools
