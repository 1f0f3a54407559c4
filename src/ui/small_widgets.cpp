/*
 * Small behaviours for interface nodes: a timed hide, a drag that waits out extra fingers, a label
 * bound to a profile amount and a strip that marks one child. The first three run from frame or
 * pointer callbacks and compare against a remembered value, which keeps their work small. The
 * strip changes only when select runs, at creation or through its handler.
 */
#include "ui/small_widgets.h"

#include <utility>

#include "engine/io/input.h"
#include "engine/scene/schema.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "profile/player_data.h"

namespace cvn {

using namespace engine;

void hide::onUpdate() {
  constexpr float kShownSeconds = 1.3f;
  m_timer += kFrameSeconds;
  if (m_timer > kShownSeconds) node().setActive(false);
}

void UIDragTools::onBeginDrag(const PointerEvent& event) {
  if (input().touchCount() <= 1) ScrollView::onBeginDrag(event);
}

void UIDragTools::onDrag(const PointerEvent& event) {
  const int fingers = input().touchCount();
  if (fingers > 1) {
    // Nothing reaches ScrollView here. With 2 stored, the next one-finger drag gets 2 back from
    // the exchange and restarts; the one after gets 1 and scrolls.
    touchNum = fingers;
  } else if (fingers == 1 && std::exchange(touchNum, 1) > 1) {
    // The last finger starts afresh, so that the content does not jump to it.
    ScrollView::onBeginDrag(event);
  } else {
    ScrollView::onDrag(event);
  }
}

void CurrencyLabel::describe(Schema& schema) {
  Component::describe(schema);
  schema.field("currency", &CurrencyLabel::currency, {"money", "medal"});
}

void CurrencyLabel::refresh() {
  const int amount = currency == Currency::Money ? PlayerData.Money : PlayerData.xuanzhang;
  // m_shown starts empty, which differs from any number, so even an amount of 0 is written the
  // first time.
  if (std::exchange(m_shown, amount) != amount)
    node().require<Text>().text = std::to_string(amount);
}

void TabStrip::describe(Schema& schema) {
  Component::describe(schema);
  schema.field("selected", &TabStrip::m_selected)
      .field("normalSprite", &TabStrip::normalSprite)
      .field("selectedSprite", &TabStrip::selectedSprite)
      .field("normalColor", &TabStrip::normalColor)
      .field("selectedColor", &TabStrip::selectedColor)
      .handler("selectTab", &TabStrip::select);
}

void TabStrip::select(int index) {
  // Stored unchecked: an index that matches no child leaves them all in the normal look.
  m_selected = index;
  for (int i = 0; i < node().childCount(); ++i) {
    const Node& tab = node().child(i);
    const bool chosen = i == index;
    if (auto* face = tab.get<Image>()) face->sprite = chosen ? selectedSprite : normalSprite;
    if (auto* label = tab.getInChildren<Text>())
      label->color = chosen ? selectedColor : normalColor;
  }
}

}  // namespace cvn
