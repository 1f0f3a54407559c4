/*
 * Pops the help page open and, on closing, leads on to FacebookTip.
 */
#include "menus/troop_help.h"

#include "engine/scene/schema.h"
#include "engine/widgets/image.h"
#include "services/promotions.h"

namespace cvn {

void troopHelp::describe(engine::Schema& schema) {
  BaseUI::describe(schema);
  schema.field("m_bg", &troopHelp::m_bg).handler("keyExit", &troopHelp::keyExit);
}

void troopHelp::onStart() {
  constexpr float kOpenSeconds = 0.5f;
  BaseUI::onStart();
  popIn(m_bg->node(), kOpenSeconds);
}

void troopHelp::keyExit() {
  // Stops a second tap, which would open the tip and play the click again.
  if (!beginClosing()) return;
  playClick();
  FacebookTip::open();
  node().destroy();
}

}  // namespace cvn
