#pragma once

#include <cstdint>
#include <deque>
#include <memory>

namespace engine {

class Random {
 public:
  virtual ~Random() = default;

  /// From `min` up to but not including `max`; `min` when that range is empty.
  virtual int nextInt(int min, int max) = 0;
  /// From `min` to `max`, both included.
  virtual float nextFloat(float min, float max) = 0;
};

/// The same seed gives the same draws on every machine.
class SeededRandom final : public Random {
 public:
  explicit SeededRandom(std::uint32_t seed);
  ~SeededRandom() override;

  void reseed(std::uint32_t seed);
  int nextInt(int min, int max) override;
  float nextFloat(float min, float max) override;

 private:
  struct Generator;
  std::unique_ptr<Generator> m_generator;
};

/// Answers the queued values first, forced into the range asked for, and then draws from a seed.
class ScriptedRandom final : public Random {
 public:
  int nextInt(int min, int max) override;
  float nextFloat(float min, float max) override;

  std::deque<int> ints;
  std::deque<float> floats;
  SeededRandom fallback{1};
};

Random& random();

}  // namespace engine
