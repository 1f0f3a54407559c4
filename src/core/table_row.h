#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/piece_kinds.h"
#include "engine/io/xml.h"

namespace cvn {

/// One row of a design table, read cell by cell. A cell that is missing or malformed throws
/// `engine::ContentError` with the file, the row and the column.
class TableRow {
 public:
  /// `number` counts from 1. The element must outlive the row.
  TableRow(const engine::XmlElement& element, int number) : m_element(&element), m_number(number) {}

  /// The children of `parent` that have that tag.
  static std::vector<TableRow> rowsOf(const engine::XmlElement& parent, std::string_view tag);
  std::vector<TableRow> children(std::string_view tag) const { return rowsOf(*m_element, tag); }

  int number() const { return m_number; }
  bool has(std::string_view column) const { return m_element->find(column) != nullptr; }

  const std::string& text(std::string_view column) const;
  int integer(std::string_view column) const;
  /// An empty cell gives `fallback`.
  int integerOr(std::string_view column, int fallback) const;
  float real(std::string_view column) const;
  template <class Enum>
  Enum choice(std::string_view column) const {
    return static_cast<Enum>(integer(column));
  }

  /// Comma-separated lists of at least one number.
  std::vector<int> integers(std::string_view column) const;
  std::vector<float> reals(std::string_view column) const;
  /// The list in `part`, which is a piece of that column's cell.
  std::vector<int> integersIn(std::string_view column, std::string_view part) const;
  /// A list of kinds as a set.
  KindMask kinds(std::string_view column) const;
  /// The same, where a single negative number means every kind.
  KindMask kindsOrAll(std::string_view column) const;

  [[noreturn]] void fail(std::string_view column, std::string_view problem) const;
  /// Logs a problem that the row survives.
  void warn(std::string_view column, std::string_view problem) const;

 private:
  int toInteger(std::string_view column, std::string_view piece) const;
  float toReal(std::string_view column, std::string_view piece) const;
  std::string describe(std::string_view column, std::string_view problem) const;

  const engine::XmlElement* m_element;
  int m_number;
};

}  // namespace cvn
