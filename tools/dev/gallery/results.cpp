// The close-up fight, the end of a battle, and the generals' dialogs of a battle.

#include "battleui/general_picker.h"
#include "battleui/settlement.h"
#include "board/battle_screen.h"
#include "board/board_logic.h"
#include "core/global.h"
#include "profile/player_data.h"
#include "screens/general_detail.h"
#include "tools/dev/battles.h"
#include "tools/dev/gallery.h"
#include "tools/dev/levels/roster.h"
#include "units/pieces_logic.h"

namespace tools {
namespace {

using namespace cvn;
using engine::instantiate;

// Ids of generals, used as keys of the player's generals and as the index that the detail dialog
// shows.
constexpr int kBrandt = 0;
constexpr int kFalkner = 2;
constexpr int kAltenau = 70;

// Unlike the battle screen's entries, this starts the mission without giving the player a leader.
void showBattle(Harness& game) {
  chooseMission("river_line");
  startBattle(game);
  awaitOrders(game);
}

// Where a piece of the roster goes. The camp is not part of it; closeUp() puts the attacker on the
// Axis side and the defender on the Allied one.
struct Fighter {
  const char* key;
  int column;
  int row;
};

// The tile lookup takes the row first, the reverse of the order in Fighter: {"medium_tank_1", 10,
// 5} lands on row 5, column 10. Returns the tile, through which the caller reaches the new piece.
BoardTile* place(const Fighter& fighter, Camp camp, int country) {
  BoardLogic& board = *Global.mBoardLogic;
  BoardTile* tile = board.getTileDataByIdx(hex::indexOf(fighter.row, fighter.column));
  board.BuildPieces(findPiece(fighter.key, camp)->mIdx, country, *tile);
  return tile;
}

/// The fight as it is after that many seconds.
GalleryEntry closeUp(const std::string& name, Fighter attacker, Fighter defender, float seconds) {
  // The fighters are copied into the function, which runs after closeUp() has returned. The
  // seconds go to the entry itself, so the attack is started here and the picture is taken that
  // much later.
  return {"close_up_" + name,
          [=](Harness& game) {
            showBattle(game);
            BoardLogic& board = *Global.mBoardLogic;
            // The attacker belongs to the country whose turn it is and the defender to the next
            // one, so the two are on opposing sides.
            BoardTile* from = place(attacker, Camp::Camp_Axis, board.m_CurrentPlayerCountry);
            BoardTile* to = place(defender, Camp::Camp_Allies, board.nextCountry());
            // Lets the game run on with both new pieces before the defender is shown and the
            // attack begins.
            game.step(2);
            to->top()->show();
            board.excuteAtk(from, to);
          },
          seconds};
}

// Stands in for the figures a played battle would have counted. Called after the battle has
// started and before the result screen is created.
void fakeStatistics() {
  Global.m_roundInGame = 11;
  Global.m_killedInGame = 17;
  Global.m_lostInGame = 6;
  Global.m_conscriptIdx1 = findPiece("medium_tank_1", Camp::Camp_Axis)->mIdx;
  Global.m_conscriptIdx2 = findPiece("infantry_gun_1", Camp::Camp_Axis)->mIdx;
}

/// Without the gift that may be offered on top of it.
void showResult(Harness& game, const char* screen) {
  fakeStatistics();
  instantiate(screen);
  // One step gives the gift time to appear, as it cannot be found and removed before that. Without
  // a gift the loop does nothing.
  game.step();
  for (engine::Node* gift : findNodes("ShopGift")) gift->destroy();
}

// The raised troop and the lesson flag set this apart from result_first_conscript, which shows the
// same screen without either.
void showVictory(Harness& game) {
  showBattle(game);
  raiseTroop(findPiece("light_tank_1", Camp::Camp_Axis)->mIdx);
  PlayerData.m_isTeachBuyTroop = true;
  showResult(game, Settlement::kTemplate);
}

void showPicker(Harness& game) {
  showBattle(game);
  // Both generals are owned but Falkner is already used in this battle, so the picker has a free
  // one and a taken one to show.
  for (const int id : {kBrandt, kFalkner}) PlayerData.m_Generals[id] = OwnedGeneral(id);
  Global.m_curUsedGeneralIngame = {kFalkner};
  instantiate(GeneralSelected::kTemplate);
}

GalleryEntry pickerCard(const std::string& name, int cell) {
  return {"general_picker_" + name, [cell](Harness& game) {
            showPicker(game);
            game.tap("Content/*[" + std::to_string(cell) + "]/Button");
          }};
}

// The fields are filled right after the dialog is created, before the game takes another step.
void showDetail(Harness& game) {
  showBattle(game);
  auto& detail = instantiate<dialog_general_detail>(dialog_general_detail::kTemplate);
  detail.m_generalIdx = kAltenau;
  detail.m_level = 8;
  detail.m_killNum = 12;
}

const GalleryEntries kEntries = {
    closeUp("field_and_forest", {"medium_tank_1", 10, 5}, {"infantry_1", 8, 4}, 1.66f),
    closeUp("road_and_village", {"infantry_1", 7, 7}, {"armoured_car_1", 16, 11}, 2.45f),
    closeUp("mountains_and_river", {"infantry_gun_1", 5, 12}, {"infantry_2", 11, 5}, 3.1f),
    closeUp("town", {"assault_1", 2, 6}, {"infantry_1", 20, 7}, 1.5f),
    closeUp("sky_and_sea", {"bomber_1", 16, 12}, {"destroyer", 19, 12}, 1.7f),
    {"result_victory", showVictory, 2},
    {"result_first_conscript",
     [](Harness& game) {
       showBattle(game);
       showResult(game, Settlement::kTemplate);
     },
     4},
    {"result_defeat",
     [](Harness& game) {
       showBattle(game);
       // Goes through the battle's own defeat first, then removes the screen this brings up, so
       // that a single one with the made-up figures remains.
       battleScreen().showFaildPanel();
       game.waitFor("ui_Settlement_faild").destroy();
       showResult(game, SettlementFailed::kTemplate);
     }},
    {"general_picker", showPicker},
    pickerCard("owned", 0),
    pickerCard("store", 2),
    pickerCard("medals", 3),
    {"general_picker_lesson",
     [](Harness& game) {
       // Opens the picker without showPicker(), so no generals are handed out and none is marked
       // as used.
       showBattle(game);
       instantiate(GeneralSelected::kTemplate);
     },
     3.5f},
    {"general_detail", showDetail},
    {"general_detail_skill",
     [](Harness& game) {
       showDetail(game);
       game.wait(1);
       game.press(game.pointOf("btnskill_0"));
     }},
};

}  // namespace
}  // namespace tools
