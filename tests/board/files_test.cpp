/*
 * Writes battles to save and level files, loads them back whole, cut short or spoilt, and compares
 * the outcome with the battle that was written. A skirmish is installed as the level file, and
 * passing rounds writes the save from the third turn on. Global.m_loadDataFromFile decides which
 * of the two the next load() reads. Tests that expect a refusal first replace the menu scene, then
 * spoil the bytes and leave the checks of an orderly retreat to isRefused(). Saves, resources and
 * the profile are shared state, so the order of writing, loading and clearing matters.
 */
#include "engine/io/files.h"

#include <array>
#include <cstring>
#include <functional>
#include <map>

#include <gmock/gmock.h>

#include "board/file_sections.h"
#include "core/file_utils.h"
#include "core/save_alarm.h"
#include "engine/io/resources.h"
#include "engine/scene/prefab.h"
#include "engine/scene/scene.h"
#include "profile/player_data.h"
#include "tests/support/battle_fixture.h"
#include "ui/ui_manager.h"

namespace cvn {
namespace {

using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

// Tests that provide spoilt or exported levels write to this path, and the maps that they build
// for the editor take the name test_map_1_A to match it.
constexpr const char* kLevelFile = "levels/test_map_1_A.assets";

class FileTest : public support::BattleTest {
 protected:
  /// Something of everything that a file can hold.
  void startBusyBattle() {
    // The turn events lie on both sides of the save made after two rounds: that of turn 1 is over
    // by then, and that of turn 4 is still to come.
    skirmish(R"(
      stock 900 100 100
      enemy_techs 1
      player
        troops 1,2 1,3 1,4
        infantry_1 home 3,6 4,8 7,2
        infantry_gun_1 4,7
        carrier_1 4,6
        transport_ship 5,6
        fighter_1 8,0
      friend
        infantry_1 0,6
      enemy
        infantry_1 8,2 name=boss level=2 general=hale:1
        carrier_1 10,4
        mine 9,6
        produce infantry_1
      task destroy boss far limit=9
      on turn 1
        add enemy light_tank_1 at 10,6
      on turn 3
        morale player 5
      on turn 4
        add player cavalry at 2,2 from 0,2
      on death boss
        morale enemy -5)",
             {{{5, 6}, '~'}, {{3, 3}, 'f'}});
  }

  void playTwoRounds() {
    // The truck must load first, since afterwards it is itself cargo. The ship then takes the
    // truck and the gun, so the save has to hold a passenger within a passenger.
    arm({4, 6}, Global.CMD_TAG_ZHUANGZAI);
    tap({3, 6});
    arm({5, 6}, Global.CMD_TAG_ZHUANGZAI);
    tap({4, 6});
    tap({4, 7});
    attack({7, 2}, {8, 2});
    passRound();

    piece({4, 8}).startBuilding(
        *board().BuildPiecesForShiBing(type("bunker").mIdx, 0, cell({5, 8})));
    BoardLogic::updateMiWu(cell({10, 4}), nullptr);
    // These values are set directly between the rounds, so that the save written at the end of the
    // second one carries damage, low supplies and a fire.
    piece({0, 0}).setHp(20);
    piece({0, 0}).m_curBullet = 3;
    piece({7, 2}).m_isRanShao = true;
    piece({7, 2}).m_isRanShaoNum = 2;
    piece({7, 2}).m_ranshaoVal = 10;
    piece({8, 0}).m_curOil = 1;
    passRound();
  }

  /// All that a player could tell two battles apart by.
  struct Snapshot {
    std::vector<serializedData> pieces;
    std::vector<std::pair<bool, bool>> marks;
    std::vector<int> fog;
    std::vector<int> tallies;
    TurnData round;
  };

  static Snapshot snapshot() {
    Snapshot state{{}, {}, {}, {}, board().m_trunData};
    // Pieces are listed in the manager's own order, so a load that brings them back in another
    // order counts as a difference.
    for (const PiecesLogic* piece : PieceManager::mInstance().mPiecedata) {
      state.pieces.push_back(piece->savedState());
      // A piece without a tile is not asked whether it can act and is marked false.
      state.marks.emplace_back(piece->m_isPlayerAi, piece->tile() && piece->showsCanAct());
    }
    for (const BoardTile* tile : board().tiles()) state.fog.push_back(tile->MiWuCount());
    state.tallies = {Global.m_roundInGame, Global.m_lostInGame,       Global.m_killedInGame,
                     Global.m_curEnemyNum, Global.m_curPlayerUnitNum, board().m_playerShiqi};
    // Just the counts of buildings are taken, not their kinds. The tally of kills is not part of
    // the snapshot.
    for (const auto& [kind, count] : board().m_BuildNumTask) state.tallies.push_back(count);
    return state;
  }

