#pragma once

#include "engine/scene/component.h"

namespace engine {

/// Widgets get input only while one of these is running somewhere in the scene; a second changes
/// nothing. By custom its node is named "EventSystem".
class EventSystem : public Component {
 public:
  static void describe(Schema& schema) { Component::describe(schema); }

 protected:
  void onCreate() override;
};

}  // namespace engine
