#pragma once

#include <functional>
#include <string_view>

#include <fmt/core.h>

namespace engine {

enum class LogLevel { Info, Warning, Error };

using LogSink = std::function<void(LogLevel, std::string_view)>;

/// Sends all lines to `sink` and answers the one before. At first, warnings and errors go to the
/// standard error stream, and information too when HARROWMARK_VERBOSE is set.
LogSink setLogSink(LogSink sink);

void writeLog(LogLevel level, fmt::string_view format, fmt::format_args arguments);

template <class... Arguments>
void logInfo(fmt::format_string<Arguments...> format, Arguments&&... arguments) {
  writeLog(LogLevel::Info, format, fmt::make_format_args(arguments...));
}

template <class... Arguments>
void logWarning(fmt::format_string<Arguments...> format, Arguments&&... arguments) {
  writeLog(LogLevel::Warning, format, fmt::make_format_args(arguments...));
}

/// For what must not happen with sound content and files: a test fails on one that it did not
/// expect.
template <class... Arguments>
void logError(fmt::format_string<Arguments...> format, Arguments&&... arguments) {
  writeLog(LogLevel::Error, format, fmt::make_format_args(arguments...));
}

}  // namespace engine
