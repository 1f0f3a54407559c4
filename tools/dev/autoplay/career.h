#pragma once

namespace tools {

/// Gives a new profile what a player has earned before the current mission, who has won every
/// earlier one up to the current difficulty and bought nothing in the store: techs, troops and
/// generals. The troops and a leader are chosen for the mission.
void equipForCurrentMission();

/// Puts the profile's money into the selected camp's techs, as if their research time had passed.
void spendWinnings();

/// Marks the lessons that interrupt a first battle as given.
void skipBattleLessons();

}  // namespace tools