  static void expectState(const Snapshot& expected) {
    const Snapshot actual = snapshot();
    // The sizes must agree before the loop, which uses one index for both lists.
    ASSERT_EQ(actual.pieces.size(), expected.pieces.size());
    for (std::size_t i = 0; i < actual.pieces.size(); ++i) {
      EXPECT_TRUE(actual.pieces[i] == expected.pieces[i])
          << "type " << expected.pieces[i].mPiecesIdx << " on " << expected.pieces[i].m_objTileIdx;
    }
    EXPECT_EQ(actual.marks, expected.marks);
    EXPECT_EQ(actual.fog, expected.fog);
    EXPECT_EQ(actual.tallies, expected.tallies);
    EXPECT_TRUE(actual.round == expected.round);
  }

  // Callers do this before laying out the battle, whose "troops" line gives the places for the
  // army brought along.
  static void bringTroopAndLeader() {
    bringTroop("light_tank_1");
    Global.m_leaderIdx = 0;
  }

  /// Loads, and tells whether the battle was given up in good order: a save that failed is set
  /// aside and the mission screen says so; a level file is only logged.
  bool isRefused() {
    // The view is reset first, so that one left over from an earlier refusal cannot pass for the
    // result of this load.
    UIManager::next_PrefabView = ui_view::ui_view_none;
    const bool isSave = Global.m_loadDataFromFile;
    // The bytes are read before loading, because a refused save is moved away and could not be
    // compared afterwards.
    const std::optional<engine::Bytes> save = engine::readFile(Global.missionFile());
    load();
    // A board that stands means the file was accepted. Errors logged on the way are left for the
    // caller to take.
    if (Global.mBoardLogic) return false;
    EXPECT_THAT(m_log.takeErrors(), Not(IsEmpty()));
    EXPECT_EQ(UIManager::next_PrefabView, ui_view::ui_view_mission);
    // The exchange also clears the notice, so the next call starts without one.
    EXPECT_EQ(std::exchange(UIManager::next_notice, {}), isSave ? "key_save_unreadable" : "");
    // A save that was missing from the start leaves nothing to set aside.
    if (isSave && save) {
      EXPECT_FALSE(FileUtils::hasFile(Global.missionFile()));
      const std::string aside = Global.missionFile() + ".damaged";
      EXPECT_EQ(engine::readFile(aside), save);
      // The copy is removed so that the next refusal is judged by its own file.
      FileUtils::DeleteFile(aside);
    }
    // The change of scene takes effect with the next step, not within load().
    m_game.step();
    EXPECT_EQ(engine::scene().name(), "SceneUI");
    return true;
  }

  /// Keeps the real menus, which would load and save the profile, out of it.
  static void useEmptyMenuScene() { engine::resources().provide("scenes/SceneUI.xml", "<node/>"); }

