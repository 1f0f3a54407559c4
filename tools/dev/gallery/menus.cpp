/*
 * Takes the harness to the title, the main menu, the mission map and the briefings. An entry first
 * shapes the player's profile, mostly through settleIn() or becomeVeteran(), then opens a screen
 * and taps on from there. The profile is shared state in PlayerData and Global, and the entries
 * change it before the screen that shows it is opened.
 */
#include "core/global.h"
#include "profile/player_data.h"
#include "tools/dev/gallery.h"
#include "tools/dev/menu_setup.h"

namespace tools {
namespace {

using namespace cvn;

// The mission whose briefing is opened. The unfinished battle of becomeVeteran() uses mission 4
// instead, so it does not touch this one.
constexpr int kLevel = 3;

// The tap on the root leads from the title to the menu: menu_title stops before it, and
// menu_new_player makes it without settleIn().
void showMainMenu(Harness& game) {
  settleIn();
  game.loadScene("SceneUI");
  game.tap("ui_MainView/root");
}

// The strings are moved into the entry because its function runs after this one has returned.
GalleryEntry mainMenuButton(std::string name, std::string button) {
  return {std::move(name), [button = std::move(button)](Harness& game) {
            showMainMenu(game);
            game.tap(button);
          }};
}

/// A player some way into the Axis campaign, with something of everything.
void becomeVeteran() {
  // Settles the profile first, so that the values below are laid over it.
  settleIn();
  advanceCampaign(Camp::Camp_Axis, 7);
  PlayerData.m_starNum[1] = {1, 0, 0};
  PlayerData.m_starNum[kLevel] = {1, 0, 1};
  PlayerData.Money = 24500;
  PlayerData.xuanzhang = 135;
  PlayerData.m_isShowNewGift = true;
  // Counted from the engine's clock, so the gift always has 156 hours, or six and a half days,
  // left at this point.
  PlayerData.m_GiftEndTime = engine::clock().now() + std::chrono::hours(156);
  addTroop("Falcon", 55);
  addTroop("Anvil", 35);
  // No health left, so the troop lists also have a worn-out troop to show.
  addTroop("Grey Wolves", 6).m_hp_pecent = 0;
  // Vanguard and general 9 are tied up in mission 4, which is left unfinished below. That leaves
  // them in use elsewhere when the briefing of mission 3 opens.
  PlayerData.addUsedTroop(addTroop("Vanguard", 53).m_idx, 4, Global.m_diffMode, Camp::Camp_Axis);
  addTroop("Trident", 38);
  for (const int general : {9, 10, 11, 12}) addGeneral(general);
  PlayerData.addUsedGeneral(9, 4, 0, 0);
  leaveUnfinished(4);
}

// Opens missions up to 4, one beyond the one shown. The briefing is opened from the mission
// screen, so that must come first.
void showBriefing(Harness& game) {
  PlayerData.m_curOpenLevel = kLevel + 1;
  openMissionScreen(game);
  openBriefing(game, kLevel);
}

// The order of the taps matters, as a later path may lie in a panel that an earlier tap has
// opened.
GalleryEntry briefingAfter(std::string name, std::vector<std::string> taps) {
  return {std::move(name), [taps = std::move(taps)](Harness& game) {
            becomeVeteran();
            showBriefing(game);
            for (const std::string& path : taps) game.tap(path);
          }};
}

// Stops count from 1, and opening the tips already shows the first: stop 4 takes three taps on the
// next button.
GalleryEntry tourStop(int stop) {
  return {"map_tour_" + std::to_string(stop), [stop](Harness& game) {
            becomeVeteran();
            openMissionScreen(game);
            game.tap("btn_tips");
            for (int passed = 1; passed < stop; ++passed) game.tap("btn_next");
          }};
}

const GalleryEntries kEntries = {
    {"menu_logo", [](Harness& game) { game.launch(); }},
    {"menu_title", [](Harness& game) { game.loadScene("SceneUI"); }},
    {"menu_main", showMainMenu},
    {"menu_new_player",
     [](Harness& game) {
       PlayerData.LastDay = engine::clock().now();
       game.loadScene("SceneUI");
       game.tap("ui_MainView/root");
     }},
    mainMenuButton("menu_camps", "btn_battle"),
    mainMenuButton("menu_settings", "btn_opt"),
    mainMenuButton("menu_sign_in", "btn_backup"),
    {"menu_loading",
     [](Harness& game) {
       Global.setCurFightLevel(kLevel);
       game.loadScene("Loading");
     },
     2.45f},

    {"map_first_mission", openMissionScreen},
    {"map_axis",
     [](Harness& game) {
       becomeVeteran();
       openMissionScreen(game);
     }},
    {"map_allies_won",
     [](Harness& game) {
       settleIn();
       advanceCampaign(Camp::Camp_Allies, Global.m_maxLevel);
       openMissionScreen(game);
       game.tap("btn_normal");
     }},
    {"map_coming_soon",
     [](Harness& game) {
       settleIn();
       advanceCampaign(Camp::Camp_Axis, Global.m_maxLevel);
       openMissionScreen(game);
       game.tap("missionItem23");
     }},
    {"map_troop_lesson",
     [](Harness& game) {
       becomeVeteran();
       // Follows becomeVeteran(), so that nothing in the setup can overwrite it, and precedes the
       // map that gives the lesson.
       PlayerData.m_isteachTroop = false;
       openMissionScreen(game);
     }},
    tourStop(1),
    tourStop(4),
    tourStop(5),

    briefingAfter("briefing", {"Image1", "troop_row[0]/Button", "troop/leader", "sureBut[1]"}),
    briefingAfter("briefing_warning", {"start"}),
    briefingAfter("briefing_troops", {"Image1", "troop_row[0]/Button", "Image2"}),
    briefingAfter("briefing_leaders", {"troop/leader"}),
    {"briefing_unfinished",
     [](Harness& game) {
       becomeVeteran();
       // The battle was left with two troops and a leader, which its briefing shows in their slots.
       for (const int troop : {0, 1})
         PlayerData.addUsedTroop(troop, kLevel, Global.m_diffMode, Camp::Camp_Axis);
       // General 10 is one of the four that becomeVeteran() adds; 9 is already in use in mission
       // 4.
       PlayerData.addUsedGeneral(10, kLevel, static_cast<int>(Global.m_diffMode), 0);
       leaveUnfinished(kLevel);
       showBriefing(game);
     }},
    {"briefing_lesson",
     [](Harness& game) {
       becomeVeteran();
       PlayerData.m_isteachAddTroop = false;
       showBriefing(game);
     }},
};

}  // namespace
}  // namespace tools
