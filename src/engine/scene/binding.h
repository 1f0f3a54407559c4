#pragma once

#include <string>
#include <string_view>
#include <variant>

#include "engine/scene/node.h"

namespace engine {

/// A method that templates and messages call by name.
using Handler = std::variant<void (Component::*)(), void (Component::*)(int),
                             void (Component::*)(bool), void (Component::*)(float),
                             void (Component::*)(const std::string&), void (Component::*)(Node&)>;

/// A call that a template ties to an event, such as `click="keyRow(2)"`.
class Binding {
 public:
  Binding() = default;
  /// `argument` is the text that the handler's parameter is read from; `subject` is what a handler
  /// that takes a node gets. Throws `ContentError` when the text does not suit the parameter.
  Binding(Component& target, Handler handler, std::string argument, Node& subject);

  explicit operator bool() const { return m_target != nullptr; }

  /// Does nothing when unbound or when the target is gone.
  void operator()() const;
  /// Passes the event's own value, to a handler that takes one and was given none.
  void operator()(float value) const;
  void operator()(const std::string& value) const;

 private:
  friend class CloneMap;

  Ref<Component> m_target;
  Handler m_handler;
  std::string m_argument;
  Ref<Node> m_subject;
};

}  // namespace engine
