/*
 * Takes a picture of each chosen gallery entry in each chosen language and logs the faults found
 * in its texts. Every picture gets a new Harness on a new folder, so entries cannot influence one
 * another. Errors are logged with the picture's name in front, and the run goes on to the next
 * one.
 */
#include "tools/dev/gallery.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/io/log.h"
#include "engine/io/temp_folder.h"
#include "tools/dev/names.h"
#include "tools/dev/verb.h"

namespace tools {
namespace {

class Gallery final : public Verb {
 public:
  void declare(Arguments& arguments) override {
    arguments.option("DIR", m_folder, "Where the pictures go, as NAME.LANGUAGE.png");
    arguments.option("--only", m_only, "Only the entries whose names contain this");
    arguments.languages(m_languages);
    arguments.window(m_options.window);
  }

  bool run() override {
    std::filesystem::create_directories(m_folder);
    int pictures = 0;
    for (const GalleryEntry& entry : GalleryEntries::all()) {
      // An empty filter is found in every name, so without --only nothing is skipped.
      if (entry.name.find(m_only) == std::string::npos) continue;
      for (const engine::Language language : m_languages) {
        take(entry, language);
        ++pictures;
      }
    }
    if (pictures == 0 && !m_only.empty())
      throw Failure(fmt::format("no entry's name contains \"{}\"", m_only));
    fmt::print("{} pictures in {}\n", pictures, m_folder);
    return true;
  }

 private:
  void take(const GalleryEntry& entry, engine::Language language) {
    const std::string name = fmt::format("{}.{}", entry.name, codeOf(language));
    // Set up before the game and destroyed after it, so lines logged while the game starts or
    // shuts down are marked too.
    const LogPrefix prefix(name + ": ");
    const engine::TempFolder scratch;
    m_options.dataFolder = scratch.path();
    m_options.language = language;
    Harness game(m_options);
    try {
      game.loadData();
      entry.show(game);
      game.wait(entry.settle);
    } catch (const std::exception& error) {
      // The picture is taken all the same, to show how far it came.
      engine::logError("{}", error.what());
    }
    game.screenshot(std::filesystem::path(m_folder) / (name + ".png"));
    // Looked for while the game is still alive, after the picture is taken and even if the entry
    // failed.
    for (const std::string& fault : textFaults()) engine::logError("{}", fault);
  }

  /// Says which picture each line of the log belongs to.
  class LogPrefix {
   public:
    // The sink holds this object's address, so the object must stay where it was created. The
    // member receives the sink that was set before, and each line is passed on to it.
    explicit LogPrefix(const std::string& prefix)
        : m_previous(engine::setLogSink([this, prefix](engine::LogLevel level, auto line) {
            m_previous(level, prefix + std::string(line));
          })) {}
    // Puts the earlier sink back; otherwise the log would keep calling into a destroyed object.
    ~LogPrefix() { engine::setLogSink(std::move(m_previous)); }

   private:
    engine::LogSink m_previous;
  };

  std::string m_folder;
  std::string m_only;
  std::vector<engine::Language> m_languages{kWrittenLanguages.begin(), kWrittenLanguages.end()};
  HarnessOptions m_options;
};

const VerbEntry<Gallery> kVerb("gallery", "Takes a picture of every screen and checks its texts");

}  // namespace
}  // namespace tools
