/*
 * Registers itself as the game's host, turns each call into one line of text and returns a preset
 * answer.
 */
#pragma once

#include <string>
#include <variant>
#include <vector>

#include <fmt/format.h>

#include "core/host_bridge.h"

namespace support {

/// The game's host for as long as it lives. It notes each call as "method(first|second)".
class RecordingHost final : public cvn::Host {
 public:
  RecordingHost() { cvn::androidMethd::setHost(this); }
  // Leaves no host rather than an earlier one, so two recorders must not overlap.
  ~RecordingHost() override { cvn::androidMethd::setHost(nullptr); }
  RecordingHost(const RecordingHost&) = delete;
  RecordingHost& operator=(const RecordingHost&) = delete;

  std::int32_t call(std::string_view method, const std::vector<Argument>& arguments) override {
    std::vector<std::string> texts;
    texts.reserve(arguments.size());
    for (const Argument& argument : arguments) {
      texts.push_back(
          std::visit([](const auto& value) { return fmt::to_string(value); }, argument));
    }
    // Argument texts 1 and a to f give "f(1|a)", and none give "f()".
    calls.push_back(fmt::format("{}({})", method, fmt::join(texts, "|")));
    return answer;
  }

  std::vector<std::string> calls;
  std::int32_t answer = 0;
};

}  // namespace support
