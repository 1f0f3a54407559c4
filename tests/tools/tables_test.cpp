/*
 * Writes small content files into one temporary folder, builds the tables into another, and then
 * reads the results back with XPath or expects an error naming file and line. A build takes in
 * what the test has written so far, so the tests for mistakes keep a valid first file and
 * overwrite a second one for each case.
 */
#include "tools/content/tables.h"

#include <fstream>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <pugixml.hpp>

#include "engine/io/xml.h"
#include "tests/support/engine_fixture.h"

namespace tools {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class TableBuilderTest : public testing::Test {
 protected:
  void write(const std::string& name, std::string_view text) {
    const auto path = m_content.path() / name;
    std::filesystem::create_directories(path.parent_path());
    // Opening the file empties it, so writing the same name again replaces the text. The stream is
    // a temporary and closes at the end of the statement, so the file is complete before a build
    // reads it.
    std::ofstream(path) << text;
  }

  void build() { buildTables(m_content.path(), m_out.path()); }

  /// The values of the attributes that an XPath query finds in a built file.
  std::vector<std::string> select(const std::string& file, const char* query) {
    pugi::xml_document document;
    // An ASSERT cannot be used in a function that returns a value. If loading fails, the test is
    // marked as failed and the list comes back empty.
    EXPECT_TRUE(document.load_file((m_out.path() / "xmlData" / file).c_str())) << file;
    auto found = document.select_nodes(query);
    // XPath results have no guaranteed order, while the callers compare in document order.
    found.sort();
    std::vector<std::string> values;
    for (const auto& each : found) values.emplace_back(each.attribute().value());
    return values;
  }

