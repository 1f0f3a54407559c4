/*
 * Draws small scenes and checks the result at several levels: single pixels of a screenshot, the
 * sorted draw list, the rectangles a renderer redraws, and how many pictures its cache makes. The
 * fixture supplies a camera, a window of known size and a few pictures, so expected pixels can be
 * worked out by hand. Tests of redrawing call `m_renderer.update()` once per frame, and its
 * rectangles, blits and cache counts describe the state after that call. The last test uses a
 * painter alone, without a scene.
 */
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/motion/routine.h"
#include "engine/motion/tween.h"
#include "engine/platform/renderer.h"
#include "engine/render/draw_list.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/collider.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "tests/support/engine_fixture.h"

namespace engine {
namespace {

// Alpha is in the top byte, followed by red, green and blue.
constexpr Pixel kRed = 0xffff0000;
constexpr Pixel kGreen = 0xff00ff00;
constexpr Pixel kBlue = 0xff0000ff;
constexpr Pixel kWhitePixel = 0xffffffff;

/// A camera at the origin, and a window in which a world unit is 100 pixels.
class DrawingTest : public support::EngineTest {
 protected:
  DrawingTest() : m_camera(make(R"(<node><Camera/></node>)").require<Camera>()) {
    m_devices.screen.size = {960, 540};
    // At scale 1 each picture covers one world unit. "disc" is transparent outside a radius of 20,
    // and "quarters" is blue except for its upper left quarter, which is red, so that mirroring
    // and turning can be told apart.
    providePicture("white", R"(<rect width="100" height="100" fill="#fff"/>)");
    providePicture("disc", R"(<circle cx="50" cy="50" r="20" fill="#fff"/>)");
    providePicture("quarters", R"(<rect width="100" height="100" fill="#00f"/>
                                  <rect width="50" height="50" fill="#f00"/>)");
  }

  static void providePicture(const std::string& name, std::string_view shapes,
                             std::string_view attributes = "") {
    // The attributes go on the root element, which is where a picture states its slice borders.
    resources().provide(name + ".svg", fmt::format(R"(<svg width="100" height="100" {}>{}</svg>)",
                                                   attributes, shapes));
  }

  static Node& sprite(std::string_view nodeAttributes, std::string_view fields) {
    return make(fmt::format("<node {}><SpriteRenderer {}/></node>", nodeAttributes, fields));
  }

  /// The pixel so far right of and above the middle of the window.
  Pixel pixelAt(int x = 0, int y = 0) {
    // Takes a new screenshot at each call, so changes made between two calls are seen. Rows count
    // downwards, hence the minus for y. In a window of 960 by 540, (0, 0) reads column 480 of row
    // 270.
    const Bitmap shot = m_devices.screenshot();
    const int column = shot.size.x / 2 + x;
    return shot.row(shot.size.y / 2 - y)[static_cast<std::size_t>(column)];
  }

  Camera& m_camera;
  Renderer m_renderer{m_devices.fonts};
};

TEST_F(DrawingTest, TheWorldIsSortedByOverlayLayerOrderAndDepthUnderTheCanvases) {
  // Each is made before those that it covers, so the order of the tree would get it wrong.
  const std::vector<std::pair<Node*, Pixel>> frontToBack{
      {&make(R"(<node><Canvas/><node size="9,9"><Image color="#010101"/></node></node>)"), 1},
      {&sprite(R"(layer="baattleview" at="0,0,9")", R"(sprite="white" color="#020202")"), 2},
      {&sprite(R"(at="0,0,8")", R"(sprite="white" color="#030303" sortingLayer="Unit")"), 3},
      {&sprite(R"(at="0,0,7")", R"(sprite="white" color="#040404" sortingOrder="5")"), 4},
      {&make(R"(<node at="0,0,-3"><node at="0,0,1">
                  <SpriteRenderer sprite="white" color="#050505"/></node></node>)"),
       5},
      {&sprite(R"(at="0,0,-1")", R"(sprite="white" color="#060606")"), 6},
  };
  // Each grey is a multiple of 0x010101, so 3 gives 0xff030303. Hiding the front one uncovers the
  // next. A smaller depth is nearer, and the depths of the first four would put them behind if
  // depth were compared first. The fifth is at -3 + 1 = -2 and so in front of the one at -1: the
  // parent's depth counts too.
  for (const auto& [node, grey] : frontToBack) {
    EXPECT_EQ(pixelAt(), 0xff000000 | grey * 0x010101);
    node->setActive(false);
  }
}

// One list collected frame after frame, as the renderer does, must follow every change to what
// it shows: each row changes the scene further and reads the list from back to front, each sprite
// by its letter and the world unit at which it stands.
TEST_F(DrawingTest, TheWorldsListFollowsEveryChangeFrameAfterFrame) {
  // The red channel carries the letter: 1 of 255 is 'a' and 5 is 'e'. Rounding is needed because
  // the colour is kept as a float.
  const auto letterOf = [](const DrawItem& item) {
    return static_cast<char>('a' + std::lround(item.brush.color.r * 255) - 1);
  };
  Node& a = sprite("", R"(sprite="white" color="#010000")");
  Node& b = sprite(R"(at="1,0")", R"(sprite="white" color="#020000" sortingOrder="1")");
  Node& holder = make(R"(<node at="-1,0"/>)");
  Node& c = sprite("", R"(sprite="white" color="#030000" sortingOrder="2")");
  // Keeps the local place, so c moves with its holder to -1, as the first row expects.
  c.setParent(&holder);
  Node& overlay = make(R"(<node layer="baattleview"/>)");
  auto& first = a.require<SpriteRenderer>();
  SpriteRenderer* second = nullptr;

  const std::vector<std::pair<std::function<void()>, std::string>> rows{
      {[] {}, "a0 b1 c-1"},
      {[&] { first.sortingOrder = 3; }, "b1 c-1 a0"},
      {[&] {
         // a and b now share an order, so depth decides between them: -1 puts b in front, and 1 in
         // the next row puts it behind.
         b.require<SpriteRenderer>().sortingOrder = 3;
         b.setLocalZ(-1);
       },
       "c-1 a0 b1"},
      {[&] { b.setLocalZ(1); }, "c-1 b1 a0"},
      {[&] { c.require<SpriteRenderer>().sortingLayer = SortingLayer::Unit; }, "b1 a0 c-1"},
      {[&] { first.visible = false; }, "b1 c-1"},
      {[&] {
         first.visible = true;
         // A sprite that is fully transparent is left out of the list just like one that is not
         // visible.
         first.color.a = 0;
       },
       "b1 c-1"},
      {[&] { first.color.a = 1; }, "b1 a0 c-1"},
      {[&] { holder.setActive(false); }, "b1 a0"},
      {[&] { holder.setActive(true); }, "b1 a0 c-1"},
      {[&] { c.require<SpriteRenderer>().sortingLayer = SortingLayer::Default; }, "c-1 b1 a0"},
      {[&] { c.setParentKeepingPlace(&overlay); }, "b1 a0 c-1"},
      {[&] {
         // c has left this holder, so moving the holder must no longer shift it. Only its own move
         // to 2 shows.
         holder.setLocalX(-2);
         c.setLocalX(2);
       },
       "b1 a0 c2"},
      {[&] {
         // One node may carry two sprite renderers. With equal order and depth, the one added
         // later is drawn later.
         second = &a.add<SpriteRenderer>();
         second->sprite = first.sprite;
         second->color = {5 / 255.f, 0, 0, 1};
         second->sortingOrder = 3;
       },
       "b1 a0 e0 c2"},
      {[&] { first.destroyComponent(); }, "b1 e0 c2"},
      {[&] {
         a.setLocalScale(2);
         a.setLocalX(-1);
       },
       "b1 e-1 c2"},
      {[&] { b.setLocalX(50); }, "e-1 c2"},
      {[&] {
         // The place is now relative to a, which stands at -1 with scale 2: -1 + 2 * 1 = 1.
         b.setParent(&a);
         b.setLocalPosition(Vec2(1, 0));
       },
       "b1 e-1 c2"},
      {[&] { second->destroyComponent(); }, "b1 c2"},
      {[&] { a.destroy(); }, "c2"},
  };
  // Must outlive the loop, because what is tested is the reuse of one list from frame to frame.
  DrawList list;
  for (const auto& [change, expected] : rows) {
    change();
    collectFrame(list);
    // A sprite at unit 1 starts at pixel 530. Half its width brings that to 580, and (580 - 480) /
    // 100 gives 1 again.
    std::vector<std::string> seen;
    for (const DrawItem& item : list.items) {
      // The pivot of a sprite 100 pixels wide in the middle of a window 960 wide.
      const float unit = (item.place.origin.x + item.size.x * item.place.x.x / 2 - 480) / 100;
      seen.push_back(fmt::format("{}{}", letterOf(item), std::lround(unit)));
    }
    EXPECT_EQ(fmt::format("{}", fmt::join(seen, " ")), expected);
    // Catches what the string of letters does not show, such as a stale colour or size in the kept
    // list.
    DrawList fresh;
    collectFrame(fresh);
    EXPECT_EQ(fresh, list) << "a list made afresh differs from the kept one at " << expected;
  }
}

TEST_F(DrawingTest, ACanvasAddedOrRemovedTakesItsNodeOutOfTheWorldOrBack) {
  Node& ground = sprite(R"(at="2,0")", R"(sprite="white")");
  Node& cover = make(R"(<node><SpriteRenderer sprite="white" color="#ff0000"/></node>)");
  cover.setParent(&ground);
  EXPECT_EQ(pixelAt(200), kRed);

  // A canvas shows its node over the middle of the screen.
  Canvas& canvas = cover.add<Canvas>();
  // The cover no longer hides the ground at 200, since it has left the world for the middle of the
  // screen.
  EXPECT_EQ(pixelAt(200), kWhitePixel);
  EXPECT_EQ(pixelAt(), kRed);
  canvas.destroyComponent();
  // Puts the cover back on its parent's middle, so that the red expected at 200 does not depend on
  // where the canvas left it.
  cover.setLocalPosition(Vec2());
  EXPECT_EQ(pixelAt(200), kRed);
  EXPECT_NE(pixelAt(), kRed);
}

TEST_F(DrawingTest, OnlyWhatChangesInSightIsDrawnAgain) {
  Node& seen = sprite("", R"(sprite="white")");
  Node& unseen = sprite(R"(at="20,0")", R"(sprite="quarters")");
  // The first update has nothing to compare with and covers the whole window. Only one picture is
  // made, since the other sprite stands 2000 pixels to the right, out of sight.
  EXPECT_EQ(m_renderer.update(), (Rect{{0, 0}, {960, 540}}));
  EXPECT_EQ(m_renderer.cache().rasterCount(), 1);

  unseen.setLocalX(30);
  EXPECT_TRUE(m_renderer.update().empty());
  seen.setLocalX(1);
  // Both the old and the new place need drawing: 430 to 530 and 530 to 630 across. After the
  // removal below, only the last place does.
  EXPECT_EQ(m_renderer.update(), (Rect{{430, 220}, {630, 320}}));
  seen.destroy();
  EXPECT_EQ(m_renderer.update(), (Rect{{530, 220}, {630, 320}}));
}

TEST_F(DrawingTest, ChangesFarApartAreRedrawnAsSeparatePartsAndNearOnesAsOne) {
  // Each sprite is a square of 100 pixels; the window's middle is at 480,270.
  std::vector<Node*> sprites;
  for (const float x : {-4.f, -2.9f, 3.f}) {
    sprites.push_back(&sprite(fmt::format(R"(at="{},0")", x), R"(sprite="white")"));
  }
  m_renderer.update();

  // Moves each sprite up by one pixel, so its old and new place together span 219 to 320. The
  // first two, at 30 to 130 and 140 to 240, are 10 pixels apart and become one part. The third
  // starts at 730 and stays separate.
  for (Node* node : sprites) node->setLocalY(0.01f);
  EXPECT_EQ(m_renderer.update(), (Rect{{30, 219}, {830, 320}}));
  EXPECT_THAT(
      m_renderer.changedParts(),
      testing::UnorderedElementsAre(Rect{{30, 219}, {240, 320}}, Rect{{730, 219}, {830, 320}}));

  // So many apart that a pass for each would cost more than one around them all.
  for (int i = 0; i < 20; ++i) {
    sprite(fmt::format(R"(at="{},{}" scale="0.1")", i % 5 * 2 - 4, i / 5 - 2), R"(sprite="white")");
  }
  // The small sprites are 10 pixels wide. Their columns run from -4 to 4 and their rows from -2 to
  // 1, so the outermost edges are 480 - 400 - 5 = 75 and 885 across, and 270 - 100 - 5 = 165 and
  // 475 down.
  EXPECT_EQ(m_renderer.update(), (Rect{{75, 165}, {885, 475}}));
  EXPECT_THAT(m_renderer.changedParts(), testing::ElementsAre(Rect{{75, 165}, {885, 475}}));
}

TEST_F(DrawingTest, OnlyAmbientStepsLeaveTheWindowCalm) {
  resources().provide("pulse.xml", R"(<skeleton picture="disc" default="pulse">
      <bone name="disc" picture="disc" pivot="50,50"/>
      <animation name="pulse" length="1" ambient="true">
        <track bone="disc" alpha="0:1 1:0.5" scale="0:1 1:0.9"/>
      </animation></skeleton>)");
  make(R"(<node><Skeleton skeleton="pulse"/></node>)");
  Node& still = sprite(R"(at="2,0")", R"(sprite="white")");
  // Each pose is rasterised once, in the frame after it is first seen.
  for (int frame = 0; frame < 2 * kFramesPerSecond; ++frame) {
    step();
    m_renderer.update();
  }

  // By now the poses are in the cache, so only the ambient animation itself can cause redrawing.
  // It is redrawn once in kAmbientFrames frames, and even those frames have to count as calm.
  int calmFrames = 0;
  int redrawn = 0;
  for (int frame = 0; frame < kFramesPerSecond; ++frame) {
    step();
    redrawn += !m_renderer.update().empty();
    calmFrames += m_renderer.isCalm();
  }
  EXPECT_EQ(calmFrames, kFramesPerSecond);
  EXPECT_EQ(redrawn, kFramesPerSecond / kAmbientFrames);

  // A change that is not ambient ends the calm for one frame. No step is taken before the second
  // update, so the animation stands still and nothing is left to draw.
  still.setLocalX(1);
  EXPECT_FALSE(m_renderer.update().empty());
  EXPECT_FALSE(m_renderer.isCalm());
  EXPECT_TRUE(m_renderer.update().empty());
  EXPECT_TRUE(m_renderer.isCalm());
}

TEST_F(DrawingTest, ATurningPictureThatShowsOnlyItsTransparentCornerLeavesTheWindowAtRest) {
  // The window ends 480 pixels right of the middle. The disc's square, turned, reaches 30 pixels
  // from its middle, 5 into the window, and the disc itself 20.
  Node& disc = sprite(R"(at="5.05,0" rotation="45")", R"(sprite="disc")");
  sprite("", R"(sprite="white")");
  m_renderer.update();
  // Each turn does change the sprite's placement, but what comes into the window is transparent,
  // so no redraw may follow.
  for (const float turn : {50.f, 40.f, 44.f}) {
    disc.setLocalRotation(turn);
    EXPECT_TRUE(m_renderer.update().empty()) << turn;
    EXPECT_TRUE(m_renderer.isCalm()) << turn;
  }

  // Its edge comes 2 pixels into sight.
  disc.setLocalX(4.98f);
  // At 498 pixels from the middle the disc's centre is 18 past the window's edge, and its radius
  // of 20 leaves 2 in sight. The changed part therefore has to reach column 960.
  const Rect changed = m_renderer.update();
  EXPECT_FALSE(m_renderer.isCalm());
  EXPECT_EQ(changed.max.x, 960);
  // Draws the blits of the last update on an empty bitmap to show that the disc really arrives in
  // the last column, where the background alone would be opaque black.
  Bitmap shot(m_renderer.size());
  composite(m_renderer.blits(), shot.bounds(), shot);
  EXPECT_NE(shot.row(270)[959], 0xff000000u);
}

TEST(BlitTest, APictureLeavesTheAreaAsItWasOnlyWhereNothingOfItCanReach) {
  // Four pixels square, with only the last one drawn.
  auto corner = std::make_shared<Bitmap>(glm::ivec2(4, 4));
  // The last pixel is the lower right one, at (3, 3). The others keep their initial value and are
  // taken as not drawn.
  corner->pixels.back() = 0x80402010;
  const struct {
    float scale;
    Rect area;
    bool leaves;
  } cases[] = {
      {1, {{0, 0}, {3, 3}}, true},
      {1, {{2, 2}, {4, 4}}, false},
      // Enlarged, filtering carries it a little beyond its own pixels.
      {4, {{0, 0}, {8, 8}}, true},
      {4, {{8, 8}, {11, 11}}, false},
  };
  // At scale 1 the area up to 3 ends just before the drawn pixel. At scale 4 that pixel covers 12
  // to 16, so the area that ends at 11 is touched by filtering alone, while the one that ends at 8
  // is out of reach.
  for (const auto& [scale, area, leaves] : cases) {
    const Blit blit{.bitmap = corner, .place = Affine::of({}, Vec2(scale)), .area = area};
    EXPECT_EQ(leavesAllAsItWas(blit), leaves) << scale << " " << area.min.x;
  }
}

TEST_F(DrawingTest, AGrowingSpriteIsRasterisedAFewTimesAndEndsPixelForPixel) {
  Node& node = sprite(R"(scale="0.2")", R"(sprite="quarters")");
  tween::scale(node, 1.23f, 1).ease(Ease::Linear);
  for (int frame = 0; frame < 63; ++frame) {
    step();
    m_renderer.update();
  }
  // The size differs from frame to frame, so a picture made for each would give dozens. Stretching
  // those already made keeps the count low.
  EXPECT_LE(m_renderer.cache().rasterCount(), 6);
  // At rest the picture has its exact size, 100 * 1.23 = 123, and is no longer a stretched one.
  // The empty update after it shows that no refinement is still due.
  EXPECT_EQ(m_renderer.blits().back().bitmap->size, glm::ivec2(123, 123));
  EXPECT_TRUE(m_renderer.update().empty());
}

TEST_F(DrawingTest, TheCacheStaysBounded) {
  auto& renderer = sprite("", "").require<SpriteRenderer>();
  std::vector<Sprite> kept;
  for (int i = 0; i < 12; ++i) {
    // Each sprite takes 1024 * 1024 * 4 bytes, which is 4 MiB, so twelve come to 48 MiB against a
    // limit of 24. Keeping them alive in `kept` means that the cache has to drop pictures by
    // itself, not because their sprites are gone.
    renderer.sprite = kept.emplace_back(
        Sprite::fromPixels("big", 1024, 1024, std::vector<std::uint8_t>(4 << 20, 0xff)));
    m_renderer.update();
  }
  EXPECT_LE(m_renderer.cache().bytes(), 24u << 20);
}

/// Whether the two draw the same pixels the same way, whichever bitmaps hold them.
bool sameBlits(std::span<const Blit> left, std::span<const Blit> right) {
  return std::ranges::equal(left, right, [](const Blit& one, const Blit& other) {
    // Two renderers hold bitmaps of their own, so the contents are compared and not the pointers.
    // A blit without a bitmap counts as having no pixels.
    const auto pixelsOf = [](const Blit& blit) {
      return blit.bitmap ? std::pair(blit.bitmap->size, blit.bitmap->pixels)
                         : std::pair<glm::ivec2, std::vector<Pixel>>{};
    };
    return one.place == other.place && one.triangles == other.triangles && one.area == other.area &&
           one.color == other.color && one.additive == other.additive &&
           pixelsOf(one) == pixelsOf(other);
  });
}

TEST_F(DrawingTest, WhatIsShownAgainUnchangedEndsAsAFreshRendererDrawsIt) {
  Node& quarters = sprite("", R"(sprite="quarters")");
  Node& white = sprite(R"(at="2,0")", R"(sprite="white")");
  auto& disc = sprite(R"(at="-2,0")", R"(sprite="disc")").require<SpriteRenderer>();
  // Set by the change "added" and used by "removed". The changes build on one another, so their
  // order matters.
  Node* added = nullptr;
  const std::vector<std::pair<std::string_view, std::function<void()>>> changes{
      {"first frame", [] {}},
      {"moved", [&] { quarters.setLocalX(1); }},
      {"moved back", [&] { quarters.setLocalX(0); }},
      {"shown larger, a stand-in first", [&] { white.setLocalScale(Vec2(1.5f, 1.5f)); }},
      {"shown at its first size again", [&] { white.setLocalScale(Vec2(1, 1)); }},
      {"tinted", [&] { disc.color.g = 0; }},
      {"greyed", [&] { disc.greyed = true; }},
      {"added", [&] { added = &sprite(R"(at="0,1")", R"(sprite="disc")"); }},
      {"removed", [&] { added->destroy(); }},
      {"blurred", [&] { m_camera.blur.enabled = true; }},
      {"moved under the blur", [&] { quarters.setLocalX(-1); }},
      {"no longer blurred", [&] { m_camera.blur.enabled = false; }},
      {"in a larger window", [&] { m_devices.screen.size = glm::ivec2(1280, 720); }},
  };
  for (const auto& [change, apply] : changes) {
    apply();
    // A stand-in is refined in the frame after it was first needed.
    for (int frame = 0; frame < 3; ++frame) m_renderer.update();
    EXPECT_FALSE(m_renderer.cache().usedStandIns()) << change;
    // Starts with an empty cache and draws everything exactly in its single update, so it cannot
    // share a mistake left over from earlier frames.
    Renderer fresh(m_devices.fonts);
    fresh.update(RasterCache::Effort::Exact);
    EXPECT_TRUE(sameBlits(m_renderer.blits(), fresh.blits())) << change;
  }
}

TEST_F(DrawingTest, APictureShownUnchangedIsKeptWhileTheCacheMakesRoom) {
  // Where it was shown at another size before, making room drops that older size from under it.
  for (const bool resized : {false, true}) {
    Node& quarters = sprite(R"(at="3,0")", R"(sprite="quarters")");
    auto& big = sprite("", "").require<SpriteRenderer>();
    m_renderer.update();
    if (resized) {
      quarters.setLocalScale(Vec2(1.5f, 1.5f));
      // Lets the exact picture replace the stretched one, so that no refinement falls into the
      // counting below.
      for (int frame = 0; frame < 3; ++frame) m_renderer.update();
    }
    // Counted before the cache is filled far beyond its limit.
    const int made = m_renderer.cache().rasterCount();
    std::vector<Sprite> kept;
    for (int i = 0; i < 12; ++i) {
      big.sprite = kept.emplace_back(
          Sprite::fromPixels("big", 1024, 1024, std::vector<std::uint8_t>(4 << 20, 0xff)));
      m_renderer.update();
    }
    // The quarters, still shown, need not be made again when they move.
    quarters.setLocalX(4);
    m_renderer.update();
    // Twelve more pictures for the twelve big sprites and none for the quarters. Had they been
    // dropped to make room, moving them would have made it thirteen.
    EXPECT_EQ(m_renderer.cache().rasterCount(), made + 12) << resized;
    quarters.destroy();
    // Clears the scene, and the update lets the renderer see it empty before the second round.
    big.node().destroy();
    m_renderer.update();
  }
}

TEST_F(DrawingTest, MirroredTurnedAndCroppedPicturesShowTheRightCorner) {
  Node& node = sprite("", R"(sprite="quarters")");
  // Unchanged, the red quarter lies at (-25, 25). The scale is applied before the turn, which runs
  // anticlockwise: mirrored it is at (25, 25), and a turn by 90 degrees then takes it to (-25,
  // 25).
  const std::vector<std::tuple<Vec2, float, glm::ivec2>> redCorners{
      {{1, 1}, 0, {-25, 25}},   {{-1, 1}, 0, {25, 25}},   {{1, -1}, 0, {-25, -25}},
      {{1, 1}, 180, {25, -25}}, {{1, 1}, 90, {-25, -25}}, {{-1, 1}, 90, {-25, 25}}};
  for (const auto& [scale, rotation, corner] : redCorners) {
    node.setLocalScale(scale);
    node.setLocalRotation(rotation);
    EXPECT_EQ(pixelAt(corner.x, corner.y), kRed) << scale.x << "," << scale.y << " " << rotation;
    EXPECT_EQ(pixelAt(-corner.x, corner.y), kBlue);
  }
  Sprite& shown = node.require<SpriteRenderer>().sprite;
  // The crop counts y from the bottom, so 50 to 100 is the upper half and only the red quarter
  // remains. It is centred on the node and reaches 25 pixels each way: (20, -20) is now red, where
  // the whole picture was blue, and (30, 0) lies outside.
  shown = shown.cropped({{0, 50}, {50, 100}});
  EXPECT_EQ(pixelAt(20, -20), kRed);
  EXPECT_NE(pixelAt(30, 0), kBlue);
}

TEST_F(DrawingTest, NeitherTilesNorTurnedEdgesShowDarkLines) {
  m_devices.screen.size = {1280, 720};
  // A shift by a fraction of a pixel keeps the edges of the tiles off the pixel borders, where
  // gaps between neighbours would show.
  m_camera.node().setPosition(Vec2(0.013f, 0));
  for (int x = -8; x <= 8; ++x) sprite(fmt::format(R"(at="{},0")", x), R"(sprite="white")");
  // Lies in front of the tiles, white on white, so its soft turned edge must blend to pure white
  // again.
  sprite(R"(rotation="20" at="0,0,-1")", R"(sprite="disc")");

  // Pixels of their own size first, then stretched ones in the middle of a zoom.
  for (const float size : {2.7f, 2.41f}) {
    m_camera.orthographicSize = size;
    m_renderer.update();
    Bitmap shot(m_renderer.size());
    composite(m_renderer.blits(), shot.bounds(), shot);
    // The middle row crosses the tiles and the disc. A single darker pixel would bring the count
    // below 1280.
    EXPECT_EQ(std::ranges::count(shot.row(360), kWhitePixel), 1280) << size;
  }
}

TEST_F(DrawingTest, BordersKeepTheirWidthWhenAPictureIsStretched) {
  providePicture("frame", R"(<rect width="100" height="100" fill="#f00"/>
                             <rect x="10" y="10" width="80" height="80" fill="#0f0"/>)",
                 R"(data-slice="10,10,10,10")");
  // The image spans -300 to 300 across. A border of 10 ends at -290, where plain stretching would
  // make it 60 wide. Down the side, 40 units high, it would shrink to 4, but it keeps its 10 as
  // well: green at 10 above the middle and red at 11.
  make(R"(<node><Canvas/><node size="600,40"><Image sprite="frame"/></node></node>)");
  EXPECT_EQ(pixelAt(-291, 0), kRed);
  EXPECT_EQ(pixelAt(-290, 0), kGreen);
  EXPECT_EQ(pixelAt(0, 10), kGreen);
  EXPECT_EQ(pixelAt(0, 11), kRed);
}

TEST_F(DrawingTest, TheBlurSparesTheOverlayLayer) {
  sprite(R"(at="-2,0")", R"(sprite="white")");
  make(
      R"(<node layer="baattleview"><node at="2,0"><SpriteRenderer sprite="white"/></node></node>)");
  m_camera.blur.enabled = true;
  // The left sprite ends at -150. Blurred, it has lost its full white 2 pixels inside that edge
  // and spilled 2 pixels beyond it. The right one takes the overlay layer from its parent and
  // keeps a sharp edge between 149 and 150.
  EXPECT_NE(pixelAt(-152), kWhitePixel);
  EXPECT_NE(pixelAt(-148), 0xff000000);
  EXPECT_EQ(pixelAt(150), kWhitePixel);
  EXPECT_EQ(pixelAt(149), 0xff000000);
}

TEST_F(DrawingTest, TheScreenIsWidenedOrHeightenedToTheWindow) {
  // The size never falls below 960 by 540, and the longer side grows to match the window's shape.
  // 2340 by 1080 is twice 1170 by 540, while 1024 by 768 keeps the 960 and becomes 720 high.
  EXPECT_EQ(logicalSizeFor({1280, 720}), Vec2(960, 540));
  EXPECT_EQ(logicalSizeFor({2340, 1080}), Vec2(1170, 540));
  EXPECT_EQ(logicalSizeFor({1024, 768}), Vec2(960, 720));
}

TEST_F(DrawingTest, APointOfTheScreenFindsTheNearestColliderWithTheTag) {
  constexpr auto kDiamond = R"(<node tag="{}" at="3,1,{}">
                                 <PolygonCollider points="-1,0 0,1 1,0 0,-1"/></node>)";
  Node& cell = make(fmt::format(kDiamond, "cell", 0));
  Node& piece = make(fmt::format(kDiamond, "piece", -1));
  // Centres the view on both diamonds, so that offsets from (480, 270) are offsets from their
  // middle.
  m_camera.node().setPosition(Vec2(3, 1));

  // 90 pixels are 0.9 units, just inside the corner at 1. Both shapes are hit there, and the piece
  // wins by its depth of -1 unless the tag rules it out.
  EXPECT_EQ(nodeAt(m_camera.screenToWorld({480 + 90, 270})), &piece);
  EXPECT_EQ(nodeAt(m_camera.screenToWorld({480 + 90, 270}), "cell"), &cell);
  // 0.6 + 0.6 is more than 1, so this point is outside the diamond though inside its bounding box.
  EXPECT_EQ(nodeAt(m_camera.screenToWorld({480 + 60, 270 + 60})), nullptr);
}

TEST_F(DrawingTest, AMissingPictureIsEmptyAndInATemplateAMistake) {
  EXPECT_FALSE(Sprite::load("nowhere"));
  EXPECT_FALSE(Sprite::load(""));
  sprite("", R"(sprite="nowhere")");
  // One error is expected, from the markup. The two loads before it just answer with an empty
  // sprite.
  EXPECT_THAT(m_log.takeErrors(), testing::ElementsAre(testing::HasSubstr("nowhere")));
}

/// The ground keeps what it drew and gives it again, but only into the view that it was drawn in.
TEST(PainterTest, RepeatsAKeptDrawingOnlyInTheSameView) {
  // The negative scale turns y over: (0, 0) lands at (10, 90) and (4, 4) at (18, 82).
  const Painter::View view{.toPixels = Affine::of({10, 90}, {2, -2}), .clip = {{0, 0}, {200, 100}}};
  DrawList first;
  KeptDrawing kept;
  Painter painter(first, view);
  // A drawing that was never kept cannot be repeated, and the caller learns from the answer that
  // it has to draw.
  EXPECT_FALSE(painter.repeat(kept));
  painter.rectangle({{0, 0}, {4, 4}});
  // Taken after the first rectangle, so only the two that follow are kept. That is why the
  // comparison below skips one item.
  const std::size_t mark = painter.mark();
  painter.rectangle({{5, 0}, {9, 4}});
  painter.rectangle({{0, 5}, {4, 9}});
  painter.keep(kept, mark);

  DrawList again;
  Painter same(again, view);
  EXPECT_TRUE(same.repeat(kept));
  EXPECT_EQ(again.items, std::vector(first.items.begin() + 1, first.items.end()));

  // Each of the three views differs in a single respect: its place, its colour or its clip. Any of
  // them has to make the repeat fail, and a failed repeat must leave the list empty so that the
  // caller can draw into it.
  Painter::View panned = view;
  panned.toPixels.origin.x += 1;
  Painter::View faded = view;
  faded.color.a = 0.5f;
  Painter::View cut = view;
  cut.clip.max.x = 100;
  for (const Painter::View& other : {panned, faded, cut}) {
    DrawList list;
    Painter elsewhere(list, other);
    EXPECT_FALSE(elsewhere.repeat(kept));
    EXPECT_TRUE(list.items.empty());
  }
}

}  // namespace
}  // namespace engine
