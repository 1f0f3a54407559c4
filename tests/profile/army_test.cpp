/*
 * Checks the strength and price of troops, the skills of generals, and the ties of both to
 * missions. The fixture's tables hold one piece type, one skill and two generals, and the tests
 * also ask for rows that are not there. Troop tests change m_troop, skill tests build an
 * OwnedGeneral whose fixed skills come from GameData, and mission tests go through PlayerData,
 * which ties a troop or general to a level, difficulty and camp until the mission is released or
 * its save is gone.
 */
#include "engine/io/files.h"
#include "tests/support/core_fixture.h"

namespace cvn {
namespace {

using enum Camp;
using enum game_DiffcultMode;
using testing::ElementsAre;

class ArmyTest : public support::CoreTest {
 protected:
  ArmyTest() {
    GameData.mPiecesData.add(12, {.mType = pieces_type::pieces_type_tangke,
                                  .mHp = 100,
                                  .mDamage = 100,
                                  .mDefense = 100,
                                  .m_upgradeMoneyBase = 100});
    GameData.m_skillData.add(20, {.m_maxLev = 3});
    // Skill 99 has no row in m_skillData, and general 2 claims nine slots although the skill array
    // has five.
    GameData.mGeneralDatas.add(1, {.skillidx = {20, 99, -1, -1, -1}, .m_skillNumMax = 2});
    GameData.mGeneralDatas.add(2, {.m_skillNumMax = 9});
  }

