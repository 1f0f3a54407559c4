/*
 * Plays attacks on small boards written as text and checks damage, counter-attacks, ammunition,
 * morale, experience and the end of the battle. A test sets up a skirmish, adjusts pieces or
 * queues dice rolls, lets one side attack and reads pieces, cells and global counters. The order
 * matters: research and table rows come before the skirmish, changes to a piece after it, and
 * rolls shortly before the attack that draws them. Some tests go through select and tap as a
 * player would, others call the board directly.
 */
#include "core/object_pool.h"
#include "engine/io/settings.h"
#include "engine/scene/prefab.h"
#include "tests/units/units_fixture.h"

namespace support {
namespace {

class Attack : public UnitsTest {
 protected:
  static constexpr At kMine{4, 4};
  static constexpr At kTheirs{5, 4};

  void duel(std::string_view mine = "light_tank_1", std::string_view theirs = "light_tank_1",
            const std::vector<std::pair<At, char>>& ground = {}) {
    // The two pieces stand on neighbouring cells; the pairs in ground replace the ground letter of
    // single cells.
    skirmish(fmt::format("player\n  {} 4,4\n enemy\n  {} 5,4", mine, theirs), ground);
  }
  // Holds for pieces with 100 points at full strength. A piece must still stand there, so a kill
  // is checked through the cell instead.
  static float lossOf(At at) { return 100 - piece(at).getCurHp(); }
};

TEST_F(Attack, AnExchangeCostsBothSidesAndOnlyThePlayersAmmunition) {
  duel();
  attack(kMine, kTheirs);
  EXPECT_NEAR(lossOf(kTheirs), kHit, kTolerance);
  EXPECT_NEAR(lossOf(kMine), kReply, kTolerance);
  EXPECT_EQ(piece(kMine).getCurBullet(), 4);
  EXPECT_EQ(piece(kTheirs).getCurBullet(), 5);
  // The player's one tank has acted, so no unit is left to move.
  EXPECT_EQ(screen().unitsLeft, 0);

  // The second attack in the same turn must leave the loss at a single hit.
  attack(kMine, kTheirs);
  EXPECT_NEAR(lossOf(kTheirs), kHit, kTolerance) << "one attack a turn";
}

TEST_F(Attack, TheCloseUpGetsItsValuesInTime) {
  duel("light_tank_1", "light_tank_1", {{kTheirs, 'f'}});
  // The close-up plays only if it is not skipped, and its values have to be ready before it is
  // over.
  Global.isSkipBattleAnim = false;
  select(kMine);
  tap(kTheirs);
  ASSERT_EQ(overlay().fights.size(), 1u);
  EXPECT_EQ(Global.m_defencePlane, cell(kTheirs).lower());

  // A figure of the close-up is no piece of the battle.
  const int pieces = PieceManager::mInstance().getPiecesCount();
  auto& figure = engine::clone(*Global.m_attkerGm).require<PiecesLogic>();
  // Set before the next frame, so that the clone is already marked as a figure when it first runs
  // and is not counted as a piece.
  figure.isOnBattleView = true;
  m_game.wait(1.9f);
  EXPECT_EQ(figure.getMaxHp(), 100);
  EXPECT_EQ(PieceManager::mInstance().getPiecesCount(), pieces);

  EXPECT_TRUE(Global.m_isFanji && Global.m_clearInput);
  EXPECT_NEAR(Global.m_aktVal, kHit, kTolerance);
  // The reply comes to 34.56 - 10 = 24.56, while the attack keeps its usual kHit although the
  // target stands on 'f'.
  EXPECT_NEAR(Global.m_fanjiVal, 40 * 0.8f * 1.2f * 0.9f - 10, kTolerance);
  settle();
}

TEST_F(Attack, ATapOnATargetConfirmsThePreviewedMoveAndThenFires) {
  skirmish("player\n  light_tank_1 3,4\n  infantry_gun_1 3,2\n enemy\n  light_tank_1 5,4");
  select({3, 2});
  // The first tap only previews the move, so the gun is still found at its old cell. The second
  // one confirms it.
  tap({4, 3});
  EXPECT_THAT(piece({3, 2}).attackAbleTile, IsEmpty()) << "a gun must be set up";
  tap({4, 3});
  settle();
  // Moving has used up the gun's attack as well.
  EXPECT_TRUE(piece({4, 3}).m_isAttack);

  select({3, 4});
  tap(kMine);
  // A tap on the target does two things at once: it confirms the previewed move to 4,4 and fires
  // from there.
  tap(kTheirs);
  settle();
  EXPECT_NEAR(lossOf(kTheirs), kHit, kTolerance);
  EXPECT_NEAR(lossOf(kMine), kReply, kTolerance);
}

TEST_F(Attack, WhoCanBeATarget) {
  struct Case {
    const char* mine;
    const char* theirs;
    char myGround;
    char theirGround;
    bool isTarget;
  };
  // The two rows of light tank and submarine differ just in the ground below the submarine: it is
  // out of reach on '~' and a target on 'D'.
  for (const Case& c : std::vector<Case>{{"light_tank_1", "fighter_1", '.', '.', false},
                                         {"aa_gun_1", "fighter_1", '.', '.', true},
                                         {"aa_gun_1", "light_tank_1", '.', '.', false},
                                         {"field_gun_1", "light_tank_1", '.', '.', false},
                                         {"light_tank_1", "mine", '.', '.', false},
                                         {"light_tank_1", "destroyer", '.', '~', true},
                                         {"light_tank_1", "submarine", '.', '~', false},
                                         {"destroyer", "submarine", '~', '~', true},
                                         {"bomber_1", "submarine", '.', '~', true},
                                         {"light_tank_1", "submarine", '.', 'D', true}}) {
    duel(c.mine, c.theirs, {{kMine, c.myGround}, {kTheirs, c.theirGround}});
    select(kMine);
    EXPECT_EQ(piece(kMine).attackAble(&cell(kTheirs)), c.isTarget) << c.mine << " " << c.theirs;
    // Selecting puts one marker on a valid target and none otherwise, in line with attackAble().
    EXPECT_EQ(piece(kMine).mAttackFlag.size(), c.isTarget ? 1u : 0u);
  }
}

TEST_F(Attack, WhoDoesNotStrikeBack) {
  const std::vector<std::tuple<const char*, const char*, std::function<void(PiecesLogic&)>>> cases =
      {{"light_tank_1", "field_gun_1", [](PiecesLogic&) {}},
       {"light_tank_1", "carrier_1", [](PiecesLogic&) {}},
       {"bomber_1", "light_tank_1", [](PiecesLogic&) {}},
       {"light_tank_1", "light_tank_1", [](PiecesLogic& p) { p.m_curBullet = 0; }},
       {"light_tank_1", "bunker", [](PiecesLogic& p) { p.m_createRound = 1; }}};
  for (const auto& [mine, theirs, prepare] : cases) {
    duel(mine, theirs);
    prepare(piece(kTheirs));
    attack(kMine, kTheirs);
    EXPECT_NEAR(lossOf(kTheirs), kHit, kTolerance) << theirs;
    EXPECT_EQ(lossOf(kMine), 0) << theirs;
  }
}

TEST_F(Attack, GunneryAnswersOneAttackInFive) {
  research(activeSkill_HuoPaoKeJi, kArtilleryKinds);
  // Rolls from 0 to 19 answer and 20 does not, which makes 20 in 100.
  for (const int roll : {19, 20}) {
    duel("infantry_gun_1");
    beginComputerTurn();
    // Queued after the turn has begun, so that nothing at its start can use up the roll.
    m_game.random.ints = {roll};
    computerAttacks(kTheirs, kMine);
    EXPECT_EQ(lossOf(kTheirs) > 0, roll == 19);
  }
}

TEST_F(Attack, CriticalHitsAndSuppression) {
  research(attribute_type_critical, kArmourKinds, 12.9f);
  research(attribute_type_criticalHurt, kArmourKinds, 4);
  duel();
  PiecesLogic& tank = piece(kMine);
  // At a chance of 12.9 a roll of 12 is critical and 13 is not. The critical hit makes 40 x 1.15 +
  // 4 = 50.
  m_game.random.ints = {12, 13};
  EXPECT_FLOAT_EQ(tank.getDamage(&piece(kTheirs)), 40 * 1.15f + 4);
  // This tells about the latest getDamage() call, so it has to be asked before the next one.
  EXPECT_TRUE(tank.DamgeContinesCritical());
  EXPECT_EQ(tank.getDamage(&piece(kTheirs)), 40);
  EXPECT_FALSE(tank.DamgeContinesCritical());

  if (!AIDatas::s_Instance()) engine::instantiate("Prefabs/suppression");
  AIDatas::s_Instance()->m_piecesSupressData.assign(1600, 0);
  // The table has 40 x 40 entries, row by row, and this one sets a factor of 1.5 for two light
  // tanks: 40 x 1.5 = 60.
  AIDatas::s_Instance()->m_piecesSupressData[10 * 40 + 10] = 1.5f;
  // A roll of 99 rules out a critical hit, which would blur the factor.
  m_game.random.ints = {99};
  EXPECT_EQ(tank.getDamage(&piece(kTheirs)), 60);
  EXPECT_THAT(BoardLogic::getPieceDatasWithSupress(tank, tank.countryCamp),
              ElementsAre(&piece(kTheirs)));
}

TEST_F(Attack, AKillPaysExperienceAndMorale) {
  row("allies_infantry_1").m_dropExp = 15;
  duel("light_tank_1", "infantry_1", {{kTheirs, 'f'}});
  // Exactly the damage of one hit, so the border case of 0 points left counts as a kill.
  piece(kTheirs).setHp(kHit);
  attack(kMine, kTheirs);

  PiecesLogic& tank = piece(kMine);
  // The infantry is gone and the ground 'f' is what remains on the cell. A dead target does not
  // strike back either.
  EXPECT_TRUE(piece(kTheirs).isTerrain());
  EXPECT_EQ(lossOf(kMine), 0);
  EXPECT_EQ(tank.m_level, 1);
  EXPECT_TRUE(tank.m_levelFlag->isActive());
  EXPECT_EQ(tank.getShiqi(), 10);
  EXPECT_EQ(tank.getKillNum(), 1);
  EXPECT_EQ(Global.m_killedInGame, 1);
  EXPECT_EQ(Global.m_curEnemyNum, 0);
  EXPECT_EQ(board().m_KillNumTask[10][6], 1);
  EXPECT_EQ(board().m_playerShiqi, 5);

  // Explosions and arrows go back to their pools, even when one arrow follows another.
  tank.updateShiqiFlag(false);
  m_game.wait(3);
  EXPECT_EQ(GameobjectPool::getIntance().waiting("deadExplosion"), 4);
  EXPECT_EQ(GameobjectPool::getIntance().waiting("shiqiFlag"), 4);
}

TEST_F(Attack, AnAttackerCanFallToTheCounterAttack) {
  duel();
  // One point left, so any reply is deadly and the kill goes to the defender.
  piece(kMine).setHp(1);
  attack(kMine, kTheirs);
  EXPECT_FALSE(cell(kMine).top());
  EXPECT_EQ(Global.m_lostInGame, 1);
  EXPECT_EQ(piece(kTheirs).getKillNum(), 1);
  EXPECT_EQ(engine::settings().getInt("TeachFix"), 1);
}

TEST_F(Attack, ASingleHitCanWinTheBattle) {
  skirmish(R"(
    player
      light_tank_1 4,4
    enemy
      carrier_1 5,4 name=convoy
    task destroy convoy limit=2)");
  // The task names the carrier, so this one kill fulfils it and victory is declared once.
  piece(kTheirs).setHp(1);
  attack(kMine, kTheirs);
  EXPECT_EQ(screen().victories, 1);
}

TEST_F(Attack, AKillMayEarnAFollowUp) {
  research(attribute_type_combo, kArmourKinds, 30);
  skirmish("player\n  light_tank_1 4,4\n enemy\n  carrier_1 5,4 3,4 4,3");
  for (const At at : {kTheirs, At{3, 4}}) piece(at).setHp(1);
  // At a chance of 30 the roll of 30 still grants another attack and 31 does not. The second kill
  // therefore earns nothing and the third attack is ignored.
  m_game.random.ints = {30, 31};
  attack(kMine, kTheirs);
  attack(kMine, {3, 4});
  attack(kMine, {4, 3});
  EXPECT_EQ(Global.m_killedInGame, 2);
  EXPECT_EQ(lossOf({4, 3}), 0);
}

TEST_F(Attack, SkippedEffectsResolveAtOnceAndOnlyOnce) {
  duel();
  beginComputerTurn();
  Global.m_skipAIEft = true;
  Global.m_curPiecesAiIsEnding = false;
  board().excuteAtk(&cell(kTheirs), &cell(kMine));
  // Checked before a frame has run: with effects skipped the action ends within the call.
  EXPECT_TRUE(Global.m_curPiecesAiIsEnding);
  m_game.wait(3);
  // Three seconds later the losses are still those of one exchange, so nothing was applied a
  // second time.
  EXPECT_NEAR(lossOf(kMine), kHit, kTolerance);
  EXPECT_NEAR(lossOf(kTheirs), kReply, kTolerance);
}

TEST_F(Attack, AnAttackOnNothingEndsTheAction) {
  duel();
  // An attack without a target must still give the turn back to the player.
  board().excuteAtk(&cell(kMine), nullptr);
  EXPECT_TRUE(screen().endTurnButton);
  expectBooksBalance();

  board().excuteAtk(&cell(kMine), &cell(kTheirs));
  // The target is taken away while the attack is under way, and the button must come back all the
  // same.
  board().cutArmy(piece(kTheirs));
  settle();
  EXPECT_TRUE(screen().endTurnButton);

  beginComputerTurn();
  computerAttacks(kTheirs, kMine);
}

TEST_F(Attack, AFallenAllyIsNeitherLossNorKill) {
  skirmish("ally\n  light_tank_1 4,4\n enemy\n  light_tank_1 5,4");
  piece(kMine).setHp(1);
  beginComputerTurn();
  computerAttacks(kTheirs, kMine);
  // Both counters must be 0; neither goes below it, so their sum will do.
  EXPECT_EQ(Global.m_killedInGame + Global.m_lostInGame, 0);
  EXPECT_TRUE(BoardLogic::isInMiWu(cell(kMine)));
}

TEST_F(Attack, FireBurnsOnceWithOneFlameAndCanKill) {
  research(activeSkill_RanShaoDan_huoPao, kArtilleryKinds);
  skirmish(R"(
    player
      infantry_gun_1 3,4 4,2 3,6
    enemy
      light_tank_1 5,4
      infantry_1 5,6 7,6)");
  attack({3, 4}, kTheirs);
  // A second hit sets no second flame and, as the loss below shows, doubles no burning.
  attack({4, 2}, kTheirs);
  EXPECT_EQ(shown("firePre"), 1);
  attack({3, 6}, {5, 6});
  // Few enough points for the burning at the start of the turn to kill.
  piece({5, 6}).setHp(3);
  piece({7, 6}).m_isMoved = true;

  beginComputerTurn();
  // Two gun hits and a single burn, although the tank was set on fire twice.
  EXPECT_NEAR(lossOf(kTheirs), 2 * kHit + kMinimumLoss, kTolerance);
  EXPECT_EQ(shown("firePre"), 0);
  EXPECT_FALSE(cell({5, 6}).top());
  EXPECT_EQ(Global.m_killedInGame, 1);
  // A piece that dies during the upkeep must not cut it short for those after it.
  EXPECT_FALSE(piece({7, 6}).m_isMoved) << "the next piece still gets its upkeep";
}

TEST_F(Attack, ScatterFireHitsAllAroundButPlanesAndTheShooter) {
  // The plain case has to come first, because the research stays in force for the second pass.
  for (const bool isPrecise : {false, true}) {
    if (isPrecise) research(activeSkill_JingZhun, kArtilleryKinds);
    skirmish(R"(
      player
        rocket_1 4,4
        infantry_1 5,3
      enemy
        carrier_1 5,4 6,4
        fighter_1 5,5)");
    // One point each, so that being touched by the scatter shows as an empty cell.
    piece({6, 4}).setHp(1);
    piece({5, 3}).setHp(1);
    select(kMine);
    tap(kTheirs);
    // The first tap only shows the preview, with a warning when an own unit would be hit. The
    // second tap fires.
    EXPECT_EQ(lossOf(kTheirs), 0);
    EXPECT_EQ(shown("warning"), isPrecise ? 0 : 1);
    tap(kTheirs);
    settle();

    EXPECT_GE(lossOf(kTheirs), kHit);
    EXPECT_FALSE(cell({6, 4}).top());
    EXPECT_EQ(cell({5, 3}).top() != nullptr, isPrecise);
    EXPECT_EQ(lossOf({5, 5}) + lossOf(kMine), 0);
    expectBooksBalance();
  }
}

TEST_F(Attack, TheComputersScatterFireSparesItsOwnAndKeepsThePoolsApart) {
  skirmish("player\n  rocket_1 4,4\n  infantry_1 3,4\n enemy\n  rocket_1 5,4\n  infantry_1 4,3");
  beginComputerTurn();
  // Read before the attack, to show afterwards that the computer's rocket did not take from or add
  // to the pool of the player's effects.
  const int ownEffects = GameobjectPool::getIntance().waiting(piece(kMine).m_atkEft);
  computerAttacks(kTheirs, kMine);
  EXPECT_EQ(lossOf({3, 4}), kMinimumLoss);
  EXPECT_EQ(lossOf({4, 3}), 0);
  // The player's rocket has struck back.
  EXPECT_GT(lossOf(kTheirs), 0);
  EXPECT_EQ(GameobjectPool::getIntance().waiting(piece(kMine).m_atkEft), ownEffects);
}

TEST_F(Attack, EncirclementCostsMoraleOnceForEachFurtherEnemy) {
  skirmish(R"(
    player
      infantry_1 4,4 4,3 5,2 5,6
      bunker 6,4
    enemy
      carrier_2 5,4)");
  PiecesLogic& surrounded = piece(kTheirs);
  EXPECT_FALSE(BoardLogic::cheackBaowei(cell(kTheirs)));
  // 5 percent above the plain 40.
  EXPECT_FLOAT_EQ(piece(kMine).getDamage(&surrounded), 42) << "the bunker counts for the attack";

  // Closing the ring costs 5 points, and one more enemy beside the carrier another 1.
  move({5, 2}, {5, 3});
  EXPECT_EQ(surrounded.getShiqi(), -5);
  move({5, 6}, {5, 5});
  EXPECT_EQ(surrounded.getShiqi(), -6);
  // A unit that already belonged to the ring just changes its cell, so nothing more is taken.
  move(kMine, {4, 5});
  EXPECT_EQ(surrounded.getShiqi(), -6);
  EXPECT_EQ(surrounded.m_baoweiShiqi, -6);
}

TEST_F(Attack, ATroopBringsItsStateAndTakesItsRecordHome) {
  troopData veterans;
  veterans.m_idx = 70;
  veterans.m_piecesIdx = type("light_tank_1").mIdx;
  veterans.m_useablePiecesIdx = {veterans.m_piecesIdx};
  veterans.m_PiecesLevel = {0};
  veterans.m_hp_pecent = 0.9f;
  // A reference into the profile and not a copy, so the checks below see what the battle writes
  // back.
  troopData& troop = PlayerData.m_troopDatas.emplace_back(veterans);
  // The slots match the three troop cells in order: 70 is in the profile, -1 is an empty slot and
  // 71 has no record.
  Global.m_troopIdxInGame = {70, -1, 71};
  skirmish("player\n  troops 4,4 0,0 2,2\n enemy\n  infantry_1 5,4");
  EXPECT_TRUE(piece({0, 0}).is(pieces_type_town));
  EXPECT_FALSE(cell({2, 2}).top()) << "a troop that has left the profile";
  EXPECT_FLOAT_EQ(piece(kMine).health(), 0.9f);
  EXPECT_EQ(troop.m_battleNum, 1);

  constexpr auto kInfantry = pieces_battle_type::battle_type_bubing;
  attack(kMine, kTheirs);
  // The record keeps whole points, so the loss is cut down to an integer for the comparison.
  EXPECT_EQ(troop.m_atkDanage[kInfantry], static_cast<int>(lossOf(kTheirs)));
  EXPECT_EQ(troop.m_killedNum[kInfantry], 0);
  EXPECT_EQ(troop.m_hp_pecent, piece(kMine).health());

  // The tank has attacked this turn and needs a new round before it can do so again.
  passRound();
  piece(kTheirs).setHp(1);
  attack(kMine, kTheirs);
  EXPECT_EQ(troop.m_killedNum[kInfantry], 1);
  EXPECT_EQ(troop.Exp, 10);
}

}  // namespace
}  // namespace support
