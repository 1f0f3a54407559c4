#pragma once

#include "engine/scene/node.h"
#include "engine/scene/signal.h"

namespace cvn {

/// The base of a component of which one lives at a time: the first registers itself, and a later
/// one destroys its own node. A subclass that overrides a hook calls this class's first.
template <class T>
class Singleton : public engine::Component {
 public:
  /// The live instance, or null.
  static T* s_Instance() { return s_instance; }
  static bool s_InstanceExists() { return s_Instance() != nullptr; }

  /// Raised when an instance registers.
  static inline engine::Signal<> InstanceSet;

 protected:
  /// False for a duplicate, whose hooks still run until it is gone.
  bool isInstance() const { return s_Instance() == this; }

  void onCreate() override {
    if (s_instance && !s_instance->isDoomed()) {
      node().destroy();
      return;
    }
    s_instance = static_cast<T*>(this);
    InstanceSet();
  }

  void onDestroy() override {
    if (isInstance()) s_instance = nullptr;
  }

 private:
  static inline engine::Ref<T> s_instance;
};

}  // namespace cvn
