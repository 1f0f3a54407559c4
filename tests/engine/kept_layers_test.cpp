#include "engine/platform/kept_layers.h"

#include <cmath>
#include <memory>

#include <gmock/gmock.h>

namespace engine {
namespace {

constexpr glm::ivec2 kWindow{120, 80};

/// A speckled picture, half see-through unless `opaque`, such as stands still under the changes.
std::shared_ptr<const Bitmap> speckled(glm::ivec2 size = {50, 40}, bool opaque = false) {
  auto bitmap = std::make_shared<Bitmap>(size);
  for (std::size_t i = 0; i < bitmap->pixels.size(); ++i) {
    bitmap->pixels[i] = i % 3 == 0 ? 0xff80a040 : i % 3 == 1 ? 0x80402010 : 0;
    if (opaque) bitmap->pixels[i] |= 0xff000000;
  }
  bitmap->opaque = opaque;
  return bitmap;
}

/// A frame in which a square has moved `step` pixels across the picture, under a label when
/// `labelled` and a veil that lies over all, and under a glow that adds its light when `glows`.
std::vector<Blit> frame(int step, bool glows, const std::shared_ptr<const Bitmap>& picture,
                        bool labelled = true) {
  static const auto label = speckled({10, 6});
  const Vec2 square{30.0f + static_cast<float>(step), 20};
  std::vector<Blit> blits{
      {.area = {{0, 0}, kWindow}, .color = 0xff303030},
      {.bitmap = picture, .place = {.origin = {10, 10}}, .area = {{10, 10}, {60, 50}}},
      {.area = {square, square + 12.0f}, .color = 0xc00000c0},
      {.bitmap = label, .place = {.origin = {36, 22}}, .area = {{36, 22}, {46, 28}}},
      {.area = {{0, 0}, kWindow}, .color = 0x60101010},
  };
  if (!labelled) blits.erase(blits.begin() + 3);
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
  // Without the label, the veil alone lies over the changes and is kept as a picture; the label
  // under it is blended on before it, as in the whole frame.
  for (const bool labelled : {false, true}) {
    for (const bool glows : {false, true}) {
      KeptWindow window;
      for (int step = 0; step < 12; ++step) {
        const std::vector<Blit> blits = frame(step % 5, glows, picture, labelled);
        ASSERT_TRUE(window.paint(blits))
            << "step " << step << (glows ? " with the glow" : "") << (labelled ? " labelled" : "");
      }
      // A glow over the changes cannot be kept apart from what lies under it.
      EXPECT_EQ(window.layers.reuses() > 0, !glows);
      EXPECT_EQ(window.layers.makings() > 0, !glows);
    }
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
/// faded or adding its light, over a picture that stands still and under the veil; some speckled,
/// so that the filter's every sample shows, some opaque, and one cut as by the window's edge. Each
/// changed part is painted whole, and then as halves that cut the poses.
TEST(KeptLayersTest, PaintsFilteredBlitsFromKeptPicturesAsTheyWouldBeDrawn) {
  const auto picture = speckled();
  const auto limb = std::make_shared<Bitmap>(glm::ivec2{14, 9}, 0xc0a06020);
  const auto speckledLimb = speckled({13, 11});
  const auto solidLimb = speckled({13, 11}, true);
  struct Pose {
    std::shared_ptr<const Bitmap> bitmap;
    float degrees;
    Vec2 stretch;
    Vec2 at;
    Pixel color;
    bool additive;
    /// As the window's edge cuts a blit.
    Rect cut = {{0, 0}, kWindow};
  };
  const std::vector<Pose> poses{
      {limb, 2.5f, {1, 1}, {31.3f, 20.6f}, 0xffffffff, false},
      {limb, -4, {1, 1}, {32.7f, 21.2f}, 0xffffffff, false},
      {limb, 0, {1.0004f, 1.0004f}, {30.2f, 20.1f}, 0xffffffff, false},
      {limb, 0, {1.3f, 0.8f}, {33, 19}, 0x80ffffff, false},
      {limb, 6, {1, 1}, {29.5f, 22.5f}, 0xffffffff, true},
      // The first pose again, faded and then adding its light: other pixels from the same place.
      {limb, 2.5f, {1, 1}, {31.3f, 20.6f}, 0x80ffffff, false},
      {limb, 2.5f, {1, 1}, {31.3f, 20.6f}, 0xffffffff, true},
      // Upright between whole pixels, and scaled, where the edges are padded.
      {speckledLimb, 0, {1, 1}, {30.4f, 20.7f}, 0xffffffff, false},
      {speckledLimb, 0, {1.5f, 1.25f}, {28.6f, 18.3f}, 0xb0ffffff, false},
      {solidLimb, 0, {1, 1}, {30.6f, 21.5f}, 0xffffffff, false},
      {solidLimb, 0, {1.4f, 0.9f}, {31.2f, 19.8f}, 0x90ffffff, false},
      {solidLimb, 0, {1.2f, 1.2f}, {34.5f, 20.5f}, 0xffffffff, true},
      {solidLimb, 0, {1.3f, 1.3f}, {29.4f, 19.7f}, 0xffffffff, false, {{0, 0}, {37, 26}}},
  };
  for (const bool halved : {false, true}) {
    KeptWindow window;
    constexpr int kRounds = 4;
    for (std::size_t step = 0; step < kRounds * poses.size(); ++step) {
      const Pose& pose = poses[step % poses.size()];
      const Affine place = Affine::of(pose.at, pose.stretch, pose.degrees);
      std::vector<Blit> blits = frame(0, false, picture);
      blits.insert(blits.begin() + 3,
                   {.bitmap = pose.bitmap,
                    .place = place,
                    .area = grown(place.bounds(pose.bitmap->bounds())).intersection(pose.cut),
                    .color = pose.color,
                    .additive = pose.additive});
      ASSERT_TRUE(window.paint(blits, halved)) << "step " << step << (halved ? " in halves" : "");
    }
    // Each pose is kept once it comes again, after the layers are first painted from.
    EXPECT_EQ(window.layers.resamplings(), std::ssize(poses));
    EXPECT_GT(window.layers.resampledReuses(), std::ssize(poses));
  }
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

/// A picture nearly the window's size rests between whole pixels, and so takes nearly all the room
/// for kept poses, between two limbs that turn to and fro: their poses cost more to filter, and
/// take its room.
TEST(KeptLayersTest, KeepsTurnedPosesBeforeUprightOnes) {
  const auto picture = speckled();
  const auto limb = std::make_shared<Bitmap>(glm::ivec2{12, 8}, 0xc0a06020);
  const auto wide = speckled({117, 79});
  const Affine resting{.origin = {0.5f, 0.4f}};
  KeptWindow window;
  for (int step = 0; step < 12; ++step) {
    const float degrees = step % 2 == 0 ? 3.0f : -3.0f;
    std::vector<Blit> blits = frame(0, false, picture);
    for (const Vec2& at : {Vec2{30.5f, 20.5f}, Vec2{40.5f, 24.5f}}) {
      const Affine place = Affine::of(at, {1, 1}, degrees);
      blits.insert(blits.begin() + 3,
                   {.bitmap = limb, .place = place, .area = grown(place.bounds(limb->bounds()))});
    }
    blits.insert(blits.begin() + 4,
                 {.bitmap = wide, .place = resting, .area = grown(resting.bounds(wide->bounds()))});
    ASSERT_TRUE(window.paint(blits)) << "step " << step;
  }
  // The picture is kept first, then gives way to the four turned poses, and finds no room again.
  EXPECT_EQ(window.layers.resamplings(), 5);
}

}  // namespace
}  // namespace engine
