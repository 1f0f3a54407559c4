/*
 * Gives orders to the board as a player would, with presses, slides and taps on cells, and checks
 * what they select, move, hurt, spend and tally. A test lays out a small battle with skirmish(),
 * gives its orders through tap() or helpers such as arm(), and then reads the live board back.
 * Selections are compared as cell indexes, row times 1000 plus column, so {3, 2} is 2003. The
 * command in force, the input lock and the player's profile live outside the fixture, and some
 * tests set them directly before a tap.
 */
#include <gmock/gmock.h>

#include "engine/render/camera.h"
#include "profile/achievements.h"
#include "profile/player_data.h"
#include "tests/support/battle_fixture.h"

namespace cvn {
namespace {

using support::At;
using testing::ElementsAre;

class CommandTest : public support::BattleTest {
 protected:
  // Without a selection the result is -1, which no cell can have, since {0, 0} already stands for
  // index 0.
  static int selected() { return board().mCurSelectedTile ? board().mCurSelectedTile->mIdx : -1; }
  // The piece is looked up by cell at the moment of the call, so after a move the new cell must be
  // given.
  static bool isHurt(At at) { return piece(at).getCurHp() < piece(at).getMaxHp(); }

  /// Presses on the middle of a cell, moves that far to the right and lifts.
  void slideFrom(At at, float pixels) {
    // The camera is centred before pointOf() is asked, because the screen point of a cell depends
    // on where the camera stands.
    camera().node().setPosition(engine::Vec2(cell(at).position()));
    const engine::Vec2 from = m_game.pointOf(cell(at).node());
    m_game.press(from);
    m_game.moveTo(from + engine::Vec2{pixels, 0});
    m_game.release();
  }
  /// The messages since the last call.
  void expectMessages(const std::vector<std::string>& keys) {
    std::vector<std::string> texts;
    texts.reserve(keys.size());
    for (const std::string& key : keys) texts.push_back(GameData.getStr(key).value());
    // The exchange empties the screen's list, so the next call sees just what came after this one.
    // The texts must match in number and order.
    EXPECT_EQ(std::exchange(screen().messages, {}), texts);
  }
};

TEST_F(CommandTest, AFingerThatWandersIsPanningButAMouseIsNot) {
  skirmish("stock 0 0 0");
  // For a finger, 15 pixels already count as a pan and select nothing, while 14 are still a tap.
  slideFrom({3, 2}, 15);
  EXPECT_EQ(selected(), -1);
  slideFrom({3, 2}, 14);
  EXPECT_EQ(selected(), 2003);
  // While this flag is set the tap on {4, 4} is ignored, so the earlier selection of {3, 2} stays.
  Global.m_clearInput = true;
  tap({4, 4});
  EXPECT_EQ(selected(), 2003);

  m_game.options.platform = engine::Platform::WindowsPlayer;
  m_game.restart();
  m_game.loadData();
  skirmish("stock 0 0 0");
  // The mouse has no such limit on its way: 25 pixels stay within the cell and select it, though a
  // finger would be panning by then. At 60 pixels the button comes up over the neighbour, and
  // nothing is selected.
  slideFrom({3, 2}, 60);
  EXPECT_EQ(selected(), -1) << "it ended on the next cell";
  slideFrom({3, 2}, 25);
  EXPECT_EQ(selected(), 2003);
}

TEST_F(CommandTest, AFingerThatRestsWhileTheCameraGlidesOnTapsTheCellItCameDownOn) {
  struct Case {
    std::string_view what;
    engine::Platform platform;
    bool glides;
    float slide;
    int selected;
  };
  // The last number is the selection expected: 4003 is the cell pressed on, {3, 4}, and 2002 is
  // the unit selected beforehand, which stays selected when the release does not count as a tap.
  for (const Case& test : {Case{"a finger", engine::Platform::WindowsEditor, true, 0, 4003},
                           Case{"a mouse", engine::Platform::WindowsPlayer, true, 0, 4003},
                           Case{"a mouse that slides onto the next cell",
                                engine::Platform::WindowsPlayer, true, 60, 2002},
                           Case{"a mouse whose own drag moved the board",
                                engine::Platform::WindowsPlayer, false, 0, 2002}}) {
    SCOPED_TRACE(test.what);
    m_game.options.platform = test.platform;
    m_game.restart();
    m_game.loadData();
    skirmish("player\n  infantry_1 2,2 3,4");
    tap({2, 2});
    camera().node().setPosition(engine::Vec2(cell({3, 4}).position()));
    const engine::Vec2 from = m_game.pointOf(cell({3, 4}).node());
    m_game.press(from);
    if (test.glides) {
      // As the camera goes to the next idle unit, and the board slides from under the finger.
      battleCamera().CameraMove(cell({8, 4}).position(), 0.3f);
      m_game.wait(0.1f);
    } else {
      // As a drag to the map's clamped edge and back leaves the board shifted under the pointer.
      camera().node().setPosition(engine::Vec2(cell({5, 4}).position()));
      m_game.wait(0.1f);
    }
    // The press point must now lie over another cell. Otherwise a board that never moved would
    // also give 4003, and the case would prove nothing.
    ASSERT_NE(BoardLogic::tileAt(battleCamera().camera().screenToWorld(from)), &cell({3, 4}));
    m_game.moveTo(from + engine::Vec2{test.slide, 0});
    m_game.release();
    EXPECT_EQ(selected(), test.selected);
  }
}

TEST_F(CommandTest, AMoveTakesTwoTapsOnTheSameCellAndItsFuel) {
  skirmish("player\n  light_tank_1 2,2");
  PiecesLogic& tank = piece({2, 2});
  tap({2, 2});
  EXPECT_THAT(board().m_cmdStack, ElementsAre(Global.CMD_TAG_SELECTED));
  // One tap on a cell just previews the way there, and a tap on another cell replaces the preview.
  // The tank therefore still stands on {2, 2} until {4, 2} is tapped a second time.
  tap({3, 2});
  tap({4, 2});
  EXPECT_EQ(tank.tile(), &cell({2, 2}));
  tap({4, 2});
  EXPECT_EQ(board().m_cmdStack.back(), Global.CMD_TAG_MOVEEND);
  settle();
  EXPECT_EQ(tank.tile(), &cell({4, 2}));
  EXPECT_EQ(selected(), 2004);
  // The tank has gone two cells, yet the fuel to refill equals mCostGongOil once, so the distance
  // does not multiply it.
  EXPECT_EQ(tank.getOilBujiNum(), tank.mPiecesData.mCostGongOil);

  // A second move in the same turn is refused, and the tank stays on {4, 2}.
  move({4, 2}, {5, 2});
  EXPECT_EQ(tank.tile(), &cell({4, 2}));
}

TEST_F(CommandTest, TappingATargetOfThePreviewMovesAndAttacks) {
  skirmish(R"(
    player
      light_tank_1 4,2
    enemy
      infantry_1 6,2)");
  tap({4, 2});
  // This tap previews the move to {5, 2}. The next one, on the enemy beside that cell, carries out
  // the move and the attack together, so no second tap on {5, 2} is needed.
  tap({5, 2});
  tap({6, 2});
  settle();
  EXPECT_TRUE(piece({5, 2}).m_isAttack);
  EXPECT_TRUE(isHurt({6, 2}));
  expectBooksBalance();
}

TEST_F(CommandTest, AMineStopsTheMoveAndTheSelectionWithIt) {
  skirmish(R"(
    player
      medium_tank_1 4,2
    enemy
      mine 5,2)");
  // The way to {6, 2} leads over the mine on {5, 2}. The tank is hurt and stops there, and the
  // selection ends on 2005 instead of 2006.
  move({4, 2}, {6, 2});
  EXPECT_TRUE(isHurt({5, 2}));
  EXPECT_EQ(selected(), 2005);
  EXPECT_TRUE(screen().endTurnButton);
  expectBooksBalance();
}

TEST_F(CommandTest, OrdersAreRefusedWithoutSuppliesAfterAGunsMoveAndForTheComputersUnits) {
  skirmish(R"(
    player
      light_tank_1 5,2
      infantry_gun_1 4,4
    friend
      infantry_1 2,6
    enemy
      infantry_1 6,2)");
  piece({5, 2}).m_curOil = piece({5, 2}).m_curBullet = 0;
  select({5, 2});
  // Without fuel the move is refused with the first message, and without ammunition the attack on
  // {6, 2} with the second, in that order.
  tap({4, 2});
  tap({6, 2});
  expectMessages({"key_trs_supplytips", "key_trs_supplytips_ammo"});

  move({4, 4}, {5, 4});
  attack({5, 4}, {6, 2});
  EXPECT_FALSE(isHurt({6, 2}));

  select({2, 6});
  // The range is worked out here by hand, so the refusal cannot come from {3, 6} being out of
  // reach. The tap selects that cell instead of ordering the unit there.
  piece({2, 6}).findMoveRange(cell({2, 6}));
  tap({3, 6});
  EXPECT_EQ(selected(), 6003);
}

TEST_F(CommandTest, AScatterShotIsPreviewedFirstAndThePreviewGivesNoMoveBack) {
  skirmish(R"(
    player
      rocket_1 3,2
    enemy
      infantry_1 6,2 7,2)");
  move({3, 2}, {4, 2});
  // The first attack order shows the area that would be hit and harms nobody; the same order again
  // fires and hurts both enemies. The move made before is not handed back by the preview, so
  // m_isMoved stays true.
  attack({4, 2}, {6, 2});
  EXPECT_FALSE(isHurt({6, 2}));
  EXPECT_TRUE(piece({4, 2}).m_isMoved);
  attack({4, 2}, {6, 2});
  EXPECT_TRUE(isHurt({6, 2}));
  EXPECT_TRUE(isHurt({7, 2}));
}

TEST_F(CommandTest, ATruckLoadsItsOwnFootUnitsAndUnloadsOntoDryUsableGround) {
  skirmish(R"(
    player
      carrier_1 4,4
      infantry_1 5,4
      light_tank_1 3,4
    friend
      infantry_1 4,5)",
           {{{3, 3}, 'X'}, {{4, 3}, 'r'}, {{3, 5}, 'f'}});
  // The light tank on {3, 4} is no foot unit and the infantry on {4, 5} belongs to the friend, so
  // {5, 4} alone is offered.
  EXPECT_THAT(board().getZhuangzaiTiles(cell({4, 4})), ElementsAre(&cell({5, 4})));
  arm({4, 4}, Global.CMD_TAG_ZHUANGZAI);
  tap({5, 4});
  EXPECT_EQ(piece({4, 4}).getCurZhuangzaiNum(), 1);

