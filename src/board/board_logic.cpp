// The life of a battle, from the map's creation to its first turn and its end.

#include "board/board_logic.h"

#include <algorithm>
#include <array>

#include "ai/ai_logic.h"
#include "board/abandon_battle.h"
#include "board/battle_screen.h"
#include "board/cinema_view.h"
#include "core/game_loader.h"
#include "core/global.h"
#include "core/host_bridge.h"
#include "core/object_pool.h"
#include "engine/render/graphic.h"
#include "engine/scene/prefab.h"
#include "engine/scene/scene.h"
#include "engine/scene/schema.h"
#include "units/piece_manager.h"
#include "units/pieces_logic.h"

namespace cvn {
namespace {

using engine::Vec2;

// Derived from the depth of the pieces, so the gap of 0.05 between the two layers holds when that
// depth changes.
constexpr float kFogDepth = GlobalState::m_piecePosZ - 0.05f;
constexpr float kPulseScale = 0.9f;
constexpr float kPulseSeconds = 0.5f;
/// The camera stops this far inside the frame of fog.
constexpr float kCameraMargin = 0.05f;

// The array length must match the entries. A surplus entry does not compile, but a missing one
// leaves a null name with size 0, which `onStart` would still hand to the pool.
constexpr std::array<std::pair<const char*, int>, 18> kPoolSizes{{
    {BoardMarkers::m_attackFlag, 10},
    {BoardMarkers::m_moveFlag, 10},
    {BoardMarkers::m_loadFlag, 6},
    {BoardMarkers::m_debuskFlag, 6},
    {BoardMarkers::m_bujiFlag, 6},
    {BoardMarkers::m_addHpFalh, 10},
    {BoardMarkers::m_shiqiEft, 4},
    {BoardMarkers::m_deadExplosion, 4},
    {BoardMarkers::m_flyFlag, 10},
    {BoardMarkers::m_removeFlag, 6},
    {BoardMarkers::m_buildFlag, 6},
    {BoardMarkers::m_fanTankFlag, 6},
    {BoardMarkers::m_planeRouteFlag, 1},
    {BoardMarkers::m_AloneMoveFlag, 10},
    {BoardMarkers::m_sansheFlag, 10},
    {BoardMarkers::m_minewaring, 1},
    {BoardMarkers::sangshe_atkeft, 1},
    {"sangshe_fire_eft", 1},
}};

// The prefab's own scale is multiplied by that of the cell, so the fog follows maps whose cells
// are scaled. Only the fog over real cells is remembered, in `mMiwu`; the ring around the map is
// never lifted through a tile.
engine::Node& addFog(engine::Node& board, const engine::Node& sizedLike, Vec2 position) {
  engine::Node& fog = engine::instantiate("Prefabs/miwu", &board);
  fog.setLocalScale(fog.localScale() * sizedLike.localScale());
  fog.setPosition(engine::Vec3{position, kFogDepth});
  return fog;
}

// Needs at least one tile, and the tiles in board order, since the first and last stand for
// opposite corners.
void limitCamera(const BoardLogic& board) {
  const Vec2 first = board.tiles().front()->position();
  const Vec2 last = board.tiles().back()->position();
  const float width = board.mtileW;
  const bool endsOnShortRow = hex::isShifted(board.mtileNum_H - 1);
  // Shifted rows are one cell shorter, so the last cell alone does not give the width. With 10
  // columns and the first cell at 0, a full row ends at 9 widths and 9 + 0.5 + 0.5 = 10; a short
  // one ends at 8.5 and 8.5 + 1 + 0.5 = 10.
  const float right = last.x + (endsOnShortRow ? width : width / 2) + width / 2;
  battleCamera().setCameraEdge(first.x - width + kCameraMargin, right - kCameraMargin,
                               last.y - board.mtileH + kCameraMargin,
                               first.y + board.mtileH - kCameraMargin);
}

// Reads the country, camp and starting stocks from the board, so the level must be loaded first.
TurnData firstRound(const BoardLogic& board) {
  const int country = board.m_CurrentPlayerCountry;
  return {.m_curRoundCountry = country,
          .m_curRoundCounterCamp = board.playerCamp(),
          .m_playerData = {{board.m_initGold, board.m_initOil, board.m_initSteel},
                           country,
                           board.playerCamp()},
          .m_firstRoundCountry = country};
}

/// Gives up a battle whose file cannot be read. A level file is the game's own and is only
/// logged; the player is told why his saved battle does not go on.
void returnToMenus(engine::Node& map) {
  // With the pointer already null, `onDestroy` still passes its guard and does its cleanup.
  Global.mBoardLogic = nullptr;
  map.destroy();
  PieceManager::Destory();
  abandonBattle(Global.m_loadDataFromFile ? "key_save_unreadable" : "");
}

}  // namespace

void BoardLogic::describe(engine::Schema& schema) {
  Component::describe(schema);
  schema.field("board", &BoardLogic::board)
      .field("mtileW", &BoardLogic::mtileW)
      .field("mtileH", &BoardLogic::mtileH)
      .field("mtileNum_W", &BoardLogic::mtileNum_W)
      .field("mtileNum_H", &BoardLogic::mtileNum_H)
      .field("minX", &BoardLogic::minX)
      .field("maxY", &BoardLogic::maxY)
      .field("mSelectedFlag", &BoardLogic::mSelectedFlag)
      .field("m_enemyTech", &BoardLogic::m_enemyTech);
}

// The index is checked against `mCountries`, so `mCountrySide` must be at least as long.
int BoardLogic::campOf(int country) const {
  return hasCountry(country) ? mCountrySide[static_cast<std::size_t>(country)] : -1;
}

// An empty name stays empty instead of becoming the bare folder; "abc" becomes "texture/abc".
std::string BoardLogic::flagOf(int country) const {
  if (country < 0 || country >= std::ssize(m_flags)) return {};
  const std::string& name = m_flags[static_cast<std::size_t>(country)];
  return name.empty() ? name : "texture/" + name;
}

PiecesLogic* BoardLogic::getPieceLogicByGuid(int guid) {
  return PieceManager::mInstance().getPlayerByGuid(guid);
}

// Adds the component on first use, so callers always get a valid reference and later calls find
// the same one.
GameTeachData& BoardLogic::teachData() {
  GameTeachData* anchors = node().get<GameTeachData>();
  return anchors ? *anchors : node().add<GameTeachData>();
}

void BoardLogic::onCreate() {
  Global.mBoardLogic = this;
  // The last battle may have been left in the middle of anything.
  Global.m_clearInput = false;
  Global.m_isAiContral = false;
  AILogic::m_isEventTrigger = false;
  m_flushMiWu = false;
  clearCurCmd();
  if (GameData.mPiecesData.empty()) GameLoader::initData();

  // Comes before the editing check because the editor needs the tile lists too, though neither fog
  // nor a battle.
  indexTiles();
  if (m_isEditing) return;

  for (BoardTile* tile : m_tiles) {
    if (!tile->mMiwu) tile->mMiwu = &addFog(node(), tile->node(), tile->position());
  }
  createEdgeFog();
  mSelectedFlag->setActive(false);
  if (!loadBattle()) returnToMenus(node());
}

void BoardLogic::indexTiles() {
  m_tiles.clear();
  mDicBoard.clear();
  for (const auto& cell : board) {
    BoardTile& tile = cell->mTile;
    m_tiles.push_back(&tile);
    mDicBoard.emplace(tile.mIdx, &tile);
  }
  // A second pass, because a cell's neighbours may come later in `board` and must already be in
  // the dictionary.
  for (BoardTile* tile : m_tiles) tile->linkNeighbours(*this);
}

// One more ring of cells' worth of fog, so that the edge of the map never shows.
void BoardLogic::createEdgeFog() {
  const engine::Node& first = board.front()->node();
  const Vec2 origin = first.position();
  const float rowPitch = first.require<BoxAttribute>().m_offestY / engine::kPixelsPerUnit;
  // Columns count in cell widths from the first cell, with halves for shifted rows. Rows count
  // downwards, so row -1 lies one pitch above the map.
  const auto addRun = [&](int row, float fromColumn, int count) {
    for (int i = 0; i < count; ++i) {
      const float column = fromColumn + static_cast<float>(i);
      addFog(node(), first, origin + Vec2{column * mtileW, static_cast<float>(-row) * rowPitch});
    }
  };

  addRun(-1, -0.5f, mtileNum_W + 1);
  const bool isRowBelowShifted = hex::isShifted(mtileNum_H);
  // With 10 columns, a shifted row below gets 13 pieces from -1.5 to 10.5, an unshifted one 12
  // from -1 to 10.
  addRun(mtileNum_H, isRowBelowShifted ? -1.5f : -1, mtileNum_W + (isRowBelowShifted ? 3 : 2));
  for (int row = 0; row < mtileNum_H; ++row) {
    // With 10 columns, a shifted row has cells from 0.5 to 8.5 and fog at -0.5 and 9.5; a full row
    // has fog at -1 and 10.
    const float overhang = hex::isShifted(row) ? 0.5f : 1;
    addRun(row, -overhang, 1);
    addRun(row, static_cast<float>(mtileNum_W - 1) + overhang, 1);
  }
}

// Only a new battle gets a fresh round state here, since that would overwrite the turn of a
// continued one. On failure the skill is not set up and the caller gives up the board.
bool BoardLogic::loadBattle() {
  if (Global.m_loadDataFromFile) {
    if (!loadDataFromFile()) return false;
  } else {
    if (!initPiecesData()) return false;
    m_trunData = firstRound(*this);
  }
  initGeneralSkill();
  return true;
}

void BoardLogic::onStart() {
  if (m_isEditing) return;
  androidMethd::onMissionBegin(Global.missionTag());
  engine::tween::scale(*mSelectedFlag, kPulseScale, kPulseSeconds)
      .ease(engine::Ease::Linear)
      .loops(engine::Tween::kForever, engine::Tween::Loop::BackAndForth);
  for (const auto& [name, size] : kPoolSizes) GameobjectPool::getIntance().addPools(name, size);
  createHitEffects();
  limitCamera(*this);
}

void BoardLogic::onUpdate() {
  if (m_isEditing) return;
  // Waits for the first frame with pieces on the board, and the flag lets this happen once.
  if (!m_updateMiWuInit && PieceManager::mInstance().getPiecesCount() > 0) beginBattle();
  readTaps();
}

void BoardLogic::beginBattle() {
  m_updateMiWuInit = true;
  FirstUpdateMiWuAndMine();
  // Above 0 only while a used skill has rounds left, so its icons are put back on the pieces.
  if (m_isUseSkill && m_curGeneralRound > 0) addGeneralSkillFlag();
  // Cannot hold for a new battle, whose `firstRound` makes the player's country the acting one.
  if (m_trunData.m_curRoundCountry != m_CurrentPlayerCountry && !Global.m_isAiContral) {
    startComputerPass();
  }
  // In the tutorial the battle screen starts the first turn, after its greeting.
  if (Global.m_isInTeach) return;

  if (Global.m_loadDataFromFile) {
    setCountryTurn(m_CurrentPlayerCountry);
    // The save was written just before the check that ends the computer's pass.
    cheackWin();
  } else if (m_startGameCinemaIdx < 0) {
    setCountryTurn(m_CurrentPlayerCountry);
  } else {
    // The first turn waits until the cinema has ended.
    CinemaView::open(m_startGameCinemaIdx).mEndCallBack.connect(this, [this](int) {
      setCountryTurn(m_CurrentPlayerCountry);
    });
  }
}

void BoardLogic::onDestroy() {
  // A newer board may have registered itself before this one goes; clearing the shared pointers
  // then would cut off the running battle.
  if (Global.mBoardLogic && Global.mBoardLogic != this) return;
  GameobjectPool::getIntance().clearCall();
  Global.mBoardLogic = nullptr;
  Global.m_attkerGm = nullptr;
  Global.m_hurterGm = nullptr;
  Global.m_attkerPlane = nullptr;
  Global.m_defencePlane = nullptr;
}

}  // namespace cvn
