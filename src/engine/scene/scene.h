#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/node.h"

namespace engine {

class Scheduler;
class Tweener;

/// The tree of all objects, and the life cycle of their components.
class Scene {
 public:
  Scene();
  ~Scene();

  /// A new empty node, at the top of the scene unless a parent is given.
  Node& create(std::string name, Node* parent = nullptr);
  /// Puts a tree that was built outside the scene into it and runs the creation hooks.
  Node& admit(std::unique_ptr<Node> tree, Node* parent = nullptr);

  /// The first active node of that name, depth first.
  Node* findActive(std::string_view name) const;
  /// Its children are the top-level nodes.
  Node& root() const { return *m_root; }

  /// At the end of the frame, replaces all that is not kept by the template "scenes/<name>".
  void load(std::string name);
  /// The scene that was loaded last.
  const std::string& name() const { return m_name; }

  /// Sends a message to the active node of that name at the start of the next frame.
  void post(std::string nodeName, std::string handler, std::string argument = {});

  /// The number of frames begun so far.
  std::int64_t frame() const { return m_frame; }
  /// Seconds of game time so far.
  float time() const { return static_cast<float>(m_frame) * kFrameSeconds; }

  // The steps of a frame, in order. Widget events are delivered after the first.

  void beginFrame();
  void update();
  void endFrame();
  /// Logs a line once nothing has been pressed, created or set in motion for a moment. Whoever
  /// plays the game from outside waits for it before a tap.
  void watchForRest(bool touched);

  void pause(bool paused);
  /// Destroys everything, kept or not.
  void clear();

  Scheduler& scheduler() { return *m_scheduler; }
  Tweener& tweener() { return *m_tweener; }

 private:
  friend class Node;
  friend class Component;

  struct Message {
    std::string nodeName;
    std::string handler;
    std::string argument;
  };

  void enter(const std::vector<Node*>& nodes);
  void awaken(const std::vector<Component*>& components);
  void runStartHooks();
  void runHook(std::vector<Ref<Component>>& list, void (Component::*hook)(),
               bool Component::*hasHook);
  static void setDoomed(Node& tree, bool doomed);
  void condemn(Node& node);
  void condemn(Component& component);
  static void finish(const std::vector<Node*>& nodes, std::vector<Component*> components = {});
  void buryDoomed();
  void replaceScene(const std::string& name);

  std::unique_ptr<Scheduler> m_scheduler;
  std::unique_ptr<Tweener> m_tweener;
  std::unique_ptr<Node> m_root;
  std::string m_name;
  std::optional<std::string> m_nextScene;
  std::int64_t m_frame = 0;
  std::uint64_t m_lastSerial = 0;
  std::uint64_t m_serialAtRest = 0;
  int m_stillFrames = 0;

  std::vector<Message> m_mail;
  std::vector<Ref<Component>> m_waitingToStart;
  std::vector<Ref<Component>> m_updating;
  std::vector<Ref<Component>> m_lateUpdating;
  std::vector<std::unique_ptr<Node>> m_doomedNodes;
  std::vector<std::unique_ptr<Component>> m_doomedComponents;
};

Scene& scene();

}  // namespace engine
