/*
 * Checks how SvgSource composes one picture from several SVG files: it follows references, fills
 * in variables, brings along gradients and hands down what ancestors set. The files live in a map
 * that the source reads through a callback, so a test first adds its own and then composes.
 * Results are read back from the composed text by XPath, or from the exception that compose()
 * throws.
 */
#include "engine/render/svg_source.h"

#include <map>
#include <stdexcept>

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <pugixml.hpp>

namespace engine {
namespace {

using Strings = std::vector<std::string>;

class SvgSourceTest : public testing::Test {
 protected:
  /// The values of the attributes that an XPath query finds in the composed picture.
  Strings select(std::string_view sprite, const char* query) {
    pugi::xml_document document;
    EXPECT_TRUE(document.load_string(m_source.compose(sprite).text.c_str()));
    auto found = document.select_nodes(query);
    // pugixml may return the selected nodes in another order; sorting puts them in document order,
    // on which the expected lists rely.
    found.sort();
    Strings values;
    // A query has to end in attributes: for an element, attribute() is empty and would add an
    // empty string.
    for (const auto& each : found) values.emplace_back(each.attribute().value());
    return values;
  }

  // Keys are paths without the .svg that error messages add. A literal that contains a closing
  // bracket followed by a quote needs a longer delimiter, since that pair would end a plain raw
  // string.
  std::map<std::string, std::string> m_files{
      {"palettes", R"(<svg><g id="grey" style="--paint:grey; --trim:white"/></svg>)"},
      {"parts", R"svg(<svg width="8" height="8" style="--paint:pink">
         <linearGradient id="shade"><stop stop-color="var(--paint)"/></linearGradient>
         <circle id="wheel" fill="var(--paint)" stroke="var(--rim,var(--trim,black))"/>
         <rect id="plate" fill="var(--finish,url(#shade))"/>
       </svg>)svg"}};
  int m_reads = 0;
  // Runs when a file is first needed, not at construction, so tests can still add files. An empty
  // optional means that there is no such file.
  SvgSource m_source{[this](const std::string& path) -> std::optional<std::string> {
    ++m_reads;
    if (!m_files.contains(path)) return std::nullopt;
    return m_files[path];
  }};
};

TEST_F(SvgSourceTest, MeasuresThePicture) {
  m_files["plate"] = R"(<svg width="40" height="20" data-pivot="4,18" data-slice="1,2,3,4"/>)";
  const SvgPicture plate = m_source.compose("plate");
  EXPECT_EQ(plate.size, glm::vec2(40, 20));
  EXPECT_EQ(plate.pivot, glm::vec2(4, 18));
  EXPECT_EQ(plate.slice, glm::vec4(1, 2, 3, 4));
  // Without data-pivot the pivot is the middle: a size of 8 by 8 gives (4, 4).
  EXPECT_EQ(m_source.compose("parts").pivot, glm::vec2(4, 4));
}

TEST_F(SvgSourceTest, TheNearestVariableWinsAndAUsedRootOnlyGivesDefaults) {
  m_files["plain"] = R"(<svg width="9" height="9"><use href="parts#wheel"/></svg>)";
  m_files["cart"] = R"svg(<svg width="9" height="9" data-palette="palettes#grey" style="--trim:red">
      <use href="parts#wheel" style="--paint:var(--trim);--rim:blue"/>
      <use href="parts#wheel"/>
      <use href="parts"/></svg>)svg";
  // The root of parts supplies pink. Neither rim nor trim is set, so the nested fallback ends at
  // black.
  EXPECT_EQ(select("plain", "//circle/@*"), (Strings{"pink", "black"}));
  // These are pairs of fill and stroke. The first use sets paint to the trim in force, red, and
  // rim to blue. The second gets grey from the palette and red from the root, whose own trim beats
  // the palette's white. The third pulls in the whole of parts, but the pink on that root yields
  // to the grey already set.
  EXPECT_EQ(select("cart", "//circle/@*"), (Strings{"red", "blue", "grey", "red", "grey", "red"}));
}

TEST_F(SvgSourceTest, GradientsComeAlongOncePerColouring) {
  m_files["wall"] = R"svg(<svg width="9" height="9">
      <radialGradient id="shade"><stop stop-color="gold"/></radialGradient>
      <use href="parts#plate" style="--paint:red"/>
      <use href="parts#plate" style="--paint:blue"/>
      <use href="parts#plate" style="--paint:red"/>
      <use href="parts#plate" style="--finish:url(#shade)"/></svg>)svg";
  // A gradient is copied once per set of colours, so the two red plates share one. The last
  // url(#shade) was written in wall and therefore means the gold gradient there, not its namesake
  // in parts.
  EXPECT_EQ(select("wall", "/svg/defs/*/stop/@stop-color"), (Strings{"red", "blue", "gold"}));
  // The ids are read back instead of spelled out, because gradients that were all called shade
  // must now differ.
  const Strings ids = select("wall", "//@id");
  ASSERT_EQ(ids.size(), 3U);
  const auto url = [&](size_t index) { return "url(#" + ids[index] + ")"; };
  EXPECT_EQ(select("wall", "//rect/@fill"), (Strings{url(0), url(1), url(0), url(2)}));
}

TEST_F(SvgSourceTest, OneElementKeepsWhatItsAncestorsGiveIt) {
  m_files["gun"] = R"svg(<svg width="9" height="9" stroke="navy"><rect/>
      <g transform="scale(2)" opacity="0.5" style="--paint:red">
        <use id="axle" href="parts#wheel" transform="rotate(9)" x="3" style="opacity:0.5"/><rect/>
      </g></svg>)svg";
  // The x of a use becomes a translation that follows its own transform.
  EXPECT_EQ(select("gun#axle", "//@transform"), (Strings{"scale(2)", "rotate(9) translate(3,0)"}));
  // Opacities are written multiplied with those above them: 0.5 for the group, 0.5 * 0.5 = 0.25
  // for the use.
  EXPECT_EQ(select("gun#axle", "//@opacity"), (Strings{"0.500", "0.250"}));
  EXPECT_EQ(select("gun#axle", "//g/@stroke | //@fill"), (Strings{"navy", "red"}));
  // Neither the rect beside the group nor the one within it comes along.
  EXPECT_EQ(m_source.compose("gun#axle").text.find("<rect"), std::string::npos);
}

