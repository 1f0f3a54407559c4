#include "engine/motion/scheduler.h"

#include "engine/scene/scene.h"

namespace engine {

void Scheduler::call(const Object& owner, float seconds, std::function<void()> action,
                     MethodKey key) {
  m_tasks.push_back(std::make_unique<Task>(Task{.owner = owner.life(),
                                                .dueFrame = scene().frame() + framesIn(seconds),
                                                .key = key,
                                                .action = std::move(action)}));
}

void Scheduler::cancelCalls(const Object& owner, std::optional<MethodKey> key) {
  for (const auto& task : m_tasks) {
    if (task->owner == owner.life() && !task->routine && (!key || task->key == *key))
      task->over = true;
  }
}

void Scheduler::start(const Object& owner, Routine routine) {
  m_tasks.push_back(
      std::make_unique<Task>(Task{.owner = owner.life(), .routine = std::move(routine)}));
  run(*m_tasks.back());
}

void Scheduler::stopRoutines(const Object& owner) {
  for (const auto& task : m_tasks) {
    if (task->owner == owner.life() && task->routine) task->over = true;
  }
}

void Scheduler::step() {
  const std::int64_t now = scene().frame();
  // Tasks may add tasks, which wait for a later frame. Adding may move the list, so it is walked by
  // index and up to its old length: a range-for would read freed memory.
  // NOLINTNEXTLINE(modernize-loop-convert)
  for (std::size_t i = 0, count = m_tasks.size(); i < count; ++i) {
    Task& task = *m_tasks[i];
    if (!task.over && task.owner.isWanted() && task.dueFrame <= now) run(task);
  }
}

void Scheduler::run(Task& task) {
  if (task.routine) {
    if (task.routine->advance()) task.over = true;
  } else {
    task.over = true;
    task.action();
  }
}

void Scheduler::sweep() {
  std::erase_if(m_tasks, [](const auto& task) { return task->over || !task->owner.exists(); });
}

}  // namespace engine
