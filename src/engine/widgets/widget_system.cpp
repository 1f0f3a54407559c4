/*
 * Turns the frame's touches and wheel into widget events, and arranges canvases, texts and
 * layouts. A press looks up its handlers once and keeps them in a gesture for that finger; later
 * moves and the lift go to those same handlers, wherever the finger is. Widgets add themselves to
 * the shared lists when created, and `arrange()` drops the entries of destroyed ones. Handlers are
 * held by `Ref`, because a callback may destroy widgets while events are still being sent.
 */
#include "engine/widgets/widget_system.h"

#include <algorithm>

#include "engine/io/input.h"
#include "engine/scene/schema.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/event_system.h"
#include "engine/widgets/image.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text.h"

namespace engine {
namespace {

using Handlers = std::vector<Ref<Component>>;

/// The running handlers of that kind on the nearest node, from the graphic's upwards, that has any.
template <class Kind>
Handlers handlersFor(const Graphic* graphic) {
  Handlers found;
  for (Node* node = graphic ? &graphic->node() : nullptr; node && found.empty();
       node = node->parent()) {
    for (const auto& component : node->components()) {
      // The handler kinds are bases beside `Component`, unrelated to it, so only a dynamic cast
      // can find them.
      if (component->isRunning() && dynamic_cast<Kind*>(component.get())) {
        found.emplace_back(component.get());
      }
    }
  }
  return found;
}

Node* nodeOf(const Handlers& handlers) {
  return handlers.empty() ? nullptr : &handlers.front()->node();
}

/// Whoever saw a gesture begin hears of its end, even if switched off meanwhile.
enum class Reach { Running, All };

template <class Kind, class Parameter, class Argument>
void send(const Handlers& handlers, void (Kind::*method)(Parameter), const Argument& argument,
          Reach reach = Reach::Running) {
  for (const Ref<Component>& handler : handlers) {
    // Checked right before each call, since an earlier handler in the list may have destroyed this
    // one.
    if (!handler || handler->isDoomed()) continue;
    if (reach == Reach::All || handler->isRunning()) {
      (dynamic_cast<Kind&>(*handler).*method)(argument);
    }
  }
}

// A root has depth 0, its children 1.
int depthOf(const Node& node) {
  return node.parent() ? depthOf(*node.parent()) + 1 : 0;
}

template <class... Widget>
void forgetDestroyed(std::vector<Ref<Widget>>&... lists) {
  (std::erase_if(lists, [](const auto& widget) { return !widget; }), ...);
}

}  // namespace

void EventSystem::onCreate() {
  widgets().eventSystems.emplace_back(this);
}

bool WidgetSystem::acceptsInput() const {
  // Entries can be null here, as the lists are pruned only in `arrange()`.
  return std::ranges::any_of(eventSystems,
                             [](const auto& system) { return system && system->isRunning(); });
}

void WidgetSystem::deliverEvents() {
  for (const Touch& touch : input().touches()) {
    if (touch.phase == TouchPhase::Began) {
      if (!touch.isFromWheel && acceptsInput()) press(touch);
      continue;
    }
    const auto gesture = std::ranges::find(m_gestures, touch.finger,
                                           [](const Gesture& each) { return each.event.finger; });
    // Touches that began over nothing, or while input was not accepted, have no gesture and are
    // passed over until they end.
    if (gesture == m_gestures.end()) continue;

    gesture->event.position = touch.position;
    gesture->event.delta = touch.delta;
    // Losing the last running event system also ends the gesture, but then without a click.
    if (touch.isOver() || !acceptsInput()) {
      // Taken out of the list first, so the gesture is already gone when its last handlers run.
      Gesture ending = std::move(*gesture);
      m_gestures.erase(gesture);
      lift(ending, touch.phase == TouchPhase::Ended && acceptsInput());
    } else if (touch.phase == TouchPhase::Moved) {
      move(*gesture);
    }
  }

  if (const auto& wheel = input().widgetWheel(); wheel && acceptsInput()) {
    send(handlersFor<WheelHandler>(graphicAt(wheel->position)), &WheelHandler::onWheel,
         wheel->notches);
  }
}

void WidgetSystem::press(const Touch& touch) {
  const Graphic* hit = graphicAt(touch.position);
  // Comes before the return below, so that pressing an empty place also takes the focus away. A
  // press inside the focused widget keeps it.
  if (focused && !(hit && hit->node().isWithin(focused->node()))) focused->blur();
  if (!hit) return;

  Gesture& gesture = m_gestures.emplace_back();
  gesture.event = {.finger = touch.finger,
                   .position = touch.position,
                   .pressPosition = touch.position,
                   .pressed = &hit->node()};
  // Press and drag are looked up separately: on a button in a scroll view the button gets the
  // press and the view gets the drag.
  gesture.pressHandlers = handlersFor<PressHandler>(hit);
  gesture.pressTarget = nodeOf(gesture.pressHandlers);
  gesture.dragHandlers = handlersFor<DragHandler>(hit);
  gesture.dragTarget = nodeOf(gesture.dragHandlers);
  send(gesture.pressHandlers, &PressHandler::onPointerDown, gesture.event);
  send(gesture.dragHandlers, &DragHandler::onGrab, gesture.event);
}

void WidgetSystem::move(Gesture& gesture) {
  const PointerEvent& event = gesture.event;
  if (!gesture.dragTarget) return;
  if (!gesture.dragging) {
    // A finger that is 6 and 8 pixels away has come exactly 10, which is enough to begin.
    if (glm::distance(event.position, event.pressPosition) < kDragThreshold) return;
    gesture.dragging = true;
    if (gesture.pressTarget != gesture.dragTarget) {
      // Emptying the list means that the lift sends no second `onPointerUp`. When both targets are
      // the same node, as for a slider, the press lasts until the finger lifts.
      send(std::exchange(gesture.pressHandlers, {}), &PressHandler::onPointerUp, event, Reach::All);
    }
    send(gesture.dragHandlers, &DragHandler::onBeginDrag, event);
  }
  send(gesture.dragHandlers, &DragHandler::onDrag, event);
}

void WidgetSystem::lift(Gesture& gesture, bool mayClick) {
  const PointerEvent& event = gesture.event;
  // Decided before `onPointerUp`, whose handlers may move or remove what lies under the finger.
  // Two null targets also compare equal, but then there are no handlers to click.
  const bool clicks =
      mayClick && !gesture.dragging && pressTargetAt(event.position) == gesture.pressTarget;
  send(gesture.pressHandlers, &PressHandler::onPointerUp, event, Reach::All);
  if (clicks) send(gesture.pressHandlers, &PressHandler::onClick, event);
  if (gesture.dragging) send(gesture.dragHandlers, &DragHandler::onEndDrag, event, Reach::All);
}

void WidgetSystem::arrange() {
  // Pruning comes first because the loops below follow the entries unchecked. Canvases then take
  // the screen's size, and texts are fitted before the layouts that place them by size.
  forgetDestroyed(canvases, eventSystems, layouts, texts);
  for (Canvas* canvas : canvases) canvas->fitToScreen();
  for (Text* text : texts) {
    if (text->isRunning()) text->fitNode();
  }

  std::vector<Layout*> running;
  std::ranges::copy_if(layouts, std::back_inserter(running), &Layout::isRunning);
  // The innermost first, since a layout that fits its node changes what the one around it places.
  std::ranges::stable_sort(running, std::greater(),
                           [](const Layout* layout) { return depthOf(layout->node()); });
  for (Layout* layout : running) layout->arrange();
}

// Uses the same lookup as `press()`, so that `lift()` can compare the two results.
Node* pressTargetAt(Vec2 point) {
  return nodeOf(handlersFor<PressHandler>(graphicAt(point)));
}

// `Layout` and `LineLayout` are bases and can't be created themselves. The horizontal and vertical
// layouts declare no `describe` of their own and inherit that of `LineLayout`.
void registerWidgets(Registry& registry) {
  registry.add<Button>("Button");
  registry.add<Canvas>("Canvas");
  registry.add<EventSystem>("EventSystem");
  registry.add<GridLayout>("GridLayout");
  registry.add<HorizontalLayout>("HorizontalLayout");
  registry.add<Image>("Image");
  registry.add<InputField>("InputField");
  registry.add<LayoutElement>("LayoutElement");
  registry.add<Mask>("Mask");
  registry.add<ScrollBar>("ScrollBar");
  registry.add<ScrollView>("ScrollView");
  registry.add<Slider>("Slider");
  registry.add<Text>("Text");
  registry.add<VerticalLayout>("VerticalLayout");
}

}  // namespace engine
