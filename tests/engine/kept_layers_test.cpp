#include "engine/platform/kept_layers.h"

#include <cmath>
#include <memory>

#include <gmock/gmock.h>

namespace engine {
namespace {

constexpr glm::ivec2 kWindow{120, 80};

/// A speckled picture, half see-through, that stands still under the changes.
std::shared_ptr<const Bitmap> speckled() {
  auto bitmap = std::make_shared<Bitmap>(glm::ivec2{50, 40});
  for (std::size_t i = 0; i < bitmap->pixels.size(); ++i) {
    bitmap->pixels[i] = i % 3 == 0 ? 0xff80a040 : i % 3 == 1 ? 0x80402010 : 0;
  }
  return bitmap;
}

/// A frame in which a square has moved `step` pixels across the picture, under a veil that lies
/// over all, and under a glow that adds its light when `glows`.
std::vector<Blit> frame(int step, bool glows, const std::shared_ptr<const Bitmap>& picture) {
  const Vec2 square{30.0f + static_cast<float>(step), 20};
  std::vector<Blit> blits{
      {.area = {{0, 0}, kWindow}, .color = 0xff303030},
      {.bitmap = picture, .place = {.origin = {10, 10}}, .area = {{10, 10}, {60, 50}}},
      {.area = {square, square + 12.0f}, .color = 0xc00000c0},
      {.area = {{0, 0}, kWindow}, .color = 0x60101010},
  };
  if (glows) blits.push_back({.area = {{20, 15}, {70, 45}}, .color = 0x40202000, .additive = true});
  return blits;
}

/// A window painted frame after frame through kept layers, each time over the parts that changed.
struct KeptWindow {
  KeptLayers layers;
  Bitmap pixels{kWindow};
  std::vector<Blit> before;

  /// Paints the frame, each changed part as its two halves when `halved`, and tells whether the
  /// window then holds what compositing the whole frame gives.
  testing::AssertionResult paint(const std::vector<Blit>& blits, bool halved = false) {
    std::vector<Rect> parts;
    if (before.empty()) {
      parts.push_back(pixels.bounds());
    } else {
      for (const Rect& part : changedParts(before, blits)) {
        if (!halved) {
          parts.push_back(part);
          continue;
        }
        const float middle = std::floor((part.min.x + part.max.x) / 2);
        parts.push_back({part.min, {middle, part.max.y}});
        parts.push_back({{middle, part.min.y}, part.max});
      }
    }
    layers.paint(blits, parts, pixels.size, pixels.pixels.data(), kWindow.x * 4);
    before = blits;
    Bitmap whole(kWindow);
    composite(blits, whole.bounds(), whole);
    if (pixels.pixels == whole.pixels) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "the window differs from the whole frame";
  }
};

TEST(KeptLayersTest, PaintsWhatCompositingTheWholeFrameWould) {
  const auto picture = speckled();
  for (const bool glows : {false, true}) {
    KeptWindow window;
    for (int step = 0; step < 12; ++step) {
      const std::vector<Blit> blits = frame(step % 5, glows, picture);
      ASSERT_TRUE(window.paint(blits)) << "step " << step << (glows ? " with the glow" : "");
    }
    // A glow over the changes cannot be kept apart from what lies under it.
    EXPECT_EQ(window.layers.reuses() > 0, !glows);
    EXPECT_EQ(window.layers.makings() > 0, !glows);
  }
}

TEST(KeptLayersTest, MakesLayersAgainWhenWhatLiesUnderChanges) {
  const auto picture = speckled();
  const auto other = std::make_shared<Bitmap>(glm::ivec2{50, 40}, 0xff102030);
  KeptWindow window;
  for (int step = 0; step < 8; ++step) {
    std::vector<Blit> blits = frame(step, false, picture);
    // Halfway, the picture under the square is another, though the square moves on as before.
    if (step >= 4) blits[1].bitmap = other;
    ASSERT_TRUE(window.paint(blits)) << "step " << step;
  }
  EXPECT_EQ(window.layers.makings(), 2);
}

/// A limb of a standby loop that comes back to the same poses: turned, stretched, off whole pixels,
/// faded or adding its light, over a picture that stands still and under the veil.
TEST(KeptLayersTest, PaintsFilteredBlitsFromKeptPicturesAsTheyWouldBeDrawn) {
  const auto picture = speckled();
  const auto limb = std::make_shared<Bitmap>(glm::ivec2{14, 9}, 0xc0a06020);
  struct Pose {
    float degrees;
    Vec2 stretch;
    Vec2 at;
    Pixel color;
    bool additive;
  };
  const std::vector<Pose> poses{
      {2.5f, {1, 1}, {31.3f, 20.6f}, 0xffffffff, false},
      {-4, {1, 1}, {32.7f, 21.2f}, 0xffffffff, false},
      {0, {1.0004f, 1.0004f}, {30.2f, 20.1f}, 0xffffffff, false},
      {0, {1.3f, 0.8f}, {33, 19}, 0x80ffffff, false},
      {6, {1, 1}, {29.5f, 22.5f}, 0xffffffff, true},
      // The first pose again, faded and then adding its light: other pixels from the same place.
      {2.5f, {1, 1}, {31.3f, 20.6f}, 0x80ffffff, false},
      {2.5f, {1, 1}, {31.3f, 20.6f}, 0xffffffff, true},
  };
  KeptWindow window;
  constexpr int kRounds = 4;
  for (std::size_t step = 0; step < kRounds * poses.size(); ++step) {
    const Pose& pose = poses[step % poses.size()];
    const Affine place = Affine::of(pose.at, pose.stretch, pose.degrees);
    std::vector<Blit> blits = frame(0, false, picture);
    blits.insert(blits.begin() + 3, {.bitmap = limb,
                                     .place = place,
                                     .area = grown(place.bounds(limb->bounds())),
                                     .color = pose.color,
                                     .additive = pose.additive});
    ASSERT_TRUE(window.paint(blits)) << "step " << step;
  }
  // Each turned pose is kept once it comes again, after the layers are first painted from.
  constexpr int kTurnedPoses = 5;
  EXPECT_EQ(window.layers.resamplings(), kTurnedPoses);
  EXPECT_GT(window.layers.resampledReuses(), kTurnedPoses);
}

/// A sway passes through poses that never come back, each crossing two changed parts of its frame.
TEST(KeptLayersTest, KeepsNoPoseThatASwayPassesThroughOnce) {
  const auto picture = speckled();
  const auto limb = std::make_shared<Bitmap>(glm::ivec2{14, 9}, 0xc0a06020);
  KeptWindow window;
  for (int step = 0; step < 12; ++step) {
    const Affine place = Affine::of({31.3f, 20.6f}, {1, 1}, 1.5f + static_cast<float>(step));
    std::vector<Blit> blits = frame(0, false, picture);
    blits.insert(blits.begin() + 3,
                 {.bitmap = limb, .place = place, .area = grown(place.bounds(limb->bounds()))});
    ASSERT_TRUE(window.paint(blits, true)) << "step " << step;
  }
  EXPECT_GT(window.layers.reuses(), 0);
  EXPECT_EQ(window.layers.resamplings(), 0);
}

}  // namespace
}  // namespace engine
