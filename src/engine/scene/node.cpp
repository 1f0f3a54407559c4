/*
 * Keeps the tree of nodes: who owns whom, which nodes are active, how paths find them and how
 * components join. A parent owns its children, and a move takes the node out with `leaveParent`
 * and hands it to `adopt`. The combined activity flag is cached, so `refreshActivity` must run
 * after a switch or a parent changes, and it passes the change on to the components. Destroying
 * nodes and awakening components are left to the scene.
 */
#include "engine/scene/node.h"

#include <algorithm>
#include <deque>
#include <stdexcept>

#include <fmt/core.h>

#include "engine/io/text.h"
#include "engine/motion/scheduler.h"
#include "engine/scene/scene.h"
#include "engine/scene/schema.h"

namespace engine {
namespace {

// A node goes in before its children; `refreshActivity` needs that order to read a parent's new
// flag.
void collectSubtree(Node& node, std::vector<Node*>& nodes) {
  nodes.push_back(&node);
  for (const auto& child : node.childList()) collectSubtree(*child, nodes);
}

Node* childNamed(const Node& parent, std::string_view name) {
  const auto children = parent.childList();
  const auto found = std::ranges::find(children, name, &Node::name);
  return found == children.end() ? nullptr : found->get();
}

}  // namespace

Node::Node(std::string name) : m_name(std::move(name)) {}

Node::~Node() = default;

std::string Node::path() const {
  return parent() ? parent()->path() + '/' + m_name : m_name;
}

void Node::setActive(bool active) {
  if (std::exchange(m_active, active) != active) refreshActivity();
}

// All flags are settled before any hook runs, since a hook may look at the tree or change it.
void Node::refreshActivity() {
  // Descendants depend on what lies above only through this flag, so while it keeps its value
  // nothing below can change. Switching a node on under an inactive parent ends here.
  if (m_activeInTree == (m_active && (!m_parent || m_parent->m_activeInTree))) return;
  std::vector<Component*> affected;
  for (Node* node : subtree()) {
    node->m_activeInTree = node->m_active && (!node->m_parent || node->m_parent->m_activeInTree);
    for (const auto& component : node->m_components) affected.push_back(component.get());
  }
  for (Component* component : affected) component->refreshRunning();
}

void Node::destroy() {
  scene().condemn(*this);
}

void Node::destroyAfter(float seconds) {
  scene().scheduler().call(*this, seconds, [this] { destroy(); });
}

void Node::destroyNow() {
  destroy();
  Scene::finish(subtree());
}

void Node::destroyChildren() {
  for (Node* below : children()) below->destroy();
}

Node* Node::parent() const {
  // The scene's root stays hidden: a node right below it answers null, so B in a top-level A has
  // the path "A/B". Outside the scene the real parent is given.
  const bool atTop = m_inScene && m_parent && !m_parent->m_parent;
  return atTop ? nullptr : m_parent;
}

void Node::setParent(Node* parent) {
  // Read before the move, because the stored offset counts from the anchor point, which depends on
  // the parent's size. With that point at -50, a local 10 is an offset of 60; if the new parent
  // puts it at -100, the offset becomes 110.
  const Vec3 local = localPosition();
  moveTo(parent ? *parent : scene().root());
  setLocalPosition(local);
  refreshActivity();
}

void Node::setParentKeepingPlace(Node* parent) {
  const Vec3 place = position();
  const Vec2 scale = worldScale();
  const float degrees = rotation();
  moveTo(parent ? *parent : scene().root());
  const Vec2 inherited = m_parent->worldScale();
  // A world scale of 2 under a parent of 4 needs a local 0.5. When the parent's scale is zero in
  // either axis, the local scale stays as it was.
  if (inherited.x != 0 && inherited.y != 0) m_scale = scale / inherited;
  setRotation(degrees);
  setPosition(place);
  refreshActivity();
}

// A node shares the fate of its new parent, so one that leaves a doomed tree in time survives.
void Node::moveTo(Node& parent) {
  // Checked before anything is detached: a node put below itself would form a ring that owns
  // itself, cut off from the tree.
  if (parent.isWithin(*this)) throw std::logic_error(path() + " cannot become its own descendant");
  auto self = leaveParent();
  // Null for a node without a parent or one already taken out of its parent's list; neither is
  // moved.
  if (!self) return;
  parent.adopt(std::move(self));
  if (isDoomed() != parent.isDoomed()) Scene::setDoomed(*this, parent.isDoomed());
}

Node& Node::adopt(std::unique_ptr<Node> child) {
  child->m_parent = this;
  return *m_children.emplace_back(std::move(child));
}

// The parent link stays, so that a destroyed node still knows where it stood.
std::unique_ptr<Node> Node::leaveParent() {
  const int index = siblingIndex();
  if (index < 0) return nullptr;
  const auto place = m_parent->m_children.begin() + index;
  auto self = std::move(*place);
  m_parent->m_children.erase(place);
  return self;
}

bool Node::isWithin(const Node& ancestor) const {
  return this == &ancestor || (m_parent && m_parent->isWithin(ancestor));
}

Node& Node::child(int index) const {
  if (index < 0 || index >= childCount()) {
    throw std::out_of_range(fmt::format("{} has no child number {}", path(), index));
  }
  return *m_children[static_cast<std::size_t>(index)];
}

Node& Node::child(std::string_view childPath) const {
  if (Node* found = find(childPath)) return *found;
  throw std::out_of_range(fmt::format("{} has no child \"{}\"", path(), childPath));
}

Node* Node::find(std::string_view path) const {
  auto* node = const_cast<Node*>(this);
  bool anyDepth = false;
  for (const std::string_view step : split(path, '/')) {
    if (step == "..") {
      node = node->parent();
    } else if (!step.empty() && step != ".") {
      node = anyDepth ? node->findDescendant(step) : childNamed(*node, step);
    }
    if (!node) return nullptr;
    // An empty step lets only the next one search at any depth: "a//b" takes the child a, then the
    // nearest b below it. A path that ends in an empty step gives null.
    anyDepth = step.empty();
  }
  return anyDepth ? nullptr : node;
}

// Breadth first: the nearest of that name.
Node* Node::findDescendant(std::string_view name) const {
  for (std::deque<const Node*> open{this}; !open.empty(); open.pop_front()) {
    if (Node* found = childNamed(*open.front(), name)) return found;
    for (const auto& below : open.front()->m_children) open.push_back(below.get());
  }
  return nullptr;
}

std::vector<Node*> Node::children() const {
  std::vector<Node*> nodes(m_children.size());
  std::ranges::transform(m_children, nodes.begin(), &std::unique_ptr<Node>::get);
  return nodes;
}

std::vector<Node*> Node::subtree() {
  std::vector<Node*> nodes;
  collectSubtree(*this, nodes);
  return nodes;
}

int Node::siblingIndex() const {
  if (!m_parent) return -1;
  const auto& siblings = m_parent->m_children;
  const auto found = std::ranges::find(siblings, this, &std::unique_ptr<Node>::get);
  return found == siblings.end() ? -1 : static_cast<int>(found - siblings.begin());
}

void Node::setSiblingIndex(int index) {
  auto self = leaveParent();
  if (!self) return;
  auto& siblings = m_parent->m_children;
  // The node is already out, so the index counts the others: moving A to 2 in A B C D gives B C A
  // D.
  siblings.insert(siblings.begin() + std::clamp(index, 0, m_parent->childCount()), std::move(self));
}

void Node::bringToFront() {
  if (m_parent) setSiblingIndex(m_parent->childCount());
}

Component& Node::attach(std::unique_ptr<Component> component) {
  Component& added = *m_components.emplace_back(std::move(component));
  added.m_node = this;
  added.m_kinds = added.kinds();
  m_kinds |= added.m_kinds;
  // The node may have been doomed before this component came, so the marking is done again to take
  // it in.
  if (isDoomed()) Scene::setDoomed(*this, true);
  if (m_inScene) scene().awaken({&added});
  return added;
}

void Node::throwNoComponent(const std::type_info& type) const {
  throw std::logic_error(fmt::format("{} has no component of type {}", path(), type.name()));
}

bool Node::sendMessage(std::string_view handler, std::string_view argument) {
  bool handled = false;
  // The pointers are copied first, so a handler may add components without upsetting the loop.
  for (Component* component : getAll<Component>()) {
    const Schema* schema = registry().find(*component);
    if (const Handler* method = schema ? schema->findHandler(handler) : nullptr) {
      Binding(*component, *method, std::string(argument), *this)();
      handled = true;
    }
  }
  return handled;
}

}  // namespace engine
