#pragma once

#include <cstdint>

#include "engine/math.h"

// The landscape's only source of chance: the same place always gives the same answer, and the
// battle's dice are left alone.
namespace cvn {

/// From 0 up to 1. Each `salt` gives an unrelated pattern.
inline float chanceAt(glm::ivec2 place, int salt) {
  std::uint32_t bits = static_cast<std::uint32_t>(place.x) * 0x8da6b343U ^
                       static_cast<std::uint32_t>(place.y) * 0xd8163841U ^
                       static_cast<std::uint32_t>(salt) * 0xcb1ab31fU;
  bits = (bits ^ bits >> 15) * 0x2c1b3c6dU;
  bits = (bits ^ bits >> 12) * 0x297a2d39U;
  return static_cast<float>(bits >> 8) / (1 << 24);
}

/// From -1 to 1 on each axis.
inline engine::Vec2 jitterAt(glm::ivec2 place, int salt) {
  return engine::Vec2(chanceAt(place, salt), chanceAt(place, ~salt)) * 2.0f - 1.0f;
}

/// Rolls smoothly between 0 and 1, with about one rise or fall to a unit.
inline float noiseAt(engine::Vec2 point, int salt) {
  const glm::ivec2 corner(glm::floor(point));
  const engine::Vec2 t = glm::smoothstep(0.0f, 1.0f, point - engine::Vec2(corner));
  const auto along = [&](int row) {
    return glm::mix(chanceAt({corner.x, row}, salt), chanceAt({corner.x + 1, row}, salt), t.x);
  };
  return glm::mix(along(corner.y), along(corner.y + 1), t.y);
}

}  // namespace cvn