  /// Where the parts of the tail of the save just written begin: the units that the computer plays
  /// for the player, the tasks and the tallies. For a battle that has no such units and has built
  /// and cleared nothing.
  static std::array<std::size_t, 3> tailOf(const engine::Bytes& save) {
    engine::BinaryWriter events;
    writeEvents(events, board(), PieceManager::mInstance().mPiecedata);
    engine::BinaryWriter tasks;
    writeTasks(tasks, board());
    // Offsets are found backwards from the end. Two empty tallies take a count of 4 bytes each,
    // and writing the tasks and events again gives their sizes. With 1000 bytes, 60 of tasks and
    // 200 of events, the tallies begin at 992, the tasks at 932 and the tail at 728, whose first 4
    // bytes count the units played by the computer. The board must still be as it was when saved.
    const std::size_t tallies = save.size() - 2 * sizeof(std::int32_t);
    const std::size_t tasksAt = tallies - tasks.bytes().size();
    return {tasksAt - events.bytes().size() - sizeof(std::int32_t), tasksAt, tallies};
  }
};

TEST_F(FileTest, AContinuedBattleStandsAndGoesOnAsTheUninterruptedOne) {
  bringTroopAndLeader();
  startBusyBattle();
  playTwoRounds();
  ASSERT_EQ(piece({5, 6}).getCurZhuangzaiNum(), 2);
  ASSERT_EQ(piece({5, 6}).m_zhuangzai.front()->getCurZhuangzaiNum(), 1);
  const Snapshot atSave = snapshot();
  const engine::Bytes save = *engine::readFile(Global.missionFile());
  passRound(2);
  Snapshot later = snapshot();

  // The two rounds played on have written newer saves, so the kept bytes are put back first.
  ASSERT_TRUE(engine::writeFile(Global.missionFile(), save));
  // Troops and leader are wiped so that they can come back from the save alone.
  Global.m_troopIdxInGame.fill(-1);
  Global.m_leaderIdx = -1;
  continueFromSave();
  expectState(atSave);
  expectBooksBalance();
  EXPECT_EQ(Global.m_leaderIdx, 0);
  // The task must point at the newly loaded piece, and the boss must have its death event again.
  EXPECT_EQ(board().m_GameTask.at(0).m_objList.at(0), &piece({8, 2}));
  EXPECT_NE(piece({8, 2}).node().get<GameEvent>(), nullptr);
  // The same two rounds are played once more. Whatever their course depends on must therefore be
  // in the save, or the end states would differ.
  passRound(2);
  expectState(later);
}

TEST_F(FileTest, ABattleAgainstTheComputerContinuesExactlyWhateverSkillIsAtWork) {
  using enum GeneralSpecialSkillType;
  engine::instantiate("Prefabs/opponent");
  for (const auto skill :
       {GENERAL_SPEICLSKILL_tigaoshiqi, GENERAL_SPEICLSKILL_huifu, GENERAL_SPEICLSKILL_fengshuo}) {
    SCOPED_TRACE(toInt(skill));
    // The leader is chosen by the first skill in the general's list. If several generals share it
    // the last one found is taken, and the assertion after the layout confirms that the skill is
    // in force.
    for (const auto& [id, general] : GameData.mGeneralDatas) {
      if (GameData.m_skillData.at(general.skillidx[0]).m_skillName == skill)
        Global.m_leaderIdx = id;
    }
    skirmish(R"(
      player
        medium_tank_1 4,4 4,2 4,6
      enemy
        light_tank_1 9,3
        infantry_1 8,5
        produce infantry_1 every=1)");
    ASSERT_EQ(board().m_generalSkill, skill);
    passRound();
    board().useGeneralSkill();
    // The count is set to 3 before the round that writes the save. The round takes one off, so 2
    // must come back.
    board().m_curGeneralRound = 3;
    passRound();
    const Snapshot atSave = snapshot();
    continueFromSave();
    expectState(atSave);
    EXPECT_EQ(board().m_curGeneralRound, 2);
    passRound();
    expectBooksBalance();
  }
}

TEST_F(FileTest, SavingBeginsWithTheThirdTurnAndTiesTheArmyToTheMission) {
  skirmish("player\n  troops 1,2 1,3 1,4");
  // After one round the second turn has begun and there is no file yet. The next round leads to
  // the third turn and the first save.
  passRound();
  EXPECT_FALSE(FileUtils::hasFile(Global.missionFile()));
  passRound();
  continueFromSave();
  EXPECT_TRUE(PlayerData.m_curUseGeneral.empty()) << "there is no leader to tie";

  bringTroopAndLeader();
  skirmish("player\n  troops 1,2 1,3 1,4");
  passRound(3);
  continueFromSave();
  // The profile is read again from disk, which shows that the ties were stored and not just kept
  // in memory.
  PlayerData.loadFromFile();
  EXPECT_THAT(PlayerData.m_curUsedTroop, SizeIs(1));
  EXPECT_EQ(PlayerData.m_curUseGeneral.size(), 1U);
  EXPECT_EQ(PlayerData.getGeneralUsedLevel(0), 0);
}

TEST_F(FileTest, ASaveThatCannotBeWrittenIsToldOnceKeepsTheOldOneAndTiesNoTroop) {
  bringTroopAndLeader();
  skirmish("player\n  troops 1,2 1,3 1,4\n on turn 9\n  camera far");
  // A data folder under a file refuses every write, root's too.
  const std::string folder = Global.mWritePath;
  ASSERT_TRUE(engine::writeFile(folder + "file", {}));
  Global.mWritePath = folder + "file/";
  // Four rounds lead to turn 5. Saving is tried on turns 3, 4 and 5, hence three errors but a
  // single piece of news.
  passRound(4);
  EXPECT_THAT(m_log.takeErrors(), SizeIs(3)) << "from the third turn on";
  EXPECT_EQ(SaveAlarm::takeNews(), "key_save_failed_refused");
  EXPECT_TRUE(PlayerData.m_curUsedTroop.empty());

  Global.mWritePath = folder;
  // The first save that succeeds also ties the troop, which had stayed free as long as no save
  // existed.
  passRound();
  const std::optional<engine::Bytes> saved = engine::readFile(Global.missionFile());
  ASSERT_TRUE(saved);
  EXPECT_THAT(PlayerData.m_curUsedTroop, SizeIs(1));
  EXPECT_EQ(SaveAlarm::takeNews(), std::nullopt);

  engine::refuseWrites(std::make_error_code(std::errc::no_space_on_device));
  passRound(2);
  // Writing is allowed again before the checks, since the refusal would otherwise stay in force
  // for later writes.
  engine::refuseWrites({});
  EXPECT_THAT(m_log.takeErrors(), SizeIs(2));
  EXPECT_EQ(SaveAlarm::takeNews(), "key_save_failed_full");
  // A failed write must leave the older save as it was, byte for byte.
  EXPECT_EQ(engine::readFile(Global.missionFile()), saved);
}

TEST_F(FileTest, AMissingOrCutOffSaveLeadsBackToTheMissionsAndLeavesTheProfileAlone) {
  useEmptyMenuScene();
  bringTroopAndLeader();
  skirmish("player\n  troops 1,2 1,3 1,4\n on turn 9\n  camera far");
  passRound(2);
  const engine::Bytes save = *engine::readFile(Global.missionFile());
  // The ties made by the sound save are undone, so any found at the end must come from a load that
  // was refused.
  PlayerData.removeUsedToopInLevel(0, Global.m_diffMode, Global.m_curSelectedCamp);
  const auto isSaveRefused = [this] {
    Global.m_loadDataFromFile = true;
    return isRefused();
  };

  // The tail may be missing, or end after one of its parts, but a part that it holds must be whole.
  const auto [tail, tasks, tallies] = tailOf(save);
  // These lengths lie one byte to either side of a part's limit. The limits themselves are left
  // out, because a save may end there.
  std::vector<std::size_t> cuts{tail + 1, tasks - 1, tasks + 1, tallies - 1, tallies + 1};
  // Steps of 13 bytes cut 4-byte values at every offset: 0, 13, 26 and 39 leave remainders of 0,
  // 1, 2 and 3.
  for (std::size_t length = 0; length < tail; length += 13) cuts.push_back(length);
  for (const std::size_t length : cuts) {
    ASSERT_TRUE(engine::writeFile(Global.missionFile(), std::span(save).first(length)));
    ASSERT_TRUE(isSaveRefused()) << length;
  }
  FileUtils::DeleteFile(Global.missionFile());
  EXPECT_TRUE(isSaveRefused());
  EXPECT_TRUE(PlayerData.m_curUsedTroop.empty() && PlayerData.m_curUseGeneral.empty());
}

TEST_F(FileTest, ASaveThatEndsAfterItsPiecesOrTheirEventsGoesOnForTheMissionsTasks) {
  useEmptyMenuScene();
  // The level's tasks lie behind a piece's event and the board's, which must be read past.
  skirmish(R"(
    player
      infantry_1 7,2
    enemy
      infantry_1 8,2 name=boss
    task destroy boss limit=12
    on turn 9
      camera far
    on death boss
      morale enemy -5)");
  passRound(2);
  const engine::Bytes save = *engine::readFile(Global.missionFile());
  const auto [tail, tasks, tallies] = tailOf(save);
  // These are the three places where a save may end early. Its pieces still come from the save,
  // while the missing tasks come from the level file, as the limit of 12 shows.
  for (const std::size_t length : {tail, tasks, tallies}) {
    SCOPED_TRACE(length);
    ASSERT_TRUE(engine::writeFile(Global.missionFile(), std::span(save).first(length)));
    continueFromSave();
    ASSERT_NE(Global.mBoardLogic, nullptr);
    ASSERT_THAT(board().m_GameTask, SizeIs(1));
    EXPECT_EQ(board().m_GameTask.front().m_TurnNum, 12);
    EXPECT_EQ(board().m_GameTask.front().m_objList.at(0), &piece({8, 2}));
    EXPECT_TRUE(board().m_BuildNumTask.empty() && board().m_KillNumTask.empty());
    EXPECT_FALSE(board().isDecided());

    // Destroying the boss wins the battle, so the task is really at work and does not just stand
    // in the list.
    piece({8, 2}).setHp(1);
    attack({7, 2}, {8, 2});
    EXPECT_EQ(board().outcome(), BoardLogic::Outcome::Won);
  }

  // Without its level file such a save has no goal to go on for.
  engine::resources().provide(kLevelFile, "");
  ASSERT_TRUE(engine::writeFile(Global.missionFile(), std::span(save).first(tail)));
  Global.m_loadDataFromFile = true;
  EXPECT_TRUE(isRefused());
}

TEST_F(FileTest, ASaveOfABoardThatCannotBeIsRefused) {
  useEmptyMenuScene();
  // The spoilers change the live board in ways that play does not bring about. The swaps move a
  // piece to the second slot of its cell and leave the first empty.
  const std::map<std::string_view, std::function<void()>> spoilers = {
      {"a unit alone in a lower slot",
       [] {
         std::swap(cell({3, 6}).mObjPiece, cell({3, 6}).mObjPiece2);
       }},
      {"a town below nothing",
       [] {
         std::swap(cell({11, 8}).mObjPiece, cell({11, 8}).mObjPiece2);
       }},
      {"a destroyed unit on the board",
       [] {
         piece({3, 6}).m_curHp = 0;
       }},
  };
  for (const auto& [name, spoil] : spoilers) {
    SCOPED_TRACE(name);
    skirmish("player\n  infantry_1 3,6\n  light_tank_1 home\n on turn 9\n  camera far");
    passRound(2);
    spoil();
    // The save from the rounds before is still sound, so the spoilt board has to be written over
    // it.
    board().saveToFile();
    Global.m_loadDataFromFile = true;
    EXPECT_TRUE(isRefused());
  }
}

TEST_F(FileTest, AMissingOrCutOffLevelFileLeadsBackToTheMissions) {
  useEmptyMenuScene();
  skirmish("on turn 9\n  camera far");
  const std::string level = *engine::resources().read(kLevelFile);
  // The length stays below the full size, so the whole file is never among the cuts.
  for (std::size_t length = 0; length < level.size(); length += 11) {
    engine::resources().provide(kLevelFile, level.substr(0, length));
    ASSERT_TRUE(isRefused()) << length;
  }
  // With another camp and prefab name the load looks for a different level file, and a missing one
  // must be refused like one cut short.
  Global.m_curSelectedCamp = Camp::Camp_Allies;
  GameData.mLevelDatasAllines.at(0).mPrefab = "test_map";
  EXPECT_TRUE(isRefused());
}

TEST_F(FileTest, GarbageInEitherFileIsRefusedOrPlayedButNeverFatal) {
  useEmptyMenuScene();
  startBusyBattle();
  playTwoRounds();
  const std::string level = *engine::resources().read(kLevelFile);
  const std::string save = *engine::readTextFile(Global.missionFile());

  for (const bool isSave : {false, true}) {
    const std::string& sound = isSave ? save : level;
    // About 40 places are tried in each file. The step needs a file of at least 40 bytes to be
    // above 0, and the limit keeps the four new bytes inside, so the length does not change.
    for (std::size_t at = 0; at + 4 < sound.size(); at += sound.size() / 40) {
      SCOPED_TRACE(at);
      const std::string spoilt =
          std::string(sound).replace(at, 4, at % 2 ? "\xff\xff\xff\x7f" : "\x9a\x01\x02\xc0");
      // Both files get the same spoilt bytes, and the flag below decides which of them is read.
      engine::resources().provide(kLevelFile, spoilt);
      ASSERT_TRUE(engine::writeFile(Global.missionFile(), engine::asBytes(spoilt)));
      Global.m_loadDataFromFile = isSave;
      // Some damage goes unnoticed by the loader. Such a battle must then run for ten steps
      // without a crash.
      if (!isRefused()) m_game.step(10);
      // Errors may or may not be logged here, so they are dropped before the next place is tried.
      m_log.takeErrors();
    }
  }
}

TEST_F(FileTest, APieceThatCannotBePlacedIsSkippedAndTheRestLoads) {
  install(skirmishText("player\n  cavalry 2,2\n  infantry_1 3,2"));
  // The record is erased after the level has been installed, so the file names a kind of piece
  // that the data no longer knows.
  GameData.mPiecesData.erase(type("cavalry").mIdx);
  load();
  settle();
  EXPECT_THAT(m_log.takeErrors(), SizeIs(1));
  EXPECT_EQ(cell({2, 2}).top(), nullptr);
  EXPECT_TRUE(piece({3, 2}).isBubing());
}

TEST_F(FileTest, ALevelFileOfPiecesThatDoNotFitTogetherStillLoadsInBalance) {
  struct Spoiler {
    std::function<void()> spoil;
    bool isSkipped = false;
    /// Written over the guid of the first piece in the file, unless 0.
    int firstGuid = 0;
  };
  // A name that looks like a troop slot must not change how the unit loads: it stays on its cell,
  // is counted once and logs no error.
  const auto nameTroopSlot = [] { piece({3, 2}).node().setName("p_troop_1"); };
  const auto lowerUnit = [] { std::swap(cell({3, 2}).mObjPiece, cell({3, 2}).mObjPiece2); };
  const std::map<std::string_view, Spoiler> spoilers = {
      {"a unit that names a troop slot", {nameTroopSlot}},
      {"a unit alone in a lower slot", {lowerUnit, true}},
      {"two pieces with one guid", {[] {}, false, 1}},
  };
  for (const auto& [name, spoiler] : spoilers) {
    SCOPED_TRACE(name);
    install(skirmishText("player\n  infantry_1 3,2"));
    auto map = engine::Prefab::load("mission_level/test_map").build();
    map->setName("test_map_1_A");
    // The map is marked as being edited before it enters the scene, and the pieces are then read
    // by an explicit call.
    map->require<BoardLogic>().m_isEditing = true;
    engine::scene().admit(std::move(map));
    ASSERT_TRUE(board().intePieces());
    spoiler.spoil();
    engine::BinaryWriter writer;
    board().exportData(writer);
    engine::Bytes bytes = writer.bytes();
    if (spoiler.firstGuid != 0) {
      engine::BinaryWriter header;
      writeHeader(header, board());
      // The first piece's guid lies two 4-byte values behind the header. The header is written
      // again just to learn its length.
      const std::size_t at = header.bytes().size() + 2 * sizeof(std::int32_t);
      std::memcpy(&bytes.at(at), &spoiler.firstGuid, sizeof spoiler.firstGuid);
    }
    engine::resources().provide(kLevelFile, std::string(engine::asText(bytes)));

    load();
    settle();
    expectBooksBalance();
    EXPECT_THAT(m_log.takeErrors(), SizeIs(spoiler.isSkipped ? 1 : 0));
    // The cell must be empty exactly when the piece was to be skipped. In the other cases the unit
    // stands on it.
    EXPECT_EQ(cell({3, 2}).top() == nullptr, spoiler.isSkipped);
  }
}

TEST_F(FileTest, TheEditorWritesBackWhatItRead) {
  // The mine on {3, 3} shares its cell with the bunker, so the export has to write more than the
  // top piece of a cell.
  install(skirmishText(R"(
    player
      infantry_1 home level=2
    enemy
      bunker 3,3 name=post general=hale:1
      mine 3,3 6,6
    task destroy post
    on death post
      add enemy infantry_1 at 4,4 from 5,4)",
                       {{{3, 3}, 'f'}}));
  auto map = engine::Prefab::load("mission_level/test_map").build();
  map->setName("test_map_1_A");
  map->require<BoardLogic>().m_isEditing = true;
  engine::scene().admit(std::move(map));
  ASSERT_TRUE(board().intePieces());

  engine::BinaryWriter writer;
  board().exportData(writer);
  // The comparison is byte for byte, so the order of pieces, tasks and events must survive reading
  // and writing too.
  EXPECT_EQ(engine::asText(writer.bytes()), *engine::resources().read(kLevelFile));
  EXPECT_TRUE(cell({3, 3}).hasDiLei() && cell({6, 6}).hasDiLei());
}

}  // namespace
}  // namespace cvn
