#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/game_data.h"

namespace cvn {

/// With a line break for every backslash and "n", as the tables write one.
std::string withLineBreaks(std::string_view text);

/// The message ready to show. A missing one is logged as an error, and its key shown instead.
std::string shownMessage(std::string_view key, const std::optional<std::string>& message);

/// The message in the player's language, with "{0}", "{1}"... replaced by texts or whole numbers.
template <class... Params>
std::string tr(std::string_view key, const Params&... params) {
  return shownMessage(key, GameData.getStr(key, params...));
}

}  // namespace cvn