TEST_F(SvgSourceTest, ReadsEachFileOnceAndKnowsWhatExists) {
  EXPECT_TRUE(m_source.exists("parts#wheel"));
  EXPECT_FALSE(m_source.exists("parts#sail"));
  m_source.compose("parts");
  // Two lookups and a composition share a single read.
  EXPECT_EQ(m_reads, 1);
  EXPECT_FALSE(m_source.exists("ship"));
  EXPECT_THROW(m_source.compose("ship"), std::runtime_error);
  // The missing ship leaves no entry, although it was asked for twice.
  EXPECT_EQ(m_source.filesRead(), Strings{"parts"});
}

TEST_F(SvgSourceTest, MistakesNameTheirFileAndLine) {
  const std::pair<std::string, std::string> mistakes[] = {
      {R"(<use href="parts#sail"/>)", R"("parts#sail" not found)"},
      {R"(<g data-palette="nowhere#grey"/>)", R"("nowhere#grey" not found)"},
      {R"(<g id="a"><use href="#a"/></g>)", R"("#a" uses itself)"},
      {R"svg(<rect fill="var(--paint)"/>)svg", "the variable --paint is not set"},
      {R"svg(<rect fill="url(parts#wheel)"/>)svg", R"("parts#wheel" is no gradient)"},
      {R"(<g id="a"/><g id="a"/>)", R"(the id "a" is given twice)"},
      {"<text/>", "<text> cannot be drawn"},
      {"<g>", "Start-end tags mismatch"}};
  for (const auto& [body, problem] : mistakes) {
    const std::string path = "bad" + std::to_string(m_files.size());
    m_files[path] = "<svg width='9' height='9'>\n" + body + "</svg>";
    try {
      m_source.compose(path);
      // Reached only if compose() did not throw; the failure is noted and the remaining mistakes
      // are still tried.
      ADD_FAILURE() << "accepted " << body;
    } catch (const std::runtime_error& error) {
      EXPECT_EQ(error.what(), fmt::format("{}.svg:2: {}", path, problem));
    }
  }
}

}  // namespace
}  // namespace engine
