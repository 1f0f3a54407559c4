/*
 * Turns the command line into an Options value, or into a text to print. Each option writes
 * straight into a local Options while the parser runs, so whatever is not given keeps its default
 * or stays an empty optional. The two tables map the accepted words to engine values and also
 * serve as the check on them.
 */
#include "app/options.h"

#include <CLI/CLI.hpp>

#include "app/version.h"

namespace cvn {

using engine::Language;
using engine::Platform;

const std::map<std::string, Language> kLanguages{{"en", Language::English},
                                                 {"de", Language::German},
                                                 {"ch", Language::ChineseSimplified},
                                                 {"cht", Language::ChineseTraditional}};

const std::map<std::string, Platform> kPlatforms{{"android", Platform::Android},
                                                 {"ios", Platform::Ios},
                                                 {"windows-player", Platform::WindowsPlayer},
                                                 {"windows-editor", Platform::WindowsEditor},
                                                 {"mac-editor", Platform::MacEditor},
                                                 {"other", Platform::Other}};

namespace {

/// An option whose value is one of the keys of `choices`.
void addChoice(CLI::App& parser, const char* name, auto& target, const auto& choices,
               const char* help) {
  // The membership check runs before the callback, so an unknown key ends as a parse error and
  // `at` finds its entry. Both references are captured and used during parsing, so they must
  // outlive it.
  parser
      .add_option_function<std::string>(
          name, [&target, &choices](const std::string& key) { target = choices.at(key); }, help)
      ->check(CLI::IsMember(choices));
}

}  // namespace

std::variant<Options, std::string> readOptions(int count, const char* const* arguments) {
  Options options;
  CLI::App parser("Harrowmark, a turn-based strategy game of the Second World War.", "harrowmark");
  parser.add_option_function<std::string>(
      "--data-dir", [&](const std::string& folder) { options.dataFolder = folder; },
      "The folder for saved games and settings");
  addChoice(parser, "--lang", options.language, kLanguages, "The language, if not the system's");
  addChoice(parser, "--platform", options.platform, kPlatforms, "The kind of machine to behave as");
  parser.add_option("--seed", options.seed, "Makes all chance repeatable");
  parser.add_flag("--fullscreen", options.fullscreen, "Fills the screen");
  parser.set_version_flag("--version", "Harrowmark " + std::string(gameVersion()));

  // Help and version requests leave the parser as exceptions and become the text result. Other
  // parse errors are not caught here and reach the caller.
  try {
    parser.parse(count, arguments);
  } catch (const CLI::CallForHelp&) {
    return parser.help();
  } catch (const CLI::CallForVersion& version) {
    // The exception's message is the version text itself.
    return std::string(version.what()) + '\n';
  }
  return options;
}

}  // namespace cvn
