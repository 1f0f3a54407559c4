/*
 * Keeps a component's running state in step with its flags and its node, and passes delayed calls
 * and routines to the scene's scheduler under the component as owner.
 */
#include "engine/scene/component.h"

#include "engine/motion/scheduler.h"
#include "engine/scene/scene.h"
#include "engine/scene/schema.h"

namespace engine {

void Component::describe(Schema& schema) {
  schema.field("enabled", &Component::m_enabled);
}

void Component::setEnabled(bool enabled) {
  m_enabled = enabled;
  refreshRunning();
}

void Component::refreshRunning() {
  const bool running = m_serial != 0 && !m_ended && m_enabled && m_node->isActiveInTree();
  // The new state is stored before the callbacks, so a nested refresh compares against it and does
  // not repeat them.
  if (std::exchange(m_running, running) == running) return;
  if (!running) return onDisable();
  // A component not yet started is queued, and `onEnable` runs before the queue is handled.
  if (!m_started) scene().m_waitingToStart.emplace_back(this);
  onEnable();
}

void Component::destroyComponent() {
  scene().condemn(*this);
}

void Component::callLater(float seconds, std::function<void()> action) {
  schedule(seconds, std::move(action), {});
}

void Component::schedule(float seconds, std::function<void()> action, MethodKey key) {
  scene().scheduler().call(*this, seconds, std::move(action), key);
}

void Component::cancelCalls() {
  // No key cancels calls whatever their key, unlike `unschedule`.
  scene().scheduler().cancelCalls(*this, std::nullopt);
}

void Component::unschedule(MethodKey key) {
  scene().scheduler().cancelCalls(*this, key);
}

void Component::startRoutine(Routine routine) {
  scene().scheduler().start(*this, std::move(routine));
}

void Component::stopRoutines() {
  scene().scheduler().stopRoutines(*this);
}

}  // namespace engine
