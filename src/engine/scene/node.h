#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math.h"
#include "engine/scene/component.h"

namespace engine {

/// An object of the scene: a named place in the tree that carries components.
///
/// Every node has a rectangle, which is empty unless it is a widget. Its y axis points up. Under a
/// canvas, world units are logical pixels from the bottom left of the screen.
class Node final : public Object {
 public:
  /// A node outside the scene, on which no hook runs; `Scene::create` makes one that takes part.
  explicit Node(std::string name);
  ~Node() override;

  // Identity

  const std::string& name() const { return m_name; }
  void setName(std::string name) { m_name = std::move(name); }
  /// The names from the top of the scene down to this node, joined by "/".
  std::string path() const;
  const std::string& tag() const { return m_tag; }
  void setTag(std::string tag) { m_tag = std::move(tag); }
  /// The drawing layer, by which cameras choose what they show; "Default" at first.
  std::string_view layer() const { return m_layer.empty() ? std::string_view("Default") : m_layer; }
  void setLayer(std::string layer) { m_layer = std::move(layer); }

  // Life

  /// The node's own switch.
  bool isActive() const { return m_active; }
  /// Its own switch and those of all its ancestors.
  bool isActiveInTree() const { return m_activeInTree; }
  void setActive(bool active);

  /// Takes the node out of its parent's children at once. It and its subtree stay readable until
  /// the end of the frame, when the destruction hooks run and handles become empty. Safe to repeat.
  void destroy();
  void destroyAfter(float seconds);
  /// Runs the destruction hooks and empties the handles inside the call.
  void destroyNow();
  void destroyChildren();
  /// Lets a top-level node survive scene loads.
  void keepAcrossScenes() { m_keptAcrossScenes = true; }
  bool isKeptAcrossScenes() const { return m_keptAcrossScenes; }

  // Tree

  /// Null at the top of the scene.
  Node* parent() const;
  /// Makes this the last child of `parent`, or a top-level node. Local values stay as they are.
  void setParent(Node* parent);
  /// The same, but position, scale and rotation in the world stay as they are.
  void setParentKeepingPlace(Node* parent);
  bool isWithin(const Node& ancestor) const;

  int childCount() const { return static_cast<int>(m_children.size()); }
  Node& child(int index) const;
  /// The descendant at "a/b/c", active or not; throws when there is none.
  Node& child(std::string_view path) const;
  /// The same, or null. A path may hold "." and "..", and "//name" reaches any depth.
  Node* find(std::string_view path) const;
  /// A copy of the list, so that a loop over it may change the tree.
  std::vector<Node*> children() const;
  /// The list itself, for walks that change nothing.
  std::span<const std::unique_ptr<Node>> childList() const { return m_children; }
  /// This node and all below it, depth first, active or not.
  std::vector<Node*> subtree();

  /// Later siblings are drawn on top and laid out further on.
  int siblingIndex() const;
  void setSiblingIndex(int index);
  void bringToFront();

  // Components

  /// Adds a component and runs its creation hook.
  template <class T, class... Arguments>
  T& add(Arguments&&... arguments) {
    return static_cast<T&>(attach(std::make_unique<T>(std::forward<Arguments>(arguments)...)));
  }
  Component& attach(std::unique_ptr<Component> component);
  std::span<const std::unique_ptr<Component>> components() const { return m_components; }
  /// Whether one of that kind is among them.
  bool holds(ComponentKind kind) const { return (m_kinds & kind) != 0; }

  /// The first component of that type, or null.
  template <class T>
  T* get() const {
    for (const auto& component : m_components) {
      if (auto* match = componentCast<T>(component.get())) return match;
    }
    return nullptr;
  }
  /// The same, but throws when there is none.
  template <class T>
  T& require() const {
    if (T* match = get<T>()) return *match;
    throwNoComponent(typeid(T));
  }
  /// The component of the descendant at `path`; throws when either is missing.
  template <class T>
  T& at(std::string_view path) const {
    return child(path).require<T>();
  }
  /// All components of that type, in the order in which they were added.
  template <class T>
  std::vector<T*> getAll() const {
    std::vector<T*> matches;
    for (const auto& component : m_components) {
      if (auto* match = componentCast<T>(component.get())) matches.push_back(match);
    }
    return matches;
  }
  /// The first on this node or an active descendant, depth first.
  template <class T>
  T* getInChildren() const {
    if (T* match = get<T>()) return match;
    for (const auto& below : m_children) {
      if (T* match = below->m_active ? below->getInChildren<T>() : nullptr) return match;
    }
    return nullptr;
  }
  /// The first on this node or the nearest ancestor.
  template <class T>
  T* getInParents() const {
    if (T* match = get<T>()) return match;
    return m_parent ? m_parent->getInParents<T>() : nullptr;
  }

