#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>

#include "engine/motion/routine.h"
#include "engine/scene/ref.h"

namespace engine {

class Node;
class Schema;

/// The bytes of a member pointer, by which its pending calls are found.
using MethodKey = std::array<std::uintptr_t, 2>;

/// Kinds of component that the drawing looks for on every node in every frame. Each node keeps
/// which of them it holds, so that the look costs nothing where there is none.
enum ComponentKind : std::uint8_t {
  kGraphicKind = 1,
  /// Draws its node and all below it by itself, apart from the world.
  kCanvasKind = 2,
  kButtonKind = 4,
  kMaskKind = 8,
};

/// A behaviour attached to a node.
///
/// A frame delivers posted messages and widget events, then runs start hooks, `onUpdate`, delayed
/// calls and routines, tweens, `onLateUpdate` and destruction, and last any scene load that was
/// asked for.
class Component : public Object {
 public:
  /// Lists what templates may set and call. A subclass hides this with its own and calls its
  /// base's.
  static void describe(Schema& schema);

  Node& node() const { return *m_node; }

  /// The component's own switch.
  bool isEnabled() const { return m_enabled; }
  void setEnabled(bool enabled);
  /// Enabled, on a node that is active in the tree.
  bool isRunning() const { return m_running; }
  /// Which of the kinds that every drawing looks for on every node this is.
  virtual std::uint8_t kinds() const { return 0; }
  /// The same, as kept when it was attached, so that a walk asks it without a call.
  bool is(ComponentKind kind) const { return (m_kinds & kind) != 0; }

  /// Removes this component, and not its node, as `Node::destroy` does.
  void destroyComponent();

  // Delayed calls and routines go on while the node is inactive and end silently when it is
  // destroyed.

  /// Runs `action` after that time, and never in the same frame.
  void callLater(float seconds, std::function<void()> action);
  template <class Self>
  void callLater(float seconds, void (Self::*method)()) {
    schedule(
        seconds, [self = static_cast<Self*>(this), method] { (self->*method)(); }, keyOf(method));
  }
  void cancelCalls();
  template <class Self>
  void cancelCalls(void (Self::*method)()) {
    unschedule(keyOf(method));
  }

  /// Runs the routine up to its first wait inside the call.
  void startRoutine(Routine routine);
  void stopRoutines();

 protected:
  /// Inside the call that creates the component, active or not, once the whole template is built.
  virtual void onCreate() {}
  /// Inside every call that makes it run; the first time before `onStart`.
  virtual void onEnable() {}
  /// Once, before its first frame of running, in the order of creation.
  virtual void onStart() {}
  virtual void onDisable() {}
  virtual void onDestroy() {}
  /// The program goes into the background or ends, or comes back.
  virtual void onPause(bool /*paused*/) {}

 private:
  friend class Node;
  friend class Scene;

  // Reaching one of these two means that the class has no such hook, so the scene stops calling it.

  /// Every frame while running.
  virtual void onUpdate() { m_hasUpdate = false; }
  /// Every frame while running, after all updates and tweens.
  virtual void onLateUpdate() { m_hasLateUpdate = false; }

  template <class Method>
  static MethodKey keyOf(Method method) {
    static_assert(sizeof method <= sizeof(MethodKey));
    MethodKey key{};
    std::memcpy(key.data(), &method, sizeof method);
    return key;
  }
  void schedule(float seconds, std::function<void()> action, MethodKey key);
  void unschedule(MethodKey key);
  void refreshRunning();

  Node* m_node = nullptr;
  /// Counts up from 1 in the order of creation; 0 before the creation hook.
  std::uint64_t m_serial = 0;
  std::uint8_t m_kinds = 0;
  bool m_enabled = true;
  bool m_running = false;
  bool m_started = false;
  bool m_ended = false;
  bool m_hasUpdate = true;
  bool m_hasLateUpdate = true;
};

/// The component as a `Kind`, or null, as `dynamic_cast` answers. A cast compares the names of the
/// classes on its way up, and the scene asks this of every component in every frame, so the answer
/// is kept for each class of component.
template <class Kind, class From>
Kind* componentCast(From* component) {
  static_assert(std::is_base_of_v<Component, std::remove_const_t<From>>);
  if constexpr (std::is_base_of_v<Component, std::remove_const_t<Kind>>) {
    if (!component) return nullptr;
    // Neighbours are mostly of one class, so the last answer is tried first.
    thread_local const std::type_info* lastClass = nullptr;
    thread_local bool lastAnswer = false;
    const std::type_info* type = &typeid(*component);
    if (type != lastClass) {
      thread_local std::unordered_map<const std::type_info*, bool> isKind;
      const auto [answer, isNew] = isKind.try_emplace(type, false);
      if (isNew) answer->second = dynamic_cast<Kind*>(component) != nullptr;
      lastClass = type;
      lastAnswer = answer->second;
    }
    return lastAnswer ? static_cast<Kind*>(component) : nullptr;
  } else {
    // An interface that some components take on besides.
    return dynamic_cast<Kind*>(component);
  }
}

}  // namespace engine
