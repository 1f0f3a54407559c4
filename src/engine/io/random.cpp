/*
 * Draws ints and floats from a 32-bit Mersenne Twister, or answers them from two queues that the
 * caller fills. The scripted source takes the front of the queue for the type asked for and, once
 * that queue is empty, passes the call to its own seeded source, so ints and floats run out
 * independently.
 */
#include "engine/io/random.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace engine {
namespace {

template <class Number>
Number takeFront(std::deque<Number>& queue) {
  const Number value = queue.front();
  queue.pop_front();
  return value;
}

}  // namespace

struct SeededRandom::Generator {
  std::mt19937 draw;
};

SeededRandom::SeededRandom(std::uint32_t seed) : m_generator(std::make_unique<Generator>()) {
  reseed(seed);
}

SeededRandom::~SeededRandom() = default;

void SeededRandom::reseed(std::uint32_t seed) {
  m_generator->draw.seed(seed);
}

// The standard distributions differ between libraries, so the draws are scaled here.
int SeededRandom::nextInt(int min, int max) {
  // An empty range returns without a draw, so it does not move the sequence on.
  if (max <= min) return min;
  // Subtracted in 64 bits, as a range from -2000000000 to 2000000000 spans more than an int holds.
  const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
  // The product's upper 32 bits lie between 0 and span - 1: a draw of 0x80000000 with a span of 6
  // gives 3.
  return static_cast<int>(min + static_cast<std::int64_t>(m_generator->draw() * span >> 32));
}

float SeededRandom::nextFloat(float min, float max) {
  // Dividing by the largest draw itself lets the fraction reach 1, which is how `max` can be
  // included.
  const double fraction = static_cast<double>(m_generator->draw()) / std::mt19937::max();
  return std::lerp(min, max, static_cast<float>(fraction));
}

int ScriptedRandom::nextInt(int min, int max) {
  if (ints.empty()) return fallback.nextInt(min, max);
  // The upper limit is max - 1 because `max` is excluded. For an empty range it becomes `min`,
  // since clamp needs its limits in order.
  return std::clamp(takeFront(ints), min, std::max(min, max - 1));
}

float ScriptedRandom::nextFloat(float min, float max) {
  if (floats.empty()) return fallback.nextFloat(min, max);
  return std::clamp(takeFront(floats), std::min(min, max), std::max(min, max));
}

}  // namespace engine
