#pragma once

#include <string_view>
#include <vector>

namespace tools {

enum class CellType {
  Integer,
  Float,
  Integers,  ///< One or more, separated by commas; a semicolon starts a second list.
  String,    ///< A path or another name: the same in every language.
  Text,      ///< Read by the player, so translated.
};

struct Column {
  // NOLINTNEXTLINE(google-explicit-constructor): lets a layout list plain integers by name alone.
  constexpr Column(const char* columnName, CellType cellType = CellType::Integer,
                   std::string_view targetTable = {})
      : name(columnName), type(cellType), target(targetTable) {}

  const char* name;
  CellType type;
  /// The table whose rows the cell names, by key or id. A negative number names none.
  std::string_view target;
};

/// A table as the game reads it.
struct TableLayout {
  std::string_view name;
  const char* root;
  const char* row;
  /// The first one is the id, unless the table is `shared`.
  std::vector<Column> columns;
  /// The element and columns of the entries within a row, if it has any.
  const char* item = nullptr;
  std::vector<Column> itemColumns = {};
  /// Has neither texts nor ids, and is written once for all languages.
  bool shared = false;
};

const std::vector<TableLayout>& tableLayouts();

}  // namespace tools
