#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The suppression matrix as a spreadsheet: a header line, then one line per attacking kind.

namespace cvn {

/// Rows and columns of the matrix: one for each kind of piece.
inline constexpr std::size_t kSuppressionKinds = 40;
inline constexpr std::string_view kSuppressionFileName = "supressdata.csv";

/// Writes a square matrix of any size as 40 × 40; what it lacks becomes -1, no entry.
std::string formatSuppressionTable(std::span<const float> matrix);

/// Reads a table of exactly 40 × 40 numbers. Anything else is logged and gives nothing.
std::optional<std::vector<float>> parseSuppressionTable(std::string_view text);

}  // namespace cvn
