// A move changes the board at once; the figure then follows, and `arrive` ends it.
#include "profile/player_data.h"
#include "units/battle.h"

namespace cvn {
namespace {

constexpr float kFlightSeconds = 0.6f;
/// What the explosion of a mine adds to the time of a move.
constexpr float kMineSeconds = 3;
/// In front of the flag of the building that the unit stands on.
constexpr float kGarrisonDepth = -3;

/// Makes sure that the unit has a path to a free tile. The player's preview is kept.
bool planPath(PiecesLogic& unit, BoardTile& to) {
  if (to.top() && !to.top()->isGround()) return false;
  const TileList& path = unit.m_aloneMovePath;
  const bool isPreviewed =
      !Global.m_isAiContral && !path.empty() && path.front() == &to && path.back() == unit.tile();
  if (isPreviewed) {
    unit.showMoveAlonePath();
  } else {
    unit.showMovePath(to);
  }
  return !path.empty();
}

void turnTowards(PiecesLogic& unit, float fromX, float toX) {
  if (!unit.isNavy()) unit.face(toX < fromX);
}

/// Hints are for the player's own moves in the first mission.
void showHint(const PiecesLogic& unit, const char* key) {
  if (PlayerData.m_curOpenLevel == 0 && !Global.m_isAiContral && unit.isPlayerCountry() &&
      unit.countryIdx == battle().m_trunData.m_curRoundCountry) {
    battleScreen().showMessage(GameData.text(key));
  }
}

bool isResuppliedOn(const PiecesLogic& unit, const PiecesLogic& ground) {
  if (ground.countryIdx != unit.countryIdx || !ground.isAnyOf(kSettlementKinds)) return false;
  if (ground.is(pieces_type::piece_chuanwu)) return unit.isNavy();
  return !unit.isPlane() || ground.mPiecesIdx == kAirfieldId;
}

void explainGround(const PiecesLogic& unit, const PiecesLogic& ground) {
  if (unit.occupyAble()) return;
  if (ground.countryIdx != unit.countryIdx) {
    if (ground.canOccupied()) showHint(unit, "key_trs_teachbubing");
  } else if (ground.isAnyOf(kSettlementKinds) && !unit.isPlane()) {
    showHint(unit, "key_trs_teachbuji");
  }
}

}  // namespace

float BoardLogic::excuteMove(BoardTile& target, BoardTile& endTile, bool needsound) {
  PiecesLogic* mover = target.top();
  if (!mover || !planPath(*mover, endTile)) return 0;
  PiecesLogic& unit = *mover;
  const bool isInstant = Global.m_skipAIEft;
  Global.m_clearInput = true;
  if (unit.isCamouflaged()) unit.changeWorkState(workstate::WORK_STATE_NONE);

  BoardTile* mined =
      unit.isPlane() ? nullptr : checkedDiLei(unit.m_aloneMovePath, unit.countryCamp);
  BoardTile& end = mined ? *mined : endTile;
  const float walkSeconds = getMoveTime(unit.m_aloneMovePath, end);
  if (mined) unit.m_isAttack = true;
  turnTowards(unit, target.position().x, end.position().x);

  unit.leaveTile();
  unit.enterTile(end);
  if (Global.m_isAiContral && capture(end, unit.countryIdx, unit.countryCamp)) {
    startRoutine(updateAiOccupiedFlagdelay(isInstant ? 0 : walkSeconds, end.lower()));
    cheackWin();
  }

  m_mover = &unit;
  m_isZaoYuZhan = false;
  m_zaoYuZhanAttacker.clear();
  if (isInstant) {
    unit.node().setPosition(unit.restingPlace(end));
    armMineUnder(unit);
  } else {
    if (needsound) playSound(unit.mPiecesData.m_moveAudio);
    setOff(unit);
  }
  cheackZaoYuZhan(end);
  m_isMoveAmbushed = mined || !m_zaoYuZhanAttacker.empty();
  settleMove(unit, target);

  if (isInstant) {
    if (!unit.isRemoved()) arrive(unit);
    return 0;
  }
  return unit.isPlane() ? kFlightSeconds : walkSeconds + (mined ? kMineSeconds : 0);
}

void BoardLogic::setOff(PiecesLogic& unit) {
  if (!unit.isPlane()) {
    doMove(unit, static_cast<int>(unit.m_aloneMovePath.size()) - 1, *unit.tile());
    return;
  }
  unit.disAloneMoveAblePath();
  engine::tween::move(unit.node(), unit.restingPlace(*unit.tile()), kFlightSeconds)
      .then(this, [this, &unit] { arrive(unit); });
}

/// The tween of a step ends silently with its unit, so one that dies on the way never arrives.
void BoardLogic::doMove(PiecesLogic& pl1, int index, BoardTile& endBoard) {
  const BoardTile* step = pl1.m_aloneMovePath[static_cast<std::size_t>(index)];
  const engine::Vec2 from = pl1.node().position();
  const engine::Vec2 to = engine::Vec2(step->position()) - engine::Vec2{0, Global.m_PieceSkelOtfY};
  if (step != pl1.m_aloneMovePath.back()) turnTowards(pl1, from.x, to.x);

  engine::tween::move(pl1.node(), to, glm::distance(from, to) / Global.m_unitAnimaMoveSpd)
      .ease(engine::Ease::Linear)
      .then(this, [this, &pl1, &endBoard, index, step] {
        if (step != &endBoard && index > 0) {
          doMove(pl1, index - 1, endBoard);
        } else {
          armMineUnder(pl1);
          arrive(pl1);
        }
      });
}

/// What follows from the new place while the figure is still on its way.
void BoardLogic::settleMove(PiecesLogic& unit, BoardTile& start) {
  BoardTile& end = *unit.tile();
  if (Global.m_isAiContral) {
    updateMiWu(end, unit.m_isPlayerAi ? &start : nullptr);
    if (m_isMoveAmbushed) unit.m_isAttack = true;
    // The computer's units come under fire as they approach; its planes only when they are there.
    if (!m_zaoYuZhanAttacker.empty() && (!unit.isPlane() || Global.m_skipAIEft)) {
      startNextAmbush(end);
    }
    return;
  }
  // An ambush leaves the unit nothing to do, and it must see who is firing.
  m_cancelTile = &start;
  m_flushMiWu = !m_isMoveAmbushed;
  if (m_isMoveAmbushed) standBy(end);
  if (unit.ClearMineAble()) updateDileiShowAfterMove(start, end);
}

void BoardLogic::arrive(PiecesLogic& unit) {
  if (unit.isRemoved()) return;
  BoardTile& tile = *unit.tile();
  unit.disAloneMoveAblePath();
  if (m_mover == &unit) {
    m_mover = nullptr;
    if (m_isMoveAmbushed && !m_isZaoYuZhan) springAmbushOn(unit);
    if (unit.isRemoved()) return;
  }

  if (!Global.m_isAiContral) {
    if (!unit.isPlane()) battleScreen().sureMove();
    if (std::exchange(m_flushMiWu, false)) standBy(tile);
    // Only now, or the turn could be ended in the middle of the move.
    if (!m_isZaoYuZhan) battleScreen().showEndTurnButton(true);
  }
  unit.moveEnd();
  if (unit.isPlayerCamp()) battleScreen().updateSurplusNum();
}

float BoardLogic::getMoveTime(const TileList& path, const BoardTile& endtile) {
  float seconds = 0;
  for (std::size_t i = path.size(); i > 1; --i) {
    // Measuring from depth 0 lengthens every step a little, which keeps the computer from acting
    // before its unit has arrived.
    const engine::Vec3 from{engine::Vec2(path[i - 1]->position()), 0};
    seconds += glm::distance(from, path[i - 2]->position()) / Global.m_unitAnimaMoveSpd;
    if (path[i - 2] == &endtile) break;
  }
  return seconds;
}

BoardTile* BoardLogic::checkedDiLei(const TileList& movepath, int passCountryCamp) {
  // A tile that holds a unit, the mover's own among them, is no place to stop.
  const auto mined = std::find_if(movepath.rbegin(), movepath.rend(), [&](const BoardTile* tile) {
    return tile->hasEnemyDeiLei(passCountryCamp) && (!tile->top() || tile->top()->isGround());
  });
  return mined == movepath.rend() ? nullptr : *mined;
}

void PiecesLogic::moveEnd() {
  if (!m_tileObject) return;
  const bool isPlayersMove = !Global.m_isAiContral;
  if (isPlayersMove) {
    if (!battle().IsZaoYuZhan()) releaseInput();
    battleScreen().showBackButton(false);
  }

  const PiecesLogic* under = ground();
  if (under && isResuppliedOn(*this, *under)) {
    showAddHpFlag();
  } else {
    disAddHpFlag();
  }
  node().setPosition(restingPlace(*m_tileObject));
  if (under) {
    explainGround(*this, *under);
    if (!under->isTerrain()) setDepth(kGarrisonDepth);
  }

  // A listener may start an attack, or select something else.
  m_moveEndCallback(*this);
  if (isPlayersMove && m_tileObject && battle().mCurSelectedTile == m_tileObject &&
      !battle().isActing()) {
    selected(*m_tileObject);
  }
}

}  // namespace cvn
