/*
 * Plays whole computer turns and judges them by what is left on the board: who moved, who was
 * hurt, what was captured or produced and who won. The `TurnTest` cases run twice, with effects
 * skipped and with effects shown, and must come out the same; the production cases run once with
 * effects skipped or without a computer turn. Each case lays out a battle, adjusts pieces by hand,
 * plays one or more turns and then looks pieces up by tile. A piece that may move or die is
 * therefore held by a reference taken beforehand.
 */
#include <algorithm>

#include "ai/product_ai.h"
#include "tests/ai/opponent_fixture.h"

namespace cvn {
namespace {

using support::At;
using TurnTest = support::EitherPaceTest;
using ProductionTest = support::OpponentTest;

// Measures against the full value, so a test that changes a piece's hit points has to set both
// fields, or the piece counts as hurt before a shot is fired.
bool isHurt(const PiecesLogic& piece) {
  return piece.m_curHp < piece.m_allHp;
}

TEST_P(TurnTest, UnitsCloseInAndHitTheWeakestButAGunThatMovedHoldsItsFire) {
  fight(R"(
    player
      heavy_tank_3 3,1 3,2 3,7
    enemy
      light_tank_1 6,2
      field_gun_1 8,7)");
  // Makes this tank the weakest target while it still counts as unhurt.
  piece({3, 2}).m_allHp = piece({3, 2}).m_curHp = 150;
  PiecesLogic& gun = piece({8, 7});
  computerPlays();
  EXPECT_TRUE(isHurt(piece({3, 2})));
  EXPECT_FALSE(isHurt(piece({3, 1})));
  // The gun starts five tiles from the tank at 3,7. A smaller distance proves that it moved, and
  // the unhurt tank that it did not fire afterwards.
  EXPECT_LT(distance(gun, {3, 7}), 5);
  EXPECT_FALSE(isHurt(piece({3, 7})));
  expectBooksBalance();
}

// Gives each enemy unit a different job: the infantry captures the village at 8,1, the tank at 9,8
// resupplies, two garrisons face infantry next to them, and the last tank guards the bunker.
TEST_P(TurnTest, CapturesResuppliesHoldsAndGuards) {
  alwaysDo("assault", "resupply");
  alwaysDo("escort", "guard");
  fight(R"(
    player
      infantry_1 2,1 2,7
    enemy
      infantry_1 7,1 ai=capture
      light_tank_1 9,8
      light_tank_1 3,1 ai=garrison
      light_tank_1 3,7 ai=garrison
      bunker 7,5 name=keep
      light_tank_1 9,4 guards=keep)",
        {{{8, 1}, 'V'}});
  // At 20 per cent of its hit points this garrison should leave its neighbour alone, while the
  // healthy one at 3,1 attacks.
  piece({3, 7}).m_curHp = piece({3, 7}).m_allHp * 0.2f;
  PiecesLogic& guard = piece({9, 4});
  computerPlays();
  // The infantry now stands on the village, which lies below it and must have changed to its camp.
  EXPECT_EQ(cell({8, 1}).lower()->countryCamp, piece({8, 1}).countryCamp);
  // A piece able to fight on this tile means that the tank has arrived there to resupply.
  EXPECT_TRUE(piece({11, 8}).canBattleAble());
  EXPECT_TRUE(isHurt(piece({2, 1})));
  EXPECT_FALSE(isHurt(piece({2, 7}))) << "a badly hurt garrison picks no fight";
  EXPECT_LE(distance(guard, {7, 5}), 2);
  expectBooksBalance();
}

TEST_P(TurnTest, UnitsThatMustStayFireFromWhereTheyStand) {
  alwaysDo("escort", "guard");
  fight(R"(
    player
      heavy_tank_3 3,1 3,7
    enemy
      light_tank_1 4,1 8,1
      light_tank_1 4,7 ai=escort
      light_tank_1 8,4)");
  for (const At pinned : {At{4, 1}, At{8, 1}}) {
    piece(pinned).changeWorkState(workstate::WORK_STATE_BeiChaiXie);
  }
  // These two stand next to heavy tanks. The extra hit points let them survive the return fire, so
  // that their tiles can be checked afterwards.
  for (const At shooter : {At{4, 1}, At{4, 7}})
    piece(shooter).m_allHp = piece(shooter).m_curHp = 900;
  const PiecesLogic& unpinned = piece({8, 4});
  computerPlays();
  EXPECT_TRUE(isHurt(piece({3, 1})));
  // Out of reach of any target, this pinned tank has only a move to be tempted by, and must not
  // take it.
  EXPECT_TRUE(cell({8, 1}).top());
  EXPECT_TRUE(isHurt(piece({3, 7}))) << "a guard without a ward holds its ground";
  EXPECT_TRUE(cell({4, 7}).top());
  // The unpinned tank does move, which shows that the others stayed because of their state or
  // role.
  EXPECT_GT(distance(unpinned, {8, 4}), 0);
}

TEST_P(TurnTest, TheLeadersSkillKeepsEnemiesInPlaceButNotFromFiring) {
  fight("player\n  heavy_tank_3 3,1\n enemy\n  light_tank_1 4,1 8,4");
  board().m_generalSkill = GeneralSpecialSkillType::GENERAL_SPEICLSKILL_cantoMove;
  // The skill has one round left, so it binds the first computer turn and is gone by the second.
  board().m_curGeneralRound = 1;
  const PiecesLogic& reserve = piece({8, 4});
  computerPlays();
  EXPECT_TRUE(isHurt(piece({3, 1})));
  EXPECT_EQ(distance(reserve, {8, 4}), 0);
  computerPlays();
  EXPECT_GT(distance(reserve, {8, 4}), 0);
}

// The tech is found by its special type, so the test needs no fixed id. The bystander stands
// behind the nearer tank, where scatter shots can reach it.
TEST_P(TurnTest, AGunWithTheTechFiresScatterShotsEveryTurn) {
  fight("player\n  heavy_tank_3 3,4 2,4\n enemy\n  infantry_gun_1 5,4");
  for (const auto& [id, tech] : GameData.mTechDatas) {
    if (tech.m_specialType == specialTechType::activeSkill_SanShe)
      board().m_enemyTech.push_back(id);
  }
  PiecesLogic& bystander = piece({2, 4});
  for (int turn = 0; turn < 2; ++turn) {
    // Healed before each turn, so that damage from the first cannot satisfy the second. Scatter
    // fire ends at every upkeep, and the gun has to switch it on again.
    bystander.m_curHp = bystander.m_allHp;
    computerPlays();
    EXPECT_TRUE(isHurt(bystander)) << "turn " << turn;
  }
}

TEST_P(TurnTest, ThePieceAfterOneThatDiesStillActs) {
  fight(R"(
    player
      heavy_tank_3 4,2 4,6
    enemy
      light_tank_1 5,2 5,6)");
  const PieceRef doomed = &piece({5, 2});
  // One hit point ensures that the return fire kills this tank in the middle of its own action.
  // The other tank comes after it and must still get its turn.
  doomed->m_curHp = 1;
  computerPlays();
  EXPECT_FALSE(doomed);
  EXPECT_TRUE(isHurt(piece({4, 6})));
}

// Loads one turn with interruptions: mines around the first tank, two hidden ambushers, and a
// scout whose death brings in a reinforcement while units are still acting.
TEST_P(TurnTest, NoActionIsOvertakenThroughMinesAmbushesAndEvents) {
  fight(R"(
    player
      heavy_tank_3 2,1 4,4
      aa_gun_1 2,7
      mine 5,0 5,1 5,2 4,1
      infantry_1 10,6 name=scout
    enemy
      light_tank_1 6,1 7,4
      bomber_1 6,7
      medium_tank_1 11,6
      light_tank_1 9,8
    on death scout
      add enemy infantry_1 at 10,1 from 11,0)");
  piece({4, 4}).changeWorkState(workstate::pWORK_STATE_QianFu);
  piece({2, 7}).changeWorkState(workstate::pWORK_STATE_QianFu);
  piece({10, 6}).m_curHp = 1;
  const PieceRef sapper = &piece({6, 1});

  // Does the first steps of `computerPlays` by hand, because that would run to the end of the turn
  // and leave no chance to watch it.
  endTurn();
  Global.m_skipAIEft = Global.m_skipAIEftTmp = GetParam();
  std::vector<int> played;
  m_game.waitUntil(
      [&] {
        if (const PiecesLogic* acting = AILogic::getCurrentActivePieces();
            acting && acting->canBattleAble()) {
          // Noted only when the acting unit changes, so a unit that acts over many frames appears
          // once.
          if (played.empty() || played.back() != acting->m_guid) played.push_back(acting->m_guid);
        }
        // A unit must not be declared finished while the board is still carrying out an action.
        EXPECT_FALSE(Global.m_curPiecesAiIsEnding && board().isActing());
        return !Global.m_isAiContral;
      },
      "the computer's turn to end", 120);
  settle();
  EXPECT_GE(played.size(), 5u);
  // Returning to an earlier unit would append a smaller id after a larger one and break the order.
  EXPECT_TRUE(std::ranges::is_sorted(played));
  // The tank next to the mines may have died, which empties the reference; if it lives, it must
  // bear damage.
  EXPECT_TRUE(!sapper || isHurt(*sapper));
  expectBooksBalance();
}

// The computer plays both sides on each difficulty. The limit of 20 turns keeps a stalled battle
// from running for ever, since the outcome is then still undecided and the check fails.
TEST_P(TurnTest, ABattleOfTwoComputerSidesIsFoughtToItsEnd) {
  using enum game_DiffcultMode;
  for (const auto mode :
       {game_DiffcultMode_easy, game_DiffcultMode_normal, game_DiffcultMode_hard}) {
    Global.m_diffMode = mode;
    fight(R"(
      friend
        heavy_tank_2 2,2 2,4 2,6
        self_propelled_1 1,4
        infantry_2 1,3 1,5
      enemy
        light_tank_1 9,3 name=first
        infantry_1 9,4
        field_gun_1 10,4 name=gun
        fighter_1 10,2
        mine 6,3 6,5
        bunker 8,6
      task destroy first gun)",
          {{{5, 4}, 'f'}, {{6, 6}, 'V'}});
    for (int round = 0; round < 20 && !board().isDecided(); ++round) {
      expectBooksBalance();
      computerPlays();
    }
    EXPECT_EQ(board().outcome(), BoardLogic::Outcome::Won);
    // Leaves time for a second result screen to show up, so that exactly one victory is counted.
    m_game.wait(5);
    EXPECT_EQ(screen().victories, 1);
    EXPECT_EQ(screen().defeats, 0);
  }
}

