#pragma once

#include <vector>

#include "engine/math.h"

namespace cvn {

/// A value for each point of a coarse lattice over an area of the landscape.
template <class T>
class LatticeField {
 public:
  static constexpr float kSpacing = 7;

  explicit LatticeField(const engine::Rect& area, T value = {})
      : m_origin(area.min),
        m_size(glm::ceil(area.size() / kSpacing)),
        m_values(static_cast<std::size_t>(m_size.x) * static_cast<std::size_t>(m_size.y), value) {}

  glm::ivec2 size() const { return m_size; }
  engine::Rect area() const { return {m_origin, m_origin + engine::Vec2(m_size) * kSpacing}; }
  /// Row by row.
  const std::vector<T>& values() const { return m_values; }

  /// The value at the nearest point of the lattice.
  const T& at(engine::Vec2 point) const {
    const glm::ivec2 spot = spotOf(point);
    return m_values[indexOf(spot.x, spot.y)];
  }

  /// Calls `change(value, point)` for the points in that part.
  void edit(const engine::Rect& part, const auto& change) {
    const glm::ivec2 first = spotOf(part.min);
    const glm::ivec2 last = spotOf(part.max);
    for (int y = first.y; y <= last.y; ++y) {
      for (int x = first.x; x <= last.x; ++x) {
        change(m_values[indexOf(x, y)], m_origin + (engine::Vec2(x, y) + 0.5f) * kSpacing);
      }
    }
  }
  void edit(const auto& change) { edit(area(), change); }
  void editAround(engine::Vec2 centre, float reach, const auto& change) {
    edit({centre - reach, centre + reach}, change);
  }

 private:
  std::size_t indexOf(int x, int y) const {
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(m_size.x) +
           static_cast<std::size_t>(x);
  }
  glm::ivec2 spotOf(engine::Vec2 point) const {
    return glm::clamp(glm::ivec2((point - m_origin) / kSpacing), glm::ivec2(0), m_size - 1);
  }

  engine::Vec2 m_origin;
  glm::ivec2 m_size;
  std::vector<T> m_values;
};

}  // namespace cvn
