/*
 * Moves the tutorial on after an ambush, an exchange of fire and a stand-by order, changing the
 * text, the pointer and the camera. Each function returns unless m_teachstep is the one it waits
 * for, so repeated or early calls do nothing. None of them sets the step that the next one
 * expects, so they do not chain by themselves.
 */
#include "units/tutorial_steps.h"

#include "units/battle.h"

namespace cvn::tutorial {
namespace {

using enum teach_step;

constexpr engine::Vec2 kMiddleText{0, -150};
constexpr engine::Vec2 kLowText{0, -220};
constexpr float kPointerDelay = 2.5f;
constexpr float kPointerSeconds = 0.3f;
/// The player watches the fight before the camera leaves it.
constexpr float kCameraDelay = 2;

void hidePointer(const BoardLogic& board) {
  if (board.m_teachObj) board.m_teachObj->setActive(false);
}

// Hides the pointer even if there is no anchor, so it never stays on an old target. The move
// starts 2.5 seconds after the call and ends at 2.8.
void sendPointerTo(const BoardLogic& board, const engine::Node* anchor, float depth) {
  hidePointer(board);
  if (!board.m_teachObj || !anchor) return;
  const engine::Vec3 place{engine::Vec2(anchor->position()), depth};
  engine::tween::move(*board.m_teachObj, place, kPointerSeconds).delay(kPointerDelay);
}

void explain(const char* key, engine::Vec2 place, bool waitsForTap) {
  battleScreen().showTeachText(GameData.text(key), place, 0, waitsForTap);
}

}  // namespace

void afterAmbush(BoardLogic& board) {
  if (board.m_teachstep != teach_step_move_2) return;
  explain("key_trs_teachfuji", kMiddleText, true);
  board.m_teachstep = teach_step_atk;
  sendPointerTo(board, board.teachData().m_atkObject, kEffectDepth);
  Global.m_clearInput = true;
}

// The step is set before the delayed callbacks are queued, because both compare against it when
// they run.
void afterExchange(BoardLogic& board) {
  if (board.m_teachstep != teach_step_atk_2) return;
  battleScreen().disTeachText();
  board.m_teachstep = teach_step_occup;
  const engine::Node* infantry = board.teachData().m_occupedObj;
  sendPointerTo(board, infantry, Global.m_piecePosZ - 1.5f);
  // Without an infantry node the camera stays and its text is skipped, but the step still advances
  // and the later activeTeachObj call is still queued.
  if (infantry) {
    battleCamera().CameraMove(infantry->position()).delay(kCameraDelay).then(&board, [&board] {
      if (board.m_teachstep == teach_step_occup) explain("key_trs_teachzhanglin", kLowText, false);
    });
  }
  // A quick player may be past this step by then.
  board.callLater(kCameraDelay, [&board] {
    if (board.m_teachstep == teach_step_occup) board.activeTeachObj();
  });
}

// The pointer is hidden and not sent anywhere, as this step has only text that waits for a tap.
void afterStandBy(BoardLogic& board) {
  if (board.m_teachstep != teach_step_occup_1) return;
  battleScreen().showCommandBar(false);
  explain("key_trs_teachcontrol", kLowText, true);
  board.m_teachstep = teach_step_product;
  hidePointer(board);
}

}  // namespace cvn::tutorial
