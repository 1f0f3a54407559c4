/*
 * Turns a string and a style into lines of positioned glyphs. The constructor decodes the text,
 * resolves colour tags into one record per character, and then measures and wraps each paragraph
 * before placing all lines together. Lines are spans into the constructor's letter vector, so that
 * vector must not be resized or destroyed until placing has copied what it needs. An empty result
 * keeps a null pointer, which the accessors answer with zeros or an empty string.
 */
#include "engine/render/text_layout.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <span>

#include "engine/io/text.h"
#include "engine/render/shaped_text.h"
#include "engine/scene/schema.h"

namespace engine {
namespace {

using namespace std::string_view_literals;

constexpr float kLineHeight = 1.2f;
/// Capitals and Chinese characters then stand in the middle of their line.
constexpr float kBaseline = kLineHeight / 2 + 0.355f;
/// Lets a text fit a width that was worked out from its own.
constexpr float kWrapTolerance = 0.01f;

/// In the order of `Face`.
constexpr std::array kFontNames{"body"sv, "bold"sv, "heading"sv};

// Closing marks stay with the character before them and opening marks with the one after, so
// neither is stranded at a line's edge.
constexpr auto kNeverFirst = U"，。、．！？：；）】》〉」』〕”’…—～·％,.!?:;)]}%"sv;
constexpr auto kNeverLast = U"（【《〈「『〔“‘￥¥$([{"sv;

/// Muted enough to be read on both paper and steel.
constexpr std::array<std::pair<std::string_view, Color>, 7> kNamedColors{{
    {"red", {0.92f, 0.29f, 0.22f}},
    {"green", {0.36f, 0.74f, 0.28f}},
    {"blue", {0.30f, 0.56f, 0.90f}},
    {"yellow", {0.96f, 0.84f, 0.32f}},
    {"orange", {0.95f, 0.60f, 0.20f}},
    {"white", kWhite},
    {"black", kBlack},
}};

struct Letter {
  char32_t character;
  std::optional<Color> color;
  Face face = Face::Body;
  // First the font's advance for size 1, then pixels once `measure` has added size, spacing and
  // kerning.
  float advance = 0;
};

using Letters = std::span<const Letter>;

// Takes a listed name, or "#" with six or eight hex digits; anything else gives nothing.
std::optional<Color> colorNamed(std::string_view name) {
  for (const auto& [known, color] : kNamedColors) {
    if (known == name) return color;
  }
  if (!name.starts_with('#') || (name.size() != 7 && name.size() != 9)) return std::nullopt;
  std::uint32_t bits = 0;
  const char* end = name.data() + name.size();
  // Parsing stops at the first character that is not a hex digit, so stopping early means a
  // malformed colour.
  if (std::from_chars(name.data() + 1, end, bits, 16).ptr != end) return std::nullopt;
  // Six digits get an opaque alpha: "#ff8000" becomes 0xff8000ff, and both forms are then split
  // alike.
  if (name.size() == 7) bits = bits << 8 | 0xff;
  const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xff) / 255; };
  return Color{channel(24), channel(16), channel(8), channel(0)};
}

/// Applies the tag that `text` starts with and answers its length, or 0 when there is none.
std::size_t takeTag(std::u32string_view text, std::vector<Color>& open) {
  constexpr auto kOpening = U"<color="sv;
  constexpr auto kClosing = U"</color>"sv;
  // A closing tag with no open colour falls through and stays in the text as plain characters, as
  // does an opening tag with an unknown colour.
  if (text.starts_with(kClosing) && !open.empty()) {
    open.pop_back();
    return kClosing.size();
  }
  if (!text.starts_with(kOpening)) return 0;
  const std::size_t end = text.find(U'>');
  if (end == text.npos) return 0;
  const auto color = colorNamed(encodeUtf8(text.substr(kOpening.size(), end - kOpening.size())));
  if (!color) return 0;
  open.push_back(*color);
  return end + 1;
}

