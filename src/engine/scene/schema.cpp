/*
 * Converts the text of XML attributes into typed component fields, and looks up component types by
 * name or by object. `Schema::read` passes each attribute to the reader registered for it; the
 * `readField` overloads parse the text and report bad input through `FieldText::fail`. That throws
 * a `ContentError`, which `read` catches and logs, so one bad field does not stop the others.
 * `Registry::enter` has to run for a type before either `find` can return its schema.
 */
#include "engine/scene/schema.h"

#include <algorithm>
#include <charconv>

#include "engine/io/log.h"
#include "engine/io/text.h"
#include "engine/io/xml.h"
#include "engine/scene/prefab.h"

namespace engine {
namespace {

// An item that is no number fails by itself, so the message quotes that item and not the whole
// list.
std::vector<float> numbers(const FieldText& field) {
  std::vector<float> values;
  for (const std::string_view item : split(field.text, ',')) {
    readField({item, field.node}, values.emplace_back());
  }
  return values;
}

}  // namespace

std::vector<std::string> FieldText::items() const {
  std::vector<std::string> entries;
  if (trim(text).empty()) return entries;
  for (const std::string_view piece : split(text, ',')) {
    const std::string_view item = trim(piece);
    // Only a "*" as the last step of a path is a wildcard; anything else is kept as written,
    // without checking that the node exists.
    if (item != "*" && !item.ends_with("/*")) {
      entries.emplace_back(item);
      continue;
    }
    const std::string prefix(item.substr(0, item.size() - 1));
    for (const auto& child : FieldText{prefix + '.', node}.target().childList()) {
      entries.push_back(prefix + child->name());
    }
  }
  return entries;
}

Node& FieldText::target() const {
  Node* found = node.find(trim(text));
  if (!found) fail("the path of a node");
  return *found;
}

// The message has no position in it; `Schema::read` puts the origin of the attribute in front when
// it logs.
void FieldText::fail(std::string_view expected) const {
  throw ContentError(fmt::format("\"{}\" is not {}", text, expected));
}

// Gives the position in `names`, so their order must match the values the caller expects: with
// "left" and "right", "right" gives 1. A whole number is also taken, and is not compared with the
// length of the list.
int FieldText::choice(const std::vector<std::string_view>& names) const {
  if (const auto found = std::ranges::find(names, text); found != names.end()) {
    return static_cast<int>(found - names.begin());
  }
  if (const auto number = parseInt(text)) return *number;
  std::string expected = "a number";
  for (const std::string_view name : names) expected += fmt::format(" or \"{}\"", name);
  fail(expected);
}

void readField(const FieldText& field, bool& value) {
  if (field.text != "true" && field.text != "false") field.fail("true or false");
  value = field.text == "true";
}

void readField(const FieldText& field, int& value) {
  const auto number = parseInt(field.text);
  if (!number) field.fail("a whole number");
  value = *number;
}

void readField(const FieldText& field, float& value) {
  const auto number = parseFloat(field.text);
  if (!number) field.fail("a number");
  value = *number;
}

void readField(const FieldText& field, std::string& value) {
  value = field.text;
}

void readField(const FieldText& field, Vec2& value) {
  const auto v = numbers(field);
  if (v.size() > 2) field.fail("one number or two");
  // A single number is both front and back, so "4" gives 4, 4 while "4,2" gives 4, 2.
  value = {v.front(), v.back()};
}

void readField(const FieldText& field, Vec3& value) {
  const auto v = numbers(field);
  if (v.size() != 2 && v.size() != 3) field.fail("two numbers or three");
  // The third number is 0 when only two are given.
  value = {v[0], v[1], v.size() == 3 ? v[2] : 0};
}

void readField(const FieldText& field, Color& value) {
  constexpr std::size_t kOpaqueLength = std::string_view("#rrggbb").size();
  const std::string digits =
      std::string(field.text) + (field.text.size() == kOpaqueLength ? "ff" : "");
  const char* end = digits.data() + digits.size();
  std::uint32_t rgba = 0;
  if (digits.size() != kOpaqueLength + 2 || digits.front() != '#' ||
      std::from_chars(digits.data() + 1, end, rgba, 16).ptr != end) {
    field.fail("a colour");
  }
  const auto channel = [rgba](int shift) {
    return static_cast<float>((rgba >> shift) & 0xff) / 255;
  };
  // "#ff8000" becomes ff8000ff, which gives 1, about 0.5, 0 and 1.
  value = {channel(24), channel(16), channel(8), channel(0)};
}

void readField(const FieldText& field, Prefab& value) {
  value = Prefab::load(field.text);
  // An empty text may leave the field without a template; any other text has to load.
  if (!value && !field.text.empty()) field.fail("a template");
}

void Schema::read(Component& component, const XmlElement& element) const {
  for (const XmlAttribute& attribute : element.attributes) {
    const auto field =
        std::ranges::find(m_fields, attribute.name, [](const auto& entry) { return entry.first; });
    // Inside the loop, so a failure costs only this attribute. Exceptions other than
    // `ContentError` pass through.
    try {
      if (field == m_fields.end()) throw ContentError("there is no such field");
      field->second(component, {attribute.value, component.node()});
    } catch (const ContentError& error) {
      logError("{}: {}.{}: {}", attribute.origin.text(), m_name, attribute.name, error.what());
    }
  }
  try {
    // A registered reader gets the element even when it has no children; without one, nested
    // elements are an error.
    if (m_elementReader) {
      (component.*m_elementReader)(element);
    } else if (!element.children.empty()) {
      throw ContentError("nothing can be nested in it");
    }
  } catch (const ContentError& error) {
    logError("{}: {}: {}", element.origin.text(), m_name, error.what());
  }
}

void Schema::copy(const Component& source, Component& copy, const CloneMap& map) const {
  for (const Copier& copyField : m_copiers) copyField(source, copy, map);
}

// The pointer leads into the schema's own list, so registering more handlers may invalidate it.
const Handler* Schema::findHandler(std::string_view name) const {
  const auto found =
      std::ranges::find(m_handlers, name, [](const auto& entry) { return entry.first; });
  return found == m_handlers.end() ? nullptr : &found->second;
}

// Returns the new schema so that the caller can add to it what is specific to the type; what
// `Component::describe` registers comes first.
Schema& Registry::enter(std::string_view name, std::type_index type,
                        std::unique_ptr<Component> (*make)()) {
  const auto [entry, isNew] = m_byName.try_emplace(name);
  if (!isNew) throw std::logic_error(fmt::format("the component \"{}\" is registered twice", name));
  Schema& schema = entry->second;
  schema.m_name = name;
  schema.m_make = make;
  Component::describe(schema);
  // Keeps the address of the entry in `m_byName`, which therefore must not move or be erased. For
  // a type entered under two names, the first stays the answer here.
  m_byType.emplace(type, &schema);
  return schema;
}

const Schema* Registry::find(std::string_view name) const {
  const auto found = m_byName.find(name);
  return found == m_byName.end() ? nullptr : &found->second;
}

const Schema* Registry::find(const Component& component) const {
  // `typeid` on a reference gives the type of the actual object, so a derived class is found only
  // if it was registered itself.
  const auto found = m_byType.find(typeid(component));
  return found == m_byType.end() ? nullptr : found->second;
}

}  // namespace engine
