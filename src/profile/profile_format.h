#pragma once

// The bytes of the profile's file (docs/file_formats.md), apart from where they are kept.

#include <optional>
#include <string>
#include <string_view>

#include "engine/io/binary.h"
#include "profile/player_data.h"

namespace cvn {

/// Old files hold troops without a camp, a roster place or a battle record.
enum class TroopLayout { Current, Old };

/// What a file holds. Older ones end before the daily tasks or the achievements.
struct ProfileImage {
  Profile profile;
  bool skipBattleAnim = false;
  bool hasDailyTasks = false;
  bool hasAchievements = false;
};

/// Also writes the two values of `Global` that the file carries.
void writeProfile(engine::BinaryWriter& out, const Profile& profile);

/// What the file lacks stays as it is in `base`. Throws `engine::FormatError`.
ProfileImage readProfile(engine::BinaryReader& in, TroopLayout layout, Profile base);

/// Gives the stars and the opened difficulties one entry for each level of their camp.
void fitToLevelTables(Profile& profile);

/// Dates have one form whatever the locale, since profiles travel between devices.
std::string formatMoment(const engine::DateTime& moment);
/// Reads a date with or without its time of day.
std::optional<engine::DateTime> parseMoment(std::string_view text);

}  // namespace cvn
