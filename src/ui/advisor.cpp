/*
 * Builds the advisor's dialog from its template, binds what closes it and lays it out when it
 * starts. `say` and `ask` both create the panel through `open` and bind their buttons through
 * `closeOn`. `onStart` then fits the plate to the text and reads which buttons are shown, so text
 * and buttons must be set before it runs.
 */
#include "ui/advisor.h"

#include <algorithm>

#include "engine/scene/prefab.h"
#include "engine/scene/schema.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"

namespace cvn {

using namespace engine;

namespace {

constexpr float kEntranceDistance = 400;
constexpr float kLeastTextHeight = 56;
/// A longer text shrinks instead.
constexpr float kMostTextHeight = 240;

}  // namespace

void ncpPanel::describe(Schema& schema) {
  UnfoldingPanel::describe(schema);
  schema.field("m_text", &ncpPanel::m_text)
      .field("m_npc", &ncpPanel::m_npc)
      .field("m_tapHint", &ncpPanel::m_tapHint);
}

ncpPanel& ncpPanel::open(std::string message) {
  auto& advisor = instantiate<ncpPanel>("Prefabs/uiPrefab/ui_npcPanel");
  advisor.m_text->text = std::move(message);
  return advisor;
}

ncpPanel& ncpPanel::say(std::string message, Action then) {
  ncpPanel& advisor = open(std::move(message));
  advisor.btn1->node().setActive(false);
  advisor.btn2->node().setActive(false);
  advisor.closeOn(advisor.backdropButton(), std::move(then));
  return advisor;
}

ncpPanel& ncpPanel::ask(std::string message, Action onYes, Action onNo) {
  ncpPanel& advisor = open(std::move(message));
  advisor.closeOn(*advisor.btn1, std::move(onYes));
  advisor.closeOn(*advisor.btn2, std::move(onNo));
  return advisor;
}

Button& ncpPanel::backdropButton() const {
  return m_panel->node().require<Button>();
}

void ncpPanel::closeOn(Button& button, Action then) {
  button.clicked.connect(this, [this, then = std::move(then)] {
    // Closing dooms the panel, so a second tap, or one on the other button, runs no second action.
    if (isDoomed()) return;
    node().destroy();
    if (then) then();
  });
}

void ncpPanel::onStart() {
  UnfoldingPanel::onStart();
  fitPlate();
  m_tapHint->setActive(!btn1->node().isActive() && !btn2->node().isActive());

  Node& portrait = m_npc->node();
  // The template's own x is where the portrait comes to rest.
  const float place = portrait.localPosition().x;
  portrait.setLocalX(place + kEntranceDistance);
  tween::moveLocalX(portrait, place, kMoveSeconds).delay(kPauseSeconds);
}

void ncpPanel::fitPlate() {
  const float wanted = std::clamp(m_text->preferredHeight(), kLeastTextHeight, kMostTextHeight);
  Node& plate = m_txtBg->node();
  // The plate changes by the gap between the wanted height and the label's: 130.2 against a label
  // of 100 adds 131 - 100 = 31, and a shorter text takes height away.
  plate.setSize(plate.size() + Vec2(0, std::ceil(wanted) - m_text->node().size().y));
}

}  // namespace cvn
