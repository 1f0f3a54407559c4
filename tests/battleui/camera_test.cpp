/*
 * Drives the battle camera with simulated fingers, a pinch and the mouse wheel, and reads back
 * where it looks and how much it shows. The camera tests share a started mission with the view
 * moved to one cell, so each begins from the same place. The last test uses the plain battle
 * screen instead and checks that a unit in the lowest row is not covered by the command buttons.
 */
#include "engine/render/camera.h"

#include "battleui/finger_contral.h"
#include "tests/battleui/screen_fixture.h"

namespace {

using namespace cvn;
using engine::PointerAction;
using engine::Vec2;

class CameraTest : public support::BattleScreenTest {
 protected:
  // The mission must be waiting for orders before the camera is moved. The move is completed at
  // once, so no test starts in the middle of it.
  void SetUp() override {
    tools::chooseMission("river_line");
    tools::startBattle(m_game);
    tools::awaitOrders(m_game);
    battleCamera().CameraMove(cell({10, 6}).position()).complete();
  }

  static Vec2 eye() { return battleCamera().cameraPosition(); }
  static float size() { return battleCamera().camera().orthographicSize; }

  // Puts two fingers at equal distances left and right of the middle, so they are twice the reach
  // apart. The ids 1 and 2 stay the same from press to release, which ties the events into one
  // gesture.
  void fingers(PointerAction action, float reach) {
    engine::input().feed(engine::FingerEvent{action, kMiddle - Vec2(reach, 0), 1});
    engine::input().feed(engine::FingerEvent{action, kMiddle + Vec2(reach, 0), 2});
    m_game.step(2);
  }

  static constexpr Vec2 kMiddle{480, 270};
};

TEST_F(CameraTest, TheMapSticksToTheFingerAndGlidesOnWithoutGivingAnOrder) {
  for (const glm::ivec2& window : {glm::ivec2{1280, 720}, glm::ivec2{1024, 768}}) {
    m_game.resize(window);
    const engine::Node& held = cell({10, 6}).node();
    const Vec2 from = m_game.pointOf(held);
    m_game.press(from);
    m_game.moveTo(from + Vec2(30, 10), 0.3f);
    // The cell must follow the finger to within half a pixel, in both window shapes.
    EXPECT_LT(glm::distance(m_game.pointOf(held), from + Vec2(30, 10)), 0.5f);

    const float liftedAt = eye().x;
    m_game.release();
    m_game.wait(0.5f);
    const float restsAt = eye().x;
    m_game.wait(0.5f);
    // The finger went right, so the eye goes left, and after the lift it must still travel a
    // little further that way.
    EXPECT_LT(restsAt, liftedAt);
    // Exact equality shows that the glide has ended within the first half second and not merely
    // slowed down.
    EXPECT_EQ(eye().x, restsAt);
    EXPECT_EQ(board().mCurSelectedTile, nullptr);
  }
}

TEST_F(CameraTest, DraggingAndGlidingStopAtTheSameCorner) {
  battleCamera().CameraMove(cell({0, 0}).position()).complete();
  const Vec2 corner = eye();
  // The camera was sent to the corner cell but stops more than 3 units short of it, which proves
  // that the limit took hold.
  EXPECT_GT(corner.x, cell({0, 0}).position().x + 3);

  m_game.drag({200, 400}, {700, 150});
  m_game.wait(1);
  EXPECT_LT(glm::distance(eye(), corner), 0.001f);
}

TEST_F(CameraTest, APinchZoomsWithinLimitsAndSurvivesFingersThatMeet) {
  fingers(PointerAction::Press, 100);
  // Going from 100 to 75 narrows the gap from 200 to 150 pixels and widens the view to 3.6. At 0
  // the gap offers nothing to divide by, so the size must stay at 3.6. The last two steps run into
  // the limits.
  const std::vector<std::pair<float, float>> steps{{75, 3.6f},
                                                   {0, 3.6f},
                                                   {30, FingerContral::kFarthestSize},
                                                   {200, FingerContral::kClosestSize}};
  for (const auto& [reach, expected] : steps) {
    fingers(PointerAction::Move, reach);
    EXPECT_FLOAT_EQ(size(), expected) << reach;
  }
  fingers(PointerAction::Release, 200);

  m_game.wheel(kMiddle, -2);
  EXPECT_GT(size(), FingerContral::kClosestSize);
}

TEST_F(CameraTest, WidgetsAndBlockedInputHoldTheCamera) {
  const Vec2 start = eye();
  // The first drag starts on a widget, the second on the open map while input is blocked. Either
  // would shift the eye if it reached the camera.
  m_game.drag(m_game.pointOf("stock"), m_game.pointOf("stock") + Vec2(80, 0));
  Global.m_clearInput = true;
  m_game.drag(kMiddle, kMiddle + Vec2(80, 0));
  EXPECT_EQ(eye(), start);
}

}  // namespace

namespace support {
namespace {

using LowestRow = BattleScreenTest;

/// A unit's bar is less than this high on the screen, in logical pixels.
constexpr float kBarHeight = 8;

TEST_F(LowestRow, ItsUnitsRiseClearOfTheCommandBar) {
  begin("player\n  light_tank_1 5,8");
  touch({5, 8});
  const cvn::PiecesLogic& tank = piece({5, 8});
  const float bar = m_game.pointOf(*tank.m_HpPecent->parent()).y;
  const float commandsTop = commandButton("INFO").worldRect().max.y;
  EXPECT_GT(bar, commandsTop + kBarHeight);
}

}  // namespace
}  // namespace support
