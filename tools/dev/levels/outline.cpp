/*
 * Turns indented text into a tree of lines, narrows the tree to one difficulty and reads the
 * arguments of single lines. readOutline nests rows by their indent, forDifficulty drops or
 * unwraps lines with a difficulty prefix and resolves choices, and a LineReader then hands out
 * words and options one by one. Its finish comes last and reports whatever was not taken.
 */
#include "tools/dev/levels/outline.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "engine/io/text.h"

namespace tools {
namespace {

using engine::split;

// Everything from the first # is a comment. Without one, find gives npos and substr keeps the
// whole row.
std::vector<std::string> tokensOf(std::string_view text) {
  const auto words = engine::words(text.substr(0, text.find('#')));
  return {words.begin(), words.end()};
}

/// Whether a prefix such as `hard:`, `normal+:` or `easy,normal:` covers the difficulty.
bool covers(const Line& line, std::string_view prefix, int difficulty) {
  // Drops the closing colon. The names are then joined by "or": "easy,hard:" covers 0 and 2, and
  // "normal+:" covers 1 and 2.
  prefix.remove_suffix(1);
  bool covered = false;
  for (std::string_view name : split(prefix, ',')) {
    const bool andAbove = name.ends_with('+');
    if (andAbove) name.remove_suffix(1);
    const auto* found = std::ranges::find(kDifficultyNames, name);
    if (found == kDifficultyNames.end()) {
      line.fail(fmt::format("'{}' is not easy, normal or hard", name));
    }
    const auto named = found - kDifficultyNames.begin();
    covered |= andAbove ? difficulty >= named : difficulty == named;
  }
  return covered;
}

/// Narrows every `a/b/c` in a token. The choices reach as far as the nearest `=`, `:` or `*`.
std::string narrow(const Line& line, std::string_view token, int difficulty) {
  // Each part between separators is narrowed by itself, the rest by recursion. At difficulty 1,
  // "2/3/4*10/12/14" becomes "3*12", and "unit=a/b/c" becomes "unit=b".
  const std::size_t end = std::min(token.find_first_of("=:*"), token.size());
  const auto choices = split(token.substr(0, end), '/');
  if (choices.size() != 1 && choices.size() != kDifficultyNames.size()) {
    line.fail(fmt::format("'{}' needs one value, or three for easy/normal/hard", token));
  }
  std::string chosen(choices[choices.size() == 1 ? 0 : std::size_t(difficulty)]);
  if (end == token.size()) return chosen;
  return chosen + token[end] + narrow(line, token.substr(end + 1), difficulty);
}

}  // namespace

// Fails on the first child, so that the message names the misplaced line and not its parent.
void Line::requireNoChildren() const {
  if (!children.empty())
    children.front().fail(fmt::format("nothing belongs under '{}'", keyword()));
}

std::vector<Line> readOutline(std::string_view text) {
  struct OpenBlock {
    std::size_t indent;
    Line* line;
  };
  std::vector<Line> roots;
  std::vector<OpenBlock> open;
  int number = 0;
  for (const std::string_view row : split(text, '\n')) {
    // Counted before blank rows are skipped, so the numbers match the rows of the text.
    Line line{++number, tokensOf(row), {}};
    if (line.tokens.empty()) continue;
    // The row has at least one token here, so a character other than a space is certain to be
    // found.
    const std::size_t indent = row.find_first_not_of(' ');
    if (row[indent] == '\t') line.fail("indent with spaces, not tabs");

    while (!open.empty() && open.back().indent >= indent) open.pop_back();
    // Rows at the same or a deeper indent are closed by now, so the last open one is the parent.
    // With indents 0, 2, 4, 2 the fourth row becomes a sibling of the second.
    auto& siblings = open.empty() ? roots : open.back().line->children;
    // Growing this vector may move the earlier siblings, but they are no longer in open. The lines
    // still open are ancestors, which lie in other vectors, so their pointers hold.
    open.push_back({indent, &siblings.emplace_back(std::move(line))});
  }
  return roots;
}

std::vector<Line> forDifficulty(std::span<const Line> lines, int difficulty) {
  std::vector<Line> kept;
  for (const Line& line : lines) {
    std::span tokens(line.tokens);
    if (line.keyword().ends_with(':')) {
      if (!covers(line, line.keyword(), difficulty)) continue;
      tokens = tokens.subspan(1);
    }
    auto children = forDifficulty(line.children, difficulty);
    // A prefix alone on its line only groups: its children take its place in the parent, in order.
    if (tokens.empty()) {
      std::ranges::move(children, std::back_inserter(kept));
      continue;
    }
    // Keeps the original number, so later messages still point at the row in the text.
    Line& narrowed = kept.emplace_back(Line{line.number, {}, std::move(children)});
    for (const auto& token : tokens) narrowed.tokens.push_back(narrow(line, token, difficulty));
  }
  return kept;
}

// Expects a keyword as the first token and skips it. A token with = becomes an option, split at
// the first one, and the rest are words in order.
LineReader::LineReader(const Line& line) : m_line(line) {
  for (const std::string& token : std::span(line.tokens).subspan(1)) {
    if (const auto equals = token.find('='); equals != std::string::npos) {
      m_options.emplace_back(token.substr(0, equals), token.substr(equals + 1));
    } else {
      m_words.push_back(token);
    }
  }
}

std::string LineReader::word(std::string_view what) {
  if (!hasWord()) fail(fmt::format("'{}' needs {}", m_line.keyword(), what));
  return m_words[m_next++];
}

// Takes at least one word and stops before the marker, which is left for skip to consume.
std::vector<std::string> LineReader::words(std::string_view what, std::string_view marker) {
  std::vector<std::string> taken{word(what)};
  while (hasWord() && m_words[m_next] != marker) taken.push_back(m_words[m_next++]);
  return taken;
}

bool LineReader::skip(std::string_view marker) {
  if (!hasWord() || m_words[m_next] != marker) return false;
  ++m_next;
  return true;
}

std::optional<std::string> LineReader::option(std::string_view name) {
  const auto found = std::ranges::find_if(m_options, [&](auto& o) { return o.first == name; });
  if (found == m_options.end()) return std::nullopt;
  std::string value = std::move(found->second);
  // A taken option is removed, so finish can report the unknown ones. If a name is given twice,
  // the second stays behind and is reported too.
  m_options.erase(found);
  return value;
}

int LineReader::numberOption(std::string_view name, int fallback, int min, int max) {
  const auto text = option(name);
  return text ? number(*text, min, max) : fallback;
}

// Both bounds are allowed values, and text that is no number fails with the same message.
int LineReader::number(std::string_view text, int min, int max) const {
  const auto value = engine::parseInt(text);
  if (!value || *value < min || *value > max) {
    fail(fmt::format("'{}' is not a number from {} to {}", text, min, max));
  }
  return *value;
}

void LineReader::finish() const {
  if (hasWord()) fail(fmt::format("'{}' is one word too many", m_words[m_next]));
  if (!m_options.empty()) fail(fmt::format("'{}=' has no place here", m_options.front().first));
}

}  // namespace tools
