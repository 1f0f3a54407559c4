#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/node.h"

namespace engine {

struct XmlElement;

/// A template from which trees of nodes are made (docs/content.md). Cheap to copy.
class Prefab {
 public:
  Prefab() = default;

  /// Empty when there is no such resource, or when it is malformed, which is logged.
  static Prefab load(std::string_view path);
  /// From text instead of a resource; `name` stands in error messages.
  static Prefab parse(std::string_view xml, std::string_view name);

  explicit operator bool() const { return m_root != nullptr; }

  /// Makes an instance and runs its creation hooks. Throws when empty.
  Node& instantiate(Node* parent = nullptr) const;
  /// Makes an instance outside the scene, on which no hook runs. Mistakes in it are logged.
  std::unique_ptr<Node> build() const;

 private:
  explicit Prefab(std::shared_ptr<const XmlElement> root) : m_root(std::move(root)) {}

  std::shared_ptr<const XmlElement> m_root;
};

/// An instance of a template that must exist; throws when it does not.
Node& instantiate(std::string_view path, Node* parent = nullptr);

/// The same, answering the component on its root.
template <class T>
T& instantiate(std::string_view path, Node* parent = nullptr) {
  return instantiate(path, parent).require<T>();
}

/// A copy of a live tree, with the described fields of its registered components. Handles into the
/// tree point into the copy; listeners, tweens and routines are not copied.
Node& clone(const Node& source, Node* parent = nullptr);

/// The templates of one resource folder, which are let go of together.
class Bundle {
 public:
  /// None when there is no such folder.
  static std::optional<Bundle> open(std::string_view name);

  Prefab prefab(std::string_view name) const;
  void unload() const;

 private:
  explicit Bundle(std::string prefix) : m_prefix(std::move(prefix)) {}

  std::string m_prefix;
};

}  // namespace engine
