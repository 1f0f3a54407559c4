/*
 * Supplies the motions shared by panels and dialogs, and a panel that slides in and out without
 * being destroyed. The opening helpers set the starting pose at once and return the tween for
 * further chaining. SlidingPanel remembers its body's rest position on creation and returns to it
 * through settle, so interrupted slides do not shift it.
 */
#include "ui/panel_motion.h"

#include <utility>

#include "core/audio_manager.h"
#include "engine/scene/scene.h"
#include "engine/scene/schema.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/layout.h"

namespace cvn {

using namespace engine;

void runOnce(Action& action) {
  if (const Action taken = std::exchange(action, nullptr)) taken();
}

void playClick() {
  AudioManager::playAudio("ui_click");
}

Tween popIn(Node& panel, float seconds, Ease ease) {
  panel.setLocalScale(0);
  return tween::scale(panel, 1, seconds).ease(ease);
}

Tween dropIn(Node& panel, float height, float seconds) {
  // Taken before the shift: a panel at 20 starts at 520 with the default height and falls back to
  // 20. A call in mid-fall would take the current height as the rest.
  const float rest = panel.localPosition().y;
  panel.setLocalY(rest + height);
  return tween::moveLocalY(panel, rest, seconds).ease(Ease::OutBack);
}

Tween unfold(Node& panel, float seconds, float delay) {
  panel.setLocalScale({1, 0});
  return tween::scaleY(panel, 1, seconds).delay(delay);
}

Node& blockTouches(Node& parent) {
  constexpr Vec2 kLargerThanAnyScreen{10000, 10000};
  Node& sheet = scene().create("touchBlocker", &parent);
  sheet.setSize(kLargerThanAnyScreen);
  sheet.add<LayoutElement>().ignored = true;
  sheet.add<Image>().color = kClear;
  // Without a button of its own, a tap would travel up to one above it.
  sheet.add<Button>();
  return sheet;
}

void SlidingPanel::describe(Schema& schema) {
  Component::describe(schema);
  schema.field("body", &SlidingPanel::body)
      .field("travel", &SlidingPanel::travel)
      .field("openSeconds", &SlidingPanel::openSeconds)
      .field("closeSeconds", &SlidingPanel::closeSeconds)
      .field("closeEase", &SlidingPanel::closeEase,
             {"linear", "in-quad", "out-quad", "in-out-sine", "in-back", "out-back"})
      .handler("openPanel", &SlidingPanel::open)
      .handler("closePanel", &SlidingPanel::keyClose);
}

void SlidingPanel::onCreate() {
  m_rest = body->anchoredPosition();
}

void SlidingPanel::open() {
  // Must come before the place is read, or reopening during a slide out would take the shifted
  // position as the destination.
  settle();
  node().setActive(true);
  const Vec2 place = body->localPosition();
  body->setLocalPosition(place + travel);
  tween::moveLocal(*body, place, openSeconds).ease(Ease::OutBack);
}

bool SlidingPanel::close(Action then) {
  if (!isOpen()) return false;
  tween::kill(*body);
  m_blocker = &blockTouches(node());
  // Local minus anchored position is the offset between the two coordinate systems. With local y
  // 140, anchored 40 and rest 0, the place is 100, even if the body was stopped halfway.
  const Vec2 place = Vec2(body->localPosition()) + m_rest - body->anchoredPosition();
  m_slideOut = tween::moveLocal(*body, place + travel, closeSeconds)
                   .ease(closeEase)
                   .then(this, [this, then = std::move(then)]() mutable {
                     // The body is back at rest and the panel hidden before the action runs, so
                     // the action may open the panel again.
                     settle();
                     node().setActive(false);
                     runOnce(then);
                   });
  return true;
}

void SlidingPanel::keyClose() {
  if (close()) playClick();
}

void SlidingPanel::settle() {
  tween::kill(*body);
  body->setAnchoredPosition(m_rest);
  if (m_blocker) m_blocker->destroy();
}

}  // namespace cvn
