/*
 * Looks up a message by key and fills its numbered placeholders in a copy, leaving the stored text
 * untouched.
 */
#include "core/game_data.h"

#include <fmt/format.h>

#include "engine/io/text.h"

namespace cvn {

GameTables GameData;

std::optional<std::string> GameTables::message(std::string_view key,
                                               std::initializer_list<MessageParam> params) const {
  const auto found = m_msg.find(std::string(key));
  if (found == m_msg.end()) return std::nullopt;

  std::string result = found->second;
  int place = 0;
  for (const MessageParam& param : params) {
    // Doubled braces are literal in fmt, so place 0 searches for {0}.
    result = engine::replaceAll(result, fmt::format("{{{}}}", place++), param.text);
  }
  return result;
}

}  // namespace cvn
