// The tutorial's hold on the board, and the camera's tour of the targets.

#include <array>

#include "board/battle_screen.h"
#include "board/board_logic.h"
#include "core/global.h"
#include "core/host_bridge.h"
#include "units/piece_manager.h"
#include "units/pieces_logic.h"

namespace cvn {
namespace {

using enum teach_step;

constexpr float kTourStopSeconds = 1.5f;

/// The one tap that a step of the tutorial waits for.
struct AwaitedTap {
  // Names a field rather than a node, so the table can be constant while the node is looked up in
  // teachData() at each tap.
  GameTeachData::Anchor GameTeachData::*anchor;
  const char* analyticsEvent = nullptr;
};

/// By step; the steps after these take any tap.
constexpr std::array<AwaitedTap, toInt(tech_step_target)> kAwaitedTaps{{
    {&GameTeachData::m_moveTeachObj, "teach_move_tap"},
    {&GameTeachData::m_moveEndObj},
    {&GameTeachData::m_moveEndObj},
    {&GameTeachData::m_atkObject, "teach_attack_tap"},
    {&GameTeachData::m_atkEndObj},
    {&GameTeachData::m_atkTargetObj},
    {&GameTeachData::m_occupedObj, "teach_occup_tap"},
    {&GameTeachData::m_occupedTargetObj},
    {&GameTeachData::m_productObj, "teach_city_tap"},
    {&GameTeachData::m_SupplyObj},
    {&GameTeachData::m_SupplyTargetObj},
    {&GameTeachData::m_addGeneralObj},
    {&GameTeachData::m_mineTeachUnite, "teach_mine_tap"},
    {&GameTeachData::m_mineTeachMoveEnd},
    {&GameTeachData::m_mineTeachTarget},
    {&GameTeachData::m_bunkerTeachUnite},
    {&GameTeachData::m_bunkerTeachPos},
}};

// The step's number is the row's index, so the rows must follow the order of the enum. Null means
// that no particular tap is awaited, which passesTutorial takes as leave to go on.
const AwaitedTap* tapAwaitedAt(teach_step step) {
  if (step == teach_step_none || step >= tech_step_target) return nullptr;
  return &kAwaitedTaps[static_cast<std::size_t>(step)];
}

/// The anchor is the cell itself, its top piece or its mine.
bool isAt(const engine::Node* anchor, const BoardTile& tile) {
  // A null anchor matches nothing, so its step would refuse every tap; awaitsMissingAnchor detects
  // that case.
  const auto is = [&](const PiecesLogic* piece) { return piece && &piece->node() == anchor; };
  return &tile.node() == anchor || is(tile.top()) || is(tile.mine());
}

void answerTap(teach_step step, const BoardTile& tile) {
  if (step == teach_step_move || step == teach_step_atk_2) battleScreen().disTeachText();
  if (step == teach_step_move_1 || step == teach_step_move_2) {
    battleCamera().CameraMove(tile.position());
  }
  if (step == teach_step_move_1) battleScreen().showMoveTeachSecondConfirm();
  if (step == tech_step_clearmine_2) battleScreen().showBuildBunkerTeach();
  if (step == tech_step_buildBunker_1) battleScreen().showTargetTeach();
}

}  // namespace

bool BoardLogic::awaitsMissingAnchor() {
  const AwaitedTap* awaited = tapAwaitedAt(m_teachstep);
  return awaited && !(teachData().*awaited->anchor);
}

bool BoardLogic::passesTutorial(BoardTile& tile) {
  const AwaitedTap* awaited = tapAwaitedAt(m_teachstep);
  if (!awaited) return true;
  // A wrong tap is refused before anything changes, so the hint stays up and no event is reported.
  if (!isAt(teachData().*awaited->anchor, tile)) return false;

  if (m_teachObj) m_teachObj->setActive(false);
  if (awaited->analyticsEvent) androidMethd::onEvent(awaited->analyticsEvent);
  answerTap(m_teachstep, tile);
  return true;
}

void BoardLogic::activeTeachObj() {
  if (m_teachObj) m_teachObj->setActive(true);
}

void BoardLogic::cheackEndTurnTeach() {
  // Applies only up to round 1, and only once no unit is left unused.
  if (m_trunData.m_RoundCount > 1 || PieceManager::mInstance().getUnUsedUniteNum() > 0) return;
  Global.m_clearInput = true;
  battleScreen().endTurnteach();
}

void BoardLogic::getTargetPos() {
  m_targetpos.clear();
  for (const GameTaskData& task : m_GameTask) {
    for (const PieceRef& target : task.m_objList) {
      // Tasks keep empty references for targets that were not found, and a target may have been
      // removed since. A piece listed in two tasks is visited twice.
      if (target && !target->isRemoved()) m_targetpos.emplace_back(target->node().position());
    }
  }
  // The camera's present place is the last stop, so the tour ends where it began and the queue is
  // never empty at the start.
  m_targetpos.push_back(battleCamera().cameraPosition());
  Global.m_clearInput = true;
  battleScreen().showInputBlocker(true);
  showTargetPos();
}

// Makes one stop per call and schedules itself while stops remain. With two targets the camera
// sets off at 0 and 1.5 seconds, then heads home at 3, and that last call also gives input back.
// With no targets it all happens in the first call.
void BoardLogic::showTargetPos() {
  if (!m_targetpos.empty()) {
    battleCamera().CameraMove(m_targetpos.front());
    m_targetpos.pop_front();
  }
  if (!m_targetpos.empty()) return callLater(kTourStopSeconds, &BoardLogic::showTargetPos);

  // Input stays cleared if the computer is in control when the tour ends.
  Global.m_clearInput = Global.m_isAiContral;
  battleScreen().showInputBlocker(false);
  // The step is compared before it is reset. Once it is none, passesTutorial lets every tap
  // through.
  if (m_teachstep == tech_step_target) battleScreen().endTurnteach();
  m_teachstep = teach_step_none;
}

}  // namespace cvn
