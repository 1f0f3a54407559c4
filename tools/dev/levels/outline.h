#pragma once

#include <array>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tools {

inline constexpr std::array<std::string_view, 3> kDifficultyNames{"easy", "normal", "hard"};

/// A mistake in a level's text.
class LevelError : public std::runtime_error {
 public:
  LevelError(int line, const std::string& message) : std::runtime_error(message), m_line(line) {}
  int line() const { return m_line; }

 private:
  int m_line;
};

/// A line of level text with the lines that are indented under it.
struct Line {
  int number = 0;
  std::vector<std::string> tokens;  ///< Never empty.
  std::vector<Line> children;

  const std::string& keyword() const { return tokens.front(); }
  [[noreturn]] void fail(const std::string& message) const { throw LevelError(number, message); }
  /// A line indented too far would otherwise be lost without a word.
  void requireNoChildren() const;
};

std::vector<Line> readOutline(std::string_view text);

/// The lines as they read on one difficulty (0 to 2): without those kept to other difficulties,
/// and with each `easy/normal/hard` value narrowed to one.
std::vector<Line> forDifficulty(std::span<const Line> lines, int difficulty);

/// Hands out the words and options that follow a line's keyword.
class LineReader {
 public:
  explicit LineReader(const Line& line);

  bool hasWord() const { return m_next < m_words.size(); }
  /// The next word; `what` names it in the error if there is none.
  std::string word(std::string_view what);
  /// At least one word, and all further ones up to the marker or the end.
  std::vector<std::string> words(std::string_view what, std::string_view marker = {});
  /// Takes the next word if it is this one.
  bool skip(std::string_view marker);

  std::optional<std::string> option(std::string_view name);
  int numberOption(std::string_view name, int fallback, int min, int max);
  int number(std::string_view text, int min, int max) const;

  /// Objects to any word or option that nobody asked for.
  void finish() const;

  int lineNumber() const { return m_line.number; }
  [[noreturn]] void fail(const std::string& message) const { m_line.fail(message); }

 private:
  const Line& m_line;
  std::vector<std::string> m_words;
  std::vector<std::pair<std::string, std::string>> m_options;
  std::size_t m_next = 0;
};

}  // namespace tools
