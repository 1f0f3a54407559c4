// Scripted events: their triggers, the queue and the actions.

#include <algorithm>

#include "ai/ai_logic.h"
#include "board/battle_screen.h"
#include "board/board_logic.h"
#include "board/cinema_view.h"
#include "core/game_data.h"
#include "core/global.h"
#include "engine/io/log.h"
#include "engine/motion/skeleton.h"
#include "engine/scene/prefab.h"
#include "units/fade_troop.h"
#include "units/pieces_logic.h"

namespace cvn {
namespace {

using enum gameEventTrigger_type;
using enum GameEventType;

constexpr float kDriveInSeconds = 1;
constexpr float kAnimationDepth = -5;

// A piece already marked as removed counts as none, so an action aimed at it finds no target.
PiecesLogic* pieceOf(const engine::Node* anchor) {
  PiecesLogic* piece = anchor ? anchor->get<PiecesLogic>() : nullptr;
  return piece && !piece->isRemoved() ? piece : nullptr;
}

/// The cell itself, or the one that a piece stands on.
BoardTile* tileOf(const engine::Node* anchor) {
  // A piece takes precedence over a cell on the same node, and the result is null while that piece
  // has no tile.
  if (const PiecesLogic* piece = pieceOf(anchor)) return piece->tile();
  BoardTileLogic* cell = anchor ? anchor->get<BoardTileLogic>() : nullptr;
  return cell ? &cell->mTile : nullptr;
}

// An event sits on the same node as the piece that triggers it; an empty slot may be passed in and
// gives null.
GameEvent* eventOf(const PiecesLogic* piece) {
  return piece ? piece->node().get<GameEvent>() : nullptr;
}

// Tries the wanted cell, then its neighbours clockwise from the upper right. It looks no further
// than that one ring and returns null if none of them can take the type.
BoardTile* freeTileNear(BoardTile& wanted, const piecesData& type) {
  const auto isFree = [&](BoardTile* tile) {
    return tile->useable && BoardLogic::canTileBulid(*tile, type);
  };
  if (isFree(&wanted)) return &wanted;
  const auto around = wanted.clockwiseNeighbours();
  const auto found = std::ranges::find_if(around, isFree);
  return found == around.end() ? nullptr : *found;
}

void finishArrival(BoardLogic& board, PiecesLogic& unit) {
  // The unit may have lost its cell while it was driving in, and then there is nothing left to
  // reveal.
  if (!unit.tile()) return;
  board.UpdateBuildMiWu(*unit.tile());
  if (unit.general()) unit.showGeneralHead(unit.general());
}

void driveIn(BoardLogic& board, PiecesLogic& unit, const engine::Node& entry) {
  // The unit has already been placed, so its present position is the goal and must be read before
  // the node jumps to the entry point.
  const engine::Vec2 from = entry.position();
  const engine::Vec2 to = unit.node().position();
  if (!unit.isNavy()) unit.face(to.x < from.x);
  unit.node().setPosition(from);
  unit.node().add<FadeTroop>();
  engine::tween::move(unit.node(), to, kDriveInSeconds).then(&board, [&board, &unit] {
    finishArrival(board, unit);
  });
}

void addTroop(BoardLogic& board, const GanmeEventData& action) {
  // A friendly reinforcement joins the player's own country, whatever country the action names,
  // and the computer plays it.
  const bool isFriend = action.m_eventType == GameEventType_AddTroopWithAi;
  const int country = isFriend ? board.m_CurrentPlayerCountry : action.m_CountryIdx;
  const piecesData* type = GameData.mPiecesData.find(action.m_piecesIdx);
  const bool hasGeneral = action.m_GeneralIdx != -1;
  // Type, country and general are all checked before anything is built, so a bad record leaves no
  // half-made unit behind. A general of -1 means none and passes.
  if (!type || !board.hasCountry(country) ||
      (hasGeneral && !GameData.mGeneralDatas.contains(action.m_GeneralIdx))) {
    engine::logError("an event adds type {} for country {} with general {}, one of them unknown",
                     action.m_piecesIdx, country, action.m_GeneralIdx);
    return;
  }
  BoardTile* wanted = tileOf(action.m_targetObject);
  if (!wanted) {
    engine::logError("add troop failed in event the target obj is unaviable");
    return;
  }
  BoardTile* tile = freeTileNear(*wanted, *type);
  PiecesLogic* unit = tile ? board.BuildPieces(type->mIdx, country, *tile) : nullptr;
  if (!unit) return;

  unit->isFriend = unit->m_isPlayerAi = isFriend;
  unit->setUp();
  if (hasGeneral) {
    unit->setGeneral(action.m_GeneralIdx);
    unit->SetGeneralLevel(std::max(action.m_GeneralLevel, 0));
  }
  // With an entry point, the fog update and the general's head wait until the drive ends; without
  // one they follow at once.
  if (action.m_PiecePos) {
    driveIn(board, *unit, *action.m_PiecePos);
  } else {
    finishArrival(board, *unit);
  }
}

void changeSides(BoardLogic& board, PiecesLogic& piece) {
  const int player = board.m_CurrentPlayerCountry;
  // A piece of the player goes to the next country, or to country 0 if the player's is the last; a
  // piece of any other country goes to the player. With countries 0 and 1 and player 1, the piece
  // moves between 1 and 0.
  const int following = board.hasCountry(player + 1) ? player + 1 : 0;
  piece.unSelected();
  const int country = piece.countryIdx == player ? following : player;
  piece.changeSide(country, board.campOf(country));
  board.refreshVisibility(piece);
  battleScreen().updateSurplusNum();
}

void changeMorale(BoardLogic& board, const GanmeEventData& action) {
  using enum GanmeEventData::ShiqiType;
  // The two side-wide kinds change one total on the board, and only ShiqiType_One touches a piece.
  // A piece off the board still gets the change, but its flag is not redrawn.
  if (action.m_ShiQiInfluence == ShiqiType_MyAll) {
    board.m_playerShiqi += action.m_ShiqiChange;
  } else if (action.m_ShiQiInfluence == ShiqiType_EnemyAll) {
    if (!board.hasCountry(board.m_CurrentPlayerCountry + 1)) return engine::logInfo("国家不存在");
    board.m_enemyShiqi += action.m_ShiqiChange;
  } else if (PiecesLogic* piece = pieceOf(action.m_targetObject);
             piece && action.m_ShiQiInfluence == ShiqiType_One) {
    piece->addShiqi(action.m_ShiqiChange);
    if (piece->tile()) piece->updateShiqiFlag(true);
  }
}

void playAnimation(const GanmeEventData& action) {
  const std::string& name = action.m_AnimationObject;
  engine::Prefab prefab = engine::Prefab::load("Prefabs/" + name);
  // The level's own assets are searched only when the common prefabs lack the name.
  if (!prefab && Global.m_levelAsset) prefab = Global.m_levelAsset->prefab(name);
  if (!prefab) return engine::logWarning("ge.m_AnimationObject=null");
  const PiecesLogic* piece = pieceOf(action.m_targetObject);
  if (!piece || !piece->tile()) return;

  engine::Node& effect = prefab.instantiate();
  effect.setActive(true);
  effect.setPosition(engine::Vec3{engine::Vec2(piece->tile()->position()), kAnimationDepth});
  // A skeleton effect lives until its animation completes; any other lasts for the action's wait,
  // the same time after which the queue goes on.
  if (auto* skeleton = effect.getInChildren<engine::Skeleton>()) {
    skeleton->completed.connect(&effect, &engine::Node::destroy);
  } else {
    effect.destroyAfter(action.m_waitTime);
  }
}

void play(BoardLogic& board, const GanmeEventData& action) {
  PiecesLogic* piece = pieceOf(action.m_targetObject);
  switch (action.m_eventType) {
    case GameEventType_AddTroop:
    case GameEventType_AddTroopWithAi:
      return addTroop(board, action);
    case GameEventType_ChangeEnemyTroop:
      if (piece) changeSides(board, *piece);
      return;
    case GameEventType_ChangeShiqi:
      return changeMorale(board, action);
    case GameEventType_MoveCamera:
      engine::logInfo("ExcuteEvent GameEventType_MoveCamera");
      if (action.m_targetObject) battleCamera().CameraMove(action.m_targetObject->position());
      return;
    case GameEventType_Animation:
      return playAnimation(action);
    case GameEventType_Cinema:
      // Only a cut-scene index of -1 gets here, as ExcuteEvent opens all others itself.
      return engine::logWarning("ge.m_cinemaIdx=-1");
    case GameEventType_ChangeAi:
      if (piece) piece->changeAi();
      return;
    case GameEventType_Null:
      return;
  }
}

}  // namespace

bool BoardLogic::cheackGameEventDataOk(const GameEvent& event) const {
  return std::ranges::count(m_InviableEventGroups, event.m_groupIdx) == 0;
}

void BoardLogic::addInviableEventGroup(int gidx) {
  // Negative groups are not entered, so events that carry one cannot be blocked through this call.
  if (gidx >= 0 && std::ranges::count(m_InviableEventGroups, gidx) == 0) {
    m_InviableEventGroups.push_back(gidx);
  }
}

// A trigger that meets a busy queue is dropped, and so is one that decides the battle.
bool BoardLogic::queueEvent(GameEvent* event, gameEventTrigger_type trigger) {
  if (!event || event->m_TriggerType != trigger || !cheackGameEventDataOk(*event)) return false;
  // The queue must be empty here, so whatever it holds after the loop came from this event.
  if (!mGes.empty() || cheackWin() || isDecided()) return false;

  for (GanmeEventData& action : event->m_eventData) {
    // A round trigger takes only the actions of the current round: one with m_turnIdx 5 is passed
    // over, unmarked, until m_roundInGame is 5. Other triggers take all actions at once.
    const bool isDue =
        trigger != gameEventTrigger_type_roundNum || action.m_turnIdx == Global.m_roundInGame;
    if (action.m_isTrigger || !isDue) continue;
    // The mark is set on the event's own record, not on the queued copy, so the action is not
    // queued a second time.
    action.m_isTrigger = true;
    mGes.push_back(action);
  }
  if (mGes.empty()) return false;
  checkEventGroup(*event);
  return true;
}

void BoardLogic::fire(GameEvent* event, gameEventTrigger_type trigger) {
  // While the last action of another event is still waiting, its wait leads on to these.
  if (queueEvent(event, trigger) && !m_isPlayingEvents) CheckGameEventList();
}

void BoardLogic::cheackOccupyEvent(const BoardTile& tile) {
  // The event belongs to the building or terrain, which lies in the lower slot while a unit stands
  // on it.
  fire(eventOf(tile.lower()), gameEventTrigger_type_Occop);
}

void BoardLogic::checkStandByEvent(const BoardTile& tile) {
  fire(eventOf(tile.lower()), gameEventTrigger_type_StandHere);
}

void BoardLogic::fireDeathEvent(const PiecesLogic& piece) {
  fire(eventOf(&piece),
       piece.isPlayerCountry() ? gameEventTrigger_type_MyDie : gameEventTrigger_type_EnemyDie);
}

void BoardLogic::fireTurnEvent() {
  // The search stops at the first event that queues something; those before it have queued
  // nothing.
  mIsTurnEvent = std::ranges::any_of(node().getAll<GameEvent>(), [this](GameEvent* event) {
    return queueEvent(event, gameEventTrigger_type_roundNum);
  });
  // With no event the turn panel opens now. Otherwise mIsTurnEvent stays set, and
  // CheckGameEventList opens the panel once the queue has run dry.
  if (!mIsTurnEvent) {
    openTurnPanel();
  } else if (!m_isPlayingEvents) {
    CheckGameEventList();
  }
}

// Plays one action per call and is called again after that action's wait. Two actions with waits
// of 1 and 2 seconds give calls at 0, 1 and 3 seconds, and the last one finds the queue empty and
// ends the playing state.
void BoardLogic::CheckGameEventList() {
  // Once the battle is decided, the actions still queued are dropped.
  if (isDecided()) mGes.clear();
  m_isPlayingEvents = !mGes.empty();
  AILogic::m_isEventTrigger = m_isPlayingEvents;
  battleScreen().showInputBlocker(m_isPlayingEvents);
  // The computer's pass, a move or fight and a close-up each free the input at their own end.
  Global.m_clearInput =
      m_isPlayingEvents || Global.m_isAiContral || isActing() || fightOverlay().isShowAndActive();

  if (m_isPlayingEvents) {
    // The action leaves the queue before it runs, so an event set off by the last action finds the
    // queue empty and can add its own.
    const GanmeEventData action = std::move(mGes.front());
    mGes.pop_front();
    ExcuteEvent(action);
  } else if (std::exchange(mIsTurnEvent, false)) {
    openTurnPanel();
  }
}

void BoardLogic::ExcuteEvent(const GanmeEventData& action) {
  // The wait is copied because the action is a local of the caller and is gone by the time a
  // cut-scene ends.
  const auto goOn = [this, wait = action.m_waitTime] {
    callLater(wait, &BoardLogic::CheckGameEventList);
  };
  if (action.m_eventType == GameEventType_Cinema && action.m_cinemaIdx != -1) {
    // The wait starts when the cut-scene is over, not when it opens, so the next action cannot run
    // underneath it.
    CinemaView::open(action.m_cinemaIdx).mEndCallBack.connect(this, [goOn](int) { goOn(); });
    return;
  }
  play(*this, action);
  goOn();
}

}  // namespace cvn
