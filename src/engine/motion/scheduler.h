#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/motion/routine.h"
#include "engine/scene/component.h"

namespace engine {

/// Holds the delayed calls and waiting routines of the scene, and runs them in the order in which
/// they came.
class Scheduler {
 public:
  void call(const Object& owner, float seconds, std::function<void()> action, MethodKey key = {});
  /// Those with that key, or all of the owner's.
  void cancelCalls(const Object& owner, std::optional<MethodKey> key);
  void start(const Object& owner, Routine routine);
  void stopRoutines(const Object& owner);

  void step();
  /// Frees what has ended or lost its owner. Never called from inside a task.
  void sweep();

 private:
  struct Task {
    Life owner;
    std::int64_t dueFrame = 0;
    MethodKey key{};
    std::function<void()> action;
    std::optional<Routine> routine;
    bool over = false;
  };

  static void run(Task& task);

  std::vector<std::unique_ptr<Task>> m_tasks;
};

}  // namespace engine
