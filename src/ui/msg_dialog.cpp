/*
 * Opens the message box and routes its buttons to stored actions. The openers write type, text and
 * action into static members before the box starts, and onStart reads them from there, so two
 * boxes opened before either starts would show the same text. Both button handlers must get past
 * beginClosing before they hand their action to runOnce.
 */
#include "ui/msg_dialog.h"

#include "engine/scene/prefab.h"
#include "engine/scene/schema.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"

namespace cvn {

using namespace engine;

namespace {

MsgDialog& openBox(DialogType type, std::string message) {
  MsgDialog::m_dialogType = type;
  MsgDialog::m_showMessage = std::move(message);
  return instantiate<MsgDialog>("Prefabs/uiPrefab/ui_MsgDialog");
}

}  // namespace

void MsgDialog::describe(Schema& schema) {
  BaseUI::describe(schema);
  schema.field("m_Text", &MsgDialog::m_Text)
      .field("m_btnOk", &MsgDialog::m_btnOk)
      .field("m_btnCancle", &MsgDialog::m_btnCancle)
      .field("m_bg", &MsgDialog::m_bg);
}

// An action that an earlier box left behind still runs, before this one.
MsgDialog& MsgDialog::inform(std::string message, Action onOk) {
  // With A left over and B passed in, the slot holds A then B. An empty onOk leaves A alone in the
  // slot.
  if (onOk && m_ClickOk) {
    m_ClickOk = [earlier = std::move(m_ClickOk), later = std::move(onOk)] {
      earlier();
      later();
    };
  } else if (onOk) {
    m_ClickOk = std::move(onOk);
  }
  return openBox(DialogType::Check, std::move(message));
}

MsgDialog& MsgDialog::ask(std::string message, Action onYes) {
  // Replaces an unused Yes action instead of chaining it. Cancel runs whatever m_ClickOk holds at
  // that time.
  m_ClickYes = std::move(onYes);
  return openBox(DialogType::Choose, std::move(message));
}

void MsgDialog::onStart() {
  BaseUI::onStart();
  if (m_dialogType == DialogType::No && !m_showMessage) {
    node().destroy();
    return;
  }
  if (m_dialogType == DialogType::Choose) {
    m_btnOk->clicked.connect(this, &MsgDialog::keyYes);
    m_btnCancle->clicked.connect(this, &MsgDialog::keyOk);
  } else {
    m_btnOk->node().setLocalX(0);
    m_btnOk->clicked.connect(this, &MsgDialog::keyOk);
    m_btnCancle->node().setActive(false);
  }
  m_Text->text = m_showMessage.value_or("");
  popIn(*m_bg, kPopSeconds, Ease::OutQuad);
}

void MsgDialog::exchangeBtnPos() {
  // Kept by value, because the next line overwrites it.
  const Vec3 okPlace = m_btnOk->node().position();
  m_btnOk->node().setPosition(m_btnCancle->node().position());
  m_btnCancle->node().setPosition(okPlace);
}

void MsgDialog::keyYes() {
  if (!beginClosing()) return;
  runOnce(m_ClickYes);
  node().destroy();
}

void MsgDialog::keyOk() {
  if (!beginClosing()) return;
  // The slot is read when the callback runs, not at the tap.
  shrinkAway(*m_bg, [] { runOnce(m_ClickOk); });
}

}  // namespace cvn