  // The levels run parallel to the usable types: type 10 is at level 7, and the fielded type 12 at
  // level 0.
  troopData m_troop{.m_piecesIdx = 12, .m_useablePiecesIdx = {10, 12}, .m_PiecesLevel = {7, 0}};
};

TEST_F(ArmyTest, TheFieldedTypesLevelSetsBonusAndPrice) {
  EXPECT_FLOAT_EQ(m_troop.getHpBufferValue(), 4.75f);
  EXPECT_FLOAT_EQ(m_troop.getAtkBufferValue(), 2.85f);
  EXPECT_FLOAT_EQ(m_troop.getDefBufferValue(), 2.375f);
  for (const auto& [level, price] : {std::pair{0, 130}, {2, 370}, {8, 2529}}) {
    m_troop.setLevel2(level);
    EXPECT_EQ(m_troop.nextLevelPrice(), price);
  }
  EXPECT_THAT(m_troop.m_PiecesLevel, ElementsAre(7, 8));
}

TEST_F(ArmyTest, HitPointsTakeTechsBeforeTheLevelAndAttackAfterIt) {
  using enum attribute_type;
  for (const attribute_type attribute : {attribute_type_hp, attribute_type_atk}) {
    // The id is the enumerator's number, and m_PlayerTech below counts on the two being 0 and 1.
    const int id = toInt(attribute);
    GameData.mTechDatas.add(
        id, {.m_id = id, .m_attributeType = attribute, .m_linkPieces = kAllKinds, .m_Value = 10});
  }
  PlayerData.m_PlayerTech = {0, 1};
  // Hit points are 100 * 1.10 for the tech, then * 1.175 for the level, which is 129.25. Attack is
  // 100 * 1.105 for the level plus 10 for the tech, which is 120.5; with the tech first it would
  // be 121.55. No tech touches defence.
  EXPECT_FLOAT_EQ(m_troop.getBaseHp(3), 129.25f);
  EXPECT_FLOAT_EQ(m_troop.getBaseAtk(3), 120.5f);
  EXPECT_FLOAT_EQ(m_troop.getBaseDef(3), 108.75f);
}

TEST_F(ArmyTest, ATroopWithBrokenListsIsAtLevelZero) {
  m_troop.m_PiecesLevel = {7};
  // Type 12 sits at index 1, where the level list has already ended, and type 500 is not among the
  // usable types. In both cases the write is dropped and the level reads as 0.
  for (const int type : {12, 500}) {
    m_troop.m_piecesIdx = type;
    m_troop.setLevel2(5);
    EXPECT_EQ(m_troop.Level2(), 0);
    EXPECT_THAT(m_troop.m_PiecesLevel, ElementsAre(7));
  }
  // Type 500 is still fielded here and has no row in mPiecesData, so there is nothing to compute
  // from.
  EXPECT_EQ(m_troop.nextLevelPrice(), 0);
  EXPECT_EQ(m_troop.getBaseHp(1), 0);
}

TEST_F(ArmyTest, FixedSkillsGrowWithTheGeneralAndLearnedOnesByTraining) {
  OwnedGeneral general(1);
  // Slot 0 holds a fixed skill, so the change to 30 does not take and 20 stays.
  for (const int slot : {0, 2, 3}) general.changeSkill(slot, 30 + slot, 1);
  general.setSkillLevel(2, 4);
  EXPECT_EQ(general.getSkillNumInit(), 2);
  EXPECT_THAT(general.getSkillIndex(), ElementsAre(20, 99, 32, 33, -1));
  EXPECT_EQ(general.getSkillIdxBySortIdx(2), 32);
  EXPECT_EQ(general.getSkillIdxBySortIdx(3), -1) << "beyond his slots";
  EXPECT_EQ(general.getSkillLevelBySortIdx(2), 4);
  // A fixed skill takes its level from the general's rank; the 3 at rank 5 is also the m_maxLev of
  // skill 20.
  for (const auto& [rank, skillLevel] : {std::pair{2, 2}, {5, 3}}) {
    general.Level = rank;
    EXPECT_EQ(general.getSkillLevelBySortIdx(0), skillLevel);
  }
  EXPECT_EQ(general.getSkillLevelBySortIdx(1), 0) << "a skill that the table lacks";
}

TEST_F(ArmyTest, SlotsAndGeneralsThatDoNotExistAreEmpty) {
  OwnedGeneral roomy(2);
  // The nine slots that general 2 claims must not open index 5 of a five-slot array.
  for (const int slot : {-1, 5}) {
    EXPECT_FALSE(roomy.changeSkill(slot, 30, 1));
    roomy.setSkillLevel(slot, 1);
    EXPECT_EQ(roomy.getSkillIdxBySortIdx(slot), -1);
    EXPECT_EQ(roomy.getSkillLevelBySortIdx(slot), 0);
  }

  for (const int id : {1, 2, 77}) PlayerData.m_Generals.add(id, OwnedGeneral(id));
  EXPECT_EQ(PlayerData.m_Generals.at(77).getMoveCoe(), 0);
  // General 77 has no row and therefore counts for neither camp; of the other two, general 1 alone
  // has a fixed skill.
  EXPECT_EQ(PlayerData.getGeneralCountByCamp(Camp_Axis), 2);
  EXPECT_EQ(PlayerData.getGeneralCountByCampWithMianSkill(Camp_Axis), 1);
  EXPECT_EQ(PlayerData.getGeneralCountByCamp(Camp_Allies), 0);
}

TEST_F(ArmyTest, ReleasingAMissionFreesOnlyThoseWhoFightInIt) {
  EXPECT_TRUE(PlayerData.addUsedTroop(0, 3, game_DiffcultMode_normal, Camp_Allies));
  // Troop 0 is already tied, so the second tie is turned down and the first one stays.
  EXPECT_FALSE(PlayerData.addUsedTroop(0, 9, game_DiffcultMode_easy, Camp_Axis));
  PlayerData.addUsedTroop(1, 3, game_DiffcultMode_normal, Camp_Allies);
  PlayerData.addUsedTroop(2, 3, game_DiffcultMode_normal, Camp_Axis);
  PlayerData.addUsedTroop(3, 3, game_DiffcultMode_hard, Camp_Allies);
  PlayerData.addUsedGeneral(1, 3, 1, 1);
  PlayerData.addUsedGeneral(2, 3, 1, 0);
  PlayerData.addUsedGeneral(2, 8, 1, 0);

  // Level, difficulty and camp must all match: troop 2 differs in camp and troop 3 in difficulty.
  // General 2 fights for the other camp, and his later tie to level 8 did not replace level 3.
  PlayerData.removeUsedToopInLevel(3, game_DiffcultMode_normal, Camp_Allies);
  for (int troop = 0; troop < 4; ++troop) EXPECT_EQ(PlayerData.isTroopUsed(troop), troop >= 2);
  EXPECT_EQ(PlayerData.getGeneralUsedLevel(1), -1);
  EXPECT_EQ(PlayerData.getGeneralUsedLevel(2), 3);
}

TEST_F(ArmyTest, AGeneralIsFreeOnceHisMissionsSaveIsGone) {
  const std::string save = Global.missionFile(3, game_DiffcultMode_normal, Camp_Allies);
  // An empty file will do, because what counts is that the mission's save exists.
  ASSERT_TRUE(engine::writeFile(save, {}));
  PlayerData.addUsedGeneral(1, 3, 1, 1);
  PlayerData.addUsedGeneral(-1, 3, 1, 1);
  EXPECT_TRUE(PlayerData.isGeneralUsed(1));

  engine::deleteFile(save);
  EXPECT_FALSE(PlayerData.isGeneralUsed(1));
  EXPECT_EQ(PlayerData.getGeneralUsedInfo(1), nullptr);
}

}  // namespace
}  // namespace cvn
