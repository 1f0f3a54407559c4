/*
 * Tests how techs are researched and what they are worth in battle. The first group drives
 * PlayerData with explicit clock times and checks the finished techs, the research still running
 * and the daily task count. The second fills a tech table through own(), describes units with a
 * stub of TechSubject and reads the totals from TechLogic. Both work on the shared GameData,
 * PlayerData and Global.
 */
#include "profile/tech_logic.h"
#include "tests/support/core_fixture.h"

namespace cvn {
namespace {

using enum Camp;
using enum attribute_type;
using enum specialTechType;
using testing::ElementsAre;
using testing::IsEmpty;

class ResearchTest : public support::CoreTest {
 protected:
  ResearchTest() {
    // Each tech takes 3600 seconds, so research begun at 1000 is due at 4600 and research begun at
    // 2000 at 5600.
    for (const int id : {1, 2, 3}) GameData.mTechDatas.add(id, {.m_id = id, .m_time = 3600});
    GameData.m_dailyTask.add(0, {.m_dailyType = dailyTaskLimit::limit_unlockTech});
    PlayerData.refreshDailyTask();
  }

  static int techsCountedToday() { return PlayerData.m_dailyTask.at(0).m_curVal; }
};

TEST_F(ResearchTest, FinishesWhenItsTimeIsUpInTheCampsAskedFor) {
  PlayerData.addUnlockingTeach(1, 1000, Camp_Axis);
  PlayerData.addUnlockingTeach(3, 2000, Camp_Axis);
  PlayerData.addUnlockingTeach(2, 1000, Camp_Axis);
  PlayerData.addUnlockingTeach(1, 1000, Camp_Allies);
  EXPECT_FALSE(PlayerData.cheackTeachUnLockByTime(4599.5, Camp_Neutrality));

  EXPECT_TRUE(PlayerData.cheackTeachUnLockByTime(4600, Camp_Axis));
  // The later of the two finished techs arrives first. Tech 3 is not due until 5600, and the
  // Allies' tech 1, though due now, keeps running because only the Axis were asked for.
  EXPECT_THAT(PlayerData.m_PlayerTech, ElementsAre(2, 1));
  EXPECT_EQ(PlayerData.getUnlockingTeachTime(3, Camp_Axis), 2000);
  EXPECT_EQ(PlayerData.getUnlockingTeachTime(1, Camp_Axis), -1);
  EXPECT_TRUE(PlayerData.isTeachUnlocking(1, Camp_Allies));
  EXPECT_EQ(techsCountedToday(), 2);

  EXPECT_TRUE(PlayerData.cheackTeachUnLockByTime(9000, Camp_Neutrality));
  EXPECT_TRUE(PlayerData.IsPlayerHasTech(1, Camp_Allies));
  EXPECT_FALSE(PlayerData.isHasTechUnlocking());
}

TEST_F(ResearchTest, ATechIsNeverGainedTwiceOrWithoutResearch) {
  PlayerData.removeUnlockingTeachAddTeach(1, Camp_Allies);
  EXPECT_THAT(PlayerData.m_PlayerTechAllines, IsEmpty());

  // The second round researches a tech already owned. Neither that nor the doubled start within a
  // round may add a copy, leave a running time behind or raise the daily count again.
  for (int round = 0; round < 2; ++round) {
    PlayerData.addUnlockingTeach(1, 0, Camp_Allies);
    PlayerData.addUnlockingTeach(1, 5, Camp_Allies);
    PlayerData.removeUnlockingTeachAddTeach(1, Camp_Allies);
  }
  EXPECT_THAT(PlayerData.m_PlayerTechAllines, ElementsAre(1));
  EXPECT_THAT(PlayerData.mTechTimeAllines, IsEmpty());
  EXPECT_EQ(techsCountedToday(), 1);
}

TEST_F(ResearchTest, ATechThatTheTableLacksHoldsUpNoOther) {
  for (const int id : {1, 200}) PlayerData.addUnlockingTeach(id, 0, Camp_Axis);
  EXPECT_TRUE(PlayerData.cheackTeachUnLockByTime(9000, Camp_Axis));
  EXPECT_THAT(PlayerData.m_PlayerTech, ElementsAre(1));
}

constexpr auto kGun = pieces_type::piece_zixinghuopao;
constexpr auto kTank = pieces_type::pieces_type_tangke;
constexpr auto kPercent = skillValueType::skillValueType_pecent;

// Answers TechLogic from plain fields. The span from enemyTechs() points into levelTechs, so it is
// good only until that vector changes.
struct Piece final : TechSubject {
  pieces_type techKind() const override { return kind; }
  bool usesPlayerTechs() const override { return isPlayers; }
  std::span<const int> enemyTechs() const override { return levelTechs; }
  TechTarget techTarget() const override { return category; }
  std::vector<Nearby> piecesWithin(int range) const override {
    return range >= 2 ? twoTilesAway : std::vector<Nearby>{};
  }