INSTANTIATE_TEST_SUITE_P(Effects, TurnTest, testing::Bool(),
                         [](const auto& test) { return test.param ? "Skipped" : "Shown"; });

// The weights add up to ranges: with 50 and 49, rolls 1 to 50 give the first type, 51 to 99 the
// second, and anything above gives nothing.
TEST_F(ProductionTest, RollsOnItsDueTurnsWhileTheSiteIsFreeAndTheCapAllows) {
  struct Case {
    const char* what;
    std::vector<int> weights;
    int roll;
    int cap;
    const char* produced;
  };
  const Case cases[] = {
      {"last roll of the first weight", {50, 49}, 50, 20, "allies_infantry_1"},
      {"first roll of the second", {50, 49}, 51, 20, "allies_cavalry"},
      {"roll above all weights", {50}, 51, 20, nullptr},
      {"unknown type", {0, 0, 99}, 1, 20, nullptr},
      {"more weights than types", {0, 0, 0, 99}, 1, 20, nullptr},
      {"cap reached", {99}, 1, 0, nullptr},
  };
  for (const auto& [what, weights, roll, cap, produced] : cases) {
    SCOPED_TRACE(what);
    fight("enemy\n  produce infantry_1");
    auto& town = piece({11, 8}).node().require<ProductAI>();
    // The third type does not exist, which serves the case where the roll falls to it.
    town.m_productIdx = {type("allies_infantry_1").mIdx, type("allies_cavalry").mIdx, 5000};
    town.m_rdms = weights;
    town.m_maxEnemies = cap;
    town.m_RoundDelta = 1;
    // The first turn only counts towards the due one and must leave the town empty. The roll is
    // supplied after it, for the turn that uses it.
    computerPlays(true);
    EXPECT_EQ(cell({11, 8}).lower(), nullptr);
    m_game.random.ints = {roll};
    computerPlays(true);
    // When nothing is produced, the town itself is the piece found on the tile.
    EXPECT_EQ(piece({11, 8}).mPiecesIdx, type(produced ? produced : "town").mIdx);
    // The count starts again after a due turn, even one that produced nothing.
    EXPECT_EQ(town.m_roundCount, 0);
  }
}

// The new unit belongs to the player's camp but is marked to be played by the computer.
TEST_F(ProductionTest, AFriendlyTownProducesUnitsThatPlayThemselves) {
  fight("friend\n  hold 3,3\n  produce infantry_1 every=1", {{{3, 3}, 'T'}});
  computerPlays(true);
  const PiecesLogic& unit = piece({3, 3});
  EXPECT_TRUE(unit.canBattleAble() && unit.m_isPlayerAi && unit.isPlayerCamp());
  expectBooksBalance();
}

TEST_F(ProductionTest, TheShopsExtraTypesAreOfferedOnceHoweverOftenTheBattleIsContinued) {
  fight("player\n  infantry_1 2,2");
  // Returns a copy of the list, so the one taken first can still be compared after the battle has
  // been reloaded.
  const auto offered = [] { return piece({0, 0}).node().require<ProductAI>().m_productIdx2; };
  const std::vector<int> atFirst = offered();
  EXPECT_EQ(std::ranges::count(atFirst, GameData.mExtraProduct.at(0).m_unitId), 1);
  passRound(2);
  continueFromSave();
  EXPECT_EQ(offered(), atFirst);
}

}  // namespace
}  // namespace cvn
