/*
 * Turns a caption number into its key, using a table built from the same list as the enum.
 */
#include "ui/text_key.h"

#include <array>

namespace cvn {

std::string_view nameOf(TextKey_Idx key) {
#define HARROWMARK_NAME(key) std::string_view(#key),
  static constexpr std::array kNames{HARROWMARK_TEXT_KEYS(HARROWMARK_NAME)};
#undef HARROWMARK_NAME
  // TextKey_Idx_none, -1, wraps to the largest size_t, so the one bound check rejects it too.
  const auto index = static_cast<std::size_t>(key);
  return index < kNames.size() && key != TextKey_Idx::reserved ? kNames[index] : "";
}

}  // namespace cvn
