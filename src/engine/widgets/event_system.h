#pragma once

#include "engine/scene/component.h"

namespace engine {

/// Widgets get input only while one of these is running somewhere in the scene; a second changes
/// nothing. By custom its node is named "EventSystem".
class EventSystem : public Component {
 protected:
  void onCreate() override;
};

}  // namespace engine
