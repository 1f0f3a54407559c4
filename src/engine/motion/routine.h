#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

/// Logic runs at a fixed rate, so this is the duration of every frame.
inline constexpr int kFramesPerSecond = 60;
inline constexpr float kFrameSeconds = 1.0f / kFramesPerSecond;
/// Ambient animations step together every this many frames, so that a window in which nothing else
/// moves need wake only then. Ten steps a second keep a slow loop smooth, and each wake costs the
/// same whatever it shows, so fewer of them is what a still screen saves most by.
inline constexpr int kAmbientFrames = 6;

/// Whether ambient animations step in the frame of that number.
constexpr bool isAmbientFrame(std::int64_t frame) {
  return frame % kAmbientFrames == 0;
}
/// How many frames after the one of that number the next ambient one comes.
constexpr int framesToAmbientFrame(std::int64_t frame) {
  return kAmbientFrames - static_cast<int>(frame % kAmbientFrames);
}

/// The whole frames that cover that time; at least one.
int framesIn(float seconds);

// What a routine can `co_await`, beside another routine.

struct NextFrame {};
struct Seconds {
  float seconds;
};

/// A function that takes several frames, started with `Component::startRoutine`. Write it as a
/// method or free function with its parameters by value: a lambda's captures would not outlive the
/// first wait.
class [[nodiscard]] Routine {
 public:
  struct promise_type {
    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { failure = std::current_exception(); }

    struct Wait {
      bool over = false;
      bool await_ready() const { return over; }
      void await_suspend(std::coroutine_handle<>) const {}
      void await_resume() const {}
    };
    Wait await_transform(NextFrame);
    Wait await_transform(Seconds wait);
    Wait await_transform(Routine inner);

    /// Asked once a frame while the routine waits.
    std::function<bool()> mayGoOn;
    std::exception_ptr failure;
  };

  Routine(Routine&& other) noexcept : m_handle(std::exchange(other.m_handle, {})) {}
  Routine& operator=(Routine other) noexcept {
    std::swap(m_handle, other.m_handle);
    return *this;
  }
  ~Routine() {
    if (m_handle) m_handle.destroy();
  }

  /// Runs on if the wait is over. Answers whether the routine has ended.
  bool advance();

 private:
  using Handle = std::coroutine_handle<promise_type>;

  explicit Routine(Handle handle) : m_handle(handle) {}

  Handle m_handle;
};

}  // namespace engine
