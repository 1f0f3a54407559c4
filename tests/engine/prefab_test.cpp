/*
 * Builds node trees from XML templates and checks how parameters, amendments, repeats, bindings
 * and clones come out, and how mistakes are reported. The fixture provides a theme and a row
 * template as text; the tests include the row in trees of their own, then read the fields of the
 * probes in them or call their bindings and read the diary.
 */
#include "engine/scene/prefab.h"

#include <gmock/gmock.h>

#include "tests/engine/probe.h"

namespace engine::test {
namespace {

class PrefabTest : public ProbeTest {
 protected:
  PrefabTest() {
    // The style loud starts from plain: it replaces the number 1 with 2 and inherits the tint, a
    // red at half opacity.
    resources().provide("theme.xml", R"(<theme><value name="red" value="#ff000080"/>
        <style name="plain" number="1" tint="@red"/><style name="loud" style="plain" number="2"/></theme>)");
    // A parameter without a default may be left out, and the node whose condition is then empty is
    // not built.
    resources().provide("row.xml", R"(<node size="10,10">
        <param name="number" default="7"/><param name="click"/><param name="badge"/>
        <Probe number="${number}" click="${click}"/>
        <node name="label" at="1,2"><Probe style="loud"/></node>
        <node name="badge" if="${badge}"/></node>)");
  }
};

TEST_F(PrefabTest, AnIncludeTakesParametersAndAmendments) {
  Node& root = make(R"(<node>
      <node name="plain" use="row"/>
      <node name="amended" use="row" number="3" badge="true" size="20,30">
        <node name="label" scale="2"><Probe number="9"/></node><node name="extra"/>
      </node></node>)");
  EXPECT_EQ(root.at<Probe>("plain").number, 7);
  EXPECT_EQ(root.at<Probe>("plain/label").number, 2);
  EXPECT_EQ(root.find("plain/badge"), nullptr);

  // A child with a known name amends the one from the template, and an unknown name adds a node:
  // label, badge and extra make three. What an amendment leaves unsaid stays, such as the label's
  // place and the tint from its style.
  Node& amended = root.child("amended");
  EXPECT_EQ(amended.require<Probe>().number, 3);
  EXPECT_EQ(amended.size(), Vec2(20, 30));
  EXPECT_EQ(amended.childCount(), 3);
  EXPECT_EQ(amended.child("label").anchoredPosition(), Vec2(1, 2));
  EXPECT_EQ(amended.at<Probe>("label").number, 9);
  EXPECT_EQ(amended.at<Probe>("label").tint, (Color{1, 0, 0, 128 / 255.f}));
}

TEST_F(PrefabTest, AVariantTakesTheParametersOfTheTemplateThatItStartsFrom) {
  // Declares no parameters itself, yet accepts those of row. The number 5 given from outside goes
  // before its own 4.
  resources().provide("variant.xml", R"(<node use="row" number="4" badge="true"/>)");
  Node& root = make(R"(<node name="mine" use="variant" number="5"/>)");
  EXPECT_EQ(root.name(), "mine");
  EXPECT_EQ(root.require<Probe>().number, 5);
  EXPECT_NE(root.find("badge"), nullptr);
}

TEST_F(PrefabTest, RepeatsNodesAndBindsPathsAndHandlers) {
  // The raw string needs a delimiter of its own because the text contains a bracket followed by a
  // quote. The repeat counts i from 1 but steps from the first node's place, so the third is row3
  // at -50 * 2 = -100.
  Node& root =
      make(R"x(<node name="view"><Probe other="//row2" nodes="rows/*" click="point(//row1)"/>
      <node name="rows"><repeat count="3" from="1" step="0,-50">
        <node name="row${i}" use="row" at="5,0" click="../..:pick(${i})"/>
      </repeat></node></node>)x");
  const Probe& view = root.require<Probe>();
  ASSERT_EQ(view.nodes.size(), 3u);
  EXPECT_EQ(view.nodes[2]->anchoredPosition(), Vec2(5, -100));
  takeDiary();
  // The path climbs from row2 through rows to the view, so it is the view that notes the pick.
  view.other->click();
  view.click();
  EXPECT_EQ(takeDiary(), "view pick 2, view point row1");
}

TEST_F(PrefabTest, ACloneCopiesFieldsAndPointsIntoItself) {
  Probe& outsider = probe("outsider");
  Node& source = make(R"(<node name="source"><Probe other="inner"/>
      <node name="inner"><Probe click="..:point"/></node></node>)");
  source.require<Probe>().number = 5;
  // Points outside the cloned tree, so the copy must keep it, while the reference to inner must
  // move to the copy's own inner.
  source.at<Probe>("inner").other = &outsider;

  Node& copy = clone(source);
  copy.setName("copy");
  // Gone before the checks, so that nothing in the copy can lean on the source.
  source.destroyNow();
  EXPECT_EQ(copy.require<Probe>().number, 5);
  EXPECT_EQ(copy.require<Probe>().other, &copy.at<Probe>("inner"));
  EXPECT_EQ(copy.at<Probe>("inner").other, &outsider);
  // The binding names no argument, so the handler gets the node that holds the binding.
  copy.at<Probe>("inner").click();
  EXPECT_EQ(takeDiary("point"), "copy point inner");
}

TEST_F(PrefabTest, ReportsEachMistakeWithFileAndLine) {
  const std::pair<std::string, std::string> cases[] = {
      {R"(<Nothing/>)", "Nothing"},
      {R"(<Probe colour="1"/>)", "colour"},
      {R"(<Probe number="1.5"/>)", "1.5"},
      {R"(<Probe tint="#12345"/>)", "#12345"},
      {R"(<Probe tint="@no_such_colour"/>)", "@no_such_colour"},
      {R"(<Probe other="absent"/>)", "absent"},
      {R"(<Probe click="pick"/>)", "whole number"},
      {R"(<Probe number="${n}"/>)", "parameter"},
      {R"(<node use="row" click="absent"/>)", "absent"},
      {R"(<node use="row" caption="x"/>)", "caption"},
      {R"(<node use="absent"/>)", "absent"},
      {R"(<node use="bad"/>)", "itself"},
      {R"(<node></nod>)", "mismatch"},
  };
  for (const auto& [line, complaint] : cases) {
    // A fresh engine for each case, as the same template names are provided again with other
    // contents.
    restartEngine();
    resources().provide("row.xml",
                        R"(<node><param name="click"/><Probe click="${click}"/></node>)");
    resources().provide("bad.xml", "<node>\n" + line + "\n</node>");
    // Whether a mistake shows on loading or on building, it must leave exactly one error.
    if (const Prefab prefab = Prefab::load("bad")) prefab.build();
    EXPECT_THAT(m_log.takeErrors(),
                testing::ElementsAre(testing::AllOf(testing::StartsWith("bad.xml:2: "),
                                                    testing::HasSubstr(complaint))))
        << line;
  }
  EXPECT_FALSE(Prefab::load("absent"));
  EXPECT_FALSE(Prefab::load("../assets/theme"));
}

}  // namespace
}  // namespace engine::test
