/*
 * Splits the text into three integers and builds a date from them.
 */
#include "core/server_date.h"

#include "engine/io/text.h"

namespace cvn {

std::optional<engine::DateTime> parseServerDate(std::string_view text) {
  constexpr int kMonths = 12;
  const std::vector<std::string_view> fields = engine::split(text, ',');
  if (fields.size() != 3) return {};
  const auto year = engine::parseInt(fields[0]);
  const auto month = engine::parseInt(fields[1]);
  const auto day = engine::parseInt(fields[2]);
  // Month 11 passes and becomes 12; the bound also keeps the `+ 1` below from overflowing.
  if (!year || !month || !day || *month >= kMonths) return {};
  return engine::DateTime::of({.year = *year, .month = *month + 1, .day = *day});
}

}  // namespace cvn
