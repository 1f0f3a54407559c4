/*
 * Checks the rules that GlobalState applies to levels, missions, ranks, purchases and random
 * offers. The tests set fields of the shared GameData, PlayerData and Global, ask their questions
 * and compare the answers. Chance is made exact by writing the next numbers into m_random, so
 * odds() can walk through the rolls and count which item each one yields. The last test covers
 * MaskedInt.
 */
#include "engine/io/files.h"
#include "tests/support/core_fixture.h"

namespace cvn {
namespace {

using engine::Platform;
using testing::ElementsAre;

class GlobalTest : public support::CoreTest {
 protected:
  /// How often each item is offered over all 99 rolls.
  std::map<int, int> odds(int (GlobalState::*pick)() const) {
    std::map<int, int> counts;
    for (int roll = 1; roll <= 99; ++roll) {
      m_random.ints = {roll};
      ++counts[(Global.*pick)()];
    }
    return counts;
  }
};

using Odds = std::map<int, int>;

TEST_F(GlobalTest, AnExtraLevelStandsAtItsOwnCampsProgress) {
  GameData.mLevelDatas = {{4, {.m_realLevel = 4}}, {19, {.m_realLevel = 1203}}};
  GameData.mLevelDatasAllines = {{19, {.m_realLevel = 19}}};
  PlayerData.m_curOpenLevel = 12;
  PlayerData.m_curOpenLevelAllines = 6;

  // Level 4 stands at its own m_realLevel, while 19 takes the progress of the selected camp, 12 or
  // 6. Level 4 is not in the Allies table, so it has position 0 there.
  const struct {
    Camp camp;
    int id;
    int position;
    bool isMain;
  } cases[] = {{Camp::Camp_Axis, 4, 4, true},
               {Camp::Camp_Axis, 19, 12, false},
               {Camp::Camp_Allies, 19, 6, false},
               {Camp::Camp_Allies, 4, 0, false}};
  for (const auto& [camp, id, position, isMain] : cases) {
    Global.m_curSelectedCamp = camp;
    Global.setCurFightLevel(id);
    EXPECT_EQ(Global.getCurFightLevel(), position) << id;
    EXPECT_EQ(Global.isInRealLevel(), isMain) << id;
  }
}

TEST_F(GlobalTest, NamesAMissionByLevelDifficultyAndCamp) {
  for (const char* name :
       {"gameLevel3.assets", "gameLevel4_game_DiffcultMode_hardallines.assets"}) {
    ASSERT_TRUE(engine::writeFile(m_folder.path() / name, {}));
  }
  EXPECT_TRUE(Global.HasMissionFile(3, 0, 0));
  EXPECT_TRUE(Global.HasMissionFile(4, 2, 1));
  // Another camp or another difficulty does not fall back to the files that exist.
  EXPECT_FALSE(Global.HasMissionFile(3, 0, 1));
  EXPECT_FALSE(Global.HasMissionFile(4, 1, 1));

  Global.setCurFightLevel(12);
  Global.m_diffMode = game_DiffcultMode::game_DiffcultMode_hard;
  EXPECT_EQ(Global.missionTag(), "d:12:2");
}

TEST_F(GlobalTest, StarTasksAreLimitsExceptForKills) {
  using enum level_task;
  // Both counters are 10, so equality passes for either kind; one round over the limit fails, and
  // so does one kill short of the target.
  Global.m_roundInGame = Global.m_killedInGame = 10;
  EXPECT_TRUE(Global.achieves({.mType = level_task_round, .mValue = 10}));
  EXPECT_FALSE(Global.achieves({.mType = level_task_round, .mValue = 9}));
  EXPECT_TRUE(Global.achieves({.mType = level_task_killed, .mValue = 10}));
  EXPECT_FALSE(Global.achieves({.mType = level_task_killed, .mValue = 11}));
  EXPECT_FALSE(Global.achieves({.mType = level_task_OccupyAll})) << "not counted yet";
  EXPECT_FALSE(Global.achieves({.mType = level_task_max}));
}

TEST_F(GlobalTest, TroopRanksBeginAtTheirThresholds) {
  for (int rank = 1; rank <= 5; ++rank) {
    EXPECT_EQ(Global.getJunJieLevelByExp(Global.expByJunJieLevel(rank)), rank);
    EXPECT_EQ(Global.getJunJieLevelByExp(Global.expByJunJieLevel(rank) - 1), rank - 1);
  }
  EXPECT_EQ(Global.expByJunJieLevel(5), 900);
  EXPECT_EQ(Global.expByJunJieLevel(0), 0);
  EXPECT_EQ(Global.expByJunJieLevel(6), 0);
}

TEST_F(GlobalTest, OnlyOneTimeItemsCountAsBought) {
  // Bits 0 to 8 and 31 are set. Items 0 and 7 still count as not bought although their bits are
  // set, 9 has a clear bit, and 32 wraps round to bit 0.
  PlayerData.m_boughtShopItem = static_cast<int>(0x8000'01FFU);
  for (const int item : {-1, 0, 7, 9}) EXPECT_FALSE(Global.hasBought(item)) << item;
  for (const int item : {8, 31, 32}) EXPECT_TRUE(Global.hasBought(item)) << item;
}

TEST_F(GlobalTest, WeightsArePaddedToAHundredInPlace) {
  // 69 in all, so 31 are missing: 10 go to each weight and the odd 1 to the last. The running sums
  // 45, 72 and 100 then decide the rolls 44, 45 and 99.
  std::vector<int> weights{35, 17, 17};
  m_random.ints = {44, 45, 99};
  EXPECT_EQ(Global.AverageRandom(weights), 0);
  EXPECT_THAT(weights, ElementsAre(45, 27, 28));
  EXPECT_EQ(Global.AverageRandom(weights), 1);
  EXPECT_EQ(Global.AverageRandom(weights), 2);

  weights.clear();
  EXPECT_EQ(Global.AverageRandom(weights), -1);
}

// The first candidate always gets one roll fewer than its weight.
TEST_F(GlobalTest, GiftsAreWeightedByPlatformLanguageAndSpending) {
  const auto onEntering = &GlobalState::getPackageIdxByFirstIn;
  const auto afterBattle = &GlobalState::getPackageIdxBySettlement;
  EXPECT_EQ(odds(onEntering), (Odds{{13, 19}, {25, 10}, {3, 25}, {2, 15}, {14, 30}}));
  EXPECT_EQ(odds(afterBattle), (Odds{{13, 26}, {25, 7}, {3, 17}, {2, 17}, {14, 32}}));

  Global.resType = res_Location::res_Location_cht;
  EXPECT_EQ(odds(onEntering), (Odds{{13, 22}, {25, 13}, {3, 28}, {2, 8}, {14, 28}}));

  runOn(Platform::Android);
  Global.m_curSelectedCamp = Camp::Camp_Allies;
  PlayerData.m_curOpenLevelAllines = 5;
  PlayerData.m_payCount = 10;
  EXPECT_EQ(odds(afterBattle), (Odds{{13, 19}, {26, 20}, {3, 18}, {2, 12}, {20, 30}}));
  EXPECT_EQ(odds(&GlobalState::getShopIdx), (Odds{{13, 34}, {2, 17}, {3, 18}, {8, 5}, {20, 25}}));

  runOn(Platform::Other);
  EXPECT_EQ(Global.getShopIdx(), -1);
  PlayerData.m_isVip = true;
  EXPECT_EQ(odds(onEntering), (Odds{{26, 99}}));
  // Bit 26 marks the item as bought, and with no other candidate left the pick becomes -1.
  PlayerData.m_boughtShopItem = 1 << 26;
  EXPECT_EQ(odds(afterBattle), (Odds{{-1, 99}}));
}

TEST(MaskedIntTest, CountsLikeAnIntWithoutShowingInMemory) {
  MaskedInt money(1000);
  money -= 1250;
  EXPECT_EQ(fmt::format("{}", money), "-250");
  // The cast compiles only while MaskedInt is trivially copyable and as large as two ints; neither
  // int may hold -250 as it is.
  EXPECT_THAT((std::bit_cast<std::array<int, 2>>(money)), testing::Not(testing::Contains(-250)));
}

}  // namespace
}  // namespace cvn
