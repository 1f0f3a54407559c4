/*
 * Runs scripted events in small battles and checks when they fire, what their actions do to units,
 * camera and input, and how they end. Events are written into the skirmish text with a trigger,
 * such as a turn, an arrival, a capture or a death, followed by actions that are played one after
 * another. Tests that look into the middle of an event start the turn and let a set time pass,
 * while the others pass whole rounds or settle first. AILogic and Global hold the event and input
 * flags, which outlast a board.
 */
#include <gmock/gmock.h>

#include "ai/ai_logic.h"
#include "board/cinema_view.h"
#include "engine/scene/scene.h"
#include "tests/support/battle_fixture.h"

namespace cvn {
namespace {

using testing::SizeIs;

class EventTest : public support::BattleTest {
 protected:
  static constexpr int kCinema = 9001;

  // The record must exist before a battle plays "cinema 9001", since the action names it by this
  // number alone.
  EventTest() { GameData.mCiname.add(kCinema, {kCinema, {{"", "Hold on.", 1, "Hale"}}}); }

  // The reference leads into the loaded board's own event, so a change made through it takes
  // effect when the event fires.
  static GanmeEventData& firstAction() {
    return board().node().require<GameEvent>().m_eventData.front();
  }
  void startNextTurn() {
    // Player 0 gets the turn at once and no time is run, so the new turn's event is still under
    // way when the caller looks.
    endTurn();
    board().setCountryTurn(0);
  }
};

TEST_F(EventTest, ATurnEventPlaysOnceBeforeTheTurnPanel) {
  skirmish(R"(
    player
      infantry_1 2,2
    enemy
      infantry_1 9,2
    on turn 2
      morale player 10
      morale enemy -5
      camera 9,6 wait=2)");
  startNextTurn();
  // One second falls within the camera action's wait of 2. The event therefore still blocks input,
  // and the second turn's panel has not been shown yet.
  m_game.wait(1);
  EXPECT_TRUE(Global.m_clearInput && AILogic::m_isEventTrigger && screen().inputBlocker);
  EXPECT_THAT(screen().turnPanels, SizeIs(1));
  EXPECT_EQ(camera().cameraPosition(), engine::Vec2(cell({9, 6}).position()));

  settle();
  EXPECT_THAT(screen().turnPanels, SizeIs(2));
  // Two more rounds must not repeat the event: the morale stays at 10 and -5 instead of adding up.
  passRound(2);
  EXPECT_EQ(piece({2, 2}).getShiqi(), 10);
  EXPECT_EQ(piece({9, 2}).getShiqi(), -5);
}

TEST_F(EventTest, ArrivalCaptureAndDeathEachFireTheirOwnEvent) {
  // The amounts 1, 2, 4 and 8 give a different sum for any set of events, so the witness's morale
  // tells which have fired: 1, then 3, 7 and 15.
  skirmish(R"(
    player
      infantry_1 2,2 2,4
      infantry_1 7,6 name=doomed
      light_tank_1 7,2
      staff_car 0,8 name=witness
    enemy
      carrier_1 8,2 name=truck
      infantry_1 8,6
    on arrive 3,2
      morale witness 1
    on capture 3,4
      morale witness 2
    on death truck
      morale witness 4
    on death doomed
      morale witness 8)",
           {{{3, 2}, 'f'}, {{3, 4}, 'V'}});
  const PiecesLogic& witness = piece({0, 8});
  piece({8, 2}).setHp(1);
  piece({7, 6}).setHp(1);
  move({2, 2}, {3, 2});
  EXPECT_EQ(witness.getShiqi(), 1);
  move({2, 4}, {3, 4});
  EXPECT_EQ(witness.getShiqi(), 3);
  attack({7, 2}, {8, 2});
  EXPECT_EQ(witness.getShiqi(), 7);
  // The doomed unit, with 1 health left, dies in its own attack, so the death of an attacker has
  // to fire its event too.
  attack({7, 6}, {8, 6});
  EXPECT_EQ(witness.getShiqi(), 15);
  expectBooksBalance();
}

TEST_F(EventTest, OnlyTheFirstEventOfAGroupFiresEvenAcrossASave) {
  skirmish(R"(
    player
      light_tank_1 7,2
    enemy
      carrier_1 8,2 name=truck
    on death truck group=alarm
      add enemy infantry_1 at 9,6
    on turn 4 group=alarm
      add enemy infantry_1 at 5,8)");
  piece({8, 2}).setHp(1);
  attack({7, 2}, {8, 2});
  // Two rounds reach the third turn, when a save is first written. The two after loading pass turn
  // 4, where the second event of the group would fire if the save had forgotten the first.
  passRound(2);
  continueFromSave();
  passRound(2);
  EXPECT_NE(cell({9, 6}).top(), nullptr);
  EXPECT_EQ(cell({5, 8}).top(), nullptr);
}

TEST_F(EventTest, UnitsArriveOnOrBesideTheirPlace) {
  skirmish(R"(
    player
      infantry_1 3,4
    on turn 2
      add friend light_tank_1 at 3,4 from 0,4 general=brandt:3
      add player infantry_1 at 1,8
      add enemy infantry_1 at 9,2 from 11,2)",
           {{{3, 3}, 'X'}});
  passRound();
  // The infantry holds {3, 4} and {3, 3} is marked 'X', so the tank takes {4, 4} beside them.
  const PiecesLogic& tank = piece({4, 4});
  EXPECT_TRUE(tank.m_isPlayerAi && tank.isPlayerCountry());
  EXPECT_EQ(tank.GeneralIdx(), 0);
  EXPECT_EQ(tank.GeneralLevel(), 3);
  EXPECT_EQ(tank.node().position(), tank.restingPlace(cell({4, 4})));
  EXPECT_EQ(cell({1, 8}).MiWuCount(), 1);
  // It came from {11, 2} to {9, 2}, hence the view to the left. It can be seen on arrival and lies
  // in the fog a round later.
  EXPECT_TRUE(piece({9, 2}).facesLeft());
  EXPECT_FALSE(piece({9, 2}).isInMiwu());
  expectBooksBalance();

