#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "engine/math.h"

namespace engine {

// All positions are logical pixels from the bottom left of the screen.

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

enum class Key { Back, Enter, Backspace, Delete, Left, Right, Home, End };

// The raw events that the platform, or a test, feeds.

enum class PointerAction { Press, Move, Release };

/// The pointer and its left button, which also acts as finger 0.
struct MouseEvent {
  PointerAction action;
  Vec2 position;
};
/// `id` is any number that tells the fingers on the screen apart.
struct FingerEvent {
  PointerAction action;
  Vec2 position;
  std::int64_t id = 0;
};
/// Positive notches are away from the player: a list scrolls up and the map comes closer.
struct WheelEvent {
  Vec2 position;
  float notches = 0;
};
struct KeyEvent {
  Key key;
};
/// UTF-8. While `composing`, it is what an input method shows so far and replaces the last such.
struct TextEvent {
  std::string text;
  bool composing = false;
};
/// The window no longer gets input, so every touch is cancelled.
struct FocusLostEvent {};

using InputEvent =
    std::variant<MouseEvent, FingerEvent, WheelEvent, KeyEvent, TextEvent, FocusLostEvent>;

struct Touch {
  /// The lowest number that was free when the finger came down.
  int finger = 0;
  TouchPhase phase = TouchPhase::Began;
  Vec2 position;
  /// Since the last frame.
  Vec2 delta;
  /// Still true in the frame in which the finger lifts from a widget.
  bool isOverWidget = false;
  /// One of the two fingers that stand for the wheel. They end as cancelled, so never in a tap.
  bool isFromWheel = false;

  bool isOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Cancelled; }
};

/// What the player does in this frame. A finger begins or ends at most once a frame; events that
/// come faster wait for the next, so the quickest click is still seen going down and coming up.
class Input {
 public:
  explicit Input(std::function<bool(Vec2)> isWidgetAt) : m_isWidgetAt(std::move(isWidgetAt)) {}

  void feed(InputEvent event);
  /// Whether events are waiting for a later frame.
  bool hasBacklog() const { return !m_queue.empty(); }
  /// No event is waiting and no finger is down.
  bool isIdle() const { return m_queue.empty() && m_touches.empty(); }

  /// In the order in which they came down, with those that lift in this frame.
  std::span<const Touch> touches() const { return m_touches; }
  int touchCount() const { return static_cast<int>(m_touches.size()); }

  Vec2 mousePosition() const { return m_mousePosition.value_or(Vec2()); }
  bool mouseWentDown() const { return m_mouseWentDown; }
  bool mouseWentUp() const { return m_mouseWentUp; }
  bool isMouseHeld() const { return m_mouseHeld; }

  /// Whether the mouse rests on a widget that catches touches, pressed or not.
  bool isMouseOverWidget() const;
  /// False when that finger is not on the screen.
  bool isFingerOverWidget(int finger = 0) const;

  bool wentDown(Key key) const;
  bool backWentDown() const { return wentDown(Key::Back); }
  /// This frame's keys and text, in the order typed.
  std::span<const std::variant<KeyEvent, TextEvent>> typing() const { return m_typing; }
  /// This frame's turn of the wheel over a widget. Anywhere else the wheel is a pinch.
  const std::optional<WheelEvent>& widgetWheel() const { return m_widgetWheel; }

  /// Where text is being typed, if anywhere: the platform opens the input method beside it.
  std::optional<Rect> textArea;

  /// Takes this frame's events from the queue. A frame that follows the last at once, as a rest's
  /// frames are caught up after it, with nothing drawn and no new event, keeps what the last found
  /// under the mouse.
  void beginFrame(bool followsAtOnce = false);

 private:
  /// A finger's id, or none for the mouse and its wheel.
  using Source = std::optional<std::int64_t>;

  struct Pinch {
    Vec2 center;
    /// How far each finger is from the centre.
    float reach = 0;
    float notchesLeft = 0;
    bool spreads = false;
  };

  void ageTouches();
  // Each answers false when the event has to wait for a later frame.
  bool take(const MouseEvent& event);
  bool take(const FingerEvent& event);
  bool take(const KeyEvent& event);
  bool take(const TextEvent& event);
  bool take(const FocusLostEvent& event);
  bool take(const WheelEvent& event);
  bool takePointer(Source source, PointerAction action, Vec2 position);
  Touch& beginTouch(Source source, Vec2 position);
  void cancelTouches();
  void advancePinch();

  std::function<bool(Vec2)> m_isWidgetAt;
  std::deque<InputEvent> m_queue;
  std::vector<Touch> m_touches;
  /// Where each of the touches comes from.
  std::vector<Source> m_sources;
  std::optional<Pinch> m_pinch;
  std::vector<std::variant<KeyEvent, TextEvent>> m_typing;
  std::optional<WheelEvent> m_widgetWheel;
  std::optional<Vec2> m_mousePosition;
  /// Whether the resting mouse is over a widget: a walk of every canvas, so asked once a wake.
  mutable std::optional<bool> m_mouseOverWidget;
  bool m_mouseWentDown = false;
  bool m_mouseWentUp = false;
  bool m_mouseHeld = false;
};

Input& input();

}  // namespace engine
