/*
 * Translates between what is typed on the command line and the engine's values, for languages and
 * window sizes.
 */
#include "tools/dev/names.h"

#include <fmt/format.h>

#include "app/options.h"
#include "engine/io/text.h"
#include "tools/dev/node_search.h"

namespace tools {

using engine::Language;

std::string_view codeOf(Language language) {
  for (const auto& [code, named] : cvn::kLanguages) {
    if (named == language) return code;
  }
  return "other";
}

glm::ivec2 parseWindowSize(std::string_view text) {
  constexpr int kLongestSide = 8192;
  const auto side = [](std::string_view digits) {
    const int pixels = engine::parseInt(digits).value_or(0);
    // Too long a side becomes 0, like text that is no number, so the one test below rejects both:
    // "9000x720" fails.
    return pixels <= kLongestSide ? pixels : 0;
  };
  const auto sides = engine::split(text, 'x');
  if (sides.size() != 2 || side(sides[0]) <= 0 || side(sides[1]) <= 0) {
    throw Failure(fmt::format("\"{}\" is not a window size such as 1280x720", text));
  }
  return {side(sides[0]), side(sides[1])};
}

}  // namespace tools