// Open colours form a stack, so closing an inner tag brings back the outer colour. Tabs become
// spaces before the control character check, which would otherwise drop them.
std::vector<Letter> readLetters(std::u32string_view text, bool rich) {
  std::vector<Letter> letters;
  std::vector<Color> open;
  while (!text.empty()) {
    if (const std::size_t tag = rich ? takeTag(text, open) : 0) {
      text.remove_prefix(tag);
      continue;
    }
    const char32_t character = text.front() == U'\t' ? U' ' : text.front();
    text.remove_prefix(1);
    if (character < U' ' && character != U'\n') continue;
    letters.push_back({character, open.empty() ? std::nullopt : std::optional(open.back())});
  }
  return letters;
}

/// Takes the first face that has the character; one that none has becomes a question mark.
void chooseFace(Letter& letter, Face wanted) {
  // The character is the outer loop, so every face is tried for the real character before any is
  // asked for a question mark.
  for (const char32_t character : {letter.character, U'?'}) {
    for (const Face face : {wanted, Face::Body, Face::Chinese}) {
      if (const auto advance = fonts().advance(face, character)) {
        letter = {character, letter.color, face, *advance};
        return;
      }
    }
  }
}

// Needs one paragraph at a time, so that no kerning reaches across a line break in the text.
// Kerning goes into the left letter's advance, and only between letters of the same face.
void measure(std::span<Letter> letters, Face wanted, const TextStyle& style) {
  Letter* previous = nullptr;
  for (Letter& letter : letters) {
    chooseFace(letter, wanted);
    letter.advance = letter.advance * style.size + style.letterSpacing;
    if (previous && previous->face == letter.face && letter.face != Face::Chinese) {
      previous->advance +=
          fonts().kerning(letter.face, previous->character, letter.character) * style.size;
    }
    previous = &letter;
  }
}

/// Chinese characters and their full-width punctuation.
bool isWide(char32_t character) {
  return character >= U'\u2e80';
}

// A run of spaces can only be broken after its last one, which leaves the spaces at the end of the
// upper line. A hyphen allows a break in "well-known" but not before a digit, as in "3-4".
bool mayBreakBetween(char32_t left, char32_t right) {
  if (right == U' ') return false;
  if (left == U' ') return true;
  if (kNeverFirst.find(right) != kNeverFirst.npos || kNeverLast.find(left) != kNeverLast.npos) {
    return false;
  }
  const bool afterHyphen = left == U'-' && (right < U'0' || right > U'9');
  return afterHyphen || isWide(left) || isWide(right);
}

// `length` counts letters, trailing spaces included; `cutsWord` tells that no permitted break was
// found.
struct LineEnd {
  std::size_t length;
  bool cutsWord = false;
};

/// How much of a paragraph goes on its first line. Spaces may hang over the edge.
LineEnd firstLine(Letters letters, float wrapWidth) {
  float width = 0;
  std::size_t lastBreak = 0;
  for (std::size_t i = 0; wrapWidth > 0 && i < letters.size(); ++i) {
    if (i > 0 && mayBreakBetween(letters[i - 1].character, letters[i].character)) lastBreak = i;
    width += letters[i].advance;
    // Requiring `i > 0` puts at least one letter on each line, without which `wrap` would never
    // finish in a very narrow width. With letters 10 wide and a wrap width of 35, "ab cd"
    // overflows at "c" and ends after the space, while "abcde" is cut after three letters.
    if (i > 0 && letters[i].character != U' ' && width > wrapWidth + kWrapTolerance) {
      return lastBreak > 0 ? LineEnd{lastBreak} : LineEnd{i, true};
    }
  }
  return {letters.size()};
}

// Runs at least once, so an empty paragraph still gives an empty line. Spaces are trimmed only
// where the paragraph goes on, so those at its very end count towards the width.
void wrap(Letters paragraph, float wrapWidth, std::vector<Letters>& lines, bool& cutsWord) {
  do {
    const LineEnd end = firstLine(paragraph, wrapWidth);
    Letters line = paragraph.first(end.length);
    paragraph = paragraph.subspan(end.length);
    while (!paragraph.empty() && !line.empty() && line.back().character == U' ') {
      line = line.first(line.size() - 1);
    }
    lines.push_back(line);
    cutsWord = cutsWord || end.cutsWord;
  } while (!paragraph.empty());
}

float widthOf(Letters line) {
  float width = 0;
  for (const Letter& letter : line) width += letter.advance;
  return width;
}

