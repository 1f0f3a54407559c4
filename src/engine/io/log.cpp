/*
 * Formats each line once and passes it to a single replaceable sink, which at first prints to the
 * standard error stream.
 */
#include "engine/io/log.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace engine {
namespace {

void printLine(LogLevel level, std::string_view line) {
  // The environment is read at the first line printed, and later changes to it have no effect.
  static const bool verbose = std::getenv("HARROWMARK_VERBOSE") != nullptr;
  if (level == LogLevel::Info && !verbose) return;
  const char* prefix = level == LogLevel::Error     ? "error: "
                       : level == LogLevel::Warning ? "warning: "
                                                    : "";
  std::fputs(fmt::format("{}{}\n", prefix, line).c_str(), stderr);
}

LogSink& currentSink() {
  // Being built on first use, the sink is ready even for globals that log while they are
  // initialised.
  static LogSink sink = printLine;
  return sink;
}

}  // namespace

LogSink setLogSink(LogSink sink) {
  return std::exchange(currentSink(), std::move(sink));
}

void writeLog(LogLevel level, fmt::string_view format, fmt::format_args arguments) {
  currentSink()(level, fmt::vformat(format, arguments));
}

}  // namespace engine