  support::TempFolder m_content;
  support::TempFolder m_out;
};

TEST_F(TableBuilderTest, ACellComesFromTheRowThenItsPresetsThenItsGroupsThenTheDefaults) {
  // Row 1 sets no value and gets the default 1, and row 2 takes 2 from its group. Row 3 finds 3
  // through its first preset, ahead of the 4 in the second and the 2 of its group. Row 4 has its
  // own value, which beats its preset.
  write("tables/a.xml", R"(<tables>
    <rows table="levelTask">
      <row id="1"/>
      <rows value="2">
        <row id="2"/>
        <row id="3" use="indirect,four"/>
        <row id="4" use="three" value="@nine"/>
      </rows>
    </rows></tables>)");
  // The names used by the first file are defined here, in a subfolder and a later file. The last
  // row becomes two, with n as 5 and 6, so the ids are 15 and 16.
  write("tables/more/b.xml", R"(<tables>
    <value name="nine" value="9"/>
    <preset key="three" value="3"/>
    <preset key="four" value="4" type="1"/>
    <preset key="indirect" use="three"/>
    <defaults table="levelTask" type="0" value="1">
      <describ en="In {value}" de="Binnen {value}" ch="{value}回合"/>
    </defaults>
    <rows table="levelTask"><row each="5..6" id="1{n}" value="{n}"/></rows></tables>)");
  build();

  EXPECT_THAT(select("en/levelTask.xml", "/Tasks/Item/@id"),
              ElementsAre("1", "2", "3", "4", "15", "16"));
  EXPECT_THAT(select("ch/levelTask.xml", "//@value"), ElementsAre("1", "2", "3", "9", "5", "6"));
  // Presets are searched cell by cell: the value 3 comes from the first preset, but the type 1
  // from the second, as the first has none. The text is filled with the final value.
  EXPECT_THAT(select("de/levelTask.xml", "//Item[@id=3]/@*"),
              ElementsAre("3", "Binnen 3", "1", "3"));
  EXPECT_THAT(select("ch/levelTask.xml", "//Item[@id=16]/@describ"), ElementsAre("6回合"));
}

TEST_F(TableBuilderTest, ItemsAreNumberedAndInheritFromTheirRow) {
  // The preset's index is passed down to both items, where n counts from 0, and {id} is that of
  // the row.
  write("tables/a.xml", R"(<tables>
    <preset key="tour" index="{n}">
      <item><content en="a{id}" de="b" ch="c"/></item>
      <item><content en="d &amp; e" de="f" ch="g"/></item>
    </preset>
    <rows table="tips"><row id="7" use="tour"/></rows></tables>)");
  build();
  EXPECT_THAT(select("en/tips.xml", "/Tips/Tip[@id=7]/Item/@*"),
              ElementsAre("0", "a7", "1", "d & e"));
}

TEST_F(TableBuilderTest, AMistakeInATableIsReportedWithFileAndLine) {
  const auto task = [](std::string_view row) {
    return fmt::format(R"(<rows table="levelTask">{}</rows>)", row);
  };
  // Each source holds one mistake, paired with the start of the message it must raise. Some
  // collide with names from the first file: row 1, the key "first" and the preset "ok".
  const std::pair<std::string, std::string> cases[] = {
      {task(R"(<row id="2" value="1"/>)"), "'describ' is missing"},
      {task(R"(<row id="2" use="ok" valeu="1"/>)"), "levelTask has no column 'valeu'"},
      {task(R"(<row id="2" use="ok"><name en="a"/></row>)"), "levelTask has no text 'name'"},
      {task(R"(<row id="2" use="ok"><describ en="a" ch="c"/></row>)"),
       "the text lacks the language 'de'"},
      {task(R"(<row id="2" use="ok" value="1.5"/>)"), "'value' takes numbers, not '1.5'"},
      {task(R"(<row id="2" use="ok" value="1,2"/>)"), "'value' takes one number"},
      {task(R"(<row id="2" use="ok" value="@few"/>)"), "no value '@few'"},
      {task(R"(<row id="2" use="ok" value="{value}"/>)"), "'value' contains itself"},
      {task(R"(<row id="2" use="fine"/>)"), "no preset 'fine'"},
      {task(R"(<row id="2" use="ok" each="3..1"/>)"), "'each' must read like"},
      {task(R"(<row id="1" use="ok"/>)"), "levelTask has a row 1 already"},
      {task(R"(<row id="2" key="first" use="ok"/>)"), "levelTask has a row 'first' already"},
      {R"(<preset key="loop" use="loop"/><rows table="tips" use="loop"/>)",
       "the preset uses itself"},
      {R"(<preset key="ok"/>)", "'ok' is already at"},
      {R"(<rows table="tips"><row id="0"/></rows>)", "the row needs an <item>"},
      {R"(<rows table="extraProduct"><row piecesid="yeti"/></rows>)", "pieces has no row 'yeti'"},
      {R"(<rows table="extraProduct"><row piecesid="3"/></rows>)", "pieces has no row '3'"},
      {R"(<rows table="tricks"/>)", "no table 'tricks'"},
  };
  write("tables/a.xml", R"(<tables>
    <preset key="ok" type="0" value="1"><describ en="a" de="b" ch="c"/></preset>
    <rows table="levelTask"><row id="1" key="first" use="ok"/></rows></tables>)");
  for (const auto& [source, problem] : cases) {
    write("tables/b.xml", "<tables>\n\n" + source + "\n</tables>");
    EXPECT_THAT([&] { build(); },
                ThrowsMessage<engine::ContentError>(HasSubstr("b.xml:3: " + problem)));
  }
}

TEST_F(TableBuilderTest, MessagesAreMergedAndMustBeUniqueAndComplete) {
  write("messages/a.xml", R"(<Msg><Item key="key_buy" en="Buy {0}" de="Kaufen" ch="购买"/></Msg>)");
  write("messages/b.xml", R"(<Msg><Item key="key_trs_no" en="No" de="Nein" ch="不"/></Msg>)");
  build();
  // Four values in all show that key_trs_no did not land in this file; it is looked up in the
  // other one below. The output puts Chinese before German, unlike the source.
  EXPECT_THAT(select("msg.xml", "/Msg/Item/@*"),
              ElementsAre("key_buy", "Buy {0}", "购买", "Kaufen"));
  EXPECT_THAT(select("costonMsg.xml", "/Msg/Item[@id='key_trs_no']/@content_de"),
              ElementsAre("Nein"));

  // An empty text counts as a missing language, just like an absent attribute.
  const std::pair<std::string, std::string> cases[] = {
      {R"(<Item key="key_buy" en="a" de="b" ch="c"/>)", "'key_buy' is already at"},
      {R"(<Item key="key_sell" en="a" de="b" ch=""/>)", "the text lacks the language 'ch'"},
  };
  for (const auto& [source, problem] : cases) {
    write("messages/c.xml", "<Msg>\n" + source + "</Msg>");
    EXPECT_THAT([&] { build(); },
                ThrowsMessage<engine::ContentError>(HasSubstr("c.xml:2: " + problem)));
  }
}

}  // namespace
}  // namespace tools
