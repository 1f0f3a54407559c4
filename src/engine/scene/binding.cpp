/*
 * Parses a handler call from a template and later runs it on the component it was bound to.
 * Reading finds the component and the subject node once; calling converts text to whatever
 * parameter the handler takes.
 */
#include "engine/scene/binding.h"

#include "engine/io/text.h"
#include "engine/scene/schema.h"

namespace engine {
namespace {

template <class Value>
Value argumentFrom(const FieldText& field) {
  Value value{};
  readField(field, value);
  return value;
}

}  // namespace

Binding::Binding(Component& target, Handler handler, std::string argument, Node& subject)
    : m_target(&target), m_handler(handler), m_argument(std::move(argument)), m_subject(&subject) {
  const FieldText field{m_argument, subject};
  // The result is dropped: reading it here reports bad text when the binding is made instead of
  // when the event fires.
  if (std::holds_alternative<void (Component::*)(int)>(handler)) argumentFrom<int>(field);
  if (std::holds_alternative<void (Component::*)(bool)>(handler)) argumentFrom<bool>(field);
}

void Binding::operator()() const {
  (*this)(std::string());
}

void Binding::operator()(float value) const {
  (*this)(formatFloat(value));
}

void Binding::operator()(const std::string& value) const {
  if (!m_target || !m_subject) return;
  // Copies, since the handler may rebind this very binding.
  const std::string text = m_argument.empty() ? value : m_argument;
  Component& target = *m_target;
  Node& subject = *m_subject;
  const auto call = [&]<class... Parameter>(void (Component::*method)(Parameter...)) {
    // For a handler without parameters the fold is false, and the other branch calls it with no
    // arguments.
    if constexpr ((std::is_same_v<Parameter, Node&> || ...)) {
      (target.*method)(subject);
    } else {
      (target.*method)(argumentFrom<std::remove_cvref_t<Parameter>>({text, subject})...);
    }
  };
  std::visit(call, m_handler);
}

// "handler", "handler(argument)" or "path:handler(argument)".
void readField(const FieldText& field, Binding& value) {
  std::string_view call = trim(field.text);
  value = {};
  if (call.empty()) return;

  std::string_view argument;
  if (const auto open = call.find('('); open != std::string_view::npos) {
    if (!call.ends_with(')')) field.fail("a call with a closing bracket");
    argument = call.substr(open + 1, call.size() - open - 2);
    call = call.substr(0, open);
  }
  Node* nearest = &field.node;
  // The argument is already split off, so a colon inside the brackets is not taken for a path.
  // "panel:open(3)" gives the path "panel", the handler "open" and the argument "3".
  if (const auto colon = call.rfind(':'); colon != std::string_view::npos) {
    nearest = &FieldText{call.substr(0, colon), field.node}.target();
    call.remove_prefix(colon + 1);
  }

  // The closest node wins, and on one node the first component that has the handler.
  for (const Node* node = nearest; node; node = node->parent()) {
    for (const auto& component : node->components()) {
      const Schema* schema = registry().find(*component);
      const Handler* handler = schema ? schema->findHandler(call) : nullptr;
      if (!handler) continue;
      // For a handler that takes a node, the argument is a path from the node that holds the
      // field, not from the handler's node.
      const bool namesNode =
          !argument.empty() && std::holds_alternative<void (Component::*)(Node&)>(*handler);
      Node& subject = namesNode ? FieldText{argument, field.node}.target() : field.node;
      value = Binding(*component, *handler, std::string(argument), subject);
      return;
    }
  }
  field.fail("a handler of a component on this node or above it");
}

}  // namespace engine
