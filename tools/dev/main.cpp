// harrowmark-dev: the developers' tool. Its verbs are in verbs/; see docs/tools.md.
#include <set>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "app/options.h"
#include "engine/io/log.h"
#include "tools/dev/names.h"
#include "tools/dev/verb.h"

namespace tools {

// A local static is built on the first call, so the list is ready even when that call comes from
// the initializer of a static object in another file.
std::vector<KnownVerb>& knownVerbs() {
  static std::vector<KnownVerb> verbs;
  return verbs;
}

namespace {

/// Keeps the parser, which is slow to compile, out of the verbs' files.
class CommandLine final : public Arguments {
 public:
  explicit CommandLine(CLI::App& command) : m_command(command) {}

  void option(const std::string& name, std::string& value, const std::string& help) override {
    // A name without a leading dash is positional and must be given. A dashed one may be left out,
    // and its variable then keeps the value it had.
    m_command.add_option(name, value, help)->required(!name.starts_with('-'));
  }

  void option(const std::string& name, int& value, const std::string& help) override {
    m_command.add_option(name, value, help)->required(!name.starts_with('-'));
  }

  void flag(const std::string& name, bool& value, const std::string& help) override {
    m_command.add_flag(name, value, help);
  }

  void languages(std::vector<engine::Language>& languages) override {
    // Runs during parsing, when this object is already gone, so it refers only to the caller's
    // vector. Clearing first makes the given codes replace what the vector held.
    const auto store = [&languages](const std::vector<std::string>& codes) {
      languages.clear();
      for (const std::string& code : codes) languages.push_back(cvn::kLanguages.at(code));
    };
    // Each --lang takes a single value, so that the word after it is not swallowed as another
    // language; the option can be repeated instead.
    m_command
        .add_option_function<std::vector<std::string>>("--lang", store, "Only these languages")
        ->allow_extra_args(false)
        ->check(CLI::IsMember(cvn::kLanguages));
  }

  void window(glm::ivec2& pixels) override {
    m_command.add_option_function<std::string>(
        "--size", [&pixels](const std::string& text) { pixels = parseWindowSize(text); },
        "The window, as WxH");
  }

  void game(HarnessOptions& options) override {
    m_command.add_option("--data-dir", options.dataFolder,
                         "The player's files (default: a new folder)");
    choice("--lang", options.language, cvn::kLanguages, "The language");
    choice("--platform", options.platform, cvn::kPlatforms, "Whose branches the game takes");
    m_command.add_option("--seed", options.seed, "Of the random numbers");
    window(options.window);
  }

 private:
  template <class Value>
  void choice(const std::string& name, Value& value, const std::map<std::string, Value>& choices,
              const std::string& help) {
    // The membership check comes before the callback, so at() finds the text. The map is held by
    // reference and has to outlive the parsing.
    m_command
        .add_option_function<std::string>(
            name, [&](const std::string& text) { value = choices.at(text); }, help)
        ->check(CLI::IsMember(choices));
  }

  CLI::App& m_command;
};

/// Runs the verb and prints each error that it logs, once.
bool runReportingErrors(Verb& verb) {
  std::set<std::string, std::less<>> errors;
  engine::LogSink console;
  console = engine::setLogSink([&](engine::LogLevel level, std::string_view line) {
    // Levels other than Error pass through each time; an error passes only when its text is new to
    // the set.
    if (level != engine::LogLevel::Error || errors.emplace(line).second) console(level, line);
  });
  bool succeeded = false;
  try {
    succeeded = verb.run();
  } catch (const std::exception& error) {
    // Logged while the sink above is still in place, so the exception also lands in the set and
    // fails the run.
    engine::logError("{}", error.what());
  }
  engine::setLogSink(console);
  // A verb that answers true still fails if it logged an error on the way.
  return succeeded && errors.empty();
}

}  // namespace
}  // namespace tools

int main(int argc, char** argv) {
  CLI::App app("Runs Harrowmark without a window, on a virtual clock.");
  app.require_subcommand(1);
  for (const tools::KnownVerb& known : tools::knownVerbs()) {
    tools::CommandLine arguments(*app.add_subcommand(known.name, known.summary));
    // Must come before the parsing, which writes straight into the variables bound here.
    known.verb->declare(arguments);
  }
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    // A request for help arrives here as well; exit() prints the text and answers 0 for it.
    return app.exit(error);
  } catch (const tools::Failure& error) {
    // Option callbacks run inside parse(), so a malformed --size ends up here.
    fmt::print(stderr, "{}\n", error.what());
    return EXIT_FAILURE;
  }
  for (const tools::KnownVerb& known : tools::knownVerbs()) {
    if (app.got_subcommand(known.name) && tools::runReportingErrors(*known.verb))
      return EXIT_SUCCESS;
  }
  return EXIT_FAILURE;
}
