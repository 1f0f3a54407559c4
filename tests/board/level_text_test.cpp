/*
 * Feeds mission texts to the level builder and checks both the battles they produce and the
 * messages for faulty ones. Sound texts are started as skirmishes and read back through the board,
 * its pieces and their production plans. Faulty ones go through mistakeIn, which turns the
 * builder's LevelError into a line number and a message. The last test loads the built missions of
 * both camps.
 */
#include <algorithm>
#include <vector>

#include <gmock/gmock.h>

#include "ai/product_ai.h"
#include "engine/io/resources.h"
#include "tests/support/battle_fixture.h"
#include "tools/dev/levels/level_builder.h"

namespace cvn {
namespace {

using support::At;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class LevelTextTest : public support::BattleTest {
 protected:
  // The piece must carry a ProductAI component, so this suits buildings that produce or offer
  // units.
  static const ProductionPlan& productionAt(support::At at) {
    return piece(at).node().require<ProductAI>().plan();
  }

  /// "line: message", or nothing for a sound text.
  static std::string mistakeIn(const std::string& text) {
    try {
      // The built level is thrown away, since only the error matters here.
      tools::buildLevel(text, "map", tools::LevelUse::Test);
      return {};
    } catch (const tools::LevelError& error) {
      return std::to_string(error.line()) + ": " + error.what();
    }
  }
};

TEST_F(LevelTextTest, EachDifficultyGetsItsOwnValuesAndLines) {
  // Cells can be named by steps from a building: keep is 3,2, its nw neighbour is 2,1 and the w
  // neighbour of that is 1,1, where the test looks for the unit. In the same way mill.w is 2,0. A
  // value with slashes holds one entry each for easy, normal and hard.
  const std::string text = R"(
    map
      0 T . . V | home mill
      1  . f .
      2 . . . T | keep
    camp allies
      stock 900/600/300 0 0
      player
        hold home
      enemy
        hold keep
        infantry_1/cavalry/light_tank_1 keep.nw.w level=0/1/2 general=brandt:0/0/4
        normal+: bunker mill.w
        hard:
          mine 0,2
      task capture keep limit=12/10/8)";
  Global.m_curSelectedCamp = Camp::Camp_Allies;
  // The player leads the allies, so the enemy's unprefixed unit names resolve to axis types.
  const std::array keys{"axis_infantry_1", "axis_cavalry", "axis_light_tank_1"};
  for (int mode = 0; mode < kDifficultyCount; ++mode) {
    Global.m_diffMode = static_cast<game_DiffcultMode>(mode);
    start(text);
    const PiecesLogic& unit = piece({1, 1});
    EXPECT_EQ(board().playerCamp(), toInt(Camp::Camp_Allies));
    // The stock 900/600/300 falls by 300 a mode, which gives 900, 600 and 300.
    EXPECT_EQ(board().m_initGold, 900 - 300 * mode);
    EXPECT_EQ(unit.mPiecesIdx, type(keys[std::size_t(mode)]).mIdx);
    EXPECT_EQ(unit.m_level, mode);
    EXPECT_EQ(unit.GeneralLevel(), mode == 2 ? 4 : 0);
    // The f ground under the unit stays as the lower piece of the cell.
    EXPECT_TRUE(cell({1, 1}).lower()->isTerrain());
    // The prefix normal+ covers normal and hard, so the bunker is missing on easy alone.
    EXPECT_EQ(cell({2, 0}).top() != nullptr, mode >= 1);
    EXPECT_EQ(cell({0, 2}).hasDiLei(), mode == 2);
    // No side holds the mill, and an unheld building belongs to country camp -1.
    EXPECT_EQ(piece({3, 0}).countryCamp, -1);
    EXPECT_EQ(board().m_GameTask.at(0).m_TurnNum, 12 - 2 * mode);
  }
}

TEST_F(LevelTextTest, RolesAndProductionHaveSensibleDefaults) {
  skirmish(R"(
    player
      offer cavalry at 2,2
    friend
      infantry_1 1,4
    enemy
      hold 9,2 9,4
      light_tank_1 6,6 guards=gun
      field_gun_1 7,6 name=gun
      produce infantry_1*2 light_tank_1 every=3 cap=9)",
           {{{2, 2}, 'V'}, {{9, 2}, 'V'}, {{9, 4}, 'A'}});
  // No ai= is written in this mission, so the roles come from the side, the kind of unit and the
  // guards= option.
  EXPECT_EQ(piece({1, 4}).m_AIName, "ai/friendly");
  EXPECT_EQ(piece({7, 6}).m_AIName, "ai/artillery");
  EXPECT_EQ(piece({6, 6}).m_AIName, "ai/escort");
  // An escort finds its charge through a shared id: the tank's target id equals the gun's own id.
  EXPECT_EQ(piece({6, 6}).m_tarProtectID, AIProtect::AI_PROTECT_A);
  EXPECT_EQ(piece({7, 6}).m_curProtectId, AIProtect::AI_PROTECT_A);

