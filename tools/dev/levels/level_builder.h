#pragma once

#include <map>
#include <string>
#include <string_view>

#include "tools/dev/levels/outline.h"

namespace cvn {
class BoardLogic;
}

namespace tools {

/// What one level text builds.
struct BuiltLevel {
  std::string mapName;
  /// The map template and the level files: their contents by resource name.
  std::map<std::string, std::string> files;
};

/// A level for the game must also fill the screen and have places for the player's troops.
enum class LevelUse { Game, Test };

/// Builds level text (docs/levels.md) through the board's editor operations. Needs an engine with
/// the design tables loaded and no battle under way. Throws `LevelError`.
BuiltLevel buildLevel(std::string_view text, std::string name, LevelUse use);

/// The resource path of a map's or a piece's template.
std::string mapResource(std::string_view name);

/// The map on which a level file is played: "river_line" for "river_line_2_A".
std::string mapOf(const std::string& file);

/// Puts the map of a built level file into the scene with all its pieces, at rest and without fog.
/// Throws when it cannot be read.
cvn::BoardLogic& openLevelFile(const std::string& name);

/// Reads a built level file, such as "river_line_2_A", back and describes what stands where.
std::string describeLevelFile(const std::string& name);
/// The same for the running battle, fog or not, with the state of each unit.
std::string describeBattle();

}  // namespace tools
