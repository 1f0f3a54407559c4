/*
 * Turns an engine rectangle into SDL's integer one, cutting fractions off toward zero.
 */
#pragma once

#include <SDL_rect.h>

#include "engine/math.h"

namespace engine {

inline SDL_Rect toSdl(const Rect& rect) {
  const glm::ivec2 corner(rect.min);
  const glm::ivec2 size(rect.size());
  return {corner.x, corner.y, size.x, size.y};
}

}  // namespace engine
