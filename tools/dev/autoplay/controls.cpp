/*
 * Gives orders by tapping as a person would, then checks in the game's own state that they took
 * effect. An order to a piece begins with select(), since the commands belong to the selected
 * cell; press() or taps on the map follow, and awaitOrders() comes before the next order. An order
 * may destroy its own unit, so move() and attack() hold a PieceRef across it and check only a unit
 * that remains.
 */
#include "tools/dev/autoplay/controls.h"

#include <array>
#include <optional>
#include <string>

#include <fmt/format.h>

#include "battleui/build_tabs.h"
#include "battleui/build_view.h"
#include "engine/widgets/text.h"
#include "tools/dev/battles.h"
#include "units/battle.h"

namespace tools {
using namespace cvn;
using engine::Node;

namespace {

// A decided battle counts as success, because the order that ended it may leave no trace in the
// piece.
void expect(bool happened, const PiecesLogic& piece, std::string_view deed) {
  if (happened || battle().isDecided()) return;
  throw Failure(fmt::format("{} would not {}", piece.mPiecesData.mName, deed));
}

/// The button of the build panel's tab that lists the type.
std::string tabButton(const piecesData& type) {
  // The order must match BuildTab, whose index picks the button.
  constexpr std::array kButtons{"tab_infantry", "tab_armour", "tab_guns", "tab_aircraft",
                                "tab_ships"};
  const std::optional<BuildTab> tab = cvn::tabOf(type.mType);
  if (!tab || indexOf(*tab) >= kButtons.size()) {
    throw Failure(fmt::format("no tab of the build panel lists {}", type.mName));
  }
  return kButtons[indexOf(*tab)];
}

template <class Test>
Node& firstOf(std::string_view path, Test isWanted) {
  for (Node* node : findNodes(path)) {
    if (isWanted(*node)) return *node;
  }
  throw Failure(fmt::format("what is wanted is not among {}", path));
}

}  // namespace

void Controls::tapCell(const BoardTile& cell) {
  panAndTap(m_game, cell.mIdx);
}

// While another unit is selected, a tap on this one could be an order for that.
void Controls::select(const PiecesLogic& piece) {
  if (battle().mCurSelectedTile != piece.tile() && m_game.isShown("hud/btn_back"))
    m_game.tap("hud/btn_back");
  tapCell(*piece.tile());
  expect(battle().mCurSelectedTile == piece.tile(), piece, "be selected");
}

void Controls::press(std::string_view command) {
  m_game.tap(firstOf("commands/*", [&](const Node& button) { return button.tag() == command; }));
}

void Controls::move(PiecesLogic& unit, const BoardTile& to) {
  select(unit);
  tapCell(to);
  // Taken between the two taps, as the second one sets the unit off and it may be lost on the way.
  const PieceRef mover = &unit;
  tapCell(to);
  if (mover) expect(mover->m_isMoved, unit, "move");
  awaitOrders(m_game);
}

void Controls::attack(PiecesLogic& unit, const BoardTile& target) {
  select(unit);
  // A scatter shot shows where it will fall, and wants a second tap.
  if (unit.firesScatterShots()) tapCell(target);
  const PieceRef attacker = &unit;
  tapCell(target);
  awaitOrders(m_game);
  if (attacker) expect(attacker->m_isAttack, unit, "attack");
}

void Controls::order(const PiecesLogic& unit, std::string_view command, const TileList& cells) {
  if (cells.empty()) return;
  select(unit);
  press(command);
  for (const BoardTile* cell : cells) tapCell(*cell);
  // A command that still waits for cells would take the next order's tap as one of them.
  if (!BoardLogic::m_curCmd.empty()) m_game.tap("hud/btn_back");
  awaitOrders(m_game);
}

void Controls::tapOnList(Node& item) {
  m_game.scrollTo(item);
  m_game.tap(item);
}

void Controls::produce(const PiecesLogic& building, const piecesData& type,
                       const BoardTile* dropZone) {
  const int producedBefore = Global.m_curPlayerUnitNum;
  select(building);
  press(Global.CMD_TAG_PRODUCT);
  m_game.tap("producePanel/" + tabButton(type));
  tapOnList(firstOf("producePanel/cells/*", [&](const Node& cell) {
    return cell.get<cellData>() && cell.get<cellData>()->m_pinessIdx == type.mIdx;
  }));
  m_game.tap("producePanel/btnsure");
  m_game.waitUntilGone("producePanel");
  if (dropZone) tapCell(*dropZone);
  awaitOrders(m_game);
  // The unit count tells only of armed units that appear at the building; with a drop zone or an
  // unarmed type the check passes whatever the count.
  expect(dropZone || !type.m_attackAble || Global.m_curPlayerUnitNum > producedBefore, building,
         "produce");
}

void Controls::giveGeneral(const PiecesLogic& unit, int generalId) {
  select(unit);
  press(Global.CMD_TAG_GENERAL);
  // Waits for the first entry and not just for the dialog, so that the search below has a list to
  // look through.
  m_game.waitFor("ui_dialog_generalselected/Content/*[0]");
  const Node& cell = firstOf("ui_dialog_generalselected/Content/*", [&](const Node& candidate) {
    // Entries are told apart by the name they show; a wrong one is caught by the check of
    // GeneralIdx() at the end.
    return candidate.at<engine::Text>("Text").text == GameData.mGeneralDatas.at(generalId).m_name;
  });
  tapOnList(cell.child("Button"));
  m_game.tap("ui_dialog_generalselected/Button2");
  m_game.waitUntilGone("ui_dialog_generalselected");
  expect(unit.GeneralIdx() == generalId, unit, "take a general");
}

void Controls::useLeaderSkill() {
  if (Global.m_leaderIdx < 0 || battle().m_curGeneralRound != 0) return;
  m_game.tap("hud/btn_skill");
  m_game.tap("skillPanel/btn_release");
  m_game.waitUntilGone("skillBanner");
  awaitOrders(m_game);
}

void Controls::endTurn() {
  // Qualified, since the bare name would find this member function.
  tools::endTurn(m_game);
  m_game.waitUntilGone("endTurnPanel");
  // The computer may have finished by now, so the button is tapped only if it still can be.
  if (Global.m_isAiContral && m_game.canTap("hud/btn_skip"))
    m_game.tapAt(m_game.pointOf("hud/btn_skip"));
  awaitOrders(m_game);
}

}  // namespace tools
