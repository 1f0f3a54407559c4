/*
 * Prepares the screens for generals, research and achievements. Each helper builds on a simpler
 * one: train() goes through showTraining(), showInstructors() and showGenerals() down to
 * fillPurse(), while the research and achievement helpers call fillPurse() directly. Money, owned
 * generals and techs are shared state in PlayerData and are set before the screen that shows them
 * is created. Entries then tap on from that screen.
 */
#include <fmt/core.h>

#include "core/global.h"
#include "engine/scene/prefab.h"
#include "profile/achievements.h"
#include "profile/player_data.h"
#include "screens/tech_view.h"
#include "tools/dev/gallery.h"
#include "tools/dev/menu_setup.h"

namespace tools {
namespace {

using namespace cvn;

constexpr int kBrandt = 0;
constexpr int kMoretti = 3;

// Settles the profile first, so that the sums and the training flag set here are the ones that
// stay.
void fillPurse() {
  settleIn();
  PlayerData.m_isteachGeneralTrain = true;
  PlayerData.Money = 48200;
  PlayerData.xuanzhang = 135;
}

// The camp must be chosen before the screen is created. The same five generals are added for
// either camp, and Brandt is raised to level 2.
void showGenerals(Camp camp = Camp::Camp_Axis) {
  fillPurse();
  Global.m_curSelectedCamp = camp;
  for (const int id : {kBrandt, kMoretti, 2, 13, 20}) addGeneral(id);
  PlayerData.m_Generals.at(kBrandt).Level = 2;
  engine::instantiate("Prefabs/uiPrefab/ui_GeneralView");
}

// The cell is a position in the list on screen, not a general's id: 2 taps
// "m_generalList/Button[2]".
void openGeneral(Harness& game, int cell) {
  game.tap(fmt::format("m_generalList/Button[{}]", cell));
}

void showInstructors(Harness& game) {
  showGenerals();
  openGeneral(game, 0);
  game.tap("trainBut");
  game.tap("toTrainGen");
}

void showTraining(Harness& game) {
  showInstructors(game);
  game.tap("gridList/sureBut[0]");
}

// The outcome is fixed by feeding the random numbers: 0 for the first draw, the roll for the
// second. They are set once the list of instructors has gone, right before the tap, so that no
// earlier draw uses them up. A roll of 1 gives the trained picture, 99 the untrained one.
void train(Harness& game, int roll) {
  showTraining(game);
  game.waitUntilGone("GeneralPanel_List");
  game.random.ints = {0, roll};
  game.tap("GeneralPanel_Train/sureBut");
}

/// With the first techs of the page researched.
void showResearch(Harness& game, int page, int firstId, int researched) {
  fillPurse();
  // The list depends on the side being played, so an entry for the Allies has to choose the camp
  // before calling, as tech_buildings does.
  TechList& owned = Global.playsAllies() ? PlayerData.m_PlayerTechAllines : PlayerData.m_PlayerTech;
  // Adds a run of ids: firstId 22 with 7 researched gives 22 to 28. The ids are stored in a byte,
  // so they must stay below 256. Nothing checks for an id that is already owned.
  for (int id = firstId; id < firstId + researched; ++id)
    owned.push_back(static_cast<std::uint8_t>(id));
  // The page is passed after the view is created, and one step follows so that the view can act on
  // it before any tap.
  engine::instantiate<UI_TechView>("Prefabs/uiPrefab/ui_TechView").setParamSession(pageParam(page));
  game.step();
}

// Leaves the unlock panel open over the page; tech_running closes it to show the research going on
// behind.
void startResearch(Harness& game) {
  showResearch(game, 0, 0, 2);
  game.tap("unlockBut");
  game.tap("upgrade");
}

// The campaign is advanced before the achievements are refreshed from it, and 34 kills are added
// on top. The panel is hung under the mission screen, which therefore has to be opened first.
void showAchievements(Harness& game) {
  fillPurse();
  advanceCampaign(Camp::Camp_Axis, 4);
  AchieveUtils::refreshPlayerPassLevelData();
  PlayerData.refreshAchievementData(AchievementType::TYPE_KILL_ENEMY, 34, 0,
                                    toInt(pieces_type::pieces_type_tangke),
                                    toInt(pieces_type::pieces_type_bubing));
  openMissionScreen(game);
  engine::instantiate("Prefabs/uiPrefab/ui_AchieveView", &game.node("ui_missionSelected"));
}

const GalleryEntries kEntries = {
    {"generals", [](Harness&) { showGenerals(); }},
    {"generals_owned",
     [](Harness& game) {
       showGenerals();
       openGeneral(game, 0);
     }},
    {"generals_promoted",
     [](Harness& game) {
       showGenerals();
       // Lowers the level 2 that showGenerals() has set, before the general's card is opened and
       // the promotion tapped.
       PlayerData.m_Generals.at(kBrandt).Level = 1;
       openGeneral(game, 0);
       game.wait(1);
       game.tap("Button2");
     },
     0.2f},
    {"generals_store",
     [](Harness& game) {
       showGenerals(Camp::Camp_Allies);
       openGeneral(game, 1);
     }},
    {"generals_for_hire",
     [](Harness& game) {
       showGenerals(Camp::Camp_Allies);
       openGeneral(game, 2);
       game.wait(1);
       game.press(game.pointOf("Activeskbg/btnskill"));
     }},
    {"generals_lesson",
     [](Harness& game) {
       showGenerals();
       PlayerData.m_isteachGeneralView = false;
       openGeneral(game, 0);
       game.tap("teach1");
     },
     2},
    {"generals_recruited",
     [](Harness& game) {
       fillPurse();
       PlayerData.m_isteachGeneralView = true;
       // Undoes the flag that fillPurse() has just set, so it must come after it. This entry
       // avoids showGenerals(), which would add five generals; with Brandt alone, the one in cell
       // 2 is still there to buy.
       PlayerData.m_isteachGeneralTrain = false;
       addGeneral(kBrandt);
       engine::instantiate("Prefabs/uiPrefab/ui_GeneralView");
       openGeneral(game, 2);
       game.tap("btn_buy");
     },
     2},
    {"generals_tips",
     [](Harness& game) {
       showGenerals();
       openGeneral(game, 0);
       game.tap("btn_tips");
     }},
    {"generals_instructors", showInstructors},
    {"generals_training", showTraining},
    {"generals_trained", [](Harness& game) { train(game, 1); }},
    {"generals_untrained", [](Harness& game) { train(game, 99); }},

    {"tech_infantry", [](Harness& game) { showResearch(game, 0, 0, 0); }},
    {"tech_armour", [](Harness& game) { showResearch(game, 1, 22, 7); }},
    {"tech_artillery", [](Harness& game) { showResearch(game, 2, 45, 8); }},
    {"tech_air", [](Harness& game) { showResearch(game, 3, 66, 6); }},
    {"tech_buildings",
     [](Harness& game) {
       Global.m_curSelectedCamp = Camp::Camp_Allies;
       showResearch(game, 4, 84, 11);
     }},
    {"tech_unlock",
     [](Harness& game) {
       showResearch(game, 0, 0, 2);
       game.tap("unlockBut");
     }},
    {"tech_hurry", startResearch},
    {"tech_running",
     [](Harness& game) {
       startResearch(game);
       game.tap("UnlockPanel/exit");
     }},

    {"achievements", showAchievements},
    {"achievements_other",
     [](Harness& game) {
       showAchievements(game);
       game.tap("ui_AchieveView/tab4");
     }},
};

}  // namespace
}  // namespace tools