  arm({4, 4}, Global.CMD_TAG_XIEXIA);
  // Loading has emptied {5, 4}, which is offered again along with {3, 5}. Left out are the cells
  // marked 'X' and 'r' and those where the tank and the friend stand.
  EXPECT_THAT(board().m_zhuangzaiTmpList, ElementsAre(&cell({5, 4}), &cell({3, 5})));
  tap({3, 5});
  // The one passenger got off at {3, 5}, so this second unloading brings a message instead of a
  // unit.
  tap({5, 4});
  expectMessages({"key_trs_zhuangzaitips1"});
  EXPECT_TRUE(piece({3, 5}).isBubing());

  tap({8, 8});
  EXPECT_EQ(cell({5, 4}).node().childCount(), 0) << "the markers go with the order";
  expectBooksBalance();
}

TEST_F(CommandTest, AnOrdersMarkersGoWhenTheSelectionOrTheTurnPassesOn) {
  skirmish("player\n  carrier_1 4,4\n  light_tank_1 8,2\n  infantry_1 5,4");
  // Markers hang on the cell's node as children, so their number tells whether an order still
  // shows there.
  const auto markers = [] { return cell({5, 4}).node().childCount(); };
  // Without ammunition the infantry can be supplied, and as a unit that has moved it is not idle,
  // yet both orders still mark its cell.
  piece({5, 4}).m_curBullet = 0;
  piece({5, 4}).m_isMoved = true;
  for (const char* order : {Global.CMD_TAG_ZHUANGZAI, Global.CMD_TAG_BUJI}) {
    arm({4, 4}, order);
    ASSERT_EQ(markers(), 1) << order;
    board().refreshNoMove();
    board().selectNomove(&cell({8, 2}));
    EXPECT_EQ(markers(), 0) << order;
  }
  arm({4, 4}, Global.CMD_TAG_BUJI);
  endTurn();
  EXPECT_EQ(markers(), 0);
}

TEST_F(CommandTest, SupplyLoadingAndAnAirdropEachCountWhenTheAchievementWaitsForThem) {
  using enum AchievementType;
  skirmish("stock 0 200 200\n player\n  hold 2,4\n  carrier_1 4,4\n  infantry_1 5,4",
           {{{2, 4}, 'A'}});
  constexpr int kGroup = 9001;
  // The group needs one frame from the start, even an empty one, because await() writes the
  // awaited kind into the front of the list.
  GameData.mAchievementData.add(kGroup,
                                {kGroup, AchieveCampType::TYPE_ALL, TYPE_COMBINATION, {{}}});
  PlayerData.m_achieveDataBoth = {{kGroup, {.m_groupId = kGroup}}};
  // This refers into the map, so it must be bound after the map is replaced, and the group's entry
  // must stay in place while it is used.
  int& progress = PlayerData.m_achieveDataBoth[kGroup].m_curVal;
  const auto await = [&](AchievementType feat) {
    GameData.mAchievementData[kGroup].m_frameList.front().m_childType = feat;
    progress = 0;
  };

  await(TYPE_CAR_TO_SUPPLY);
  piece({5, 4}).m_curBullet = 0;
  // The case without money comes first: nothing is delivered then, so the infantry still lacks
  // ammunition when the 2000 arrive.
  for (const int funds : {0, 2000}) {
    money() = funds;
    arm({4, 4}, Global.CMD_TAG_BUJI);
    tap({5, 4});
    EXPECT_EQ(progress, funds > 0 ? 1 : 0) << "only a delivery counts";
  }
  EXPECT_TRUE(board().needSavePlayerData);

  await(TYPE_CAR_LOAD_PIECE);
  PlayerData.m_specialAchieve[type("carrier_1").mIdx] = 5;
  arm({4, 4}, Global.CMD_TAG_ZHUANGZAI);
  tap({5, 4});
  EXPECT_EQ(progress, 1);

  await(TYPE_BUILD_AIR_SOLDIER);
  select({2, 4});
  board().excuteKongTou(type("paratroopers_1"));
  tap({6, 4});
  EXPECT_EQ(progress, 1);
}

TEST_F(CommandTest, SupplyDeliversEachKindWholeOrNotAtAll) {
  struct Case {
    int money, oil;
    int moneyLeft, oilLeft;
    std::vector<std::string> messages;
  };
  // Five missing rounds cost 100 money. With 101 they are bought and 1 is left, while exactly 100
  // is not enough and stays whole. Six missing units of oil are covered by exactly 6, but 5
  // deliver nothing. The kinds are settled apart, so one can fail while the other succeeds.
  for (const Case& c : std::vector<Case>{
           {101, 6, 1, 0, {"key_trs_suppysuccess"}},
           {100, 6, 100, 0, {"key_trs_lackoffund", "key_trs_suppysuccess"}},
           {100, 5, 100, 5, {"key_trs_lackoffund", "key_trs_lackofoil"}},
       }) {
    skirmish("player\n  carrier_1 4,4\n  light_tank_1 5,4");
    piece({5, 4}).m_curBullet -= 5;
    piece({5, 4}).m_curOil -= 6;
    money() = c.money;
    oil() = c.oil;
    arm({4, 4}, Global.CMD_TAG_BUJI);
    tap({5, 4});
    EXPECT_EQ(money(), c.moneyLeft);
    EXPECT_EQ(oil(), c.oilLeft);
    EXPECT_EQ(piece({5, 4}).needBuji(), c.moneyLeft != 1);
    expectMessages(c.messages);
  }
}

TEST_F(CommandTest, InfantryBuildsAndClearsMinesAndEachIsTalliedOnce) {
  skirmish(R"(
    stock 2000 200 200
    player
      infantry_1 4,2 4,6
    enemy
      mine 5,6)");
  select({4, 2});
  board().m_curBuildIdx = type("bunker").mIdx;
  piece({4, 2}).showBuildAblePath();
  BoardLogic::m_curCmd = Global.CMD_TAG_ZHUANGLEI;
  tap({5, 2});
  EXPECT_TRUE(piece({5, 2}).isBuildPiece());

  select({4, 6});
  piece({4, 6}).showRemoveAblePath(cell({4, 6}));
  BoardLogic::m_curCmd = Global.CMD_TAG_CHAILEI;
  tap({5, 6});
  settle();
  EXPECT_EQ(cell({5, 6}).mine(), nullptr);
  EXPECT_EQ(BoardLogic::m_curCmd, "");

  using Tally = engine::OrderedMap<int, int>;
  // Buildings are tallied by their type. Kills are tallied by the type that made them and then by
  // the victim's type, and a cleared mine counts as a kill by infantry.
  EXPECT_TRUE(board().m_BuildNumTask == (Tally{{toInt(type("bunker").mType), 1}}));
  ASSERT_EQ(board().m_KillNumTask.size(), 1U);
  EXPECT_TRUE(board().m_KillNumTask.at(toInt(type("infantry_1").mType)) ==
              (Tally{{toInt(type("mine").mType), 1}}));
}

TEST_F(CommandTest, AnAirdropWaitsForACellInRange) {
  skirmish("stock 2000 200 200\n player\n  hold 2,4", {{{2, 4}, 'A'}});
  select({2, 4});
  board().excuteKongTou(type("paratroopers_1"));
  // {10, 4} is too far from the airfield cell, and the order stays in force, so {6, 4} can be
  // tapped without choosing the unit again.
  tap({10, 4});
  EXPECT_EQ(BoardLogic::m_curCmd, Global.CMD_TAG_KONGTOU);
  tap({6, 4});
  EXPECT_TRUE(Global.m_clearInput);
  settle();
  EXPECT_TRUE(piece({6, 4}).mPiecesData.isSanBing());
  expectBooksBalance();
}

TEST_F(CommandTest, TheIdleUnitButtonWorksOutwardsAndSkipsWhoeverHasLeft) {
  skirmish("player\n  infantry_1 9,0 2,4 4,4 6,4");
  // The search starts from the current selection. From {9, 0} it goes to {6, 4}, passes over {4,
  // 4} once that unit is cut, reaches {2, 4} and then starts again at {9, 0}.
  const auto next = [] {
    board().selectNomove(board().mCurSelectedTile);
    return selected();
  };
  EXPECT_EQ(next(), 9);
  EXPECT_EQ(next(), 4006);
  board().cutArmy(piece({4, 4}));
  EXPECT_EQ(next(), 4002);
  EXPECT_EQ(next(), 9);

  // The answer must stay true until the last of the three remaining units has moved.
  for (const At at : {At{9, 0}, {2, 4}, {6, 4}}) {
    EXPECT_TRUE(board().isHasNoMmove());
    piece(at).m_isMoved = true;
  }
  EXPECT_FALSE(board().isHasNoMmove());
}

}  // namespace
}  // namespace cvn
