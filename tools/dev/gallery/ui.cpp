/*
 * Shows the shared dialogs, toasts, the advisor, the guide and the help pages. An entry first lays
 * a ground, either the bare backdrop of showStage() or the widgets of showSampler(), and then
 * opens its dialog over it. showDialog() does both and returns the dialog, whose texts and images
 * the entry fills in directly.
 */
#include "engine/scene/prefab.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "tools/dev/gallery.h"
#include "ui/advisor.h"
#include "ui/guide.h"
#include "ui/msg_dialog.h"
#include "ui/recycling_list.h"
#include "ui/top_toast.h"
#include "ui/tr.h"

namespace tools {
namespace {

using namespace cvn;
using namespace engine;

/// A screen with nothing on it but its backdrop.
void showStage() {
  instantiate("widgets/screen");
}

/// The screen that shows every shared piece.
BaseUI& showSampler() {
  auto& sampler = instantiate<BaseUI>("widgets/sampler/screen");
  // The list is filled on request, so it is reloaded here before the sampler is shown.
  sampler.node().at<ScrollList>("//list").reloadData();
  return sampler;
}

// The name is that of the prefab, which need not match the type: StarLimiteDialog comes from
// "starNumDailog". The prefab must hold a component of the given type.
template <class Dialog>
Dialog& showDialog(const std::string& name) {
  showStage();
  return instantiate<Dialog>("Prefabs/uiPrefab/" + name);
}

// The tab's name serves twice: "supply" gives the entry help_supply and taps the node tab_supply.
// It is copied, since the entry runs later.
GalleryEntry helpPage(const std::string& tab) {
  return {"help_" + tab, [tab](Harness& game) {
            showStage();
            instantiate("Prefabs/uiPrefab/UI_help");
            game.tap("tab_" + tab);
          }};
}

const GalleryEntries kEntries = {
    {"widgets", [](Harness&) { showSampler(); }},
    {"toast_and_banner",
     [](Harness&) {
       // Two messages at once: the toast belongs to the sampler, the banner is a prefab of its
       // own. The picture waits 1.2 seconds for both.
       showSampler().toast(tr("key_nextday_reward_txt"));
       instantiate<TopToast>("Prefabs/uiPrefab/TopToast")
           .ShowTopToast(TopToastItem(tr("key_many_finish_achieve")));
     },
     1.2f},
    {"message_check",
     [](Harness&) {
       showStage();
       MsgDialog::inform(tr("key_savetip"));
     }},
    {"message_choose",
     [](Harness&) {
       showSampler();
       // The empty braces stand for the action on confirming, which the picture does not need. The
       // buttons are swapped once the dialog exists.
       MsgDialog::ask(tr("key_trs_xzbz"), {}).exchangeBtnPos();
     }},
    {"buy_slot", [](Harness&) { showDialog<UI_buyDialog>("UI_buyDialog"); }},
    {"star_limit",
     [](Harness&) { showDialog<StarLimiteDialog>("starNumDailog").m_numText->text = "12/18"; }},
    {"new_unit",
     [](Harness&) {
       constexpr int kLightTank = 11;
       // The result is dereferenced unchecked, so the id must be in the loaded pieces data.
       const piecesData& unit = *GameData.mPiecesData.find(kLightTank);
       auto& dialog = showDialog<NewUnitUnlockDialog>("ui_NewUnitsUnlockDialog");
       dialog.mUnitName->text = unit.mName;
       dialog.mUnitImage->sprite = Sprite::load(unit.mIcon);
     }},
    {"dialog_panel",
     [](Harness&) {
       auto& dialog = showDialog<dialogPanel>("ui_dialogPanel");
       dialog.m_title->text = tr("key_save_data");
       dialog.m_content->text = tr("key_backup_txt");
     }},
    {"dialog_panel_saves",
     [](Harness&) {
       auto& dialog = showDialog<dialogPanel2>("ui_dialogPanel2");
       // Fixed texts, so the picture does not depend on a real save or on the clock.
       dialog.m_txtPlayTime1->text = "14:32:05";
       dialog.m_txtPlayTime2->text = "11:07:48";
       dialog.m_backupTime2->text = "2026-05-14 19:40";
     }},
    {"advisor_says",
     [](Harness&) {
       showSampler();
       ncpPanel::say(tr("key_help_victory_text"));
     }},
    {"advisor_asks",
     [](Harness&) {
       showStage();
       ncpPanel::ask(tr("key_addtroop_txt"), {});
     }},
    {"guide",
     [](Harness& game) {
       GuidView& guide = GuidView::open(showSampler().canvasNode());
       // The guide needs a target on screen, which is why it runs over the sampler with its
       // primary button rather than the bare backdrop.
       guide.setTargetObject(game.node("btn_primary"));
       guide.setDescrib(tr("key_help_orders_text"), 0);
     },
     2.5f},
    {"tips_tour",
     [](Harness&) { BaseUI::showTips(showSampler().canvasNode(), PanelTab::ui_TechView); }},
    helpPage("basics"),
    helpPage("movement"),
    helpPage("combat"),
    helpPage("supply"),
    helpPage("economy"),
    helpPage("army"),
};

}  // namespace
}  // namespace tools
