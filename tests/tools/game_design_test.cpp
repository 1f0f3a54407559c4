// What the rules and screens take for granted about the shipped tables, and a designer could break
// without any loader noticing.

#include <map>
#include <set>

#include <gmock/gmock.h>

#include "core/game_loader.h"
#include "core/global.h"
#include "core/module.h"
#include "tests/support/engine_fixture.h"

namespace cvn {
namespace {

using enum attribute_type;
using testing::ElementsAreArray;
using testing::UnorderedElementsAre;

// Missions with ids below this follow one another by id; the later ones name their predecessor in
// m_lastId.
constexpr int kMainMissions = 19;

// The base class has an engine running before the tables are read here, and each test works on its
// own copy of them.
class GameDesignTest : public support::EngineTest {
 protected:
  GameDesignTest() {
    resetCore();
    Global.mResRoottPath = "en/";
    m_tables = GameLoader::readTables();
  }

  /// The value with every ordinary tech for that kind added.
  float withAllTechs(float value, pieces_type kind, attribute_type attribute) const {
    // Shares are taken from the starting value and not from the running total, so the order of
    // techs does not matter: 100 with a flat 10 and a share of 0.2 gives 130.
    float total = value;
    for (const auto& [id, tech] : m_tables.mTechDatas) {
      if (tech.m_techType != techtype::techtype_normal || tech.m_attributeType != attribute ||
          !hasKind(tech.m_linkPieces, kind)) {
        continue;
      }
      const bool isFlat = tech.m_ValueType == skillValueType::skillValueType_num;
      total += isFlat ? tech.m_Value : tech.m_Value * value;
    }
    return total;
  }

