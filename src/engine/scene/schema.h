#pragma once

#include <array>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/scene/binding.h"
#include "engine/scene/node.h"

namespace engine {

class Prefab;
struct XmlElement;

/// The text of a template's attribute, and the node from which its paths start.
struct FieldText {
  std::string_view text;
  Node& node;

  /// The entries of a comma-separated list, with "a/*" written out.
  std::vector<std::string> items() const;
  Node& target() const;
  [[noreturn]] void fail(std::string_view expected) const;
  /// The place of the text in `names`, or the number that it is.
  int choice(const std::vector<std::string_view>& names) const;
};

// A type becomes usable as a field through an overload of `readField`, which throws `ContentError`.

void readField(const FieldText& field, bool& value);
void readField(const FieldText& field, int& value);
void readField(const FieldText& field, float& value);
void readField(const FieldText& field, std::string& value);
void readField(const FieldText& field, Vec2& value);
void readField(const FieldText& field, Vec3& value);
void readField(const FieldText& field, Color& value);
void readField(const FieldText& field, Prefab& value);
void readField(const FieldText& field, Binding& value);

template <class Enum>
requires std::is_enum_v<Enum>
void readField(const FieldText& field, Enum& value) {
  value = static_cast<Enum>(field.choice({}));
}

template <class T>
void readField(const FieldText& field, Ref<T>& value) {
  if constexpr (std::is_same_v<T, Node>) {
    value = &field.target();
  } else {
    value = field.target().get<T>();
    if (!value) field.fail("a node with the field's kind of component");
  }
}

template <class T>
void readField(const FieldText& field, std::vector<T>& values) {
  values.clear();
  for (const std::string& item : field.items()) {
    T value{};
    readField({item, field.node}, value);
    values.push_back(std::move(value));
  }
}

template <class T, std::size_t Count>
void readField(const FieldText& field, std::array<T, Count>& values) {
  const std::vector<std::string> items = field.items();
  if (items.size() != Count) field.fail("a list of " + std::to_string(Count));
  for (std::size_t i = 0; i < Count; ++i) readField({items[i], field.node}, values[i]);
}

/// Pairs the objects of a tree with those of its copy.
class CloneMap {
 public:
  void pair(const Object& source, Object& copy) { m_copies[&source] = &copy; }

  /// Points whatever handles `value` holds at the copies.
  template <class T>
  void redirect(T& /*value*/) const {}
  template <class T>
  void redirect(Ref<T>& handle) const {
    if (const auto found = m_copies.find(handle.get()); found != m_copies.end()) {
      handle = static_cast<T*>(found->second);
    }
  }
  template <class T>
  void redirect(std::vector<Ref<T>>& handles) const {
    for (Ref<T>& handle : handles) redirect(handle);
  }
  template <class T, std::size_t Count>
  void redirect(std::array<Ref<T>, Count>& handles) const {
    for (Ref<T>& handle : handles) redirect(handle);
  }
  void redirect(Binding& binding) const {
    redirect(binding.m_target);
    redirect(binding.m_subject);
  }

 private:
  std::unordered_map<const Object*, Object*> m_copies;
};

/// What templates may set and call on one class of component, and what `clone` copies of it.
///
///     void ShopView::describe(engine::Schema& schema) {
///       BaseUI::describe(schema);
///       schema.field("m_price", &ShopView::m_price).handler("keyBuy", &ShopView::keyBuy);
///     }
class Schema {
 public:
  template <class Class, class Value>
  Schema& field(std::string_view name, Value Class::*member) {
    const auto erased = static_cast<Value Component::*>(member);
    m_fields.push_back({name, reader(erased)});
    return copied(erased);
  }

  /// An enumeration whose values 0, 1, 2... are written as `names`.
  template <class Class, class Enum>
  Schema& field(std::string_view name, Enum Class::*member, std::vector<std::string_view> names) {
    m_fields.push_back(
        {name, [member, names = std::move(names)](Component& self, const FieldText& text) {
           static_cast<Class&>(self).*member = static_cast<Enum>(text.choice(names));
         }});
    return copied(member);
  }

  /// A member that `clone` copies although no template sets it.
  template <class Class, class Value>
  Schema& copied(Value Class::*member) {
    m_copiers.push_back(copier(static_cast<Value Component::*>(member)));
    return *this;
  }

  /// A method without a result that takes nothing, or one int, bool, float, string or node.
  template <class Class, class... Parameter>
  Schema& handler(std::string_view name, void (Class::*method)(Parameter...)) {
    m_handlers.emplace_back(name, static_cast<void (Component::*)(Parameter...)>(method));
    return *this;
  }

  /// Hands the component its element after the fields are set, to read what is nested in it or to
  /// check the fields against each other. The method throws `ContentError`.
  template <class Class>
  Schema& reads(void (Class::*method)(const XmlElement&)) {
    m_elementReader = static_cast<void (Component::*)(const XmlElement&)>(method);
    return *this;
  }

  std::string_view name() const { return m_name; }
  std::unique_ptr<Component> make() const { return m_make(); }
  /// Sets the fields that the element names, and logs each mistake with its file and line.
  void read(Component& component, const XmlElement& element) const;
  void copy(const Component& source, Component& copy, const CloneMap& map) const;
  const Handler* findHandler(std::string_view name) const;

 private:
  friend class Registry;

  using Reader = std::function<void(Component&, const FieldText&)>;
  using Copier = std::function<void(const Component&, Component&, const CloneMap&)>;

  template <class Value>
  static Reader reader(Value Component::*member) {
    return [member](Component& self, const FieldText& text) { readField(text, self.*member); };
  }
  template <class Value>
  static Copier copier(Value Component::*member) {
    return [member](const Component& source, Component& copy, const CloneMap& map) {
      copy.*member = source.*member;
      map.redirect(copy.*member);
    };
  }

  std::string_view m_name;
  std::unique_ptr<Component> (*m_make)() = nullptr;
  std::vector<std::pair<std::string_view, Reader>> m_fields;
  std::vector<std::pair<std::string_view, Handler>> m_handlers;
  std::vector<Copier> m_copiers;
  void (Component::*m_elementReader)(const XmlElement&) = nullptr;
};

/// The classes of component that templates can name.
class Registry {
 public:
  template <class T>
  void add(std::string_view name) {
    T::describe(enter(name, typeid(T),
                      []() -> std::unique_ptr<Component> { return std::make_unique<T>(); }));
  }

  const Schema* find(std::string_view name) const;
  const Schema* find(const Component& component) const;

 private:
  Schema& enter(std::string_view name, std::type_index type, std::unique_ptr<Component> (*make)());

  std::unordered_map<std::string_view, Schema> m_byName;
  std::unordered_map<std::type_index, const Schema*> m_byType;
};

const Registry& registry();

}  // namespace engine
