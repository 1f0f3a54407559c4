#pragma once

#include <cstdint>

namespace cvn {

/// An integer that does not show its value in memory, so that a memory editor cannot search for
/// it. Reads and writes like an `int`.
class MaskedInt {
 public:
  MaskedInt() = default;
  explicit MaskedInt(int value) { *this = value; }

  MaskedInt& operator=(int value) {
    m_key = m_key * kKeyFactor + kKeyStep;
    m_masked = static_cast<std::uint32_t>(value) ^ m_key;
    return *this;
  }
  operator int() const { return static_cast<int>(m_masked ^ m_key); }  // NOLINT(*-explicit-*)

  MaskedInt& operator+=(int amount) { return *this = *this + amount; }
  MaskedInt& operator-=(int amount) { return *this = *this - amount; }
  MaskedInt& operator++() { return *this += 1; }

 private:
  // Every write moves on to another key.
  static constexpr std::uint32_t kKeyFactor = 1664525;
  static constexpr std::uint32_t kKeyStep = 1013904223;

  std::uint32_t m_key = 0;
  std::uint32_t m_masked = 0;
};

}  // namespace cvn