  /// Calls the handler of that name on every component that describes one; false when none does.
  bool sendMessage(std::string_view handler, std::string_view argument = {});

  // Place. A two-component position leaves the depth as it is.

  /// From the parent's pivot to this node's pivot.
  Vec3 localPosition() const;
  void setLocalPosition(Vec3 position);
  void setLocalPosition(Vec2 position);
  void setLocalX(float x);
  void setLocalY(float y);
  /// The depth from the parent's; the anchors do not reach it.
  float localZ() const { return m_offset.z; }
  void setLocalZ(float z) { m_offset.z = z; }
  /// In the world; depths add up and are not scaled.
  Vec3 position() const;
  void setPosition(Vec3 position);
  void setPosition(Vec2 position);

  /// Negative mirrors, and zero hides the subtree.
  Vec2 localScale() const { return m_scale; }
  void setLocalScale(Vec2 scale) { m_scale = scale; }
  void setLocalScale(float scale) { m_scale = Vec2(scale); }
  Vec2 worldScale() const;

  /// Degrees anticlockwise.
  float localRotation() const { return m_rotation; }
  void setLocalRotation(float degrees) { m_rotation = degrees; }
  float rotation() const;
  void setRotation(float degrees);

  Affine toParent() const;
  Affine toWorld() const;

  // Rectangle

  /// The corners of the parent's rectangle, from 0 to 1, that this one's corners follow.
  const Rect& anchors() const { return m_anchors; }
  void setAnchors(const Rect& anchors) { m_anchors = anchors; }
  Vec2 pivot() const { return m_pivot; }
  void setPivot(Vec2 pivot) { m_pivot = pivot; }
  /// From the anchors to the pivot.
  Vec2 anchoredPosition() const { return m_offset; }
  void setAnchoredPosition(Vec2 position) { m_offset = {position, m_offset.z}; }
  /// The size less the distance between the anchors.
  Vec2 sizeDelta() const { return m_sizeDelta; }
  void setSizeDelta(Vec2 delta) { m_sizeDelta = delta; }
  Vec2 size() const;
  void setSize(Vec2 size);
  /// In the node's own space, with the pivot at the origin.
  Rect rect() const;
  Rect worldRect() const { return toWorld().bounds(rect()); }
  bool containsWorldPoint(Vec2 point) const;

 private:
  friend class Scene;
  friend class NodeBuilder;

  [[noreturn]] void throwNoComponent(const std::type_info& type) const;
  Node& adopt(std::unique_ptr<Node> child);
  std::unique_ptr<Node> leaveParent();
  void moveTo(Node& parent);
  Node* findDescendant(std::string_view name) const;
  void refreshActivity();
  Vec2 anchorPoint() const;
  Vec2 anchorSpan() const;

  std::string m_name;
  std::string m_tag;
  std::string m_layer;
  Node* m_parent = nullptr;
  std::vector<std::unique_ptr<Node>> m_children;
  std::vector<std::unique_ptr<Component>> m_components;
  std::uint8_t m_kinds = 0;

  Vec3 m_offset;
  Vec2 m_scale{1, 1};
  float m_rotation = 0;
  Rect m_anchors{{0.5f, 0.5f}, {0.5f, 0.5f}};
  Vec2 m_pivot{0.5f, 0.5f};
  Vec2 m_sizeDelta;

  bool m_active = true;
  bool m_activeInTree = true;
  bool m_inScene = false;
  bool m_keptAcrossScenes = false;
};

}  // namespace engine