  passRound();
  EXPECT_TRUE(piece({9, 2}).isInMiwu());
}

TEST_F(EventTest, ADefectorTakesItsSightAndItsCountWithIt) {
  skirmish(R"(
    player
      infantry_1 3,6 name=traitor
    enemy
      infantry_1 8,2 name=convert
    on turn 2
      defect convert
      defect traitor)");
  passRound(2);
  EXPECT_TRUE(piece({8, 2}).isPlayerCountry() && piece({8, 2}).showsCanAct());
  EXPECT_FALSE(piece({8, 2}).isInMiwu());
  // The unit no longer lends the player its sight, so its own cell falls under the fog, while the
  // convert lifts the fog from its cell.
  EXPECT_TRUE(piece({3, 6}).isInMiwu());
  move({8, 2}, {6, 2});
  expectBooksBalance();
}

TEST_F(EventTest, RolesSwitchAnAnimationPlaysAndACutSceneHoldsTheQueue) {
  skirmish(R"(
    enemy
      infantry_1 8,2 name=guard ai=garrison then=assault
    on turn 2
      animation deadExplosion at guard wait=0
      cinema 9001
      switch_ai guard)");
  const int objects = engine::scene().root().childCount();
  startNextTurn();
  // The animation does not hold the queue, so its object is already in the scene while the cut
  // scene starts.
  EXPECT_EQ(engine::scene().root().childCount(), objects + 1);
  // Time alone does not end the cut scene. The switch of roles behind it waits until the tap
  // below.
  m_game.wait(5);
  EXPECT_EQ(piece({8, 2}).m_AIName, "ai/garrison");

  m_game.tapAt({480, 270});
  settle();
  EXPECT_EQ(piece({8, 2}).m_AIName, "ai/assault");
  EXPECT_EQ(engine::scene().root().childCount(), objects);
}

TEST_F(EventTest, AnActionThatCannotBePlayedIsLoggedAndPassedOver) {
  const std::vector<std::function<void(GanmeEventData&)>> faults{
      [](GanmeEventData& action) { action.m_piecesIdx = 5000; },
      [](GanmeEventData& action) { action.m_CountryIdx = 7; },
      [](GanmeEventData& action) { action.m_GeneralIdx = 900; },
      [](GanmeEventData& action) { action.m_targetObject = nullptr; },
      [](GanmeEventData& action) {
        action.m_eventType = GameEventType::GameEventType_Cinema;
        action.m_cinemaIdx = 77777;
      }};
  // A fresh battle is laid out for each fault, and just the first of its two actions is spoilt.
  // One error must be logged, and the second action must still bring its unit to {9, 4}.
  for (const auto& spoil : faults) {
    skirmish("on turn 2\n  add enemy infantry_1 at 9,2\n  add enemy infantry_1 at 9,4");
    spoil(firstAction());
    passRound();
    EXPECT_THAT(m_log.takeErrors(), SizeIs(1));
    EXPECT_EQ(cell({9, 2}).top(), nullptr);
    EXPECT_NE(cell({9, 4}).top(), nullptr);
  }
}

TEST_F(EventTest, AnEventInTheComputersPassLeavesInputBlockedAndDoesNotOutliveItsBattle) {
  const auto fireInComputersPass = [&] {
    skirmish("player\n  infantry_1 2,2 name=scout\n on death scout\n  camera far");
    endTurn();
    board().fireDeathEvent(piece({2, 2}));
    // A failed ASSERT leaves this lambda and not the test, so the checks after the call would
    // still run.
    ASSERT_TRUE(AILogic::m_isEventTrigger);
  };
  fireInComputersPass();
  m_game.wait(2);
  EXPECT_FALSE(AILogic::m_isEventTrigger);
  // The end of the event must not hand input back, because the computer's turn is still going on.
  EXPECT_TRUE(Global.m_clearInput);

  fireInComputersPass();
  // The flags are static and would survive the old board, so loading another battle in mid-event
  // has to clear them.
  load();
  EXPECT_FALSE(AILogic::m_isEventTrigger || Global.m_isAiContral);
}

TEST_F(EventTest, ARecordWithoutATriggerKeepsItsGroup) {
  skirmish("stock 0 0 0");
  GameEvent written;
  written.m_groupIdx = 4;
  engine::BinaryWriter writer;
  written.writeToStream(writer, board());

  engine::BinaryReader reader(writer.bytes());
  GameEvent read;
  read.LoadData(reader, board());
  EXPECT_EQ(read.m_TriggerType, gameEventTrigger_type::gameEventTrigger_Null);
  EXPECT_EQ(read.m_groupIdx, 4);
  // Nothing may be left over, or whatever follows such a record in a file would be read from the
  // wrong place.
  EXPECT_EQ(reader.remaining(), 0U);
}

}  // namespace
}  // namespace cvn
