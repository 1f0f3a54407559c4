/*
 * Brings a battle of the game to the state that each named gallery picture needs. The battle
 * entries all start from begin(), directly or through select(), order(), pause() or openSkill(),
 * and the tutorial entries start from teach(). From there an entry taps its way on or calls the
 * battle view itself. State lives in the shared PlayerData, Global and GameData, so the battle has
 * to be running before an entry changes its rounds or losses, or opens a panel on it.
 */
#include "ai/ai_logic.h"
#include "battleui/battle_view.h"
#include "board/board_logic.h"
#include "core/game_data.h"
#include "core/global.h"
#include "profile/player_data.h"
#include "tools/dev/battles.h"
#include "tools/dev/gallery.h"
#include "tools/dev/levels/roster.h"
#include "units/piece_manager.h"
#include "units/pieces_logic.h"

namespace tools {
namespace {

using namespace cvn;
using enum pieces_type;

// Dereferences the instance without a check, so the entries call it only after begin() has started
// a battle.
BattleView& view() {
  return *BattleView::s_Instance;
}

/// The river crossing, under a leader.
void begin(Harness& game) {
  // The leader is owned and recorded before the battle starts. The battle_unit_info_led entry
  // later hands the same m_leaderIdx to a tank.
  const int leader = findGeneral("falkner")->m_idx;
  PlayerData.m_Generals.add(leader, OwnedGeneral(leader));
  Global.m_leaderIdx = leader;
  chooseMission("river_line");
  startBattle(game);
  awaitOrders(game);
}

// Several pieces may share a kind; the first one in the manager's list is taken. The caller gets a
// reference to the live piece, not a copy.
PiecesLogic& ownPiece(pieces_type kind) {
  return *PieceManager::mInstance().getPieceDatasWithType(kind, toInt(Camp::Camp_Axis)).at(0);
}

// Starts the battle itself, so an entry calls this instead of begin(), not after it.
void select(Harness& game, pieces_type kind) {
  begin(game);
  panAndTap(game, ownPiece(kind).tile()->mIdx);
}

// Looks the button up by its tag among the children of the command bar. The first match is tapped
// and ends the search; if none matches, the entry fails instead of giving a picture without the
// command.
void order(Harness& game, pieces_type kind, std::string_view tag) {
  select(game, kind);
  for (engine::Node* button : findNodes("commands/*")) {
    if (button->tag() == tag) return game.tap(*button);
  }
  throw Failure("the command is not offered");
}

void pause(Harness& game) {
  begin(game);
  game.tap("btnpause");
}

void openSkill(Harness& game) {
  begin(game);
  game.tap("btn_skill");
}

/// Follows the tutorial until it waits at that step with that node on show.
void teach(Harness& game, teach_step step, std::string_view shown = "ui_teachTextPanel") {
  chooseTutorial();
  startBattle(game);
  awaitOrders(game);
  // Waiting is part of the test, so the tutorial has a target before its step is compared. Both
  // step and node must match: tutorial_produce passes through the product step until producePanel
  // is on show.
  const auto isThere = [&] {
    game.waitUntil([&] { return tutorialTarget(game).has_value(); }, "the tutorial");
    return Global.mBoardLogic->m_teachstep == step && game.isShown(shown);
  };
  while (!isThere()) followTutorial(game);
}

const GalleryEntries kEntries = {
    {"battle_screen", begin},
    {"battle_commands", [](Harness& game) { select(game, pieces_type_bubing); }},
    {"battle_turn",
     [](Harness& game) {
       begin(game);
       PlayerData.m_curOpenLevel = Global.getCurFightLevel();
       // Round and losses are set before the panel opens, since showTurnPanel() is given just
       // three numbers and neither of these.
       Global.mBoardLogic->m_trunData.m_RoundCount = 12;
       Global.m_lossData = {findPiece("axis_infantry_1")->mIdx, findPiece("axis_antitank_1")->mIdx};
       view().showTurnPanel(240, 35, 40);
     }},
    {"battle_end_turn",
     [](Harness& game) {
       begin(game);
       game.tap("btn_endTurn");
     }},
    {"battle_enemy_turn",
     [](Harness& game) {
       begin(game);
       // The computer waits for scripted events, and so holds still for the picture.
       AILogic::m_isEventTrigger = true;
       // Ending the turn hands play to the computer, so the flag above must already be set.
       endTurn(game);
     }},
    {"battle_unit_info", [](Harness& game) { order(game, pieces_type_tangke, "INFO"); }},
    {"battle_unit_info_led",
     [](Harness& game) {
       order(game, pieces_type_tangke, "INFO");
       view().giveGeneral(Global.m_leaderIdx);
     }},
    {"battle_produce",
     [](Harness& game) {
       // Towns and villages are piece types too, so order() can select them and find their PRODUCT
       // button just as it finds a tank's INFO.
       order(game, pieces_type_town, "PRODUCT");
       game.tap("tab_armour");
     }},
    {"battle_produce_infantry", [](Harness& game) { order(game, pieces_type_village, "PRODUCT"); }},
    {"battle_build", [](Harness& game) { order(game, pieces_type_bubing, "BUILD"); }},
    {"battle_pause", pause},
    {"battle_options",
     [](Harness& game) {
       pause(game);
       game.tap("btn_options");
     }},
    {"battle_skill", openSkill},
    {"battle_skill_banner",
     [](Harness& game) {
       openSkill(game);
       game.tap("btn_release");
     }},
    {"battle_victory",
     [](Harness& game) {
       begin(game);
       // Changes the loaded level data before the win panel is requested.
       GameData.mLevelDatas.at(Global.getCurfightLevelId()).mEndCinema = -1;
       view().showWinPanel();
     }},
    {"battle_defeat",
     [](Harness& game) {
       begin(game);
       view().showFaildPanel();
     }},
    {"tutorial_move", [](Harness& game) { teach(game, teach_step::teach_step_move); }},
    {"tutorial_ambush", [](Harness& game) { teach(game, teach_step::teach_step_atk); }},
    {"tutorial_produce",
     [](Harness& game) { teach(game, teach_step::teach_step_product, "producePanel"); }},
    {"tutorial_build", [](Harness& game) { teach(game, teach_step::tech_step_buildBunker); }},
    {"tutorial_end_turn", [](Harness& game) { teach(game, teach_step::teach_step_none); }},
};

}  // namespace
}  // namespace tools
