/*
 * Plays one script, from a file or the standard input, in a new game and prints its output. A
 * mistake in the script leaves run as an exception, so the closing restart is reached only when
 * every line has played.
 */
#include <iostream>
#include <iterator>

#include <fmt/core.h>

#include "engine/io/files.h"
#include "engine/io/temp_folder.h"
#include "tools/dev/script.h"
#include "tools/dev/verb.h"

namespace tools {
namespace {

class Drive final : public Verb {
 public:
  void declare(Arguments& arguments) override {
    arguments.option("SCRIPT", m_path, "The script, or - for the standard input");
    arguments.game(m_options);
  }

  bool run() override {
    const engine::TempFolder scratch;
    // Without a data folder the game uses the scratch one, which outlives the Harness declared
    // after it.
    if (m_options.dataFolder.empty()) m_options.dataFolder = scratch.path();
    Harness game(m_options);
    runScript(game, readScript(), m_path,
              [](const std::string& text) { fmt::print("{}\n", text); });
    // Ends as the program does, so that a data folder that is kept has all its files.
    game.restart();
    return true;
  }

 private:
  std::string readScript() const {
    // Reads every byte up to the end of input, line breaks included.
    if (m_path == "-") return {std::istreambuf_iterator<char>(std::cin), {}};
    auto script = engine::readTextFile(m_path);
    if (!script) throw Failure("cannot read " + m_path);
    return *std::move(script);
  }

  std::string m_path;
  HarnessOptions m_options;
};

const VerbEntry<Drive> kVerb("drive", "Plays a script of real input");

}  // namespace
}  // namespace tools
