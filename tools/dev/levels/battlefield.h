#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "board/landscape.h"
#include "tools/dev/levels/outline.h"

namespace tools {

/// Cells by name.
using PlaceNames = std::map<std::string, int, std::less<>>;

/// What all missions of one level file share: the drawn ground and its named places.
struct Battlefield {
  int mapLine = 0;
  cvn::Theatre theatre = cvn::Theatre::Summer;
  std::vector<std::string> rows;  ///< One `cvn::Ground` letter for each cell.
  PlaceNames places;

  int width() const { return static_cast<int>(rows.front().size()); }
  int height() const { return static_cast<int>(rows.size()); }
  bool contains(int cell) const;
  cvn::Ground groundAt(int cell) const;
  /// Every cell, row by row.
  std::vector<int> cells() const;

  /// The cell of `12,4`, `arden` or `arden.ne.e`.
  int locate(std::string_view place, const PlaceNames& names, int line) const;
};

/// Reads the `theatre`, `map` and `place` lines and passes over the others.
Battlefield readBattlefield(std::span<const Line> lines);

void requirePlainName(const std::string& name, int line);
void addName(PlaceNames& names, const std::string& name, int cell, int line);

/// The key of the terrain or building piece that stands for the ground; empty where there is none.
std::string_view pieceKeyOf(cvn::Ground ground);

/// A cell as level text writes it.
std::string coordinatesOf(int cell);

}  // namespace tools
