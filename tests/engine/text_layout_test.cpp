/*
 * Checks line breaking, colour tags and the choice of fonts in TextLayout, either by joining the
 * lines into one string or by looking at the shaped glyphs.
 */
#include "engine/render/text_layout.h"

#include <gmock/gmock.h>

#include "engine/render/shaped_text.h"
#include "tests/support/engine_fixture.h"

namespace engine {
namespace {

using TextLayoutTest = support::EngineTest;

std::string linesOf(const TextLayout& layout) {
  std::string lines;
  for (int i = 0; i < layout.lineCount(); ++i) lines += (i > 0 ? "|" : "") + layout.line(i);
  return lines;
}

TEST_F(TextLayoutTest, LinesBreakWhereAReaderExpects) {
  struct Case {
    std::string text;
    /// The lines may be as wide as this text.
    std::string room;
    std::string lines;
    bool cutsWord = false;
  };
  // Spaces at a break vanish, a hyphen stays on the upper line, and a word that is too wide by
  // itself is cut. Chinese text breaks between characters, but a comma may not begin a line, so
  // the character before it moves down too, and an opening bracket may not end one. Digits stay
  // together.
  const std::vector<Case> cases{
      {"hold the bridge", "hold the bridge", "hold the bridge"},
      {"hold the   bridge", "hold the br", "hold the|bridge"},
      {"one\n\ntwo\n", "one two", "one||two|"},
      {"anti-tank", "anti-ta", "anti-|tank"},
      {"mmmmm", "mm", "mm|mm|m", true},
      {"占领全部城市", "占领全部", "占领全部|城市"},
      {"占领全部，然后", "占领全部", "占领全|部，然后"},
      {"占领全（城市）", "占领全部", "占领全|（城市）"},
      {"获得金币1200", "获得金币12", "获得金币|1200"},
  };
  for (const Case& c : cases) {
    // The room is measured by laying it out as well, so the cases need no widths in pixels.
    const TextLayout layout(c.text, {}, TextLayout(c.room, {}).size().x);
    EXPECT_EQ(linesOf(layout), c.lines);
    EXPECT_EQ(layout.cutsWord(), c.cutsWord) << c.text;
  }
}

TEST_F(TextLayoutTest, ColourTagsNestAndAnythingElseIsShownAsWritten) {
  const TextLayout layout("a<color=#ff0000>b<color=green>c</color>d</color>e", {});
  EXPECT_EQ(linesOf(layout), "abcde");
  const auto& glyphs = layout.shaped()->glyphs;
  // Glyph 3 is the d: closing the inner tag brings back the outer red. The e follows both tags and
  // has no colour of its own.
  EXPECT_EQ(glyphs[3].color, (Color{1, 0, 0, 1}));
  EXPECT_NE(glyphs[2].color, glyphs[3].color);
  EXPECT_FALSE(glyphs[4].color);

  for (const char* plain : {"1<2", "<color=mauve>x", "x</color>", "<color=red"}) {
    EXPECT_EQ(linesOf(TextLayout(plain, {})), plain);
  }
  EXPECT_EQ(linesOf(TextLayout("<color=red>x", {.rich = false})), "<color=red>x");
}

TEST_F(TextLayoutTest, EachCharacterComesFromAFontThatHasIt) {
  const TextLayout layout("Ä战", {.font = "heading"});
  // Glyphs count characters, not bytes: Ä takes two bytes in UTF-8, yet 战 is glyph 1.
  EXPECT_EQ(layout.shaped()->glyphs[0].face, Face::Heading);
  EXPECT_EQ(layout.shaped()->glyphs[1].face, Face::Chinese);
}

}  // namespace
}  // namespace engine
