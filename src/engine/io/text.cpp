/*
 * Cuts, searches and converts text: to and from numbers, and between UTF-8 and code points.
 * `trim`, `split` and `words` return views into the caller's characters, which must outlive the
 * results. The decoder never fails but puts a replacement character where bytes are malformed, and
 * it shares with the encoder one table that ties code points to their length in bytes.
 */
#include "engine/io/text.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>

#include <fmt/core.h>

namespace engine {
namespace {

constexpr std::string_view kWhiteSpace = " \t\r\n";
constexpr char32_t kReplacementCharacter = 0xfffd;
/// The least code point that needs one, two, three and four bytes.
constexpr std::array<char32_t, 4> kLeastOfLength = {0, 0x80, 0x800, 0x10000};

template <class Number>
std::optional<Number> parseNumber(std::string_view text) {
  text = trim(text);
  // `from_chars` takes no leading plus, so it is dropped here. "+-5" keeps its plus and fails;
  // otherwise it would be read as -5.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  Number value{};
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // Stopping early rejects "12px", and the finite check rejects "inf" and "nan", which
  // `from_chars` accepts for a float.
  if (error != std::errc{} || stop != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

/// Takes one character off the front, or one byte where the text is malformed.
char32_t takeCharacter(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text.front());
  text.remove_prefix(1);
  // The leading one bits of the first byte give the length of the sequence: 0xE2 is 11100010, so
  // three bytes. ASCII has none.
  const auto length = static_cast<std::size_t>(std::countl_one(lead));
  if (length == 0) return lead;
  // A single leading one marks a continuation byte, which cannot start a character. Lengths above
  // four and sequences cut off by the end of the text are refused as well.
  if (length == 1 || length > kLeastOfLength.size() || length - 1 > text.size()) {
    return kReplacementCharacter;
  }
  // The mask strips the length bits: 0xE2 leaves 2. With 0x82 and 0xAC, each adding six bits, the
  // code becomes 0x20AC.
  char32_t code = lead & (0x7fu >> length);
  for (const char next : text.substr(0, length - 1)) {
    // Only the lead byte is gone from `text` by now, so the next call starts right behind it and a
    // valid character there is not lost.
    if ((next & 0xc0) != 0x80) return kReplacementCharacter;
    code = code << 6 | static_cast<char32_t>(next & 0x3f);
  }
  const bool isSurrogate = code >= 0xd800 && code <= 0xdfff;
  // A code below the least for its length was written with too many bytes, such as 0xC0 0x80 for
  // 0.
  if (code < kLeastOfLength[length - 1] || code > 0x10ffff || isSurrogate)
    return kReplacementCharacter;
  text.remove_prefix(length - 1);
  return code;
}

}  // namespace

std::string_view trim(std::string_view text) {
  const auto first = text.find_first_not_of(kWhiteSpace);
  // Also covers an empty text, and ensures that the search from the back finds something.
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);
}

std::vector<std::string_view> split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  for (auto end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
    pieces.push_back(text.substr(0, end));
    text.remove_prefix(end + 1);
  }
  pieces.push_back(text);
  return pieces;
}

std::vector<std::string_view> words(std::string_view text) {
  std::vector<std::string_view> found;
  // The last word found is the front of `text`, so its size is what has to be cut off before the
  // next trim.
  for (text = trim(text); !text.empty(); text = trim(text.substr(found.back().size()))) {
    found.push_back(text.substr(0, text.find_first_of(kWhiteSpace)));
  }
  return found;
}

std::string replaceAll(std::string_view text, std::string_view pattern,
                       std::string_view replacement) {
  // An empty pattern would be found at 0 forever without shortening the text.
  if (pattern.empty()) return std::string(text);
  std::string result;
  // The search goes on behind each match and never looks at the replacement, so replacing "a" by
  // "aa" comes to an end.
  for (auto at = text.find(pattern); at != std::string_view::npos; at = text.find(pattern)) {
    result.append(text.substr(0, at)).append(replacement);
    text.remove_prefix(at + pattern.size());
  }
  return result.append(text);
}

std::optional<int> parseInt(std::string_view text) {
  return parseNumber<int>(text);
}

std::optional<float> parseFloat(std::string_view text) {
  return parseNumber<float>(text);
}

std::string formatFloat(float value) {
  // Negative zero equals 0 too, and would otherwise be written as "-0".
  return value == 0 ? "0" : fmt::format("{:.7g}", value);
}

std::u32string decodeUtf8(std::string_view text) {
  std::u32string characters;
  while (!text.empty()) characters.push_back(takeCharacter(text));
  return characters;
}

std::string encodeUtf8(std::u32string_view text) {
  constexpr std::array<char32_t, 4> kLeadBits = {0, 0xc0, 0xe0, 0xf0};
  std::string bytes;
  for (const char32_t code : text) {
    // Counts the bytes after the lead byte: 0x20AC is at or above three entries of the table, so
    // two bytes follow.
    auto following = static_cast<std::size_t>(std::ranges::upper_bound(kLeastOfLength, code) -
                                              kLeastOfLength.begin() - 1);
    // The lead byte takes the topmost bits, 0xE0 | 2 = 0xE2 for 0x20AC, and the loop then adds six
    // bits at a time, 0x82 and 0xAC.
    bytes.push_back(static_cast<char>(kLeadBits[following] | code >> (6 * following)));
    while (following-- > 0)
      bytes.push_back(static_cast<char>(0x80 | (code >> (6 * following) & 0x3f)));
  }
  return bytes;
}

}  // namespace engine