  pieces_type kind = kGun;
  bool isPlayers = true;
  TechTarget category = TechTarget::None;
  std::vector<int> levelTechs;
  std::vector<Nearby> twoTilesAway;
};

class TechLogicTest : public support::CoreTest {
 protected:
  TechLogicTest() {
    m_enemy.isPlayers = false;
    // An id that the table lacks must never matter.
    PlayerData.m_PlayerTech = {200};
  }

  /// Adds an owned, ordinary attack tech for guns.
  static TechData& own(float value) {
    // The table's size serves as the next id, so rows are numbered 0, 1, 2 in the order of the
    // calls. The tests refer to them by these numbers.
    const int id = static_cast<int>(GameData.mTechDatas.size());
    PlayerData.m_PlayerTech.push_back(static_cast<std::uint8_t>(id));
    return GameData.mTechDatas[id] = {.m_id = id,
                                      .m_attributeType = attribute_type_atk,
                                      .m_linkPieces = kindBit(kGun),
                                      .m_techTypeTemp = -1,
                                      .m_Value = value,
                                      .m_specialType = activeSkill_None};
  }

  Piece m_gun;
  Piece m_enemy;
};

TEST_F(TechLogicTest, EachSideAddsItsOwnTechsForTheKindAndAttribute) {
  // On a base of 50 the gun gets 5 flat plus 10% of 50, making 10. The rows worth 100 miss by
  // kind, attribute or type, and the special row's 20 joins only in the overload that takes a
  // kind.
  own(5);
  own(0.1f).m_ValueType = kPercent;
  own(100).m_linkPieces = kindBit(kTank);
  own(100).m_attributeType = attribute_type_def;
  own(100).m_techType = techtype::techtype_buff;
  own(20).m_techType = techtype::techtype_special;
  m_enemy.levelTechs = {1, 200};

  EXPECT_FLOAT_EQ(TechLogic::checkBaseTech(&m_gun, attribute_type_atk, 50), 10);
  EXPECT_FLOAT_EQ(TechLogic::getTechValue(&m_gun, attribute_type_atk, 1), 0.1f);
  EXPECT_FLOAT_EQ(TechLogic::checkBaseTech(kGun, attribute_type_atk, 50), 30) << "with special";
  EXPECT_FLOAT_EQ(TechLogic::checkBaseTech(&m_enemy, attribute_type_atk, 30), 3);
  EXPECT_EQ(TechLogic::checkBaseTech(nullptr, attribute_type_atk, 50), 0);

  Global.m_curSelectedCamp = Camp_Allies;
  m_gun.levelTechs = {0};
  EXPECT_EQ(TechLogic::checkBaseTech(&m_gun, attribute_type_atk, 50), 0);
}

TEST_F(TechLogicTest, ASituationalTechCountsAgainstItsCategoryOnly) {
  // Its category of -1 marks an ordinary tech, which must not pass for a match when the target has
  // no category.
  own(1);
  own(7).m_techTypeTemp = 1;
  own(9).m_techTypeTemp = 11;
  EXPECT_EQ(TechLogic::checkTempTech(&m_gun, &m_enemy, 50, 0), 0) << "no category";
  EXPECT_EQ(TechLogic::checkTempTech(&m_gun, nullptr, 50, 0), 0);
  m_enemy.category = TechTarget::Tank;
  // Against a tank the last argument picks the row: 0 finds the one marked 1, and 1 the one marked
  // 11.
  EXPECT_EQ(TechLogic::checkTempTech(&m_gun, &m_enemy, 50, 0), 7);
  EXPECT_EQ(TechLogic::checkTempTech(&m_gun, &m_enemy, 50, 1), 9);
}

TEST_F(TechLogicTest, TheLastTechOfASkillGivesTheKindsAndTheFirstTheValue) {
  // Row 0 covers guns and tanks, row 1 guns only, and the player owns row 0 alone. getIsHasSkill()
  // takes the kinds from row 1 and refuses his tank, while isPlayerHasSpecialTech() accepts it.
  own(2).m_linkPieces = maskOf(kGun, kTank);
  own(3);
  for (auto& [id, tech] : GameData.mTechDatas) tech.m_specialType = activeSkill_SanShe;
  PlayerData.m_PlayerTech = {200, 0};
  EXPECT_EQ(TechLogic::getSpecialTechVal(activeSkill_SanShe), 2);
  EXPECT_EQ(TechLogic::getSpecialTechVal(activeSkill_ZhenCha), 0);

  EXPECT_TRUE(TechLogic::getIsHasSkill(&m_gun, activeSkill_SanShe));
  EXPECT_FALSE(TechLogic::getIsHasSkill(&m_gun, activeSkill_ZhenCha));
  m_gun.kind = kTank;
  EXPECT_FALSE(TechLogic::getIsHasSkill(&m_gun, activeSkill_SanShe));
  EXPECT_TRUE(TechLogic::isPlayerHasSpecialTech(activeSkill_SanShe, Camp_Axis, &m_gun));
  EXPECT_FALSE(TechLogic::isPlayerHasSpecialTech(activeSkill_SanShe, Camp_Allies));

  // An enemy has the skill only if his level lists its last row.
  for (const int id : {0, 1}) {
    m_enemy.levelTechs = {id};
    EXPECT_EQ(TechLogic::getIsHasSkill(&m_enemy, activeSkill_SanShe), id == 1);
  }

  // Two rows are looked for as the ids 0 and 1, so a row at a higher id is out of reach.
  GameData.mTechDatas.erase(0);
  GameData.mTechDatas.add(5, {.m_Value = 4, .m_specialType = activeSkill_ZhenCha});
  EXPECT_EQ(TechLogic::getSpecialTechVal(activeSkill_SanShe), 3);
  EXPECT_EQ(TechLogic::getSpecialTechVal(activeSkill_ZhenCha), 0);
}

TEST_F(TechLogicTest, ABuffCountsOnceWhenAListedPieceIsInRange) {
  const auto buff = [](float value, int range, int byKind, int listed) -> TechData& {
    TechData& tech = own(value);
    tech.m_techType = techtype::techtype_buff;
    tech.m_effectArange = range;
    tech.m_BuffType = byKind;
    tech.m_BuffPieces = {listed};
    return tech;
  };
  // The flat values are powers of two, so a sum tells which buffs took part. Range 0 needs no
  // neighbour.
  buff(1, 0, 0, -1);
  buff(2, 2, 1, toInt(kTank));
  buff(4, 2, 0, 56);
  buff(8, 2, 0, toInt(kTank));
  buff(16, 1, 1, toInt(kTank));
  buff(0.5f, 0, 0, -1).m_ValueType = kPercent;

  EXPECT_EQ(TechLogic::getSurroundTechValue(&m_gun, 0, attribute_type_atk), 1);
  m_gun.twoTilesAway = {{56, kTank}, {57, kTank}};
  // Two tanks still add the 2 only once, and id 56 adds the 4. The buff of 8 looks for the tank's
  // number among the ids, and the buff of 16 reaches one tile only.
  EXPECT_EQ(TechLogic::getSurroundTechValue(&m_gun, 0, attribute_type_atk), 1 + 2 + 4);
  EXPECT_EQ(TechLogic::getSurroundTechValue(&m_gun, 1, attribute_type_atk), 0.5f);
  EXPECT_EQ(TechLogic::getSurroundTechValue(&m_gun, 0, attribute_type_def), 0);
  EXPECT_EQ(TechLogic::getSurroundTechValue(&m_enemy, 0, attribute_type_atk), 0);
}

}  // namespace
}  // namespace cvn
