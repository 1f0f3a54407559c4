/*
 * Runs a seeded random player over the game from the command line. The declared options are
 * written straight into the structs that the harness and playAtRandom take, and run() copies the
 * seed from the first to the second before play starts. The closing line prints that seed beside
 * the tally.
 */
#include "tools/dev/monkey.h"

#include <fmt/core.h>

#include "engine/io/temp_folder.h"
#include "tools/dev/verb.h"

namespace tools {
namespace {

class MonkeyVerb final : public Verb {
 public:
  void declare(Arguments& arguments) override {
    arguments.option("--taps", m_monkey.taps, "How many moves to make");
    arguments.option("--stretch", m_monkey.tapsPerStretch,
                     "Moves between the checks that the screen can be left");
    arguments.flag("--verbose", m_verbose, "Print the tally after every stretch");
    arguments.game(m_options);
  }

  bool run() override {
    const engine::TempFolder scratch;
    // A folder named in the options wins over the scratch one. The scratch folder is declared
    // before the game, so it is destroyed after it.
    if (m_options.dataFolder.empty()) m_options.dataFolder = scratch.path();
    m_monkey.seed = m_options.seed;
    Harness game(m_options);
    const MonkeyTally tally = playAtRandom(game, m_monkey, [this](const std::string& line) {
      if (m_verbose) fmt::print("{}\n", line);
    });
    fmt::print("seed={} {}\n", m_monkey.seed, tally.summary());
    return true;
  }

 private:
  HarnessOptions m_options;
  MonkeyOptions m_monkey;
  bool m_verbose = false;
};

const VerbEntry<MonkeyVerb> kVerb("monkey", "Taps, drags and presses back at random, seeded");

}  // namespace
}  // namespace tools
