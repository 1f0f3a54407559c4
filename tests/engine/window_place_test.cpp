#include "engine/platform/window_place.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace engine {
namespace {

constexpr glm::ivec2 kFirstWindow{1280, 720};

std::string describe(const DesktopArea& area) {
  return fmt::format("{} × {} at {}, {}", area.size.x, area.size.y, area.origin.x, area.origin.y);
}

TEST(WindowPlace, TheFirstWindowIsAsLargeAsFitsUpToItsOwnSizeAndCentred) {
  struct Case {
    DesktopArea usable;
    FrameWidths frame;
    DesktopArea place;
  };
  const Case cases[] = {
      {{{0, 0}, {1024, 768}}, {}, {{0, 96}, {1024, 576}}},
      {{{0, 0}, {1366, 768}}, {}, {{43, 24}, {1280, 720}}},
      {{{0, 0}, {1920, 1080}}, {}, {{320, 180}, {1280, 720}}},
      {{{0, 0}, {2560, 1080}}, {}, {{640, 180}, {1280, 720}}},
      {{{0, 0}, {800, 600}}, {}, {{0, 75}, {800, 450}}},
      // A panel along the top of a 1366 × 768 display, and a title bar: the height decides.
      {{{0, 32}, {1366, 736}},
       {.top = 28, .left = 2, .bottom = 2, .right = 2},
       {{55, 60}, {1255, 706}}},
      // The second of two displays side by side.
      {{{1920, 0}, {1024, 768}}, {}, {{1920, 96}, {1024, 576}}},
  };
  for (const Case& each : cases) {
    EXPECT_EQ(describe(placeNewWindow(kFirstWindow, each.usable, each.frame)), describe(each.place))
        << "on " << describe(each.usable);
  }
}

TEST(WindowPlace, AnAskedSizeKeepsItsShapeAndTheWindowMovesOnlyToStayOnTheDisplay) {
  const DesktopArea display{{0, 0}, {1366, 768}};
  const FrameWidths frame{.top = 30, .left = 4, .bottom = 4, .right = 4};
  struct Case {
    DesktopArea now;
    glm::ivec2 wanted;
    DesktopArea place;
  };
  const Case cases[] = {
      // Small enough, and left where it is.
      {{{100, 50}, {1280, 720}}, {961, 540}, {{100, 50}, {961, 540}}},
      // Small enough, but it would run over the right edge.
      {{{600, 50}, {800, 450}}, {961, 540}, {{401, 50}, {961, 540}}},
      // Too tall for the display with the frame: the height decides, and the shape stays.
      {{{4, 30}, {1280, 720}}, {1920, 1080}, {{4, 30}, {1304, 734}}},
      // Too wide: the width decides.
      {{{4, 30}, {1280, 720}}, {2340, 1080}, {{4, 30}, {1358, 626}}},
  };
  for (const Case& each : cases) {
    EXPECT_EQ(describe(placeResizedWindow(each.now, each.wanted, display, frame)),
              describe(each.place))
        << each.wanted.x << " × " << each.wanted.y << " from " << describe(each.now);
  }
}

TEST(WindowPlace, NothingLeavesAWindowWithoutPixels) {
  EXPECT_EQ(fitInto({1280, 720}, {0, 0}), glm::ivec2(1, 1));
  EXPECT_EQ(fitInto({0, 720}, {1024, 768}), glm::ivec2(1, 720));
}

}  // namespace
}  // namespace engine
