#pragma once

namespace tools {

/// Gives a new profile what a player has earned before the current mission, who has won every
/// earlier one up to the current difficulty and bought nothing in the store: techs, troops and
/// generals. The troops and a leader are chosen for the mission.
void equipForCurrentMission();

}  // namespace tools
