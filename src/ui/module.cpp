/*
 * Binds the UI component classes to the names under which the registry knows them, and puts the
 * shared static settings of the UI back to their starting values. The two functions are
 * independent: registration fills the registry it is given, while the reset touches static members
 * alone and closes no open dialog.
 */
#include "ui/module.h"

#include "engine/scene/schema.h"
#include "ui/advisor.h"
#include "ui/custom_widgets.h"
#include "ui/guide.h"
#include "ui/help_view.h"
#include "ui/msg_dialog.h"
#include "ui/page_view.h"
#include "ui/recycling_list.h"
#include "ui/small_widgets.h"
#include "ui/tips_view.h"
#include "ui/top_toast.h"
#include "ui/ui_manager.h"

namespace cvn {

void registerUi(engine::Registry& registry) {
  registry.add<BaseUI>("BaseUI");
  registry.add<UIManager>("UIManager");
  registry.add<SlidingPanel>("SlidingPanel");

  registry.add<CustomText>("CustomText");
  registry.add<CustomImage>("CustomImage");
  registry.add<CustomButton>("CustomButton");
  registry.add<CurrencyLabel>("CurrencyLabel");
  registry.add<TabStrip>("TabStrip");
  registry.add<hide>("hide");
  registry.add<UIDragTools>("UIDragTools");
  registry.add<TabviewView>("TabviewView");
  registry.add<ScrollList>("ScrollList");
  registry.add<PageView>("PageView");

  registry.add<TopToast>("TopToast");
  registry.add<MsgDialog>("MsgDialog");
  registry.add<UI_buyDialog>("UI_buyDialog");
  registry.add<StarLimiteDialog>("StarLimiteDialog");
  registry.add<NewUnitUnlockDialog>("NewUnitUnlockDialog");
  registry.add<dialogPanel>("dialogPanel");
  registry.add<dialogPanel2>("dialogPanel2");
  registry.add<ncpPanel>("ncpPanel");
  registry.add<helpView>("helpView");

  registry.add<GuideHighlightMask>("GuideHighlightMask");
  registry.add<GuidView>("GuidView");
  registry.add<TipsView>("TipsView");
}

void resetUi() {
  UIManager::next_PrefabView = ui_view::ui_view_none;
  UIManager::next_notice.clear();
  UIManager::m_maxCanvasSortLayer = 0;
  // An unset message together with the type No is what makes a MsgDialog destroy itself in
  // onStart, so these two belong together.
  MsgDialog::m_showMessage.reset();
  MsgDialog::m_dialogType = DialogType::No;
  // A stored OK action would otherwise be chained in front of the next one given to
  // MsgDialog::inform.
  MsgDialog::m_ClickYes = nullptr;
  MsgDialog::m_ClickOk = nullptr;
}

}  // namespace cvn
