#include "engine/platform/window_place.h"

#include <cstdint>

#include <glm/common.hpp>

namespace engine {
namespace {

/// What is left of the usable part for the inside of a window, from its top left.
DesktopArea roomInside(const DesktopArea& usable, const FrameWidths& frame) {
  const glm::ivec2 before{frame.left, frame.top};
  const glm::ivec2 after{frame.right, frame.bottom};
  return {usable.origin + before, glm::max(usable.size - before - after, 1)};
}

}  // namespace

glm::ivec2 fitInto(glm::ivec2 wanted, glm::ivec2 room) {
  wanted = glm::max(wanted, 1);
  room = glm::max(room, 1);
  if (wanted.x <= room.x && wanted.y <= room.y) return wanted;
  // In whole numbers, so that a size that scales exactly, as 1280 × 720 to 1024 × 576, does.
  const auto scaled = [](int length, int numerator, int denominator) {
    return static_cast<int>(std::int64_t{length} * numerator / denominator);
  };
  const bool widthBound = std::int64_t{room.x} * wanted.y <= std::int64_t{room.y} * wanted.x;
  const glm::ivec2 fitted = widthBound ? glm::ivec2(room.x, scaled(wanted.y, room.x, wanted.x))
                                       : glm::ivec2(scaled(wanted.x, room.y, wanted.y), room.y);
  return glm::max(fitted, 1);
}

DesktopArea placeNewWindow(glm::ivec2 wanted, const DesktopArea& usable, const FrameWidths& frame) {
  const DesktopArea room = roomInside(usable, frame);
  const glm::ivec2 size = fitInto(wanted, room.size);
  return {room.origin + (room.size - size) / 2, size};
}

DesktopArea placeResizedWindow(const DesktopArea& now, glm::ivec2 wanted, const DesktopArea& usable,
                               const FrameWidths& frame) {
  const DesktopArea room = roomInside(usable, frame);
  const glm::ivec2 size = fitInto(wanted, room.size);
  return {glm::clamp(now.origin, room.origin, room.origin + room.size - size), size};
}

}  // namespace engine
