#pragma once

#include <functional>
#include <vector>

#include "engine/scene/ref.h"

namespace engine {

/// An event with any number of listeners, each of which ends with its owner. A raise calls those
/// that were listening when it began, so a listener may change the list or destroy the signal.
template <class... Arguments>
class Signal {
 public:
  /// `action` is a method of `owner` or any callable.
  template <class Owner, class Action>
  void connect(Owner* owner, Action action) {
    std::erase_if(m_listeners, [](const Listener& listener) { return !listener.owner.exists(); });
    m_listeners.push_back({owner->life(), whileAlive(owner, std::move(action))});
  }

  /// Removes all of that owner's listeners.
  void disconnect(const Object* owner) {
    std::erase_if(m_listeners,
                  [&](const Listener& listener) { return listener.owner == owner->life(); });
  }

  void clear() { m_listeners.clear(); }
  bool empty() const { return m_listeners.empty(); }

  void operator()(Arguments... arguments) const {
    for (const Listener& listener : std::vector(m_listeners)) listener.call(arguments...);
  }

 private:
  struct Listener {
    Life owner;
    std::function<void(Arguments...)> call;
  };

  std::vector<Listener> m_listeners;
};

}  // namespace engine
