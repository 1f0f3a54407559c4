/*
 * Compiles level text into the contents of a map template and its level files, keyed by resource
 * name. The text becomes outline lines, then one `Battlefield` that all missions share, and a
 * single `MapEditor` on that field writes every output. The template comes first, followed by one
 * file for each mission block and difficulty. Nothing is written to disk here; the caller receives
 * the strings in `BuiltLevel`, or a `LevelError`.
 */
#include "tools/dev/levels/level_builder.h"

#include <algorithm>

#include <fmt/format.h>

#include "tools/dev/levels/map_editor.h"
#include "tools/dev/levels/roster.h"

namespace tools {
namespace {

using namespace cvn;

/// Smaller maps cannot be panned when the camera is zoomed all the way out.
constexpr int kLeastColumns = 19;
constexpr int kLeastRows = 11;

bool isTutorial(const Line& line) {
  return line.keyword() == "tutorial";
}

bool isMission(const Line& line) {
  return line.keyword() == "camp" || isTutorial(line);
}

/// Also objects to lines that mean nothing at the top of a file.
std::string readMapName(std::span<const Line> lines, std::string name) {
  for (const Line& line : lines) {
    const std::string& keyword = line.keyword();
    if (isMission(line) || keyword == "map") continue;
    if (keyword == "template") {
      LineReader at(line);
      // Overrides the name that the caller passed in, which otherwise stays the map's name.
      name = at.word("a name");
      at.finish();
      requirePlainName(name, line.number);
    } else if (keyword != "theatre" && keyword != "place") {
      line.fail(fmt::format("'{}' has no meaning outside a mission", keyword));
    }
    line.requireNoChildren();
  }
  // Maps and pieces share one folder of templates.
  if (findPiece(name)) throw LevelError(1, fmt::format("'{}' is the name of a piece", name));
  return name;
}

/// A mistake that easy does not have names the difficulty on which it shows.
Mission readOn(const Battlefield& field, const Line& block, int difficulty) {
  try {
    return readMission(field, block, difficulty);
  } catch (const LevelError& error) {
    if (difficulty == 0) throw;
    const std::string_view name = kDifficultyNames[static_cast<std::size_t>(difficulty)];
    throw LevelError(error.line(), fmt::format("on {}, {}", name, error.what()));
  }
}

}  // namespace

std::string mapResource(std::string_view name) {
  return fmt::format("mission_level/{}", name);
}

// Cuts the four characters of difficulty and camp: "river_line_2_A" has 14, which leaves the 10 of
// "river_line". The tutorial file lacks that ending and loses what follows its last underscore. A
// name shorter than four characters gives an empty string.
std::string mapOf(const std::string& file) {
  if (file == BoardLogic::kTutorialFile) return file.substr(0, file.rfind('_'));
  constexpr std::size_t kSuffix = std::string_view("_2_A").size();
  return file.substr(0, file.size() - std::min(kSuffix, file.size()));
}

BuiltLevel buildLevel(std::string_view text, std::string name, LevelUse use) {
  const std::vector<Line> lines = readOutline(text);
  BuiltLevel built{readMapName(lines, std::move(name)), {}};
  const Battlefield field = readBattlefield(lines);
  if (use == LevelUse::Game && (field.width() < kLeastColumns || field.height() < kLeastRows)) {
    throw LevelError(field.mapLine,
                     fmt::format("a map needs {} x {} cells", kLeastColumns, kLeastRows));
  }

  MapEditor editor(field, built.mapName);
  built.files[mapResource(built.mapName) + ".xml"] =
      editor.writeTemplate(std::ranges::any_of(lines, isTutorial));
  for (const Line& block : lines) {
    if (!isMission(block)) continue;
    // The tutorial has one fixed file name, so a second difficulty would collide with the first.
    const int difficulties = isTutorial(block) ? 1 : kDifficultyCount;
    for (int difficulty = 0; difficulty < difficulties; ++difficulty) {
      // The block is read anew for each difficulty, since its contents may differ between them.
      const Mission mission = readOn(field, block, difficulty);
      if (use == LevelUse::Game && !isTutorial(block) && !mission.hasTroopSlots()) {
        block.fail("the player's troops have no places");
      }
      const auto mode = static_cast<game_DiffcultMode>(difficulty);
      const std::string file = BoardLogic::levelResource(
          isTutorial(block) ? BoardLogic::kTutorialFile
                            : BoardLogic::levelFileName(built.mapName, mode, mission.camp));
      // The file name is made of map, difficulty and camp, so two blocks for the same camp meet
      // here instead of the later one overwriting the earlier.
      if (built.files.contains(file)) block.fail("the file has this mission already");
      built.files[file] = editor.writeLevelFile(mission);
    }
  }
  return built;
}

}  // namespace tools
