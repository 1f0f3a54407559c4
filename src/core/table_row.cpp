/*
 * Reads typed values out of the cells of one table element. Apart from `integersIn`, which is
 * handed its text, a reader fetches its cell through `text`, which throws when the cell is
 * missing. The text then goes, whole or piece by piece, to `toInteger` or `toReal`, which throw
 * when it does not parse. `fail` and `warn` share the wording of `describe`, but only `fail` ends
 * the read.
 */
#include "core/table_row.h"

#include <fmt/format.h>

#include "engine/io/log.h"
#include "engine/io/text.h"

namespace cvn {

std::vector<TableRow> TableRow::rowsOf(const engine::XmlElement& parent, std::string_view tag) {
  std::vector<TableRow> rows;
  for (const engine::XmlElement& child : parent.children) {
    // The number counts matching children only: among children a, b, a, the second a is row 2.
    if (child.tag == tag) rows.emplace_back(child, static_cast<int>(rows.size()) + 1);
  }
  return rows;
}

const std::string& TableRow::text(std::string_view column) const {
  const std::string* cell = m_element->find(column);
  if (!cell) fail(column, "the cell is missing");
  return *cell;
}

int TableRow::integer(std::string_view column) const {
  return toInteger(column, text(column));
}

int TableRow::integerOr(std::string_view column, int fallback) const {
  // Only an empty cell gives the fallback. A missing one still throws in `text`, and a malformed
  // one in `integer`.
  return text(column).empty() ? fallback : integer(column);
}

float TableRow::real(std::string_view column) const {
  return toReal(column, text(column));
}

std::vector<int> TableRow::integers(std::string_view column) const {
  return integersIn(column, text(column));
}

std::vector<float> TableRow::reals(std::string_view column) const {
  std::vector<float> values;
  for (const std::string_view piece : engine::split(text(column), ',')) {
    values.push_back(toReal(column, piece));
  }
  return values;
}

std::vector<int> TableRow::integersIn(std::string_view column, std::string_view part) const {
  std::vector<int> values;
  for (const std::string_view piece : engine::split(part, ',')) {
    values.push_back(toInteger(column, piece));
  }
  return values;
}

KindMask TableRow::kinds(std::string_view column) const {
  KindMask mask = 0;
  for (const int kind : integers(column)) mask |= kindBit(kind);
  return mask;
}

KindMask TableRow::kindsOrAll(std::string_view column) const {
  const std::vector<int> values = integers(column);
  // The size test comes first, so `front` is not called on an empty list. "-1" gives `kAllKinds`,
  // "3" the set of that one kind.
  return values.size() == 1 && values.front() < 0 ? kAllKinds : kinds(column);
}

void TableRow::fail(std::string_view column, std::string_view problem) const {
  throw engine::ContentError(m_element->origin, describe(column, problem));
}

void TableRow::warn(std::string_view column, std::string_view problem) const {
  engine::logWarning("{}: {}", m_element->origin.text(), describe(column, problem));
}

int TableRow::toInteger(std::string_view column, std::string_view piece) const {
  if (const std::optional<int> value = engine::parseInt(piece)) return *value;
  // No return follows, because `fail` is `[[noreturn]]`.
  fail(column, fmt::format("\"{}\" is not a whole number", piece));
}

float TableRow::toReal(std::string_view column, std::string_view piece) const {
  if (const std::optional<float> value = engine::parseFloat(piece)) return *value;
  fail(column, fmt::format("\"{}\" is not a number", piece));
}

std::string TableRow::describe(std::string_view column, std::string_view problem) const {
  return fmt::format("row {}, column \"{}\": {}", m_number, column, problem);
}

}  // namespace cvn
