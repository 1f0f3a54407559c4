/*
 * Runs the frame and the life cycle of nodes and components. A tree enters through `admit` or a
 * scene change: its creation hooks run first, then start hooks in order of creation, then the
 * update hooks frame by frame. Destruction has two stages: `condemn` detaches an object and marks
 * it but keeps its memory, and `buryDoomed` at the end of the frame runs the hooks, empties the
 * handles and frees it. A frame calls `beginFrame`, `update` and `endFrame` in that order.
 */
#include "engine/scene/scene.h"

#include <algorithm>

#include "engine/io/log.h"
#include "engine/io/xml.h"
#include "engine/motion/scheduler.h"
#include "engine/motion/tweener.h"
#include "engine/scene/prefab.h"

namespace engine {
namespace {

// A node is tested before its descendants, and an inactive node hides everything below it.
Node* firstActive(const Node& parent, std::string_view name) {
  for (const auto& child : parent.childList()) {
    if (!child->isActive()) continue;
    if (child->name() == name) return child.get();
    if (Node* found = firstActive(*child, name)) return found;
  }
  return nullptr;
}

// Gives a snapshot, so hooks may add or remove components while the caller walks it. Condemned
// ones keep their memory until `buryDoomed` frees them.
std::vector<Component*> componentsOf(const std::vector<Node*>& nodes) {
  std::vector<Component*> all;
  for (const Node* node : nodes) {
    for (const auto& component : node->components()) all.push_back(component.get());
  }
  return all;
}

}  // namespace

Scene::Scene()
    : m_scheduler(std::make_unique<Scheduler>()),
      m_tweener(std::make_unique<Tweener>()),
      m_root(std::make_unique<Node>("")) {
  // Set by hand, as the root never passes through `enter`.
  m_root->m_inScene = true;
}

Scene::~Scene() = default;

Node& Scene::create(std::string name, Node* parent) {
  return admit(std::make_unique<Node>(std::move(name)), parent);
}

Node& Scene::admit(std::unique_ptr<Node> tree, Node* parent) {
  Node& top = (parent ? *parent : *m_root).adopt(std::move(tree));
  // A tree placed under a doomed parent shares its fate, though its creation hooks still run.
  if (top.m_parent->isDoomed()) setDoomed(top, true);
  enter(top.subtree());
  return top;
}

// Parents must come before their children in the list, since each node reads its parent's
// `m_activeInTree`. All nodes are marked before the first hook runs.
void Scene::enter(const std::vector<Node*>& nodes) {
  for (Node* node : nodes) {
    node->m_inScene = true;
    node->m_activeInTree = node->m_active && node->m_parent->m_activeInTree;
  }
  awaken(componentsOf(nodes));
}

void Scene::awaken(const std::vector<Component*>& components) {
  for (Component* component : components) {
    if (component->m_ended) continue;
    // Numbers start at 1, so `finish` can read 0 as "never created" and skip the destruction hook.
    // The same numbers order the start hooks.
    component->m_serial = ++m_lastSerial;
    component->onCreate();
  }
  // A separate loop, so nothing is set running until the creation hooks of the whole batch are
  // done.
  for (Component* component : components) component->refreshRunning();
}

Node* Scene::findActive(std::string_view name) const {
  return firstActive(*m_root, name);
}

// Only notes the name. With several calls in one frame the last wins.
void Scene::load(std::string name) {
  m_nextScene = std::move(name);
}

void Scene::post(std::string nodeName, std::string handler, std::string argument) {
  m_mail.push_back({std::move(nodeName), std::move(handler), std::move(argument)});
}

void Scene::beginFrame() {
  ++m_frame;
  // The list is taken out first, so messages posted by a handler wait for the next frame and do
  // not disturb this loop.
  for (const Message& message : std::exchange(m_mail, {})) {
    Node* receiver = findActive(message.nodeName);
    if (!receiver || !receiver->sendMessage(message.handler, message.argument)) {
      logWarning("nothing on \"{}\" takes the message \"{}\"", message.nodeName, message.handler);
    }
  }
}

// Start hooks run between all the steps, so that nothing is ever drawn before it has started.
void Scene::update() {
  runStartHooks();
  runHook(m_updating, &Component::onUpdate, &Component::m_hasUpdate);
  runStartHooks();
  m_scheduler->step();
  m_tweener->step();
  runStartHooks();
  runHook(m_lateUpdating, &Component::onLateUpdate, &Component::m_hasLateUpdate);
  runStartHooks();
}

void Scene::endFrame() {
  buryDoomed();
  // The request is cleared before the change, so a `load` called by a hook of the new scene is
  // kept for the end of the next frame.
  if (const auto next = std::exchange(m_nextScene, std::nullopt)) {
    logInfo("Opening the scene {}", *next);
    replaceScene(*next);
    runStartHooks();
  }
}

void Scene::watchForRest(bool touched) {
  constexpr int kRestFrames = 6;
  if (touched || m_tweener->isMoving() || m_lastSerial != m_serialAtRest) {
    m_serialAtRest = m_lastSerial;
    // Counting resumes with the next quiet frame: after a touch in frame 10, the line comes in
    // frame 16. The equality test logs it once, as the count then runs past the limit.
    m_stillFrames = 0;
  } else if (++m_stillFrames == kRestFrames) {
    logInfo("The screen is at rest");
  }
}

void Scene::runStartHooks() {
  // Start hooks may create further components, which land in the emptied list and are taken in the
  // next round.
  while (!m_waitingToStart.empty()) {
    auto batch = std::exchange(m_waitingToStart, {});
    // The sort goes through `->`, which throws on an empty handle, so these must be gone first.
    std::erase(batch, nullptr);
    std::ranges::sort(batch, {}, [](const Ref<Component>& waiting) { return waiting->m_serial; });
    for (Component* component : batch) {
      // Checked again for each one, since an earlier start hook in the batch may have destroyed or
      // stopped it.
      if (!component || component->isDoomed() || !component->m_running) continue;
      if (std::exchange(component->m_started, true)) continue;
      m_updating.emplace_back(component);
      m_lateUpdating.emplace_back(component);
      component->onStart();
    }
  }
}

// Only start hooks add to the lists, so they cannot change during the loop.
void Scene::runHook(std::vector<Ref<Component>>& list, void (Component::*hook)(),
                    bool Component::*hasHook) {
  for (Component* component : list) {
    // One that is not running is skipped but keeps its place in the list, so it can resume later.
    if (component && component->m_running && !component->isDoomed()) (component->*hook)();
  }
  // The flag is read after the calls, so a component whose flag was cleared during them leaves the
  // list in the same step.
  std::erase_if(list,
                [&](const Component* component) { return !component || !(component->*hasHook); });
}

// Only informs the running components; nothing here stops the scene from being stepped.
void Scene::pause(bool paused) {
  for (Component* component : componentsOf(m_root->subtree())) {
    if (component->m_running) component->onPause(paused);
  }
}

void Scene::setDoomed(Node& tree, bool doomed) {
  tree.setDoomed(doomed);
  for (const auto& component : tree.m_components) component->setDoomed(doomed);
  for (const auto& child : tree.m_children) setDoomed(*child, doomed);
}

void Scene::condemn(Node& node) {
  // When no ownership comes back, there is nothing to destroy and the node is left as it is.
  if (auto owned = node.leaveParent()) {
    setDoomed(node, true);
    m_doomedNodes.push_back(std::move(owned));
  }
}

void Scene::condemn(Component& component) {
  auto& siblings = component.node().m_components;
  const auto place = std::ranges::find(siblings, &component, &std::unique_ptr<Component>::get);
  // Already condemned, so a second request does nothing.
  if (place == siblings.end()) return;
  component.setDoomed(true);
  m_doomedComponents.push_back(std::move(*place));
  siblings.erase(place);
  Node& node = component.node();
  // Bits may be shared between components, so they are gathered anew from those that remain: with
  // 1 and 3 on the node, removing 3 must leave 1.
  node.m_kinds = 0;
  for (const auto& sibling : siblings) node.m_kinds |= sibling->m_kinds;
}

// Every hook runs before any handle empties, so the hooks can still reach each other's objects.
void Scene::finish(const std::vector<Node*>& nodes, std::vector<Component*> components) {
  std::ranges::copy(componentsOf(nodes), std::back_inserter(components));
  for (Component* component : components) {
    // `m_ended` lets the hook run once at most, even if the component was condemned on its own and
    // its node follows.
    if (std::exchange(component->m_ended, true) || component->m_serial == 0) continue;
    component->refreshRunning();
    component->onDestroy();
  }
  for (Component* component : components) component->expire();
  for (Node* node : nodes) node->expire();
}

// Destruction hooks may destroy more; the memory goes only when the last of them has run.
void Scene::buryDoomed() {
  std::size_t nodesDone = 0;
  std::size_t componentsDone = 0;
  // Works by index, because hooks may append to both lists and reallocate them. Each round handles
  // only what was added since the last.
  while (nodesDone < m_doomedNodes.size() || componentsDone < m_doomedComponents.size()) {
    std::vector<Node*> nodes;
    for (; nodesDone < m_doomedNodes.size(); ++nodesDone) {
      std::ranges::copy(m_doomedNodes[nodesDone]->subtree(), std::back_inserter(nodes));
    }
    std::vector<Component*> components;
    for (; componentsDone < m_doomedComponents.size(); ++componentsDone) {
      components.push_back(m_doomedComponents[componentsDone].get());
    }
    finish(nodes, std::move(components));
  }
  m_scheduler->sweep();
  // Components that were condemned singly go first, while a node condemned in the same frame still
  // exists.
  m_doomedComponents.clear();
  m_doomedNodes.clear();
}

void Scene::replaceScene(const std::string& name) {
  // Loaded before anything is destroyed, so a missing or malformed scene throws with the old one
  // intact.
  const Prefab next = Prefab::load("scenes/" + name);
  if (!next) throw ContentError("the scene \"" + name + "\" is missing or malformed");

  for (Node* node : m_root->children()) {
    if (!node->m_keptAcrossScenes) node->destroy();
  }
  // The old scene's destruction hooks run here, before the name changes and before any creation
  // hook of the new scene.
  buryDoomed();

  m_name = name;
  const std::unique_ptr<Node> holder = next.build();
  std::vector<Node*> nodes;
  for (auto& child : holder->m_children) {
    // Only the children move over; `holder` is discarded. They are entered together, so a creation
    // hook can already find every top-level node of the new scene.
    std::ranges::copy(m_root->adopt(std::move(child)).subtree(), std::back_inserter(nodes));
  }
  enter(nodes);
}

void Scene::clear() {
  // Destruction hooks may create nodes again, so this repeats until none are left.
  while (m_root->childCount() > 0 || !m_doomedNodes.empty()) {
    m_root->destroyChildren();
    buryDoomed();
  }
}

}  // namespace engine