  GameTables m_tables;
};

// A matching size together with a hit for each id from 0 to count - 1 leaves no room for a gap or
// a stray id.
void expectIdsFromZero(const auto& table, size_t count) {
  EXPECT_EQ(table.size(), count);
  for (int id = 0; id < static_cast<int>(count); ++id) EXPECT_TRUE(table.find(id)) << id;
}

TEST_F(GameDesignTest, TablesThatAreWalkedByIdHaveNoGaps) {
  // The first two tables may grow, since their own size is passed; the other three are held to a
  // fixed count.
  expectIdsFromZero(m_tables.mPiecesData, m_tables.mPiecesData.size());
  expectIdsFromZero(m_tables.mAchievementData, m_tables.mAchievementData.size());
  expectIdsFromZero(m_tables.mTechDatas, 95);
  expectIdsFromZero(m_tables.mLevelDatas, 22);
  expectIdsFromZero(m_tables.mLevelDatasAllines, 22);
}

TEST_F(GameDesignTest, EveryUnitCanMoveFightAndBecomeATroop) {
  for (const auto& [id, unit] : m_tables.mPiecesData) {
    if (unit.mMoveDistance == 0) continue;
    SCOPED_TRACE(unit.mPrefabPath);
    EXPECT_GE(unit.mCostMove, 1000);
    // Comparing two conditions demands both or neither: a unit with an oil tank must also pay oil,
    // and one without must not.
    EXPECT_EQ(unit.m_oilCap > 0, unit.mCostGongOil > 0);
    EXPECT_TRUE(unit.m_oilCap > 0 || !unit.isAirForce());
    EXPECT_EQ(unit.m_attackAble, unit.mDamage > 0);
    EXPECT_EQ(unit.m_attackAble, unit.m_bulletCap > 0 && unit.mAttackDistance > 0);
    // A land unit must list pieces_haiyang exactly once among its limits, and for other units the
    // count must not be one.
    EXPECT_EQ(unit.isLandForce(),
              std::ranges::count(unit.m_moveLimit, toInt(pieces_type::pieces_haiyang)) == 1);
    EXPECT_GT(unit.ConscriptionPrice, 0);
    EXPECT_GT(unit.m_upgradeMoneyBase, 0);

    // At its top level a troop must still fit the bars of the roster.
    EXPECT_LE(withAllTechs(unit.mHp, unit.mType, attribute_type_hp) * 1.295F, 447);
    // Attack and defence are scaled before the techs are added, health above afterwards. A flat 10
    // on an attack of 80 thus gives 94.16 + 10, not 90 * 1.177.
    EXPECT_LE(withAllTechs(unit.mDamage * 1.177F, unit.mType, attribute_type_atk), 129);
    EXPECT_LE(withAllTechs(unit.mDefense * 1.1475F, unit.mType, attribute_type_def), 31);
  }
}

TEST_F(GameDesignTest, AShopItemUnlocksTheUnitsThatItGrantsAndForItsOwnCamp) {
  std::map<int, std::vector<int>> unlocked;
  for (const auto& [id, unit] : m_tables.mPiecesData) {
    // A negative index means that no shop item unlocks the unit.
    if (unit.m_unlockShopidx < 0) continue;
    unlocked[unit.m_unlockShopidx].push_back(id);
    EXPECT_EQ(toInt(m_tables.m_shopDatas.find(unit.m_unlockShopidx)->m_camp), unit.m_camp) << id;
  }
  // Each pair is an item and the first of three consecutive unit ids, so item 10 must unlock 70,
  // 71 and 72 and nothing else.
  for (const auto& [item, first] :
       {std::pair{10, 70}, {11, 67}, {17, 133}, {18, 130}, {23, 136}, {24, 139}}) {
    EXPECT_THAT(unlocked[item], UnorderedElementsAre(first, first + 1, first + 2));
  }
  for (const int item : {8, 14, 15, 20, 27, 28}) EXPECT_EQ(unlocked[item].size(), 1U) << item;
}

TEST_F(GameDesignTest, EachCampCanEarnSixteenGeneralsWhoLeadAndLearn) {
  std::array<int, 2> forMedals{};
  std::set<int> skillsInUse;
  for (const auto& [id, general] : m_tables.mGeneralDatas) {
    SCOPED_TRACE(general.m_name);
    // A general without a shop item counts as one earned by medals. A camp other than 0 or 1 makes
    // at() throw, which fails the test.
    if (general.m_unlockShopidx < 0) ++forMedals.at(static_cast<size_t>(general.m_camp));
    EXPECT_GE(toInt(m_tables.m_skillData.find(general.skillidx[0])->m_skillName), 0);
    // The slot after the last one a general can fill must hold -1, so the array has to be longer
    // than m_skillNumMax.
    EXPECT_EQ(general.skillidx.at(static_cast<size_t>(general.m_skillNumMax)), -1);
    for (size_t arm = 0; arm < general.m_Ability.size(); ++arm) {
      // The division drops the remainder: a top rank of 14 with a coefficient of 4 grows by 13 / 4
      // = 3 stars, which allows at most 3 to begin with.
      const int growth = (general.m_maxjunxian - 1) / general.m_Ability_coe[arm];
      EXPECT_LE(general.m_Ability[arm] + growth, 6) << "more stars than can be shown";
    }
    skillsInUse.insert(general.skillidx.begin(), general.skillidx.end());
  }
  EXPECT_THAT(forMedals, testing::Each(testing::Ge(16)));
  for (const auto& [id, skill] : m_tables.m_skillData) {
    EXPECT_TRUE(skillsInUse.contains(id)) << "nobody can teach " << skill.m_name;
  }
}

TEST_F(GameDesignTest, EveryTechCanBeReachedAndActsInExactlyOneWay) {
  std::set<int> specials;
  for (const auto& [id, tech] : m_tables.mTechDatas) {
    SCOPED_TRACE(tech.m_name);
    // With prerequisites that have lower ids, no chain can form a circle. Negative entries pass as
    // well.
    EXPECT_THAT(tech.m_baseId, testing::Each(testing::Lt(id)));
    const bool isSpecial = tech.m_techType == techtype::techtype_special;
    const bool changesAttribute = tech.m_attributeType != attribute_type_none;
    // Exactly one side may hold: a tech changes an attribute, or it is special or has an
    // m_techTypeTemp of 0 or more.
    EXPECT_NE(changesAttribute, isSpecial || tech.m_techTypeTemp >= 0);
    EXPECT_TRUE(isSpecial || tech.m_Value > 0);
    if (isSpecial) specials.insert(toInt(tech.m_specialType));
  }
  EXPECT_THAT(specials, ElementsAreArray({0, 2, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 15, 18}));
}

TEST_F(GameDesignTest, TwoStarsAMissionOnEasyOpenEveryGate) {
  for (const auto* levels : {&m_tables.mLevelDatas, &m_tables.mLevelDatasAllines}) {
    for (const auto& [id, level] : *levels) {
      SCOPED_TRACE(level.mName);
      // A main mission's id equals the number won before it, so mission 5 may ask for at most 10
      // stars. A later one with m_lastId 7 counts 8 missions and may ask for 16.
      const int missionsWon = id < kMainMissions ? id : level.m_lastId + 1;
      EXPECT_LE(level.mBattleValue, 2 * missionsWon);
      EXPECT_EQ(level.m_realLevel == id, id < kMainMissions);
      EXPECT_EQ(level.mTaskIds.size(), 9U);
      EXPECT_EQ(level.XunzhangBonus.size(), 9U);
    }
  }
}

}  // namespace
}  // namespace cvn
