#pragma once

#include <string>

namespace cvn {

struct LevelData;
struct troopData;
struct useGeneral;
struct usedTroop;

/// The number that the player knows a level by: "5", or "12-3" for an extra one.
std::string levelLabel(const LevelData& level);

/// The unfinished mission that holds a troop or a general: its difficulty and number.
std::string missionLabel(const usedTroop& tie);
std::string missionLabel(const useGeneral& tie);

/// The same as the troop screen words it, after "In Combat:".
std::string combatLabel(const usedTroop& tie);

/// The sprite path of a badge, and of a troop's.
std::string badgePath(int badge);
std::string badgeOf(const troopData& troop);

}  // namespace cvn
