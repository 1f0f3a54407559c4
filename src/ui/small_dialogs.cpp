/*
 * Gives the small dialogs their opening motions and the handlers that close them. Each onStart
 * runs the base class's part first and then starts a pop, a drop or an unfolding. Actions set by
 * the opener go through runOnce, which empties them. The unfolding panels have no closing handler
 * of their own, so the opener has to destroy them.
 */
#include "ui/small_dialogs.h"

#include "engine/scene/schema.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "profile/player_data.h"

namespace cvn {

using namespace engine;

void UI_buyDialog::describe(Schema& schema) {
  BaseUI::describe(schema);
  schema.field("m_bg", &UI_buyDialog::m_bg)
      .handler("keyBuy", &UI_buyDialog::keyBuy)
      .handler("keyExit", &UI_buyDialog::keyExit);
}

void UI_buyDialog::onStart() {
  BaseUI::onStart();
  popIn(*m_bg);
}

void UI_buyDialog::keyBuy() {
  // Stands before the payment, so that a second tap while the dialog shrinks takes no more medals.
  if (!beginClosing()) return;
  // A balance of exactly 50 is enough and leaves 0, while 49 fails.
  if (PlayerData.xuanzhang < kPrice) {
    runOnce(m_buyFailed);
    node().destroy();
    return;
  }
  // Deducted before the action runs, so m_buySuccess already sees the reduced balance.
  PlayerData.xuanzhang -= kPrice;
  runOnce(m_buySuccess);
  playClick();
  shrinkAway(*m_bg);
}

void UI_buyDialog::keyExit() {
  if (!beginClosing()) return;
  playClick();
  shrinkAway(*m_bg);
}

void StarLimiteDialog::describe(Schema& schema) {
  BaseUI::describe(schema);
  schema.field("m_numText", &StarLimiteDialog::m_numText)
      .field("m_root", &StarLimiteDialog::m_root)
      .handler("keyExit", &StarLimiteDialog::keyExit);
}

void StarLimiteDialog::onStart() {
  constexpr float kOpenSeconds = 0.5f;
  BaseUI::onStart();
  popIn(*m_root, kOpenSeconds);
}

void StarLimiteDialog::keyExit() {
  playClick();
  node().destroy();
}

void NewUnitUnlockDialog::describe(Schema& schema) {
  BaseUI::describe(schema);
  schema.field("mUnitName", &NewUnitUnlockDialog::mUnitName)
      .field("mUnitImage", &NewUnitUnlockDialog::mUnitImage)
      .handler("keyExit", &NewUnitUnlockDialog::keyExit);
}

void NewUnitUnlockDialog::onStart() {
  BaseUI::onStart();
  // Found by its path rather than through a schema field, so the prefab's node names must stay as
  // they are.
  dropIn(node().child("Canvas/Bg"));
}

void NewUnitUnlockDialog::keyExit() {
  // The dialog still exists while its action runs.
  runOnce(mCompleteExit);
  node().destroy();
}

void UnfoldingPanel::describe(Schema& schema) {
  BaseUI::describe(schema);
  schema.field("btn1", &UnfoldingPanel::btn1)
      .field("btn2", &UnfoldingPanel::btn2)
      .field("m_txtBg", &UnfoldingPanel::m_txtBg)
      .field("m_panel", &UnfoldingPanel::m_panel);
}

void UnfoldingPanel::onStart() {
  constexpr float kPlateDelay = 0.3f;
  BaseUI::onStart();
  // The plate stays flat for 0.05 + 0.3 = 0.35 seconds and is fully open 0.4 seconds later, at
  // 0.75.
  unfold(m_txtBg->node(), kMoveSeconds, kPauseSeconds + kPlateDelay);
}

void dialogPanel::describe(Schema& schema) {
  // Binds the inherited fields, among them m_txtBg, which the inherited onStart dereferences.
  UnfoldingPanel::describe(schema);
  schema.field("btn3", &dialogPanel::btn3)
      .field("m_title", &dialogPanel::m_title)
      .field("m_content", &dialogPanel::m_content);
}

void dialogPanel2::describe(Schema& schema) {
  UnfoldingPanel::describe(schema);
  schema.field("btn3", &dialogPanel2::btn3)
      .field("m_txtPlayTime1", &dialogPanel2::m_txtPlayTime1)
      .field("m_backupTime1", &dialogPanel2::m_backupTime1)
      .field("m_txtPlayTime2", &dialogPanel2::m_txtPlayTime2)
      .field("m_backupTime2", &dialogPanel2::m_backupTime2);
}

}  // namespace cvn