  const ProductionPlan& town = productionAt({11, 8});
  EXPECT_THAT(town.m_productIdx,
              ElementsAre(type("allies_infantry_1").mIdx, type("allies_light_tank_1").mIdx));
  // The weights 2 and 1 become whole percentages that still add up to 100.
  EXPECT_THAT(town.m_rdms, ElementsAre(67, 33));
  // The plan stores the rounds left out between two productions, so every=3 becomes 2.
  EXPECT_EQ(town.m_RoundDelta, 2);
  EXPECT_EQ(town.m_maxEnemies, 9);
  EXPECT_TRUE(productionAt({9, 2}).m_productIdx.empty()) << "a village builds no tanks";

  // The second list is filled even without an offer line. It holds types of the player's camp
  // although the enemy holds the town, and it depends on the building: the airborne unit appears
  // at 9,4 but not here.
  EXPECT_THAT(town.m_productIdx2, Contains(type("axis_heavy_tank_1").mIdx));
  EXPECT_THAT(town.m_productIdx2, Not(Contains(type("paratroopers_1").mIdx)));
  EXPECT_THAT(productionAt({9, 4}).m_productIdx2, Contains(type("paratroopers_1").mIdx));
  EXPECT_EQ(productionAt({2, 2}).m_productIdx2.front(), type("cavalry").mIdx);
}

TEST_F(LevelTextTest, TakingEveryTownTargetsTheTownsCitiesAndFactoriesThatThePlayerLacks) {
  skirmish(R"(
    friend
      hold 6,4
    enemy
      hold 8,6
    task capture_all limit=9)",
           {{{4, 2}, 'C'}, {{6, 4}, 'F'}, {{8, 6}, 'V'}, {{2, 6}, 'F'}});
  // Three buildings do not count: home is already the player's, 6,4 is held by a friend and 8,6 is
  // a village. The unheld 4,2 and 2,6 count just like the enemy's far town.
  std::vector<const PiecesLogic*> targets;
  for (const PieceRef& target : board().m_GameTask.at(0).m_objList) targets.push_back(target);
  EXPECT_THAT(targets,
              testing::UnorderedElementsAre(&piece({4, 2}), &piece({2, 6}), &piece({11, 8})));
  for (const At at : {At{0, 0}, {4, 2}, {6, 4}, {8, 6}, {2, 6}, {11, 8}}) {
    const bool isTarget = std::ranges::count(targets, &piece(at)) > 0;
    // The marker node must be present on the targets and absent from the other buildings.
    EXPECT_EQ(piece(at).node().find("guanghuan") != nullptr, isTarget) << at.index();
  }
}

// The cases run from misspelt words to pieces, tasks and events that contradict each other. Some
// need a particular map: 11,1 is off it because odd rows have 11 cells, so their last column is
// 10.
TEST_F(LevelTextTest, AMistakeInAMissionNamesItsLine) {
  // Each mission starts on line 2.
  const std::vector<std::pair<std::string, std::string>> cases{
      {"stok 1 2 3", "2: 'stok' has no meaning"},
      {"stock 1 2", "2: 'stock' needs money, oil and steel"},
      {"stock 1/2 2 3", "2: '1/2' needs one value, or three"},
      {"harder: stock 1 2 3", "2: 'harder' is not easy"},
      {"opening 77777", "2: there is no cut-scene"},
      {"enemy_techs 5000", "2: there is no tech"},
      {"player\n  tank 2,2", "3: 'tank' is no unit"},
      {"player\n  cavalry 11,1", "3: '11,1' is off the map"},
      {"player\n  cavalry home.w", "3: 'home.w' is off the map"},
      {"player\n  cavalry 2,2 levl=1", "3: 'levl=' has no place"},
      {"player\n  cavalry 2,2 level=6", "3: '6' is not a number from 0 to 5"},
      {"player\n  cavalry 2,2 general=nobody", "3: 'nobody' is no general"},
      {"player\n  cavalry 2,2 name=home", "3: the name 'home' is taken"},
      {"player\n  cavalry 2,2\n   cavalry 3,2", "4: nothing belongs under"},
      {"player\n  cavalry 2,2\n  hard: cavalry 2,2",
       "4: on hard, 2,2 is taken by the piece of line 3"},
      {"player\n  light_tank_1 5,5", "3: axis_light_tank_1 cannot stand on the 'r'"},
      {"player\n  destroyer 2,2", "3: axis_destroyer cannot stand"},
      {"player\n  hold 2,2", "3: no building is at"},
      {"enemy\n  cavalry 2,2 ai=lazy", "3: the roles are"},
      {"enemy\n  produce destroyer at far", "3: 'far' cannot build allies_destroyer"},
      {"task capture far\n task protect home", "3: a protect task without a limit must come first"},
      {"task protect home", "2: protecting without a limit"},
      {"task protect far limit=5", "2: 'far' is not the player's"},
      {"player\n  troops 1,1 2,2 3,3\n task protect 2,2 limit=5", "4: a troop slot cannot"},
      {"on arrive 2,2\n  camera far", "2: open ground cannot"},
      {"on turn 2\n  camera far\n on turn 2\n  camera far", "4: turn 2 has an event"},
      {"on arrive far\n  camera far\n on capture far\n  camera far", "4: that piece carries"},
      {"on turn 2\n  animation nothing at far", "3: there is no template"},
      {"teach produce home", "2: only the tutorial"},
  };
  for (const auto& [mission, mistake] : cases) {
    // The ground 'r' at 5,5 is there for the tank that cannot stand on it. Matching just the start
    // leaves the rest of each message free to change.
    EXPECT_THAT(mistakeIn(skirmishText(mission, {{{5, 5}, 'r'}})), testing::StartsWith(mistake));
  }
}

