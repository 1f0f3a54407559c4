/*
 * Plays tweens by counting frames. The Tweener owns the states, oldest first, while a Tween holds
 * only a weak pointer, so calls through a handle do nothing once its state is gone. Each step()
 * moves the running states on by one frame, and the start value is read at the first show(), which
 * comes after the delay or at once through from(). States that have ended or lost their target are
 * removed after the walk.
 */
#include "engine/motion/tweener.h"

#include <algorithm>

#include "engine/motion/routine.h"
#include "engine/scene/scene.h"

namespace engine {

struct TweenState {
  Life target;
  TweenOpening opening;
  int framesPerPass = 1;

  TweenStep step;
  std::function<void()> onComplete;
  Ease ease = Ease::OutQuad;
  int delayFrames = 0;
  int passes = 1;
  Tween::Loop loop = Tween::Loop::Restart;
  bool reversed = false;

  std::int64_t framesPlayed = 0;
  bool over = false;

  bool isRunning() const { return !over && target.isWanted(); }

  void show(std::int64_t pass, float time) {
    // The opening runs here and not in add(), so the start is the value found at the first show.
    if (!step) step = opening();
    const bool returning = loop == Tween::Loop::BackAndForth && pass % 2 == 1;
    const float progress = eased(ease, returning ? 1 - time : time);
    step(reversed ? 1 - progress : progress);
  }

  void complete() {
    // Set before the callback runs, which therefore sees the tween as ended and cannot complete it
    // again.
    over = true;
    // The last pass decides the end: two back-and-forth passes end on pass 1, back at the start,
    // three on pass 2, at the target. An endless tween ends as if it had one pass.
    show(std::max(passes, 1) - 1, 1);
    if (const auto callback = std::exchange(onComplete, nullptr)) callback();
  }

  void advance() {
    if (delayFrames > 0) {
      --delayFrames;
      return;
    }
    const std::int64_t pass = framesPlayed / framesPerPass;
    // With 10 frames a pass, the 10th call gives pass 0, frame 10, and the 11th gives pass 1,
    // frame 1.
    const std::int64_t frame = ++framesPlayed - pass * framesPerPass;
    // Endless tweens have -1 passes, which no pass number matches.
    if (frame == framesPerPass && pass + 1 == passes) return complete();
    show(pass, static_cast<float>(frame) / static_cast<float>(framesPerPass));
  }
};

Tween Tween::ease(Ease ease) const {
  if (const auto state = m_state.lock()) state->ease = ease;
  return *this;
}

Tween Tween::delay(float seconds) const {
  if (const auto state = m_state.lock()) state->delayFrames = seconds > 0 ? framesIn(seconds) : 0;
  return *this;
}

Tween Tween::loops(int count, Loop kind) const {
  if (const auto state = m_state.lock()) {
    state->passes = count == kForever ? kForever : std::max(count, 1);
    state->loop = kind;
  }
  return *this;
}

Tween Tween::from() const {
  if (const auto state = m_state.lock(); state && state->isRunning()) {
    state->reversed = true;
    state->show(0, 0);
  }
  return *this;
}

Tween Tween::onComplete(std::function<void()> callback) const {
  if (const auto state = m_state.lock()) state->onComplete = std::move(callback);
  return *this;
}

bool Tween::isRunning() const {
  const auto state = m_state.lock();
  return state && state->isRunning();
}

void Tween::kill() const {
  if (const auto state = m_state.lock()) state->over = true;
}

void Tween::complete() const {
  if (const auto state = m_state.lock(); state && state->isRunning()) state->complete();
}

Tween Tweener::add(const Object& target, float seconds, TweenOpening opening) {
  return Tween(m_tweens.emplace_back(
      std::make_shared<TweenState>(TweenState{.target = target.life(),
                                              .opening = std::move(opening),
                                              .framesPerPass = framesIn(seconds)})));
}

std::vector<Tween> Tweener::runningOn(const Object& target) const {
  std::vector<Tween> tweens;
  for (const auto& state : m_tweens) {
    if (state->target == target.life() && state->isRunning()) tweens.emplace_back(state);
  }
  return tweens;
}

bool Tweener::isMoving() const {
  return std::ranges::any_of(m_tweens, [](const auto& state) {
    return state->isRunning() && state->passes != Tween::kForever;
  });
}

void Tweener::step() {
  // Callbacks may add tweens, which begin in the next frame. Adding may move the list, so it is
  // walked by index and up to its old length: a range-for would read freed memory.
  // NOLINTNEXTLINE(modernize-loop-convert)
  for (std::size_t i = 0, count = m_tweens.size(); i < count; ++i) {
    // The reference is to the state and not to its place in the list, so it outlasts a move of the
    // list.
    if (TweenState& state = *m_tweens[i]; state.isRunning()) state.advance();
  }
  std::erase_if(m_tweens, [](const auto& state) { return !state->isRunning(); });
}

Tweener& tweener() {
  return scene().tweener();
}

}  // namespace engine
