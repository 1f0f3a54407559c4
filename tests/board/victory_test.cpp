/*
 * Checks when a battle is won, lost or still open for the different kinds of task, and what a
 * result leaves behind. Every test builds the same battlefield through fight, adding its own task
 * lines, and then performs deeds such as taking a town or removing a unit. Captures and attacks
 * are judged at once, while losses and time limits are judged after a round has passed.
 */
#include "core/file_utils.h"
#include "profile/player_data.h"
#include "tests/support/battle_fixture.h"

namespace cvn {
namespace {

using support::At;
using enum BoardLogic::Outcome;

class VictoryTest : public support::BattleTest {
 protected:
  /// Infantry beside each of two enemy towns and a village, and a tank beside an enemy truck.
  void fight(const std::string& tasks) {
    skirmish(R"(
      player
        hold 2,6
        infantry_1 10,8 5,2 7,6
        light_tank_1 4,4
        staff_car 1,2 name=car
        staff_car 1,4 name=spare
      enemy
        hold 6,2 8,6
        carrier_1 5,4 name=truck
      )" + tasks,
             {{{6, 2}, 'T'}, {{8, 6}, 'V'}, {{2, 6}, 'V'}});
    // With one hit point left the truck falls to a single attack, so destroyTruck is a complete
    // deed.
    piece({5, 4}).setHp(1);
  }

  static BoardLogic::Outcome outcome() { return board().outcome(); }
  void takeFarTown() { move({10, 8}, {11, 8}); }
  void takeNearTown() { move({5, 2}, {6, 2}); }
  void destroyTruck() { attack({4, 4}, {5, 4}); }
  void loseUnit(At at) {
    PieceManager::mInstance().removePiece(&piece(at));
    passRound();
  }
  void loseBuilding(At at) {
    // The owner is changed directly, without an enemy unit having to capture the building.
    piece(at).changeSide(1, board().campOf(1));
    passRound();
  }
};

TEST_F(VictoryTest, EachAttackingTaskIsWonByItsLastDeedAndLostByTime) {
  using Deed = std::function<void()>;
  const Deed far = [&] { takeFarTown(); };
  const Deed near = [&] { takeNearTown(); };
  const Deed truck = [&] { destroyTruck(); };
  // The deeds are listed in order, and the battle must still be open before each of them. Taking
  // the far town does not finish "capture 6,2", because it is not the target, and capture_all is
  // won although the enemy keeps the village 8,6.
  const std::vector<std::pair<std::string, std::vector<Deed>>> cases{
      {"task capture_all", {far, near}},
      {"task destroy_all", {far, near, truck}},
      {"task capture 6,2", {far, near}},
      {"task destroy truck 6,2", {near, truck}},
  };
  for (const auto& [task, deeds] : cases) {
    SCOPED_TRACE(task);
    fight(task + " limit=2");
    for (const Deed& deed : deeds) {
      EXPECT_EQ(outcome(), Open);
      deed();
    }
    EXPECT_EQ(screen().victories, 1);

    // With limit=3 the battle is open in round 2 and lost as round 3 begins, so the limit names
    // the round that is already too late.
    fight(task + " limit=3");
    passRound();
    EXPECT_EQ(outcome(), Open);
    passRound();
    EXPECT_EQ(screen().defeats, 1);
  }
}

TEST_F(VictoryTest, ProtectingIsLostWithOneTargetOrWithAllAndWonByHoldingOut) {
  fight("task protect car spare limit=4");
  loseUnit({1, 2});
  EXPECT_EQ(outcome(), Lost);

  fight("task protect car 2,6 limit=4");
  loseBuilding({2, 6});
  EXPECT_EQ(outcome(), Lost);

  // With protect_any one of two units may fall, and the battle is lost with the second.
  fight("task protect_any car spare limit=4");
  loseUnit({1, 2});
  EXPECT_EQ(outcome(), Open);
  loseUnit({1, 4});
  EXPECT_EQ(outcome(), Lost);

  // A building is treated more strictly than a unit: losing 2,6 loses the battle although the car
  // is still there.
  fight("task protect_any car 2,6 limit=4");
  loseBuilding({2, 6});
  EXPECT_EQ(outcome(), Lost);

  for (const std::string kind : {"protect", "protect_any"}) {
    // The first unmet task hides the other's limit, and its own limit wins whatever follows.
    fight("task " + kind + " car limit=3\n      task capture far limit=2");
    passRound();
    EXPECT_EQ(outcome(), Open);
    passRound();
    EXPECT_EQ(outcome(), Won);
  }
}

TEST_F(VictoryTest, TheSeventhMissionHurriesOnlyOnEasy) {
  // Levels count from 0, so 6 is the seventh.
  Global.setCurFightLevel(6);
  fight("task capture far limit=2");
  passRound();
  EXPECT_EQ(outcome(), Lost);

  Global.m_diffMode = game_DiffcultMode::game_DiffcultMode_normal;
  fight("task capture far limit=2");
  // On easy one round used up limit=2; here the battle is still open after two.
  passRound(2);
  EXPECT_EQ(outcome(), Open);
}

TEST_F(VictoryTest, TheFirstResultIsFinal) {
  fight("task destroy truck limit=4\n      on turn 4\n        morale player 5");
  passRound(2);
  // It is now the computer's turn in round 3. The next player turn would be round 4, which would
  // bring both the time limit and the morale event.
  endTurn();
  PieceManager::mInstance().removePiece(&piece({5, 4}));
  ASSERT_TRUE(board().cheackWin());
  // The file is deleted so that the last check shows whether the decided battle writes it again.
  FileUtils::DeleteFile(Global.missionFile());

  board().setCountryTurn(0);
  EXPECT_TRUE(board().cheackWin());
  m_game.wait(4);
  EXPECT_EQ(screen().victories, 1);
  EXPECT_EQ(screen().defeats, 0);
  EXPECT_EQ(board().m_playerShiqi, 0);
  EXPECT_FALSE(FileUtils::hasFile(Global.missionFile()));
}

TEST_F(VictoryTest, TheUnitsWithMostKillsAreOfferedForConscription) {
  fight("task capture far");
  takeFarTown();
  EXPECT_EQ(Global.m_conscriptIdx1, type("light_tank_1").mIdx) << "a camp's first victory";

  // An opened level means that this is no longer the camp's first victory, so the kills decide.
  PlayerData.m_curOpenLevel = 1;
  fight("task capture far");
  piece({7, 6}).m_killNum = 2;
  piece({4, 4}).m_killNum = 1;
  // The staff car has the most kills but is not offered; the infantry with 2 and the tank with 1
  // are.
  piece({1, 2}).m_killNum = 5;
  takeFarTown();
  EXPECT_EQ(Global.m_conscriptIdx1, type("infantry_1").mIdx);
  EXPECT_EQ(Global.m_conscriptIdx2, type("light_tank_1").mIdx);
  EXPECT_EQ(Global.m_leftCity, 2);
}

}  // namespace
}  // namespace cvn
