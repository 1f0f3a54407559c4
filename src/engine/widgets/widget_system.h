#pragma once

#include <vector>

#include "engine/widgets/pointer.h"

namespace engine {

class Canvas;
class EventSystem;
class InputField;
class Layout;
class Registry;
class Text;
struct Touch;

/// Turns the frame's input into widget events, and keeps canvases and layouts in shape.
class WidgetSystem {
 public:
  void deliverEvents();
  void arrange();

  /// Whether an event system is running.
  bool acceptsInput() const;

  // Widgets enter themselves when they are created, so that no frame has to search the scene.
  std::vector<Ref<Canvas>> canvases;
  std::vector<Ref<EventSystem>> eventSystems;
  std::vector<Ref<Layout>> layouts;
  std::vector<Ref<Text>> texts;

  /// The field that has the keyboard.
  Ref<InputField> focused;

 private:
  /// One finger, from its press on a widget to its lift.
  struct Gesture {
    PointerEvent event;
    Ref<Node> pressTarget;
    Ref<Node> dragTarget;
    std::vector<Ref<Component>> pressHandlers;
    std::vector<Ref<Component>> dragHandlers;
    bool dragging = false;
  };

  void press(const Touch& touch);
  static void move(Gesture& gesture);
  static void lift(Gesture& gesture, bool mayClick);

  std::vector<Gesture> m_gestures;
};

WidgetSystem& widgets();

/// The node that a press at that point of the screen would go to, or null.
Node* pressTargetAt(Vec2 point);

void registerWidgets(Registry& registry);

}  // namespace engine
