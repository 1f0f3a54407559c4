#include "tests/support/battle_fixture.h"

#include <stdexcept>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "ai/ai_datas.h"
#include "ai/ai_logic.h"
#include "engine/io/resources.h"
#include "engine/scene/prefab.h"
#include "engine/scene/prefab_library.h"
#include "engine/scene/scene.h"
#include "engine/widgets/event_system.h"
#include "profile/player_data.h"
#include "tools/dev/levels/level_builder.h"
#include "tools/dev/levels/roster.h"
#include "units/audit.h"

namespace support {
namespace {

using namespace cvn;

constexpr const char* kMapName = "test_map";
constexpr int kFieldColumns = 12;
constexpr int kFieldRows = 9;
/// A computer's pass with all its effects takes a while.
constexpr float kLongestWaitSeconds = 300;

}  // namespace

BattleTest::BattleTest() {
  m_game.loadData();
  Global.isSkipBattleAnim = true;
}

void BattleTest::start(std::string_view levelText) {
  if (Global.mBoardLogic) board().node().destroyNow();
  install(levelText);
  // Without this, a flag left by continueFromSave would make load go for the save instead of the
  // new level.
  Global.m_loadDataFromFile = false;
  load();
  settle();
}

void BattleTest::skirmish(std::string_view mission,
                          const std::vector<std::pair<At, char>>& ground) {
  start(skirmishText(mission, ground));
}

std::string BattleTest::skirmishText(std::string_view mission,
                                     const std::vector<std::pair<At, char>>& ground) {
  std::map<int, char> letters{{At{0, 0}.index(), 'T'}, {At{11, 8}.index(), 'T'}};
  for (const auto& [at, letter] : ground) letters[at.index()] = letter;

  // The mission comes first, so that a mistake is reported with the line number that a test sees.
  std::string text = fmt::format("camp {}{}{}\n", Global.playsAllies() ? "allies" : "axis",
                                 mission.starts_with('\n') ? "" : "\n ", mission);
  text += " player\n  hold home\n enemy\n  hold far\n";
  if (mission.find("task ") == std::string_view::npos) text += " task capture far\n";
  text += "place home 0,0\nplace far 11,8\nmap";
  for (int row = 0; row < kFieldRows; ++row) {
    text += fmt::format("\n {}", row);
    for (int column = 0; column < hex::rowLength(row, kFieldColumns); ++column) {
      // Cells that have no letter get a dot, while given ones stay. Ground of {{{3, 2}, 'f'}}
      // makes row 2 read: 2 . . . f . and so on.
      text += {' ', letters.try_emplace(hex::indexOf(row, column), '.').first->second};
    }
  }
  return text;
}

void BattleTest::install(std::string_view levelText) {
  try {
    auto built = tools::buildLevel(levelText, kMapName, tools::LevelUse::Test);
    for (auto& [name, contents] : built.files) engine::resources().provide(name, contents);
    auto& levels = Global.playsAllies() ? GameData.mLevelDatasAllines : GameData.mLevelDatas;
    levels.at(Global.getCurfightLevelId()).mPrefab = built.mapName;
  } catch (const tools::LevelError& error) {
    throw std::runtime_error(fmt::format("level text line {}: {}", error.line(), error.what()));
  }
}

void BattleTest::load() {
  if (Global.mBoardLogic) board().node().destroyNow();
  if (m_interface) m_interface->destroyNow();
  // Pieces and their numbering start afresh, so ids do not depend on the battles played before in
  // the same test.
  PieceManager::Destory();
  PiecesLogic::m_maxpGuid = 0;
  Global.resetBattleStatistics();

  m_interface = &engine::scene().create("interface");
  m_interface->add<engine::EventSystem>();
  m_screen = &m_interface->add<StandInScreen>();
  m_overlay = &m_interface->add<StandInOverlay>();
  m_camera = &m_interface->add<StandInCamera>();
  if (!Singleton<AIDatas>::s_InstanceExists())
    engine::instantiate("Prefabs/suppression", m_interface);

  Global.m_levelAsset = engine::Bundle::open("mission_level");
  const std::string& map = Global.currentLevel()->mPrefab;
  // Installed maps share one name, so a prefab kept from the last install would bring the old map
  // back.
  engine::prefabLibrary().forget(tools::mapResource(map));
  Global.m_levelAsset->prefab(map).instantiate();
}

void BattleTest::continueFromSave() {
  Global.m_loadDataFromFile = true;
  load();
  settle();
}

BoardTile& BattleTest::cell(At at) {
  BoardTile* tile = board().getTileDataByIdx(at.index());
  if (!tile) throw std::runtime_error(fmt::format("no cell at {},{}", at.column, at.row));
  return *tile;
}

PiecesLogic& BattleTest::piece(At at) {
  PiecesLogic* top = cell(at).top();
  if (!top) throw std::runtime_error(fmt::format("no piece at {},{}", at.column, at.row));
  return *top;
}

const piecesData& BattleTest::type(std::string_view key) {
  const piecesData* row = tools::findPiece(key, Global.m_curSelectedCamp);
  if (!row) throw std::runtime_error(fmt::format("no piece has the key '{}'", key));
  return *row;
}

void BattleTest::bringTroop(std::string_view key, std::size_t slot) {
  troopData troop;
  // The index is the position that push_back below fills: with two troops in the profile the new
  // one gets 2.
  troop.m_idx = static_cast<int>(PlayerData.m_troopDatas.size());
  troop.m_piecesIdx = type(key).mIdx;
  troop.m_iconIdx = 1;
  troop.m_camp = toInt(Global.m_curSelectedCamp);
  troop.m_useablePiecesIdx = {troop.m_piecesIdx};
  troop.m_PiecesLevel = {0};
  Global.m_troopIdxInGame.at(slot) = troop.m_idx;
  PlayerData.m_troopDatas.push_back(std::move(troop));
}

void BattleTest::tap(At at) {
  // A pan still running would move the camera between aiming and tapping, so it is finished first.
  // The point on the screen is worked out after the camera has moved.
  engine::tween::complete(m_camera->node());
  m_camera->node().setPosition(engine::Vec2(cell(at).position()));
  m_game.tapAt(m_game.pointOf(cell(at).node()));
}

void BattleTest::settle() {
  // Gives an order the frame it needs to start; otherwise the battle could look at rest before
  // anything happened.
  m_game.step();
  m_game.waitUntil(
      [this] {
        screen().closeTurnPanel();
        // Once decided, the battle counts as at rest when the win or defeat panel has been asked
        // for, whatever the input state.
        if (board().isDecided()) return screen().victories + screen().defeats > 0;
        return !Global.m_clearInput && !screen().inputBlocker && !board().isActing() &&
               !board().isPlayingEvents();
      },
      "the battle to come to rest", kLongestWaitSeconds);
  // Whatever was placed last starts, and whatever was removed goes.
  m_game.step(2);
}

void BattleTest::select(At at) {
  if (board().mCurSelectedTile == &cell(at)) return;
  // Otherwise the tap could be an order for the unit that was selected before.
  board().clearSelected();
  tap(at);
}

void BattleTest::move(At from, At to) {
  select(from);
  // The first tap on the target chooses it and the second confirms.
  tap(to);
  tap(to);
  settle();
}

void BattleTest::attack(At from, At target) {
  select(from);
  tap(target);
  settle();
}

void BattleTest::arm(At unit, const std::string& command) {
  select(unit);
  BoardLogic::m_curCmd = command;
  if (command == Global.CMD_TAG_ZHUANGZAI) board().visiableZhuangzaiTiles(true);
  if (command == Global.CMD_TAG_XIEXIA) board().visiableXiezaiTiles(true);
  if (command == Global.CMD_TAG_BUJI) board().visiableBujiTiles(true);
  board().addCmd(command);
}

void BattleTest::endTurn() {
  board().setCountryTurn(board().nextCountry());
}

void BattleTest::passRound(int rounds) {
  for (int round = 0; round < rounds; ++round) {
    endTurn();
    // No computer player will end this turn, so control goes back to the player's country by hand,
    // and the win check is run here as well.
    if (!AILogic::s_instance) {
      m_game.step();
      board().setCountryTurn(board().m_CurrentPlayerCountry);
      board().cheackWin();
    }
    settle();
  }
}

void BattleTest::expectBooksBalance() {
  EXPECT_THAT(auditBattle(board()), testing::IsEmpty());
}

}  // namespace support
