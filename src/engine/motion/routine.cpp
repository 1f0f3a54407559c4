/*
 * Runs coroutines a frame at a time: a `co_await` that has to wait leaves a question in `mayGoOn`,
 * and `advance` resumes the body once the answer is yes.
 */
#include "engine/motion/routine.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/scene/scene.h"

namespace engine {

int framesIn(float seconds) {
  // Keeps 0.1 s at six frames although the float is a hair more than a tenth.
  constexpr float kSlack = 1e-3f;
  return std::max(1, static_cast<int>(std::ceil(seconds * kFramesPerSecond - kSlack)));
}

Routine::promise_type::Wait Routine::promise_type::await_transform(NextFrame) {
  return await_transform(Seconds{0});
}

Routine::promise_type::Wait Routine::promise_type::await_transform(Seconds wait) {
  mayGoOn = [due = scene().frame() + framesIn(wait.seconds)] { return scene().frame() >= due; };
  return {};
}

Routine::promise_type::Wait Routine::promise_type::await_transform(Routine inner) {
  if (inner.advance()) return {.over = true};
  // `std::function` needs something it can copy, and a routine can only be moved.
  mayGoOn = [running = std::make_shared<Routine>(std::move(inner))] { return running->advance(); };
  return {};
}

bool Routine::advance() {
  if (m_handle.done()) return true;
  promise_type& promise = m_handle.promise();
  if (promise.mayGoOn && !promise.mayGoOn()) return false;
  // Cleared first, because the body sets the next question while it runs.
  promise.mayGoOn = nullptr;
  m_handle.resume();
  if (promise.failure) std::rethrow_exception(std::exchange(promise.failure, nullptr));
  return m_handle.done();
}

}  // namespace engine
