/*
 * Scrolls a content node inside its parent's rectangle and keeps a bar in step with it. Drag
 * events place the content directly, while the wheel only stores travel. The late update then
 * measures the speed of a running drag, or lets the remaining travel, the speed and the spring
 * move the content, and finally updates the bar and raises the signal. Positions are anchored
 * positions, held against the interval that `range()` works out afresh from the current
 * rectangles. The bar scrolls through `setNormalizedPosition` and gets its new look at the next
 * late update.
 */
#include "engine/widgets/scroll_view.h"

#include <algorithm>

#include "engine/motion/tween.h"
#include "engine/scene/schema.h"
#include "engine/widgets/layout.h"

namespace engine {
namespace {

// Speeds are pixels a frame, and shares are per frame.
constexpr float kSpeedKept = 0.95f;
constexpr float kSpeedKeptBeyondEnd = 0.5f;
constexpr float kLeastSpeed = 0.1f;
/// The weight of the latest frame in the speed that a drag leaves behind.
constexpr float kSpeedSmoothing = 0.4f;
constexpr float kSpringPull = 0.2f;
constexpr float kWheelPace = 0.3f;
constexpr float kWheelStep = 70;
/// A distance that cannot be seen; rounding errors stay below it.
constexpr float kHair = 0.05f;
constexpr float kRubberStiffness = 0.55f;
constexpr float kShortestHandle = 0.1f;

/// How far the content follows a pull beyond its end: less and less, and never out of the view.
Vec2 rubberBand(Vec2 pull, Vec2 viewSize) {
  // A pull of 100 in a view of 400 gives 55, then 55 / (55 / 400 + 1), about 48 pixels.
  const Vec2 give = pull * kRubberStiffness;
  return give / (glm::abs(give) / glm::max(viewSize, Vec2(1)) + 1.0f);
}

Vec2 nearestIn(const Rect& range, Vec2 position) {
  return glm::clamp(position, range.min, range.max);
}

}  // namespace

void ScrollView::describe(Schema& schema) {
  schema.field("content", &ScrollView::content)
      .field("horizontal", &ScrollView::horizontal)
      .field("vertical", &ScrollView::vertical)
      .field("elastic", &ScrollView::elastic)
      .field("inertia", &ScrollView::inertia)
      .field("scrollBar", &ScrollView::scrollBar);
}

void ScrollView::onCreate() {
  if (scrollBar) scrollBar->m_view = this;
}

// With the drag dropped, further moves of the same finger are ignored even if the view is enabled
// again before it lifts.
void ScrollView::onDisable() {
  m_drag.reset();
  stopMovement();
}

// Guards each use of `range()` and `contentBounds()`, which follow `content` and its parent
// unchecked.
bool ScrollView::hasContent() const {
  return content && !content->isDoomed() && content->parent();
}

Rect ScrollView::contentBounds() const {
  return content->toParent().bounds(content->rect());
}

Rect ScrollView::range() const {
  const Rect view = content->parent()->rect();
  const Rect bounds = contentBounds();
  const Vec2 excess = bounds.size() - view.size();
  // Content that is smaller than the view rests on the side of its pivot.
  const Vec2 gap = glm::max(-excess, Vec2()) * content->pivot();
  // At `highest` the lower left corners meet; going down by the excess makes the upper right ones
  // meet. Content of 1000 in a view of 300 so has 700 of room. Smaller content has a single
  // position: 200 in 300 with a pivot of 1 gets a gap of 100 and touches the top.
  const Vec2 highest = content->anchoredPosition() + view.min + gap - bounds.min;
  return {highest - glm::max(excess, Vec2()), highest};
}

// An axis that is switched off keeps its position, so callers can work out both.
void ScrollView::moveTo(Vec2 position) {
  const Vec2 now = content->anchoredPosition();
  content->setAnchoredPosition({horizontal ? position.x : now.x, vertical ? position.y : now.y});
}

Vec2 ScrollView::normalizedPosition() const {
  Vec2 position{0, 1};
  if (!hasContent()) return position;
  const Rect ends = range();
  for (const int axis : {0, 1}) {
    // Without room to scroll the axis keeps its default, left or top, and the division by zero is
    // avoided.
    if (ends.size()[axis] < kHair) continue;
    position[axis] = (ends.max - content->anchoredPosition())[axis] / ends.size()[axis];
  }
  return position;
}

void ScrollView::setNormalizedPosition(Vec2 position) {
  if (!hasContent()) return;
  // Layouts and fitted texts otherwise settle at the end of the frame, and `range()` would measure
  // the old size.
  arrangeTree(*content);
  stopMovement();
  const Rect ends = range();
  moveTo(nearestIn(ends, ends.max - ends.size() * position));
}

void ScrollView::reveal(const Node& item) {
  if (!hasContent()) return;
  arrangeTree(*content);
  stopMovement();
  const Node& viewport = *content->parent();
  const Rect view = viewport.rect();
  const Rect bounds = (viewport.toWorld().inverse() * item.toWorld()).bounds(item.rect());
  // An item from 320 to 380 in a view from 0 to 300 gives a shift of -80; one already inside gives
  // 0.
  const Vec2 shift =
      glm::max(view.min - bounds.min, Vec2()) + glm::min(view.max - bounds.max, Vec2());
  moveTo(nearestIn(range(), content->anchoredPosition() + shift));
}

void ScrollView::stopMovement() {
  m_velocity = m_wheelTravel = {};
}

void ScrollView::onGrab(const PointerEvent& /*event*/) {
  stopMovement();
}

void ScrollView::onBeginDrag(const PointerEvent& event) {
  if (!hasContent()) return;
  m_lastPosition = content->anchoredPosition();
  // Starting from the finger's place one frame ago leaves out the distance spent on reaching the
  // threshold, so the content doesn't jump. A second finger that begins a drag replaces the first.
  m_drag = {event.finger, toLocalPoint(*content->parent(), event.position - event.delta),
            m_lastPosition};
}

void ScrollView::onDrag(const PointerEvent& event) {
  if (!m_drag || m_drag->finger != event.finger || !hasContent()) return;
  const Node& viewport = *content->parent();
  // Measured from the start of the drag, not from the last frame, so the rubber band isn't applied
  // to its own result.
  const Vec2 wanted =
      m_drag->contentStart + toLocalPoint(viewport, event.position) - m_drag->pointerStart;
  const Vec2 allowed = nearestIn(range(), wanted);
  moveTo(elastic ? allowed + rubberBand(wanted - allowed, viewport.size()) : allowed);
}

void ScrollView::onEndDrag(const PointerEvent& event) {
  if (m_drag && m_drag->finger == event.finger) m_drag.reset();
}

void ScrollView::onWheel(float notches) {
  if (!hasContent() || m_drag) return;
  m_velocity = {};
  // A wheel moves one axis: the vertical one if it has room, otherwise the horizontal one. Notches
  // add up, so two quick ones leave 140 pixels to travel.
  if (vertical && range().size().y > kHair) {
    m_wheelTravel.y -= notches * kWheelStep;
  } else if (horizontal) {
    m_wheelTravel.x += notches * kWheelStep;
  }
}

void ScrollView::onLateUpdate() {
  if (!hasContent()) return;
  if (m_drag) {
    const Vec2 step = content->anchoredPosition() - m_lastPosition;
    // A speed of 10 and a step of 20 blend to 14. A finger that rests before lifting adds steps of
    // 0, which wears the speed down.
    m_velocity = inertia ? glm::mix(m_velocity, step, kSpeedSmoothing) : Vec2();
  } else if (tween::isTweening(*content)) {
    stopMovement();
  } else {
    const Rect ends = range();
    Vec2 position = content->anchoredPosition();
    for (const int axis : {0, 1}) position[axis] = glide(axis, position[axis], ends);
    moveTo(position);
  }
  m_lastPosition = content->anchoredPosition();
  reportChange();
}

float ScrollView::glide(int axis, float position, const Rect& ends) {
  const auto inRange = [&](float at) { return std::clamp(at, ends.min[axis], ends.max[axis]); };

  if (float& travel = m_wheelTravel[axis]; travel != 0) {
    // Cutting the travel at the end keeps the wheel from overshooting. Of 70 pixels the first
    // frame takes 21 and leaves 49; a rest below 1 is taken whole, which brings the travel to
    // exactly 0.
    travel = inRange(position + travel) - position;
    const float step = std::abs(travel) < 1 ? travel : travel * kWheelPace;
    travel -= step;
    return position + step;
  }

  float& speed = m_velocity[axis];
  if (std::abs(speed) < kLeastSpeed) speed = 0;
  position += speed;
  const float overshoot = position - inRange(position);
  if (std::abs(overshoot) < kHair) {
    speed *= kSpeedKept;
    return position;
  }
  // An elastic overshoot of 10 shrinks to 8 in this frame, and the last pixel is snapped. Without
  // elasticity the content stops dead at the end.
  speed *= elastic ? kSpeedKeptBeyondEnd : 0;
  const bool springs = elastic && std::abs(overshoot) > 1;
  return springs ? position - overshoot * kSpringPull : inRange(position);
}

void ScrollView::reportChange() {
  const Rect bounds = contentBounds();
  if (scrollBar) {
    const Vec2 shareInView = content->parent()->size() / glm::max(bounds.size(), Vec2(kHair));
    scrollBar->m_view = this;
    scrollBar->show(shareInView[scrollBar->axis()]);
  }
  // `m_lastBounds` starts empty, so the first report always raises the signal.
  if (std::exchange(m_lastBounds, bounds) != bounds) changed(normalizedPosition());
}

void ScrollBar::describe(Schema& schema) {
  schema.field("vertical", &ScrollBar::vertical).field("handle", &ScrollBar::handle);
}

float ScrollBar::value() const {
  return m_view ? std::clamp(m_view->normalizedPosition()[axis()], 0.0f, 1.0f) : 1;
}

void ScrollBar::setValue(float value) {
  if (!m_view) return;
  Vec2 position = m_view->normalizedPosition();
  position[axis()] = value;
  m_view->setNormalizedPosition(position);
}

void ScrollBar::show(float shareInView) {
  constexpr float kAll = 0.999f;
  // Set even without a handle, since dragging on the track needs the length too.
  m_length = shareInView > kAll ? 1 : std::max(shareInView, kShortestHandle);
  if (!handle) return;
  handle->setActive(m_length < 1);
  Rect anchors = handle->anchors();
  // A handle of length 0.3 at value 1 spans 0.7 to 1 of the track.
  anchors.min[axis()] = value() * (1 - m_length);
  anchors.max[axis()] = anchors.min[axis()] + m_length;
  handle->setAnchors(anchors);
}

float ScrollBar::alongTrack(Vec2 point) const {
  const Node& track = handle ? *handle->parent() : node();
  return ((toLocalPoint(track, point) - track.rect().min) /
          glm::max(track.size(), Vec2(1)))[axis()];
}

void ScrollBar::onPointerDown(const PointerEvent& event) {
  // Undoes the sum in `show()`: pressing at 0.8 on a handle that starts at 0.7 gives a grip of
  // 0.1.
  m_grip = alongTrack(event.position) - value() * (1 - m_length);
  // A press beside the handle brings its middle under the finger.
  if (m_grip < 0 || m_grip > m_length) m_grip = m_length / 2;
  onDrag(event);
}

void ScrollBar::onDrag(const PointerEvent& event) {
  // A length of 1 means that everything fits, and would make the divisor 0.
  if (m_length < 1 && m_view && m_view->isRunning()) {
    setValue((alongTrack(event.position) - m_grip) / (1 - m_length));
  }
}

}  // namespace engine
