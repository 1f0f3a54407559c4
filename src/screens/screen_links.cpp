/*
 * Helpers shared by several screens: camp-dependent pictures and analytics, the prompt for money,
 * and the change of screen. fadeToScreen() ends in changeScreen(), so both ways load the next view
 * alike.
 */
#include "screens/screen_links.h"

#include "core/global.h"
#include "core/host_bridge.h"
#include "engine/widgets/image.h"
#include "ui/msg_dialog.h"
#include "ui/tr.h"

namespace cvn {

using namespace engine;

Sprite campEmblem() {
  return Sprite::load(Global.m_curSelectedCamp == Camp::Camp_Axis
                          ? "texture/UI/tech/Institute_bg_3"
                          : "texture/UI/tech/Institute_bg_2");
}

// For "unlock_tech" the Axis event starts with "unlock_tech_de_" and the Allied one with
// "unlock_tech_su_".
void reportForCamp(const std::string& what, Camp camp, const std::string& name) {
  if (camp == Camp::Camp_Axis) androidMethd::onEvent(what + "_de_" + name);
  if (camp == Camp::Camp_Allies) androidMethd::onEvent(what + "_su_" + name);
}

void askForMoney(Action toShop) {
  MsgDialog::ask(tr("key_trs_jqbz"), std::move(toShop)).exchangeBtnPos();
}

void changeScreen(BaseUI& screen, ui_view next, ui_view back, ParamBag param) {
  UIManager::get().loadViewWithFade(next, back, screen, 0, std::move(param), false);
}

void fadeToScreen(BaseUI& screen, ui_view next, ui_view back, ParamBag param) {
  constexpr float kFadeSeconds = 0.5f;
  if (!screen.beginClosing()) return;
  tween::fade(screen.canvasNode().at<Image>("FadePanel"), 1, kFadeSeconds)
      .then(&screen, [&screen, next, back, param = std::move(param)] {
        // param is copied here, since captures are const in a lambda that is not mutable.
        changeScreen(screen, next, back, param);
      });
}

}  // namespace cvn