TEST_F(LevelTextTest, ABuildingOffersOnlyWhatTheBuildPanelShows) {
  // As if the pieces table let towns build self-propelled guns.
  GameData.mPiecesData.at(type("town").mIdx).m_productedIdx |=
      kindBit(pieces_type::piece_zixinghuopao);
  // A written offer is blamed on its own line, the third.
  EXPECT_THAT(
      mistakeIn(skirmishText("player\n  offer self_propelled_1 infantry_1 at home")),
      testing::StartsWith(
          "3: no tab of the build panel that this offer opens shows axis_self_propelled_1"));
  // Without an offer line the town falls back on its default offers, which now include the gun, so
  // the message names the building's cell instead.
  EXPECT_THAT(mistakeIn(skirmishText("")),
              HasSubstr("the town at 0,0 would offer axis_self_propelled_1, which no tab"));
}

TEST_F(LevelTextTest, AMistakeInTheMapOrAMissingPieceOfAMissionNamesItsLine) {
  const std::vector<std::pair<std::string, std::string>> cases{
      {"theatre moon", "1: the theatres are"},
      {"map\n 0 . . .\n 1 . . .", "3: row 1 has 3 cells instead of 2"},
      {"map\n 0 . . .\n 2 . .", "3: expected row 1"},
      {"map\n 0 . q .", "2: 'q' is no kind of ground"},
      {"map\n 0 T . V | home", "2: the row has 2 buildings but 1 names"},
      {"map\n 0 T V\ncamp axis\n player\n  hold 1,0", "3: the player holds no town or dock"},
      {"map\n 0 T V\ncamp axis\n player\n  hold 0,0", "3: the mission has no task"},
      {"map\n 0 T V\ntutorial\n player\n  hold 0,0", "3: 'teach attack' is missing"},
  };
  for (const auto& [text, mistake] : cases) {
    EXPECT_THAT(mistakeIn(text), testing::StartsWith(mistake));
  }
}

TEST_F(LevelTextTest, EveryBuiltMissionLoadsAndReadsBack) {
  EXPECT_THAT(tools::describeLevelFile("river_line_3_A"), HasSubstr("player troop_slot"));
  Global.m_diffMode = game_DiffcultMode::game_DiffcultMode_hard;
  for (const Camp camp : {Camp::Camp_Axis, Camp::Camp_Allies}) {
    for (const auto& [id, level] : GameData.levelsOf(camp)) {
      // Levels listed in the game data without a built map file are passed over.
      if (!engine::resources().exists(tools::mapResource(level.mPrefab) + ".xml")) continue;
      SCOPED_TRACE(level.mPrefab);
      Global.m_curSelectedCamp = camp;
      // The camp and the level must be chosen before load, which takes no arguments and so relies
      // on these globals.
      Global.setCurFightLevel(id);
      load();
      m_game.step(3);
      EXPECT_FALSE(board().isDecided());
      // An opening event may still be holding the input.
      if (!board().isPlayingEvents()) expectBooksBalance();
    }
  }
}

}  // namespace
}  // namespace cvn
