/*
 * Checks how the computer's units decide, first one condition at a time and then over whole turns.
 * The condition tests set hit points, ammunition and flags by hand, then ask `cheachAIState`,
 * which answers yes or no and notes the piece or tile it found in `m_aiTempObject`. The turn tests
 * supply role trees or a difficulty, let `computerPlays` run the turn, and look at the actions,
 * roles, positions and damage that result. Pieces are looked up by tile, so a reference to one
 * that may move is taken before the turn.
 */
#include "ai/ai_datas.h"
#include "tests/ai/opponent_fixture.h"

namespace cvn {
namespace {

using enum ai_state;
using support::At;
using DecisionTest = support::OpponentTest;

// One condition with its value and the expected answer. Without a target, the condition must note
// nothing, even when it holds.
struct Question {
  ai_state condition;
  int value;
  bool holds;
  std::optional<At> target = {};
};

void expectAnswers(PiecesLogic& unit, std::initializer_list<Question> questions) {
  for (const auto& [condition, value, holds, target] : questions) {
    SCOPED_TRACE(testing::Message() << "condition " << toInt(condition) << " with " << value);
    // Cleared for each question, so that a match noted by the previous one cannot pass for this
    // one's.
    unit.m_aiTempObject = nullptr;
    EXPECT_EQ(unit.cheachAIState({condition, value}), holds);
    // Compares tile indices, with -1 for nothing noted on either side.
    EXPECT_EQ(unit.m_aiTempObject ? unit.m_aiTempObject->mIdx : -1, target ? target->index() : -1);
  }
}

// The tank has 100 of 200 hit points, so 50 per cent satisfies both health conditions: those
// bounds are inclusive, as are the `shiqi` ones. Ammunition and fuel are strict: 3 rounds are more
// than 2 and fewer than 4, but neither more nor fewer than 3.
TEST_F(DecisionTest, ConditionsOnTheUnitItselfHaveExactBounds) {
  fight("enemy\n  medium_tank_1 far");
  PiecesLogic& tank = piece({11, 8});
  tank.m_allHp = 200;
  tank.m_curHp = 100;
  tank.m_curBullet = 3;
  tank.m_curOil = 7;
  tank.m_shiqi = -5;
  expectAnswers(tank, {{ai_state_hph, 50, true},
                       {ai_state_hph, 51, false},
                       {ai_state_hpl, 50, true},
                       {ai_state_hpl, 49, false},
                       {ai_state_bulleth, 2, true},
                       {ai_state_bulleth, 3, false},
                       {ai_state_bulletl, 4, true},
                       {ai_state_bulletl, 3, false},
                       {ai_state_oilh, 6, true},
                       {ai_state_oilh, 7, false},
                       {ai_state_oill, 8, true},
                       {ai_state_oill, 7, false},
                       {ai_state_shiqih, -5, true},
                       {ai_state_shiqih, -4, false},
                       {ai_state_shiqil, -5, true},
                       {ai_state_shiqil, -6, false},
                       {ai_state_onCity, 0, true},
                       {static_cast<ai_state>(22), 0, true},
                       {ai_state_hasAttackAbleEnemy, 0, false},
                       {ai_state_hasAttackAbleEnemyAround, 0, false}});
}

// The hunter stands among several enemies, each made the right answer to a different question. The
// rifles have 50 hit points against the flak's 60 and so are the weakest it can hit; of the two
// medium tanks, the one at 6,4 is nearer than the one at 9,4.
TEST_F(DecisionTest, SearchesNoteTheWeakestOrNearestMatch) {
  constexpr At kTank{6, 4};
  constexpr At kRifles{4, 4};
  constexpr At kFlak{5, 3};
  fight(R"(
    player
      medium_tank_1 6,4 9,4
      infantry_1 4,4
      aa_gun_1 5,3
      fighter_1 4,5
    enemy
      tank_destroyer_1 5,4)");
  PiecesLogic& hunter = piece({5, 4});
  piece({4, 5}).m_curHp = 1;  // Weakest of all, but out of a tank's reach.
  piece(kRifles).m_curHp = 50;
  piece(kFlak).m_curHp = 60;
  // Without ammunition this tank becomes the match for the low-resource question, and later for
  // the one about enemies that cannot strike back.
  piece(kTank).m_curBullet = 0;
  const int tankKind = toInt(piece(kTank).getPieceType());
  expectAnswers(hunter,
                {{ai_state_hasAttackAbleEnemy, 0, true, kRifles},
                 {ai_state_hasAttackAbleEnemyAround, 0, true, kRifles},
                 {ai_state_hasSuppressEnemyAround, 0, true, kTank},
                 {ai_state_hasSuppressEnemyInMap, 0, true, kTank},
                 {ai_state_hasenemyTypeAround, tankKind, true, kTank},
                 {ai_state_hasenemyTypeInMap, tankKind, true, kTank},
                 {ai_state_hasenemyTypeInMap, toInt(pieces_type::pieces_type_qibing), false},
                 {ai_state_hasDefAirPieces, 0, true, kFlak},
                 {ai_state_hasLowResEnemy, 0, true, kTank},
                 {ai_state_hasSurroundedInAttackRange, 0, false},
                 {ai_state_onCity, 0, false}});

  // With this many hit points the rifles and the flak no longer qualify as unable to strike back,
  // so the yes has to come from the tank without ammunition. Given 5 rounds and 5000 hit points,
  // the tank stops qualifying too.
  piece(kRifles).m_curHp = piece(kFlak).m_curHp = 5000;
  piece(kFlak).m_workState = workstate::pWORK_STATE_QianFu;
  expectAnswers(hunter, {{ai_state_unAttackBackEnemy, 0, true, kTank}});
  piece(kTank).m_curBullet = 5;
  piece(kTank).m_curHp = 5000;
  expectAnswers(hunter, {{ai_state_unAttackBackEnemy, 0, false}});

  // What it saw before it fired is no target once it has fired.
  piece(kTank).m_curBullet = 0;
  hunter.m_isAttack = true;
  expectAnswers(hunter, {{ai_state_hasAttackAbleEnemy, 0, false},
                         {ai_state_unAttackBackEnemy, 0, false},
                         {ai_state_hasLowResEnemy, 0, false}});
}

// Four tanks surround the infantry at 5,4, and one of them is asked.
TEST_F(DecisionTest, SeesEncirclementAndTheWayBack) {
  fight(R"(
    player
      infantry_1 5,4
    enemy
      medium_tank_1 6,4 4,4 5,3 4,5)");
  PiecesLogic& tank = piece({6, 4});
  expectAnswers(tank, {{ai_state_backable, 0, false},
                       {ai_state_hasSurroundedInAttackRange, 0, true, At{5, 4}}});
  // Asked directly, because `expectAnswers` would clear the infantry noted by the last question.
  // With nothing noted the same condition was a no; now it holds and replaces the note with the
  // tile to fall back to.
  EXPECT_TRUE(tank.cheachAIState({ai_state_backable}));
  EXPECT_EQ(tank.m_aiTempObject, &cell({6, 3}));
}

// The guard's ward is the staff car at 5,4. Infantry three tiles from the car is no threat yet.
TEST_F(DecisionTest, AGuardHeedsOnlyRealThreatsToARealWard) {
  fight(R"(
    player
      infantry_1 2,4 8,1
    enemy
      staff_car 5,4 name=car
      light_tank_1 6,4 guards=car
      light_tank_1 8,2)",
        {{{4, 4}, 'f'}});
  PiecesLogic& guard = piece({6, 4});
  expectAnswers(guard,
                {{ai_state_targetIsEnemy, 0, false}, {ai_state_targetSurroundHasEnemy, 0, false}});
  // An enemy stands right beside this tank, but it has no ward, so there is no one to be
  // threatened.
  expectAnswers(piece({8, 2}), {{ai_state_targetSurroundHasEnemy, 0, false}});

