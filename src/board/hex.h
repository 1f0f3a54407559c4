#pragma once

#include <array>

/// Arithmetic of the offset hex grid. A cell is known by its index, row × 1000 + column; row 0 is
/// the top one, and odd rows sit half a cell to the right.
namespace cvn::hex {

inline constexpr int kRowStride = 1000;
inline constexpr int kSides = 6;

/// Indices of the six cells around one, whether the board has them or not.
using Ring = std::array<int, kSides>;

constexpr int indexOf(int row, int column) {
  return row * kRowStride + column;
}
constexpr int rowOf(int index) {
  return index / kRowStride;
}
constexpr int columnOf(int index) {
  return index % kRowStride;
}
constexpr bool isShifted(int row) {
  return row % 2 != 0;
}

/// A shifted row is one cell shorter, so that it does not stick out on the right.
constexpr int rowLength(int row, int columns) {
  return isShifted(row) ? columns - 1 : columns;
}

/// The neighbours clockwise from the upper right.
constexpr Ring clockwise(int index) {
  const int upperRight = index - kRowStride + (isShifted(rowOf(index)) ? 1 : 0);
  const int lowerRight = upperRight + 2 * kRowStride;
  return {upperRight, index + 1, lowerRight, lowerRight - 1, index - 1, upperRight - 1};
}

/// The neighbours row by row: the two above, right and left, the two below.
constexpr Ring rowOrder(int index) {
  const int above = index - kRowStride;
  const int below = index + kRowStride;
  const int aside = isShifted(rowOf(index)) ? 1 : -1;
  return {above + aside, above, index + 1, index - 1, below, below + aside};
}

/// Steps between two cells.
constexpr int distance(int from, int to) {
  const auto gap = [](int a, int b) { return a < b ? b - a : a - b; };
  // Measured in half cells, each step to the next row also covers one half cell sideways.
  const auto halfCells = [](int i) { return 2 * columnOf(i) + (isShifted(rowOf(i)) ? 1 : 0); };
  const int rows = gap(rowOf(from), rowOf(to));
  const int sideways = gap(halfCells(from), halfCells(to));
  return sideways > rows ? rows + (sideways - rows) / 2 : rows;
}

}  // namespace cvn::hex
