#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Without white space at either end.
std::string_view trim(std::string_view text);
/// The pieces between separators, empty ones included; an empty text is one empty piece.
std::vector<std::string_view> split(std::string_view text, char separator);
/// The runs of characters between white space.
std::vector<std::string_view> words(std::string_view text);
std::string replaceAll(std::string_view text, std::string_view pattern,
                       std::string_view replacement);

// Numbers are read and written with a point, whatever the locale. Surrounding white space is
// allowed; anything else, a number out of range or one that is not finite gives none.

std::optional<int> parseInt(std::string_view text);
std::optional<float> parseFloat(std::string_view text);
/// At most seven significant digits and no trailing zeros.
std::string formatFloat(float value);

/// Malformed bytes become U+FFFD.
std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view text);

}  // namespace engine
