// The orders that a command button arms and a tap on a cell carries out.

#include <algorithm>

#include "board/battle_screen.h"
#include "board/board_logic.h"
#include "board/prices.h"
#include "core/audio_manager.h"
#include "core/game_data.h"
#include "core/global.h"
#include "engine/io/log.h"
#include "engine/motion/skeleton.h"
#include "engine/scene/prefab.h"
#include "profile/achievements.h"
#include "profile/player_data.h"
#include "units/pieces_logic.h"

namespace cvn {
namespace {

using engine::Vec2;
using engine::Vec3;

/// The airdrop's plane crosses the drop cell from this far on one side to as far on the other.
constexpr float kFlightReach = 3;
constexpr float kFlightHeight = 0.25f;
constexpr float kFlightDepth = -5;
constexpr float kFlightSeconds = 2;
constexpr float kPlaneScale = 0.45f;
constexpr float kPlaneFadeSeconds = 0.5f;
constexpr float kPlaneFadeOutAfterSeconds = 1;
constexpr float kDropSecondsPerUnit = 0.25f;

constexpr KindMask kLandCargoKinds = kInfantryKinds | kindBit(pieces_type::pieces_type_paobing);

void toast(const char* key) {
  battleScreen().showMessage(GameData.text(key));
}

// A finished attack or a running job keeps a unit from starting work. orderMineClearing and
// orderPinning set m_isAttack themselves, so a unit that has done either fails this test
// afterwards.
bool isFreeToWork(const PiecesLogic& unit) {
  return !unit.m_isAttack && unit.m_workState == workstate::WORK_STATE_NONE;
}

void flyOver(engine::Node& board, Vec2 from, Vec2 drop) {
  const char* name =
      Global.playsAllies() ? Global.m_airdropPlane_alliance : Global.m_airdropPlane_sxis;
  engine::Node& plane = engine::instantiate(std::string("Prefabs/") + name, &board);
  const float heading = drop.x < from.x ? -1 : 1;
  const Vec3 above{drop.x, drop.y + kFlightHeight, kFlightDepth};
  // Both ends of the flight lie on one side each of the drop cell. From x 4 to a drop at x 1 the
  // heading is -1 and reach is -3, so the plane starts at x 4 and ends at x -2. An equal x counts
  // as rightward.
  const Vec3 reach{heading * kFlightReach, 0, 0};
  // The picture faces left.
  plane.setLocalScale(Vec2{-heading, 1} * kPlaneScale);
  plane.setPosition(above - reach);
  engine::tween::move(plane, above + reach, kFlightSeconds)
      .ease(engine::Ease::Linear)
      .then(&plane, &engine::Node::destroy);

  if (auto* picture = plane.getInChildren<engine::Graphic>()) {
    picture->color.a = 0;
    // The picture is fully visible after 0.5 seconds, starts to fade at 1 second, when the plane
    // is over the cell, and is gone at 1.5 seconds, before the end of the move destroys the node.
    engine::tween::fade(*picture, 1, kPlaneFadeSeconds);
    engine::tween::fade(*picture, 0, kPlaneFadeSeconds).delay(kPlaneFadeOutAfterSeconds);
  }
}

bool canUnloadOnto(const BoardTile& tile) {
  return tile.useable && (!tile.top() || tile.top()->isAnyOf(kCapturableKinds | kDryTerrainKinds));
}

// A unit that can neither move nor fight gets nothing, even when it lacks fuel or rounds.
bool canSupply(const PiecesLogic& supplier, const PiecesLogic& unit) {
  return unit.countryIdx == supplier.countryIdx && !unit.isPlane() && unit.needBuji() &&
         (unit.getMoveDistance() >= 1 || unit.canBattleAble());
}

// Both sides must be of one country and not run by the computer, and the cargo must be neither
// dropping nor at work. After that the transport decides: one that is not naval takes only
// kLandCargoKinds, while a naval one takes whatever can move except ships, aircraft and terrain.
bool canLoad(const PiecesLogic& transport, const PiecesLogic& unit) {
  if (transport.m_isPlayerAi || unit.m_isPlayerAi || unit.m_isdroping ||
      unit.countryIdx != transport.countryIdx || unit.m_workState != workstate::WORK_STATE_NONE) {
    return false;
  }
  if (!transport.isNavy()) return unit.isAnyOf(kLandCargoKinds);
  return !unit.isAnyOf(kShipKinds | kAircraftKinds | kTerrainKinds) && unit.getMoveDistance() > 0;
}

/// The cells whose top piece `accepts` together with the piece on `centre`.
TileList partnersOf(const BoardTile& centre, std::span<BoardTile* const> around,
                    bool (*accepts)(const PiecesLogic&, const PiecesLogic&)) {
  TileList partners;
  for (BoardTile* tile : around) {
    if (centre.top() && tile->top() && accepts(*centre.top(), *tile->top())) {
      partners.push_back(tile);
    }
  }
  return partners;
}

/// While an order's targets are shown they take the place of the unit's ranges.
void showTargets(BoardLogic& board, const TileList& targets, bool shown,
                 void (BoardTileLogic::*show)(), void (BoardTileLogic::*hide)()) {
  // mCurSelectedTile must be set here; the three visiable methods return early without one.
  BoardTileLogic& selected = *board.mCurSelectedTile->mObjTile;
  shown ? selected.tileUnSelected() : selected.tileSelected(board);
  for (const BoardTile* tile : targets) (tile->mObjTile->*(shown ? show : hide))();
}

/// All that is missing or nothing, and the money must exceed the price. True when any arrived.
bool deliverAmmunition(PiecesLogic& unit, int& money) {
  const int rounds = unit.getBulletBujiNum();
  if (rounds <= 0) return false;
  // An exact match is refused: 5 rounds cost 100, so 100 money is too little and 101 is enough.
  if (rounds * kMoneyPerRound >= money) {
    toast("key_trs_lackoffund");
    return false;
  }
  // The charge follows the number that addBullet returns, not the number asked for.
  money -= unit.addBullet(rounds) * kMoneyPerRound;
  return true;
}

// Works like deliverAmmunition, but oil may be used up to the last unit: 30 missing with 30 in
// stock passes the test, whereas 31 missing is refused as a whole.
bool deliverFuel(PiecesLogic& unit, int& oil) {
  const int fuel = unit.getOilBujiNum();
  if (fuel <= 0) return false;
  if (fuel > oil) {
    toast("key_trs_lackofoil");
    return false;
  }
  oil -= unit.addOil(fuel);
  return true;
}

}  // namespace

// Returns true when the armed command is one of the four handled here, even if the order itself
// was refused. Building, mine clearing and pinning are disarmed after one tap whatever came of it;
// the airdrop returns before clearCurCmd and leaves its command armed.
bool BoardLogic::orderWork(PiecesLogic& unit, BoardTile& tile) {
  if (m_curCmd == Global.CMD_TAG_KONGTOU) {
    orderAirdrop(unit, tile);
    return true;
  }
  if (m_curCmd == Global.CMD_TAG_ZHUANGLEI) {
    orderBuild(unit, tile);
  } else if (m_curCmd == Global.CMD_TAG_CHAILEI) {
    orderMineClearing(unit, tile);
  } else if (m_curCmd == Global.CMD_TAG_FANTANKE) {
    orderPinning(unit, tile);
  } else {
    return false;
  }
  clearCurCmd();
  return true;
}

// The structure is created first and the unit starts work only if there is one. An unknown
// m_curBuildIdx, an unsuitable cell or a busy unit builds nothing, but the list of buildable cells
// is cleared in each case.
void BoardLogic::orderBuild(PiecesLogic& unit, BoardTile& tile) const {
  const piecesData* type = GameData.mPiecesData.find(m_curBuildIdx);
  if (type && unit.isCanBuild(&tile) && isFreeToWork(unit)) {
    if (PiecesLogic* structure = battleScreen().buildTileForBuBind(*type, tile)) {
      unit.startBuilding(*structure);
    }
  }
  unit.clearBuildAbleList();
}

void BoardLogic::orderMineClearing(PiecesLogic& unit, BoardTile& tile) {
  if (tile.mine() && unit.isCanRemovePieces(tile.mine())) {
    // A busy unit does not start clearing, yet it is still deselected and the command bar closes,
    // as after a success.
    if (isFreeToWork(unit)) {
      unit.changeWorkState(workstate::WORK_STATE_REMOVE, tile.mine());
      unit.m_isMoved = unit.m_isAttack = true;
      AudioManager::playAudio("hmk_clearmined");
    }
    unit.unSelected();
    battleScreen().showCommandBar(false);
  }
  unit.clearBuildAbleList();
  unit.clearRemoveBuildAbleList();
}

void BoardLogic::orderAirdrop(PiecesLogic& source, BoardTile& tile) {
  if (!source.canAirdrop(&tile)) return engine::logInfo("此处不可空投...");

  // Must be read before mCurSelectedTile is moved to the drop cell below; afterwards both points
  // would be the same, which would spoil the flight's direction and make the delay 0.
  const Vec2 from = mCurSelectedTile->position();
  const Vec2 drop = tile.position();
  // From here on readTaps returns early, so no tap can interfere while the drop is under way.
  Global.m_clearInput = true;
  source.disFlyAblePath();
  flyOver(node(), from, drop);
  mCurSelectedTile = &tile;
  // The drop waits in proportion to the distance: 4 units away gives a delay of 1 second.
  startRoutine(showAirDropEftDelay(&tile, glm::distance(from, drop) * kDropSecondsPerUnit));
  reportFeat(AchievementType::TYPE_BUILD_AIR_SOLDIER);
}

void BoardLogic::orderPinning(PiecesLogic& unit, BoardTile& tile) {
  // tile.top() is used below without a test of its own, so a true answer here has to mean that a
  // piece stands on the cell. That piece gets the new work state, while the ordering unit spends
  // its move and attack.
  if (unit.canFanTankAble(&tile)) {
    tile.top()->changeWorkState(workstate::WORK_STATE_BeiChaiXie);
    unit.m_isMoved = unit.m_isAttack = true;
  }
  battleScreen().showCommandBar(false);
  unit.unSelected();
}

// The result tells whether the tap hit one of the offered cells, not whether the order succeeded:
// a refused load still returns true. A tap elsewhere hides the targets and returns false, as does
// a command that is not one of these three.
bool BoardLogic::orderTransport(PiecesLogic& unit, BoardTile& tile) {
  const bool isTarget = std::ranges::count(m_zhuangzaiTmpList, &tile) > 0;
  if (m_curCmd == Global.CMD_TAG_ZHUANGZAI) {
    isTarget ? orderLoad(unit, tile) : visiableZhuangzaiTiles(false);
  } else if (m_curCmd == Global.CMD_TAG_XIEXIA) {
    isTarget ? orderUnload(unit, tile) : visiableXiezaiTiles(false);
  } else if (m_curCmd == Global.CMD_TAG_BUJI) {
    isTarget ? orderSupply(tile) : visiableBujiTiles(false);
  } else {
    return false;
  }
  return isTarget;
}

void BoardLogic::orderLoad(PiecesLogic& transport, BoardTile& tile) {
  // The attempt comes first because it can refuse; only after a success is the pending move
  // finished and the cell taken off the list of targets.
  if (!excuteZhuangzai(tile)) return toast("key_trs_zhuangzaitips");

  finishPendingMove();
  tile.mObjTile->disLoadflag();
  std::erase(m_zhuangzaiTmpList, &tile);
  Global.m_isExcuteZhuangzai = true;
  m_cancelTile = nullptr;
  if (AchieveUtils::needSaveSpecial(AchievementType::TYPE_CAR_LOAD_PIECE)) {
    // Stored profiles count a type's first load as 0.
    const int type = transport.mPiecesData.mIdx;
    // When add reports that the type is already there, its count goes up instead. Three loads by
    // one type thus leave 0, then 1, then 2.
    if (!PlayerData.m_specialAchieve.add(type, 0)) ++PlayerData.m_specialAchieve[type];
    reportFeat(AchievementType::TYPE_CAR_LOAD_PIECE);
  }
}

void BoardLogic::orderUnload(PiecesLogic& transport, BoardTile& tile) {
  if (!excuteXiezai(tile)) return toast("key_trs_zhuangzaitips1");

  std::erase(m_zhuangzaiTmpList, &tile);
  tile.mObjTile->disDebusflag();
  m_cancelTile = nullptr;
  transport.m_isMoved = true;
  // A transport that can fight and has not yet attacked keeps its sign of being able to act, since
  // only its move is spent.
  if (!transport.canBattleAble() || transport.m_isAttack) transport.showCanAct(false);
}

void BoardLogic::orderSupply(BoardTile& tile) {
  std::erase(m_zhuangzaiTmpList, &tile);
  tile.mObjTile->disBujiflag();
  // The cell came from getBuJiTiles, whose partnersOf admits only cells with a top piece, so there
  // is one to dereference.
  PiecesLogic& unit = *tile.top();
  if (!unit.needBuji()) return toast("key_trs_buji_full");

  // Each delivery runs on its own, so a lack of money does not hold back the fuel, nor a lack of
  // oil the rounds. One arrival is enough for the success message and the feat.
  const bool gotAmmunition = deliverAmmunition(unit, stock(materials::materials_qian));
  const bool gotFuel = deliverFuel(unit, stock(materials::materials_oil));
  m_cancelTile = nullptr;
  if (!gotAmmunition && !gotFuel) return;
  toast("key_trs_suppysuccess");
  battleScreen().updateMaterials();
  reportFeat(AchievementType::TYPE_CAR_TO_SUPPLY);
}

const TileList& BoardLogic::getXiezaiTiles(const BoardTile& tile, bool isshow) {
  m_zhuangzaiTmpList = getSurroundTiles(tile);
  // When hiding, nothing is filtered out: a cell that was offered may have been filled since and
  // would fail canUnloadOnto, and its flag would then stay on the board.
  std::erase_if(m_zhuangzaiTmpList,
                [&](const BoardTile* next) { return isshow && !canUnloadOnto(*next); });
  return m_zhuangzaiTmpList;
}

const TileList& BoardLogic::getBuJiTiles(const BoardTile& tile) {
  // The three target lists share m_zhuangzaiTmpList, so the returned reference holds only until
  // the next of these calls. The list is rebuilt for hiding too, and a unit that no longer fits
  // drops out of it; orderSupply and orderLoad therefore hide the flag of their own cell
  // themselves.
  return m_zhuangzaiTmpList = partnersOf(tile, tile.clockwiseNeighbours(), canSupply);
}

const TileList& BoardLogic::getZhuangzaiTiles(const BoardTile& tile) {
  return m_zhuangzaiTmpList = partnersOf(tile, tile.neighbours(), canLoad);
}

void BoardLogic::visiableXiezaiTiles(bool visiable) {
  if (!mCurSelectedTile) return;
  showTargets(*this, getXiezaiTiles(*mCurSelectedTile, visiable), visiable,
              &BoardTileLogic::showDebusflag, &BoardTileLogic::disDebusflag);
}

void BoardLogic::visiableBujiTiles(bool visiable) {
  if (!mCurSelectedTile) return;
  showTargets(*this, getBuJiTiles(*mCurSelectedTile), visiable, &BoardTileLogic::showBujiflag,
              &BoardTileLogic::disBujiflag);
}

void BoardLogic::visiableZhuangzaiTiles(bool visiable) {
  if (!mCurSelectedTile) return;
  showTargets(*this, getZhuangzaiTiles(*mCurSelectedTile), visiable, &BoardTileLogic::showLoadflag,
              &BoardTileLogic::disLoadflag);
}

}  // namespace cvn