  // Now the infantry is two tiles from the car, and the guard takes notice.
  move({2, 4}, {3, 4});
  expectAnswers(guard, {{ai_state_targetSurroundHasEnemy, 0, true}});
  // With the ward gone the two answers swap: there is no one left to protect.
  PieceManager::mInstance().removePiece(&piece({5, 4}));
  expectAnswers(guard,
                {{ai_state_targetIsEnemy, 0, true}, {ai_state_targetSurroundHasEnemy, 0, false}});
}

// The undamaged tank fails the first health condition, and the walk goes to `no`. That node's own
// health condition is passed over and its `m_nextLogic` followed to `yes`, so the unit ends up
// holding. Had the condition been tested, it would have failed like the first.
TEST_F(DecisionTest, TheNodeAfterANoIsNotTested) {
  defineRole("assault",
             R"(<node><AI m_curState="health_at_most" m_otherlogic="no" m_curaction="attack"/>
      <node name="no"><AI m_curState="health_at_most" m_nextLogic="yes" m_curaction="capture"/>
        <node name="yes"><AI m_curaction="hold"/></node></node></node>)");
  fight("enemy\n  light_tank_1 8,4");
  computerPlays(true);
  EXPECT_EQ(piece({8, 4}).m_curAiAction, ai_action::ai_action_attack_daiji);
}

// The first tank changes to `fixed` and holds. The second changes to `assault`, whose tree asks
// for another change; that is refused within the same turn, so the tank advances. The third has a
// role without data, which logs one error and leads to the same advance.
TEST_F(DecisionTest, ChangesRoleOnceATurnAndFallsBackOnTheAdvance) {
  alwaysDo("garrison", "change_role");
  alwaysDo("assault", "change_role");
  alwaysDo("fixed", "hold");
  fight(R"(
    enemy
      light_tank_1 8,2 ai=garrison then=fixed
      light_tank_1 8,4 ai=garrison then=assault
      light_tank_1 8,6)");
  // These two advance and leave their tiles, so they are looked up beforehand. The first tank
  // holds and can still be found at 8,2 afterwards.
  PiecesLogic& torn = piece({8, 4});
  PiecesLogic& unknown = piece({8, 6});
  unknown.m_AIName = "ai/none";
  computerPlays(true);
  EXPECT_EQ(piece({8, 2}).m_AIName, "ai/fixed");
  EXPECT_EQ(torn.m_AIName, "ai/assault");
  EXPECT_EQ(torn.m_curAiAction, ai_action::ai_action_goattack);
  EXPECT_EQ(unknown.m_curAiAction, ai_action::ai_action_goattack);
  EXPECT_EQ(m_log.takeErrors(), std::vector<std::string>{"getAIData faild:ai/none"});
}

TEST_F(DecisionTest, OnlyTheHardComputerPullsADamagedUnitBack) {
  using enum game_DiffcultMode;
  for (const auto mode : {game_DiffcultMode_easy, game_DiffcultMode_hard}) {
    Global.m_diffMode = mode;
    fight("player\n  infantry_1 1,4\n enemy\n  medium_tank_1 7,6");
    PiecesLogic& tank = piece({7, 6});
    tank.m_curHp = tank.m_allHp * 0.3f;
    computerPlays(true);
    // The comparison works both ways: the hard computer must bring the tank within three tiles of
    // 11,8, and the easy one must not.
    EXPECT_EQ(distance(tank, {11, 8}) < 4, mode == game_DiffcultMode_hard);
  }
}

TEST_F(DecisionTest, AHardGunWastesNoShotOnANeighbourThatItCannotHit) {
  Global.m_diffMode = game_DiffcultMode::game_DiffcultMode_hard;
  fight("player\n  infantry_gun_1 5,4\n  field_gun_1 3,4\n enemy\n  field_gun_1 6,4");
  // Makes sure the neighbour really is tempting: the gun has the advantage over its kind, so
  // passing it over is a decision.
  ASSERT_TRUE(piece({6, 4}).isSuppress(piece({5, 4}).getPieceType()));
  PiecesLogic& battery = piece({3, 4});
  // Enough hit points to outlast the shot, so that the reference stays usable and the damage can
  // be read.
  battery.m_allHp = battery.m_curHp = 900;
  computerPlays(true);
  EXPECT_LT(battery.m_curHp, 900);
}

// At half its hit points the garrison might be expected to pull out, but it has to end the turn on
// its town. The friendly side is played by the computer too.
TEST_F(DecisionTest, AFriendlyGarrisonStaysInItsTownUnderFire) {
  Global.m_diffMode = game_DiffcultMode::game_DiffcultMode_normal;
  fight("friend\n  hold 3,3\n  infantry_1 3,3 ai=garrison", {{{3, 3}, 'V'}});
  PiecesLogic& garrison = piece({3, 3});
  garrison.m_curHp = garrison.m_allHp / 2;
  computerPlays(true);
  EXPECT_EQ(distance(garrison, {3, 3}), 0);
}

}  // namespace
}  // namespace cvn
