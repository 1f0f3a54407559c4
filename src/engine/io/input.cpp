/*
 * Turns a queue of raw events into the touches, keys and mouse state of one frame. `beginFrame`
 * ages the touches, then hands events to `take` until one answers false; that event and those
 * behind it stay queued, which keeps their order. Mouse, fingers and wheel all become touches, the
 * wheel as two fingers that move apart or together over several frames. `m_sources` runs parallel
 * to `m_touches`, so entries are added and erased in both at the same index.
 */
#include "engine/io/input.h"

#include <algorithm>

namespace engine {
namespace {

constexpr float kPinchStartReach = 60;
constexpr float kZoomPerNotch = 1.15f;
/// The share of the wheel's remaining turn that one frame plays, so that zooming glides.
constexpr float kPinchPace = 0.35f;
constexpr float kLeastNotches = 0.02f;

}  // namespace

void Input::feed(InputEvent event) {
  m_queue.push_back(std::move(event));
}

bool Input::isMouseOverWidget() const {
  // A click may already have removed the widget, so a touch answers for the start of the frame.
  const auto button = std::ranges::find(m_sources, Source());
  // The wheel's two fingers also have the empty source, but are never marked as over a widget, so
  // the answer is false during a pinch.
  if (button != m_sources.end())
    return m_touches[std::size_t(button - m_sources.begin())].isOverWidget;
  if (!m_mousePosition) return false;
  if (!m_mouseOverWidget) m_mouseOverWidget = m_isWidgetAt(*m_mousePosition);
  return *m_mouseOverWidget;
}

bool Input::isFingerOverWidget(int finger) const {
  const auto touch = std::ranges::find(m_touches, finger, &Touch::finger);
  return touch != m_touches.end() && touch->isOverWidget;
}

bool Input::wentDown(Key key) const {
  return std::ranges::any_of(m_typing, [key](const auto& typed) {
    const auto* event = std::get_if<KeyEvent>(&typed);
    return event && event->key == key;
  });
}

void Input::beginFrame(bool followsAtOnce) {
  // Touches that ended in the last frame have been seen by now. They must go before new events are
  // taken, or their source could not press again.
  ageTouches();
  m_typing.clear();
  m_widgetWheel.reset();
  m_mouseWentDown = m_mouseWentUp = false;

  const auto takeAny = [this](const auto& event) { return take(event); };
  const std::size_t waiting = m_queue.size();
  while (!m_queue.empty() && std::visit(takeAny, m_queue.front())) m_queue.pop_front();
  // A shorter queue means that an event was taken, after which the remembered answer may no longer
  // hold.
  if (!followsAtOnce || m_queue.size() != waiting) m_mouseOverWidget.reset();
  advancePinch();

  for (Touch& touch : m_touches) {
    touch.isOverWidget = !touch.isFromWheel && m_isWidgetAt(touch.position);
  }
}

void Input::ageTouches() {
  // Going backwards, an erased entry shifts only those already visited.
  for (std::size_t i = m_touches.size(); i-- > 0;) {
    if (m_touches[i].isOver()) {
      m_touches.erase(m_touches.begin() + std::ptrdiff_t(i));
      m_sources.erase(m_sources.begin() + std::ptrdiff_t(i));
    } else {
      m_touches[i].phase = TouchPhase::Stationary;
      m_touches[i].delta = {};
    }
  }
}

bool Input::take(const MouseEvent& event) {
  // The touch decides first. If it has to wait, the mouse state must stay untouched, because the
  // same event is taken again in the next frame.
  if (!takePointer(std::nullopt, event.action, event.position)) return false;
  m_mousePosition = event.position;
  if (event.action == PointerAction::Press && !m_mouseHeld) {
    m_mouseWentDown = m_mouseHeld = true;
  } else if (event.action == PointerAction::Release && m_mouseHeld) {
    m_mouseWentUp = true;
    m_mouseHeld = false;
  }
  return true;
}

bool Input::take(const FingerEvent& event) {
  return takePointer(event.id, event.action, event.position);
}

bool Input::take(const KeyEvent& event) {
  m_typing.emplace_back(event);
  return true;
}

bool Input::take(const TextEvent& event) {
  m_typing.emplace_back(event);
  return true;
}

bool Input::take(const FocusLostEvent& /*event*/) {
  // A touch that began in this frame has to be seen as such before it is cancelled, so the event
  // waits.
  if (std::ranges::count(m_touches, TouchPhase::Began, &Touch::phase) > 0) return false;
  cancelTouches();
  m_mouseHeld = false;
  return true;
}

void Input::cancelTouches() {
  for (Touch& touch : m_touches) {
    if (!touch.isOver()) touch.phase = TouchPhase::Cancelled;
  }
  m_pinch.reset();
}

bool Input::takePointer(Source source, PointerAction action, Vec2 position) {
  // While the wheel's fingers are present, moves and releases make no touch, and a press cancels
  // the fingers and waits until they are gone.
  if (!m_touches.empty() && m_touches.front().isFromWheel) {
    if (action != PointerAction::Press) return true;
    cancelTouches();
    return false;
  }

  const auto known = std::ranges::find(m_sources, source);
  // Without a press there is no touch to change, as when the mouse merely hovers.
  if (known == m_sources.end()) {
    if (action == PointerAction::Press) beginTouch(source, position);
    return true;
  }

  // Each phase gets a frame of its own, so that a quick stroke is seen to move before it ends.
  Touch& touch = m_touches[std::size_t(known - m_sources.begin())];
  if (touch.phase == TouchPhase::Began || touch.isOver()) return false;
  if (position != touch.position) {
    // Several moves in one frame add up: 3 pixels and then 2 give a delta of 5.
    touch.delta += position - touch.position;
    touch.position = position;
    touch.phase = TouchPhase::Moved;
  }
  if (action != PointerAction::Release) return true;
  // The new position is already applied, so the release finds no movement left when it is taken
  // again. A press, a move and a release fed together thus show as Began, Moved and Ended in three
  // frames.
  if (touch.phase == TouchPhase::Moved) return false;
  touch.phase = TouchPhase::Ended;
  return true;
}

Touch& Input::beginTouch(Source source, Vec2 position) {
  // With fingers 0 and 2 down, the next is 1. A touch that lifts in this frame still holds its
  // number.
  int finger = 0;
  while (std::ranges::count(m_touches, finger, &Touch::finger) > 0) ++finger;
  m_sources.push_back(source);
  return m_touches.emplace_back(Touch{.finger = finger, .position = position});
}

bool Input::take(const WheelEvent& event) {
  if (event.notches == 0) return true;
  if (m_isWidgetAt(event.position)) {
    // Turns within one frame are summed, and the latest position wins.
    const float earlier = m_widgetWheel ? m_widgetWheel->notches : 0;
    m_widgetWheel = {event.position, earlier + event.notches};
    return true;
  }
  if (m_pinch) {
    if ((event.notches > 0) == m_pinch->spreads) {
      m_pinch->notchesLeft += event.notches;
      return true;
    }
    // A new pinch measures afresh, so turning back from the limit of the zoom works at once.
    cancelTouches();
    return false;
  }
  // The wheel waits for fingers that are lifting and does nothing while one is held.
  if (!m_touches.empty()) return !std::ranges::all_of(m_touches, &Touch::isOver);

  m_pinch = {event.position, kPinchStartReach, event.notches, event.notches > 0};
  for (const float side : {-1.0f, 1.0f}) {
    beginTouch(std::nullopt, event.position + Vec2(side * kPinchStartReach, 0)).isFromWheel = true;
  }
  return true;
}

void Input::advancePinch() {
  // A pinch exists only while its two fingers are in `m_touches`, so there is a front to look at.
  // They spend their first frame at the starting reach.
  if (!m_pinch || m_touches.front().phase == TouchPhase::Began) return;
  if (m_pinch->notchesLeft == 0) return cancelTouches();

  const bool isLastStep = std::abs(m_pinch->notchesLeft) < kLeastNotches;
  // One notch plays 0.35, then 0.35 of the remaining 0.65, and so on. The last step takes the
  // whole rest, which leaves exactly 0 and lets the next frame cancel the fingers. The factors
  // multiply to 1.15 for each notch, so one notch takes the reach from 60 to 69.
  const float notches = m_pinch->notchesLeft * (isLastStep ? 1 : kPinchPace);
  m_pinch->notchesLeft -= notches;
  m_pinch->reach *= std::pow(kZoomPerNotch, notches);
  for (Touch& touch : m_touches) {
    // The wheel starts only when no touch is left, so its fingers are numbered 0 and 1, left and
    // right.
    const float side = touch.finger == 0 ? -1 : 1;
    const Vec2 position = m_pinch->center + Vec2(side * m_pinch->reach, 0);
    touch.delta = position - touch.position;
    touch.position = position;
    touch.phase = TouchPhase::Moved;
  }
}

}  // namespace engine
