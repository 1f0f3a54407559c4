#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <variant>

#include "engine/system.h"

namespace cvn {

/// By the names that the command line gives them.
extern const std::map<std::string, engine::Language> kLanguages;
extern const std::map<std::string, engine::Platform> kPlatforms;

/// What the command line says; whatever it leaves out is the system's.
struct Options {
  std::optional<std::filesystem::path> dataFolder;
  std::optional<engine::Language> language;
  engine::Platform platform = engine::Platform::WindowsEditor;
  std::optional<std::uint32_t> seed;
  bool fullscreen = false;
};

/// The options; or a text to print instead of playing, for `--help` and `--version`. Throws, with a
/// message of one line, on a wrong option.
std::variant<Options, std::string> readOptions(int count, const char* const* arguments);

}  // namespace cvn
