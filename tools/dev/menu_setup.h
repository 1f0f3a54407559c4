#pragma once

// Profiles and short cuts for the tests and pictures of the menus. The game's data must be loaded.

#include <string>

#include "core/enums.h"

namespace cvn {
struct troopData;
}

namespace tools {

class Harness;

/// Has the player seen every lesson and collected the day's reward, so that nothing pops up.
void settleIn();
/// Selects the camp and wins its levels before `openLevel` on easy, with all their stars.
void advanceCampaign(cvn::Camp camp, int openLevel);
/// A new troop of the selected camp that fields that unit type.
cvn::troopData& addTroop(std::string name, int unitType);
void addGeneral(int id);
/// Leaves a file where the selected camp's save of that level belongs.
void leaveUnfinished(int levelId);

/// Comes to the mission screen as from a battle, and waits until the map has come to rest.
void openMissionScreen(Harness& game);
/// Taps that level's item, which must be in view, and waits for the briefing to come to rest.
void openBriefing(Harness& game, int levelId);
/// Loads the menu scene on the troop screen, and waits until its values have come to rest.
void openTroopScreen(Harness& game);

}  // namespace tools
