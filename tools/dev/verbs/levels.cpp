/*
 * Builds map templates and level files from the .level texts, or draws one built file and stops.
 * All results are first gathered in memory under their paths, and the built folder is touched only
 * when every text was sound. Mistakes are logged by file and line, at most one for each text.
 */
#include <algorithm>
#include <filesystem>
#include <map>

#include <fmt/core.h>

#include "engine/io/files.h"
#include "engine/io/log.h"
#include "engine/io/resources.h"
#include "engine/io/temp_folder.h"
#include "tools/dev/levels/level_builder.h"
#include "tools/dev/verb.h"

namespace tools {
namespace {

namespace fs = std::filesystem;

using Files = std::map<std::string, std::string>;

std::vector<fs::path> levelTextsIn(const fs::path& folder) {
  std::vector<fs::path> paths;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
    if (entry.path().extension() == ".level") paths.push_back(entry.path());
  }
  // A directory is listed in no particular order. Sorting makes each run alike, including which of
  // two clashing texts gets the blame.
  std::ranges::sort(paths);
  return paths;
}

/// Adds what the text builds to `files`, or logs its first mistake.
bool build(const fs::path& path, Files& files) {
  try {
    const auto text = engine::readTextFile(path);
    if (!text) throw LevelError(1, "cannot be read");
    BuiltLevel level = buildLevel(*text, path.stem().string(), LevelUse::Game);
    // Merging moves over only the files whose paths are not yet taken. Whatever stays behind in
    // the level was already built by an earlier text, which is the mistake reported below.
    files.merge(level.files);
    if (level.files.empty()) return true;
    throw LevelError(1, fmt::format("another file builds {} too", level.files.begin()->first));
  } catch (const LevelError& error) {
    engine::logError("{}:{}: {}", path.string(), error.line(), error.what());
    return false;
  }
}

/// Also drops what an earlier run built from texts that are gone.
bool replaceBuiltFiles(const fs::path& folder, const Files& files) {
  // The names of the map templates are worked out from the level files, so this has to happen
  // before the levels folder is removed. Removing one that is already gone does no harm.
  for (const std::string& old : engine::resources().list("levels", ".assets")) {
    fs::remove(folder / (mapResource(mapOf(fs::path(old).filename())) + ".xml"));
  }
  fs::remove_all(folder / "levels");
  // Stops at the first file that cannot be written and answers false; the old files are gone by
  // then.
  return std::ranges::all_of(files, [&](const auto& file) {
    return static_cast<bool>(engine::writeFile(folder / file.first, engine::asBytes(file.second)));
  });
}

class Levels final : public Verb {
 public:
  void declare(Arguments& arguments) override {
    arguments.option("--from", m_source, "The folder of level texts, if not content/levels");
    arguments.option("--show", m_shown, "Draw this built level file, such as river_line_2_A");
  }

  bool run() override {
    const engine::TempFolder scratch;
    Harness game({.dataFolder = scratch.path()});
    game.loadData();
    if (!m_shown.empty()) {
      fmt::print("{}", describeLevelFile(m_shown));
      return true;
    }

    // In a build tree, assets/ is a link into the content folder.
    const fs::path& content = engine::systemInfo().contentFolder;
    // Resolving the link leads to the real assets folder, and its parent holds the level texts.
    const fs::path source = m_source.empty()
                                ? fs::canonical(content / "assets").parent_path() / "levels"
                                : fs::path(m_source);
    Files files;
    bool isSound = true;
    // Goes on after a bad text, so one run logs the mistakes of all of them.
    for (const fs::path& path : levelTextsIn(source)) isSound &= build(path, files);
    // The short circuit protects the earlier output: a single bad text leaves the built files as
    // they were.
    return isSound && replaceBuiltFiles(content / "built", files);
  }

 private:
  std::string m_source;
  std::string m_shown;
};

const VerbEntry<Levels> kVerb("levels", "Builds the map templates and level files from their text");

}  // namespace
}  // namespace tools
