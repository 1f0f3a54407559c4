#pragma once

#include <glm/vec2.hpp>

namespace engine {

/// A part of the desktop, in the window system's units, from its top left.
struct DesktopArea {
  glm::ivec2 origin{};
  glm::ivec2 size{};

  bool operator==(const DesktopArea&) const = default;
};

/// How far the frame that the desktop draws around a window reaches out on each side.
struct FrameWidths {
  int top = 0;
  int left = 0;
  int bottom = 0;
  int right = 0;

  bool operator==(const FrameWidths&) const = default;
};

/// `wanted` when it fits into `room`, or else the largest size of the same shape that does.
glm::ivec2 fitInto(glm::ivec2 wanted, glm::ivec2 room);

/// The inside of a new window: `wanted`, or as much of it as fits, frame and all, into the usable
/// part of the display, in the middle of that part.
DesktopArea placeNewWindow(glm::ivec2 wanted, const DesktopArea& usable, const FrameWidths& frame);

/// The inside of a window that is asked for a new size: as much of `wanted` as fits, frame and
/// all, into the usable part, where the window is now or moved just far enough to lie inside it.
DesktopArea placeResizedWindow(const DesktopArea& now, glm::ivec2 wanted, const DesktopArea& usable,
                               const FrameWidths& frame);

}  // namespace engine