// Expects at least one line. The widest line must be known before any is placed, since each is
// aligned within that width.
void place(std::span<const Letters> lines, ShapedText& text) {
  const TextStyle& style = text.style;
  const float lineStep = style.size * kLineHeight * style.lineSpacing;
  for (const Letters line : lines) text.size.x = std::max(text.size.x, widthOf(line));
  // The first line takes its full height and each further one a step: three lines of size 10 at
  // spacing 1.5 make 12 + 2 * 18 = 48.
  text.size.y = style.size * kLineHeight + lineStep * static_cast<float>(lines.size() - 1);

  Vec2 pen{0, style.size * kBaseline};
  for (const Letters line : lines) {
    pen.x = (text.size.x - widthOf(line)) * alignmentOf(style).x;
    std::u32string& characters = text.lines.emplace_back();
    for (const Letter& letter : line) {
      characters += letter.character;
      // A space gets no glyph, but it stays in the line's text and moves the pen.
      if (letter.character != U' ') {
        text.glyphs.push_back({letter.character, letter.face, pen, letter.color});
      }
      pen.x += letter.advance;
    }
    pen.y += lineStep;
  }
}

// The position in `kFontNames` is cast to `Face`, so both must keep the same order. Unknown names
// fall back to the body face.
Face faceNamed(std::string_view name) {
  const auto found = std::ranges::find(kFontNames, name);
  return found == kFontNames.end() ? Face::Body : static_cast<Face>(found - kFontNames.begin());
}

}  // namespace

// The choices must follow the order of the enum, because the answer is cast straight to it.
void readField(const FieldText& field, TextAlign& value) {
  value = static_cast<TextAlign>(field.choice({"left", "center", "right"}));
}

void readField(const FieldText& field, TextAnchor& value) {
  value = static_cast<TextAnchor>(field.choice({"top", "middle", "bottom"}));
}

bool isFontName(std::string_view name) {
  return std::ranges::find(kFontNames, name) != kFontNames.end();
}

// Maps the enum values 0, 1 and 2 to 0, 0.5 and 1, the share of free space that goes before the
// text.
Vec2 alignmentOf(const TextStyle& style) {
  return Vec2(static_cast<int>(style.align), static_cast<int>(style.anchor)) / 2.0f;
}

TextLayout::TextLayout(std::string_view text, const TextStyle& style, float wrapWidth) {
  std::vector<Letter> letters = readLetters(decodeUtf8(text), style.rich);
  // Also reached by a text of nothing but tags.
  if (letters.empty()) return;
  ShapedText shaped{.style = style, .face = faceNamed(style.font)};

  std::vector<Letters> lines;
  for (auto begin = letters.begin();;) {
    // The newline belongs to neither paragraph. After a final newline one more empty paragraph is
    // found, so "a\n" has two lines.
    const auto end = std::ranges::find(begin, letters.end(), U'\n', &Letter::character);
    measure({begin, end}, shaped.face, style);
    wrap({begin, end}, wrapWidth, lines, shaped.cutsWord);
    if (end == letters.end()) break;
    begin = end + 1;
  }
  place(lines, shaped);
  m_shaped = std::make_shared<ShapedText>(std::move(shaped));
}

Vec2 TextLayout::size() const {
  return m_shaped ? m_shaped->size : Vec2();
}

int TextLayout::lineCount() const {
  return m_shaped ? static_cast<int>(m_shaped->lines.size()) : 0;
}

// Throws `std::out_of_range` for a bad index, negative ones included, unless the layout is empty.
std::string TextLayout::line(int index) const {
  return m_shaped ? encodeUtf8(m_shaped->lines.at(static_cast<std::size_t>(index))) : "";
}

bool TextLayout::cutsWord() const {
  return m_shaped && m_shaped->cutsWord;
}

// The reference points into the cache, so a later call with other arguments changes what it shows.
// The keys are stored after the layout is built, so an exception leaves the old entry intact.
const TextLayout& TextLayoutCache::get(std::string_view text, const TextStyle& style,
                                       float wrapWidth) {
  if (text != m_text || style != m_style || wrapWidth != m_wrapWidth) {
    m_layout = TextLayout(text, style, wrapWidth);
    m_text = text;
    m_style = style;
    m_wrapWidth = wrapWidth;
  }
  return m_layout;
}

}  // namespace engine
