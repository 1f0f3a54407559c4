// The special orders, and the lasting states that they leave a unit in.
#include "engine/motion/skeleton.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/world_text.h"
#include "units/battle.h"

namespace cvn {
namespace {

using enum specialTechType;
using enum workstate;

/// The rounds of a state that lasts until something ends it.
constexpr int kUntilEnded = 9999;
// The upkeep takes one off before it tests, so 3 becomes 2, then 1, and the third upkeep brings 0
// and ends the state.
constexpr int kPinnedRounds = 3;
constexpr float kCamouflageOpacity = 0.65f;
constexpr const char* kSkillSound = "hmk_use_unit_skill";

constexpr engine::Vec3 kBuildMarkerPlace{0, 0.5f, -3.5f};
constexpr float kBuildMarkerScale = 0.5f;
constexpr engine::Vec3 kPinnedMarkerPlace{0, 0.15f, -3.5f};
constexpr float kScatterMarkerSeconds = 0.2f;

constexpr float kMineLift = 0.4f;
constexpr float kMineDropSeconds = 0.2f;
constexpr float kSecondMineDelay = 0.1f;
constexpr float kMineClearSeconds = 0.3f;

// Shows the label that matches the language and hides the other. English and German share one;
// under any further language both stay hidden.
void labelBuildMarker(const engine::Node& marker) {
  using enum res_Location;
  const bool isLatin = Global.resType == res_Location_en || Global.resType == res_Location_de;
  for (const auto& [name, shown] : {std::pair{"buildingflag_ch", Global.resType == res_Location_ch},
                                    std::pair{"buildingflag_en", isLatin}}) {
    engine::Node* label = marker.find(name);
    if (!label) continue;
    label->setActive(shown);
    if (auto* text = label->get<engine::WorldText>())
      text->text = GameData.text("key_under_construction");
  }
}

// The marker is searched for the digits 1 and 2 only, so with three or more rounds left neither
// shows.
void showRoundsLeft(const engine::Node& marker, int rounds) {
  for (int number = 1; number <= 2; ++number) {
    if (engine::Node* digit = marker.find(std::to_string(number)))
      digit->setActive(number == rounds);
  }
}

}  // namespace

// A piece that has been removed counts as none, so callers need only a null check before they use
// the result.
PiecesLogic* PiecesLogic::m_workPiece() const {
  return m_WorkPieces && !m_WorkPieces->isRemoved() ? m_WorkPieces.get() : nullptr;
}

// Carries out an order or imposes a state. Leaving camouflage restores the normal look first,
// while the old state is still set, because the cases below overwrite it.
void PiecesLogic::changeWorkState(workstate state, PiecesLogic* workTar) {
  if (isCamouflaged() && state != pWORK_STATE_QianFu) changeAnimation("standby", 1);
  switch (state) {
    case WORK_STATE_NONE:
      hideWorkStateEft();
      enterState(WORK_STATE_NONE, 0);
      break;
    // Clearing is an order and not a state: it leaves this unit's own state alone and returns
    // before the tile is selected again.
    case WORK_STATE_REMOVE:
      if (workTar) clearMine(*workTar);
      return;
    case pWORK_STATE_QianFu:
      // Hiding uses up the move but leaves the attack open, whatever both flags were before.
      m_isMoved = true;
      m_isAttack = false;
      enterState(state, kUntilEnded);
      showWorkStateEft();
      playSound(kSkillSound);
      break;
    case WORK_STATE_BeiChaiXie:
      enterState(state, kPinnedRounds);
      showWorkStateEft();
      playSound(kSkillSound);
      break;
    case WORK_STATE_SANSHE:
      toggleScatterFire();
      break;
    case WORK_STATE_FANGWEI:
      toggleGuard();
      break;
    case WORK_STATE_BUILDING:  // `startBuilding` enters it, since it needs the structure.
    case WORK_STATE_MAX:
      break;
  }
  // A state imposed on a piece of the side that is not playing, such as a pinned enemy vehicle,
  // leaves the current selection alone.
  if (m_tileObject && countryIdx == battle().m_trunData.m_curRoundCountry) {
    battleScreen().selectedTile(*m_tileObject);
  }
}

void PiecesLogic::enterState(workstate state, int rounds) {
  m_workState = state;
  m_curWorkRound = rounds;
}

void PiecesLogic::toggleScatterFire() {
  // Must be read before the reset, which ends scatter fire. Read later it would be false even when
  // the state was on, and the order could never switch it off.
  const bool wasOn = m_workState == WORK_STATE_SANSHE;
  // Deselecting ends scatter fire, so it is switched on after the tile has been selected anew.
  battle().resetCurrentTile();
  // No rounds are counted here, because the upkeep's default case ends scatter fire whatever the
  // counter holds.
  enterState(wasOn ? WORK_STATE_NONE : WORK_STATE_SANSHE, 0);
  if (!wasOn) playSound(kSkillSound);
}

void PiecesLogic::toggleGuard() {
  if (m_workState == WORK_STATE_FANGWEI) {
    enterState(WORK_STATE_NONE, 0);
  } else {
    enterState(WORK_STATE_FANGWEI, kUntilEnded);
    playSound("hmk_plane_skill");
  }
  unSelected();
  if (m_tileObject) selected(*m_tileObject);
}

// Counts the unit's state down and sets its action flags for the coming turn. A mine takes the
// default case and stays busy, so it never gets a move or an attack; of the other pieces only a
// builder can stay busy.
void PiecesLogic::upkeepWorkState() {
  bool isBusy = isDiLei();
  switch (isDiLei() ? WORK_STATE_NONE : m_workState) {
    case WORK_STATE_BUILDING:
      // The structure is checked first: once it is gone the work ends at once, however many rounds
      // were left. With 2 rounds left the builder stays busy for this turn and is free at the next
      // upkeep.
      isBusy = m_workPiece() && --m_curWorkRound > 0;
      if (!isBusy) changeWorkState(WORK_STATE_NONE);
      break;
    case pWORK_STATE_QianFu:
    case WORK_STATE_BeiChaiXie:
    case WORK_STATE_FANGWEI:
      if (--m_curWorkRound > 0) break;
      // Has to come before the state is overwritten, or a unit leaving camouflage would keep its
      // faded look.
      if (isCamouflaged()) changeAnimation("standby", 1);
      m_workState = WORK_STATE_NONE;
      break;
    default:
      m_workState = WORK_STATE_NONE;
      break;
  }
  m_isMoved = m_isAttack = isBusy;
  // Also takes down the marker of a state that has just ended, since the cases above that set the
  // field directly do not.
  updaeWorkStateNum();
}

// The marker over the unit

void PiecesLogic::showWorkStateEft() {
  // This test comes first, so a piece with creation rounds left shows the building marker even
  // when it is pinned.
  if (m_workState == WORK_STATE_BUILDING || m_createRound >= 1) {
    putUpWorkMarker("buildingWaitFlag", kBuildMarkerPlace, kBuildMarkerScale);
    if (m_workStateFlag) labelBuildMarker(*m_workStateFlag);
    updaeWorkStateNum();
  } else if (m_workState == WORK_STATE_BeiChaiXie) {
    putUpWorkMarker("effct_fantank", kPinnedMarkerPlace, 1);
  } else if (isCamouflaged()) {
    changeAnimation("standby2", kCamouflageOpacity);
    if (m_tileObject) battleScreen().showHideEft(*m_tileObject);
  }
}

// The old marker goes first, so a unit carries one at most. If the prefab yields nothing, the unit
// is left without any.
void PiecesLogic::putUpWorkMarker(std::string_view prefab, engine::Vec3 place, float scale) {
  hideWorkStateEft();
  m_workStateFlag = instantiatePrefab(prefab, &badgeRoot());
  if (!m_workStateFlag) return;
  m_workStateFlag->setLocalPosition(place);
  m_workStateFlag->setLocalScale(scale);
}

// Hiding clears the pointer, which makes the next check return. Creation rounds take precedence
// over work rounds when both could be shown.
void PiecesLogic::updaeWorkStateNum() {
  if (m_workState == WORK_STATE_NONE && m_createRound < 1) hideWorkStateEft();
  if (!m_workStateFlag) return;
  if (m_createRound >= 1) {
    showRoundsLeft(*m_workStateFlag, m_createRound);
  } else if (m_workState == WORK_STATE_BUILDING) {
    showRoundsLeft(*m_workStateFlag, m_curWorkRound);
  }
}

// The pointer is emptied before the node is destroyed, so calling this twice does no harm.
void PiecesLogic::hideWorkStateEft() {
  if (engine::Node* marker = std::exchange(m_workStateFlag, nullptr)) marker->destroy();
}

// Mines

bool PiecesLogic::ClearMineAble() const {
  return is(pieces_type::pieces_type_bubing) || (isBubing() && hasSkill(activeSkill_ChaiXie));
}

// Refills `buildTile`, which `isCanRemovePieces` then consults; its answer is only as fresh as the
// last call here.
void PiecesLogic::showRemoveAblePath(const BoardTile& targetTile) {
  clearRemoveBuildAbleList();
  buildTile = BoardLogic::getSurroundEnemyMineTiles(targetTile, battle().playerCamp());
  for (const BoardTile* mined : buildTile) mCanRemoveFlag.add(Global.m_removeFlag, *mined);
}

bool PiecesLogic::isCanRemovePieces(const PiecesLogic* pl) const {
  return pl && contains(buildTile, pl->tile());
}

// Removes a piece that is not a mine at once and uncounted. A mine is counted and removed only
// when its animation has ended, with input held back until then.
void PiecesLogic::clearMine(PiecesLogic& mine) {
  if (!mine.isDiLei()) {
    PieceManager::mInstance().removePiece(&mine);
    return;
  }
  Global.m_clearInput = true;
  // The clearer's kind is copied now, so the callback does not depend on this unit still being
  // there.
  mine.MineDismiss().then(&mine, [&mine, clearer = getPieceType()] {
    // Counted before the removal, because the mine's kind is read from the mine itself.
    ++battle().m_KillNumTask[toInt(clearer)][toInt(mine.getPieceType())];
    PieceManager::mInstance().removePiece(&mine);
    if (!Global.m_isAiContral) releaseInput();
  });
}

engine::Tween PiecesLogic::MineShowOut() {
  engine::Tween last;
  float delay = 0;
  for (const char* name : {"p_dilei1", "p_dilei2"}) {
    if (engine::Node* disc = node().find(name)) {
      const float rest = disc->localPosition().y;
      disc->setLocalY(rest + kMineLift);
      last = engine::tween::moveLocalY(*disc, rest, kMineDropSeconds).delay(delay);
    }
    delay += kSecondMineDelay;
  }
  return last;
}

// The fade and the lift take the same time, so the end of the returned tween also marks the end of
// the fade.
engine::Tween PiecesLogic::MineDismiss() {
  if (m_flagSprite) m_flagSprite->node().setActive(false);
  for (const engine::Node* part : node().subtree()) {
    if (auto* skeleton = part->get<engine::Skeleton>()) skeleton->doFade(1, 0, kMineClearSeconds);
  }
  return engine::tween::moveY(node(), node().position().y + kMineLift, kMineClearSeconds)
      .ease(engine::Ease::Linear);
}

// Pinning vehicles

void PiecesLogic::getCanRemoveTank() {
  removeTanTileList.clear();
  if (!isBubing() || !m_tileObject) return;
  for (BoardTile* neighbour : m_tileObject->neighbours()) {
    const PiecesLogic* vehicle = neighbour->top();
    // The tech's kinds are those that can be pinned, not those that pin.
    if (vehicle && !vehicle->isPlayerCamp() &&
        TechLogic::isPlayerHasSpecialTech(activeSkill_FanTanKe, Global.m_curSelectedCamp,
                                          vehicle)) {
      removeTanTileList.push_back(neighbour);
    }
  }
}

void PiecesLogic::showRemoveTankAble() {
  disAttackAblePath();
  mFanTankFlag.clear();
  // The check rebuilds the target list that the loop below marks, so it has to run first. With no
  // target the current command stays as it was.
  if (isShowFanTank()) BoardLogic::m_curCmd = Global.CMD_TAG_FANTANKE;
  for (const BoardTile* target : removeTanTileList) mFanTankFlag.add(Global.m_fanTankFlag, *target);
}

bool PiecesLogic::isShowFanTank() {
  getCanRemoveTank();
  return !removeTanTileList.empty();
}

// Answers from the list of the last search and does not refresh it.
bool PiecesLogic::canFanTankAble(const BoardTile* board) const {
  return contains(removeTanTileList, board);
}

// Scatter fire

void PiecesLogic::showSanSheAtk() {
  for (const BoardTile* covered : battle().m_sanSheRange) {
    const PiecesLogic* piece = covered->top();
    const bool isInDanger = piece && piece->isInScatterOf(*this);
    if (isInDanger && piece->isSparedBy(*this)) continue;
    const engine::Node* marker =
        mSanSheFlag.addGrowing(Global.m_sansheFlag, *covered, kScatterMarkerSeconds);
    if (!marker || marker->childCount() == 0) continue;
    // Its first child warns of friendly fire.
    marker->child(0).setActive(isInDanger &&
                               piece->countryCamp == battle().m_trunData.m_curRoundCounterCamp);
  }
}

}  // namespace cvn
