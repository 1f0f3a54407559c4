/*
 * Plays seeded random battles in which both sides give legal orders, and audits the whole board
 * after each piece's turn to act. A battle alternates between the player's side, driven through
 * selection and taps, and the computer's side, driven through direct calls. Its end state is
 * written out as bytes, so two battles can be compared. A second test damages one healthy value at
 * a time to show that the audit reports it.
 */
#include "engine/io/binary.h"
#include "tests/units/units_fixture.h"
#include "units/audit.h"

namespace support {
namespace {

/// Both sides give random orders, and the books must balance after each.
class Melee : public UnitsTest {
 protected:
  Melee() {
    research(attribute_type_critical, kAllKinds, 30);
    research(attribute_type_combo, kAllKinds, 30);
    research(activeSkill_RanShaoDan_huoPao, kArtilleryKinds);
    research(activeSkill_FanTanKe, kArmourKinds);
  }

  /// Answers the state of all pieces at the end.
  engine::Bytes play(std::uint32_t seed) {
    // Both generators restart here because one test plays several battles in a row; a generator
    // left running would make the second battle of seed 1 differ from the first.
    m_game.random.fallback.reseed(seed);
    m_orders.reseed(seed);
    skirmish(R"(
      stock 5000 500 500
      player
        infantry_1 2,2 2,4 3,5 1,3
        light_tank_1 3,3 2,6
        rocket_1 1,5
        infantry_gun_1 1,4
        carrier_2 2,3
        fighter_1 1,7
        mine 5,5
      friend
        infantry_1 3,1
      enemy
        infantry_1 7,2 7,4 8,5
        light_tank_1 7,3 8,6
        rocket_1 9,4
        bomber_1 9,2
        bunker 6,6
        mine 5,3 5,4 4,6)",
             {{{5, 2}, 'V'}, {{6, 4}, 'V'}, {{4, 4}, 'f'}, {{4, 2}, 'X'}, {{5, 6}, 'r'}});
    // HasFailure is needed because a failed ASSERT in playSide only leaves that function, not this
    // loop.
    for (int round = 0; round < 6 && !board().isDecided() && !HasFailure(); ++round) {
      playSide(true);
      beginComputerTurn();
      Global.m_skipAIEft = round % 2 == 0;
      playSide(false);
      beginPlayerTurn();
    }
    engine::BinaryWriter state;
    for (const PiecesLogic* p : PieceManager::mInstance().mPiecedata) p->writeToStream(state);
    return state.bytes();
  }

 private:
  static At placeOf(const BoardTile& tile) {
    return {hex::columnOf(tile.mIdx), hex::rowOf(tile.mIdx)};
  }
  // The list must not be empty. The draw is used as an index, so its upper end has to be
  // exclusive.
  At anyOf(const TileList& tiles) {
    return placeOf(
        *tiles[static_cast<std::size_t>(m_orders.nextInt(0, static_cast<int>(tiles.size())))]);
  }

  void playSide(bool isPlayer) {
    const PieceManager::Pieces& pieces = PieceManager::mInstance().m_nonTerrain;
    // Walks a copy, since orders add and remove pieces. A reference to a piece that has died tests
    // false, and cargo has no tile.
    for (const PieceRef& unit : std::vector<PieceRef>(pieces.begin(), pieces.end())) {
      if (!unit || !unit->tile() || unit->isGround() || unit->isDiLei()) continue;
      if (unit->isPlayerControlled() != isPlayer || board().isDecided()) continue;
      isPlayer ? orderByTaps(unit) : orderAsComputer(unit);
      ASSERT_THAT(auditBattle(board()), IsEmpty());
    }
  }

  void orderByTaps(const PieceRef& unit) {
    select(placeOf(*unit->tile()));
    if (unit->attackAbleTile.empty() && !unit->moveAblePath.empty()) {
      move(placeOf(*unit->tile()), anyOf(unit->moveAblePath));
    }
    // The move may have killed the unit or, after an ambush, used up its attack.
    if (!unit || unit->m_isAttack || board().isDecided()) return;
    const At here = placeOf(*unit->tile());
    // Drawn even if no branch uses it; drawing it later would change the orders that follow for a
    // given seed.
    const At beside = anyOf(BoardLogic::getSurroundTiles(*unit->tile()));
    if (!unit->attackAbleTile.empty()) {
      const At target = anyOf(unit->attackAbleTile);
      if (unit->firesScatterShots()) tap(target);
      attack(here, target);
    } else if (unit->getCurZhuangzaiNum() > 0) {
      unload(here, beside);
    } else if (unit->loadAble()) {
      const TileList waiting = board().getZhuangzaiTiles(*unit->tile());
      if (!waiting.empty()) load(here, anyOf(waiting));
    } else if (unit->isBubing() && m_orders.nextInt(0, 2) == 0) {
      build(here, m_orders.nextInt(0, 2) == 0 ? kMineId : type("bunker").mIdx, beside);
    } else if (unit->isBubing()) {
      unit->changeWorkState(pWORK_STATE_QianFu);
    }
  }

  // Works out range and targets directly instead of selecting, after refreshing the flags for the
  // unit's own country.
  void orderAsComputer(const PieceRef& unit) {
    board().UpdateFlags(unit->countryIdx);
    unit->m_isAttack = false;
    unit->findMoveRange(*unit->tile());
    if (!unit->moveAblePath.empty())
      computerMoves(placeOf(*unit->tile()), anyOf(unit->moveAblePath));
    if (!unit || unit->m_isAttack || board().isDecided()) return;
    unit->getAttackAbleList(*unit->tile());
    if (!unit->attackAbleTile.empty()) {
      computerAttacks(placeOf(*unit->tile()), anyOf(unit->attackAbleTile));
    }
  }

  engine::SeededRandom m_orders{1};
};

// The casualty count guards against battles in which nothing happens, and replaying seed 1 last
// shows that the battles in between left nothing behind.
TEST_F(Melee, TheBooksBalanceAfterEveryOrderAndASeedDecidesTheBattle) {
  const engine::Bytes first = play(1);
  EXPECT_GT(Global.m_killedInGame + Global.m_lostInGame, 0);
  for (const std::uint32_t seed : {2u, 3u}) EXPECT_NE(play(seed), first);
  EXPECT_EQ(play(1), first);
}

TEST_F(Melee, TheAuditNoticesEachKindOfSlip) {
  skirmish("player\n  light_tank_1 4,4");
  PiecesLogic& tank = piece({4, 4});
  // Puts the right value back, so that a later finding cannot stem from an earlier slip.
  const auto expectNoticed = [](auto& value, auto wrong, const char* finding) {
    const auto right = std::exchange(value, wrong);
    EXPECT_THAT(auditBattle(board()), testing::Contains(testing::HasSubstr(finding)));
    value = right;
  };
  expectNoticed(cell({6, 6}).mObjPiece, &tank, "is in 2 places");
  expectNoticed(Global.m_curEnemyNum, 1, "enemy units");
  expectNoticed(tank.shiyeList, piece({0, 0}).shiyeList, "sees the wrong cells");
  expectNoticed(board().mMiwuTile, TileList{&cell({9, 6})}, "watchers");
  expectNoticed(Global.m_clearInput, true, "input is blocked");
}

}  // namespace
}  // namespace support
