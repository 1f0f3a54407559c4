/*
 * Turns the suppression matrix into comma-separated text and back, and gives the AI its lookups.
 * Rows are attackers and columns are targets, stored row after row in one flat vector. Import
 * reads the file, checks its shape, parses it line by line and replaces the matrix only at the
 * end, so bad data leaves the old one in place. Export runs the other way and pads a smaller
 * matrix to full size.
 */
#include "ai/suppression_table.h"

#include <array>
#include <cmath>

#include "ai/ai_datas.h"
#include "core/file_utils.h"
#include "engine/io/log.h"
#include "engine/io/text.h"

namespace cvn {
namespace {

constexpr float kNoEntry = -1;
constexpr std::string_view kCornerLabel = "单位类型";
// A label's position is the row and column number of its kind, the same number that `suppression`
// gets by casting a `pieces_type`. Reordering the labels would put wrong names on the exported
// numbers.
constexpr std::array<std::string_view, kSuppressionKinds> kKindLabels = {
    "城镇",     "村庄",     "碉堡",   "防空阵地",   "油矿",       "铁矿",         "轻步兵",
    "骑兵",     "突击步兵", "装甲车", "轻坦克",     "步兵炮",     "山地",         "公路",
    "森林",     "荒漠",     "战斗机", "摩托化步兵", "反坦克步兵", "火焰喷射器兵", "中型坦克",
    "重型坦克", "运兵车",   "加农炮", "防空炮",     "火箭车",     "轰炸机",       "轻型炮塔",
    "重型炮塔", "部队专用", "河流",   "海洋",       "潜艇",       "驱逐舰",       "战列舰",
    "运输舰",   "坦歼",     "船坞",   "地雷",       "自行火炮"};

// Zero cells means that the number of lines was already wrong and no line was split.
void logWrongShape(std::size_t lines, std::size_t cells, std::size_t line) {
  engine::logError("行数={}", lines);
  engine::logError("列数={}", cells);
  engine::logError("数据有误-行号={}", line);
}

/// Reads the numbers behind the label of one line. An empty cell stays 0.
bool parseRow(std::span<const std::string_view> cells, std::size_t line, std::span<float> row) {
  // Cell 0 holds the label, so column 1 goes to element 0. The caller must pass one cell more than
  // the row has elements.
  for (std::size_t column = 1; column <= row.size(); ++column) {
    if (engine::trim(cells[column]).empty()) {
      engine::logWarning("数据有误-行号={}-列号={}", line, column);
    } else if (const std::optional<float> value = engine::parseFloat(cells[column])) {
      row[column - 1] = *value;
    } else {
      engine::logError("数据有误-行号={}-列号={}", line, column);
      return false;
    }
  }
  return true;
}

}  // namespace

std::string formatSuppressionTable(std::span<const float> matrix) {
  // The root is rounded down: 1600 values give a side of 40, while 10 values give 3 and the tenth
  // is left out.
  const auto side = static_cast<std::size_t>(std::sqrt(matrix.size()));
  std::string text = fmt::format("{},", kCornerLabel);
  for (const std::string_view label : kKindLabels) text += fmt::format("{},", label);
  for (std::size_t attacker = 0; attacker < kSuppressionKinds; ++attacker) {
    text += fmt::format("\n{},", kKindLabels[attacker]);
    for (std::size_t target = 0; target < kSuppressionKinds; ++target) {
      const bool isStored = attacker < side && target < side;
      // The stored matrix is indexed with its own side, not with 40: at a side of 3, attacker 2
      // and target 1 are element 7.
      text += engine::formatFloat(isStored ? matrix[attacker * side + target] : kNoEntry) + ',';
    }
  }
  return text;
}

std::optional<std::vector<float>> parseSuppressionTable(std::string_view text) {
  std::vector<std::string_view> lines = engine::split(text, '\n');
  // Text that ends in a line break splits into one empty piece too many, which would fail the
  // count below.
  if (engine::trim(lines.back()).empty()) lines.pop_back();
  if (lines.size() != kSuppressionKinds + 1) {
    logWrongShape(lines.size(), 0, lines.size());
    return std::nullopt;
  }

  std::vector<float> matrix(kSuppressionKinds * kSuppressionKinds);
  for (std::size_t line = 1; line <= kSuppressionKinds; ++line) {
    const std::string_view data = engine::trim(lines[line]);
    // A blank line inside the table is accepted and leaves its whole row at 0.
    if (data.empty()) continue;
    engine::logInfo("行数据={}", data);
    // An exported line has a label and 40 numbers, each followed by a comma, and so splits into 42
    // cells, the last one empty.
    std::vector<std::string_view> cells = engine::split(data, ',');
    // Spreadsheets drop the comma that ends each line.
    if (cells.size() == kSuppressionKinds + 2 && cells.back().empty()) cells.pop_back();
    if (cells.size() != kSuppressionKinds + 1) {
      logWrongShape(lines.size(), cells.size(), line);
      return std::nullopt;
    }
    const auto row = std::span(matrix).subspan((line - 1) * kSuppressionKinds, kSuppressionKinds);
    if (!parseRow(cells, line, row)) return std::nullopt;
  }
  return matrix;
}

float AIDatas::suppression(pieces_type attacker, pieces_type target) const {
  const auto row = static_cast<std::size_t>(attacker);
  const auto column = static_cast<std::size_t>(target);
  // A negative kind turns into a huge unsigned number in the cast, so this one check covers both
  // ends of the range.
  if (row >= kSuppressionKinds || column >= kSuppressionKinds) return 0;
  const std::size_t place = row * kSuppressionKinds + column;
  return place < m_piecesSupressData.size() ? m_piecesSupressData[place] : 0;
}

bool AIDatas::exportSupressData(const std::string& folder) const {
  return !m_piecesSupressData.empty() &&
         FileUtils::WriteFileByStr(folder, std::string(kSuppressionFileName),
                                   formatSuppressionTable(m_piecesSupressData));
}

bool AIDatas::ImportSupressData(const std::string& folder) {
  const std::string path = fmt::format("{}/{}", folder, kSuppressionFileName);
  const std::optional<std::string> text = FileUtils::GetTxtFileContent(path);
  if (!text) engine::logError("cannot read {}", path);
  std::optional<std::vector<float>> matrix = text ? parseSuppressionTable(*text) : std::nullopt;
  if (matrix) m_piecesSupressData = std::move(*matrix);
  return matrix.has_value();
}

}  // namespace cvn
