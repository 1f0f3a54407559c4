/*
 * Checks the arithmetic of combat and the table that says how well one kind of unit counters
 * another. The CombatRules tests call free functions with plain numbers and need no game. The
 * suppression tests load AIDatas from its prefab, change or export its table, and compare the
 * result with a copy taken at the start.
 */
#include <gmock/gmock.h>

#include "ai/ai_datas.h"
#include "ai/suppression_table.h"
#include "engine/io/text.h"
#include "engine/scene/prefab.h"
#include "tests/support/game_fixture.h"
#include "units/combat_rules.h"

namespace cvn {
namespace {

TEST(CombatRules, EachTermOfAnAttack) {
  // Low health has a floor: 0.9 gives 90, but 0.1 still gives 80. Units around the target count
  // from the third on, 5 percent each, so 3 give 105 and 6 give 120. A suppression of -1 leaves
  // the attack at 100.
  const std::vector<std::pair<AttackTerms, float>> cases = {
      {{.base = 100, .bonus = 0.25f}, 125},
      {{.base = 100, .suppression = 0.5f}, 50},
      {{.base = 100, .suppression = -1}, 100},
      {{.base = 100, .health = 0.9f}, 90},
      {{.base = 100, .health = 0.1f}, 80},
      {{.base = 100, .unitsAroundTarget = 2}, 100},
      {{.base = 100, .unitsAroundTarget = 3}, 105},
      {{.base = 100, .unitsAroundTarget = 6}, 120},
      {{.base = 100, .groundPercent = -20}, 80},
      {{.base = 100, .level = 3}, 113},
      {{.base = 100, .level = 6}, 120},
      {{.base = 100, .suppression = 2, .level = 5, .morale = -45}, 235.5f}};
  for (const auto& [terms, value] : cases) EXPECT_FLOAT_EQ(attackValue(terms), value);
}

TEST(CombatRules, ArmourIsTruncatedBeforeTheLevelCountsAndDefenceStopsAtZero) {
  // 10 * 1.19 is 11.9, cut to 11, and level 2 makes that 12.1. Without the cut it would be 13.09.
  EXPECT_FLOAT_EQ(armourValue({.base = 10, .bonus = 0.19f, .level = 2}), 12.1f);
  EXPECT_FLOAT_EQ(defenceValue(2, 10, 50), 17);
  EXPECT_EQ(defenceValue(0, 3, -50), 0);
  // The defence exceeds the attack by 10, yet a loss of 5 remains.
  EXPECT_EQ(lossThroughDefence(30, 40), 5);
}

TEST(CombatRules, AStructureIsNeverPlacedWithoutHitPoints) {
  EXPECT_EQ(foundationHitPoints(180, 2, 2), 90);
  EXPECT_EQ(foundationHitPoints(180, 2, 1), 180);
  EXPECT_EQ(foundationHitPoints(180, 1, 2), 180);
  // A 0 in second place must neither divide by zero nor leave the structure without hit points.
  EXPECT_EQ(foundationHitPoints(180, 0, 2), 180);
}

class SuppressionTest : public support::GameTest {
 protected:
  AIDatas& m_data = engine::instantiate<AIDatas>("Prefabs/suppression");
  // A copy, because the tests change the table in m_data. It has to be declared after m_data,
  // since members are initialised in that order.
  const std::vector<float> m_authored = m_data.m_piecesSupressData;
};

TEST_F(SuppressionTest, ArmsCounterEachOther) {
  using enum pieces_type;
  ASSERT_EQ(m_authored.size(), 1600u);
  EXPECT_GT(m_data.suppression(pieces_fantankebing, pieces_medium_tangke), 1);
  EXPECT_LT(m_data.suppression(pieces_type_bubing, pieces_medium_tangke), 1);
  EXPECT_GT(m_data.suppression(pieces_fangkongpao, pieces_hongzhaji), 1);
  EXPECT_EQ(m_data.suppression(piece_type_none, pieces_plane), 0);

  // The pair now lies beyond the end of the table, and the look-up has to answer 0 without reading
  // there.
  m_data.m_piecesSupressData.resize(100);
  EXPECT_EQ(m_data.suppression(pieces_fantankebing, pieces_medium_tangke), 0);
}

TEST_F(SuppressionTest, ImportsWhatItExportsAndWhatASpreadsheetSaves) {
  ASSERT_TRUE(m_data.exportSupressData(m_folder.path()));
  m_data.m_piecesSupressData.clear();
  // An empty table is refused, and the file of the first export must survive that, because the
  // import reads it next.
  EXPECT_FALSE(m_data.exportSupressData(m_folder.path()));
  ASSERT_TRUE(m_data.ImportSupressData(m_folder.path()));
  EXPECT_EQ(m_data.m_piecesSupressData, m_authored);

  const std::string text = formatSuppressionTable(m_authored);
  EXPECT_THAT(text, testing::StartsWith("单位类型,城镇,村庄,"));
  EXPECT_EQ(parseSuppressionTable(text), m_authored);
  // Stands for a spreadsheet's file, which drops the comma at the end of a row and ends lines with
  // "\r\n". The added line break lets the replacement reach the last row too.
  EXPECT_EQ(parseSuppressionTable(engine::replaceAll(text + "\n", ",\n", "\r\n")), m_authored);
}

TEST_F(SuppressionTest, RefusesAnythingElse) {
  const std::string text = formatSuppressionTable(m_authored);
  // In order: no text, the last row missing, a value too many, a row too many, and a word where a
  // number belongs.
  for (const std::string& broken : {std::string(), text.substr(0, text.rfind('\n')), text + "1,",
                                    text + "\nmore,1", engine::replaceAll(text, "1.7,", "much,")}) {
    EXPECT_FALSE(parseSuppressionTable(broken));
    // takeErrors also empties the log, so each broken text must report an error of its own.
    EXPECT_FALSE(m_log.takeErrors().empty());
  }
  // Nothing was exported in this test, so there is no file to read. The import reports that once
  // and keeps the old table.
  EXPECT_FALSE(m_data.ImportSupressData(m_folder.path()));
  EXPECT_EQ(m_log.takeErrors().size(), 1u);
  EXPECT_EQ(m_data.m_piecesSupressData, m_authored);
}

}  // namespace
}  // namespace cvn
