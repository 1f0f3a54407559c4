/*
 * Checks the skill a leader releases for a whole side and the skills of generals attached to
 * single pieces. Leader tests invent a skill, set up a battle and release the skill at once; the
 * effect is then read from damage, prices, morale or icons. General tests build skill records,
 * appoint a general to a piece and read that piece or its neighbours. A plain tank deals 40 and
 * defends with 10, and the expected numbers build on that.
 */
#include "board/prices.h"
#include "engine/render/sprite_renderer.h"
#include "tests/units/units_fixture.h"

namespace support {
namespace {

class Leader : public UnitsTest {
 protected:
  static constexpr At kMine{4, 4};
  static constexpr At kTheirs{5, 4};

  /// Two tanks face each other, and the skill has just been released.
  void release(GeneralSpecialSkillType kind, float value, skillValueType type = skillValueType_num,
               KindMask kinds = kAllKinds) {
    leadWith(
        {.m_baseValue = value, .m_linkPieces = kinds, .m_valueType = type, .m_skillName = kind});
    skirmish(R"(
      stock 900 300 300
      player
        hold 2,2
        light_tank_1 4,4
        infantry_gun_1 2,4
      enemy
        light_tank_1 5,4)",
             {{{2, 2}, 'A'}});
    // Morale owed to the side, which reaches the pieces at a later turn. Tests that read morale or
    // damage after a round have to reckon with these 5 points.
    board().m_playerShiqi = 5;
    board().useGeneralSkill();
  }
  static float lossOf(At at) { return 100 - piece(at).getCurHp(); }
  // The icon is looked up at any depth below the piece.
  static bool hasIcon(At at) { return piece(at).node().find("//skill_buff") != nullptr; }
};

TEST_F(Leader, ASkillWorksForItsRoundsAndMarksWhomItAffects) {
  release(GENERAL_SPEICLSKILL_baojizhuangjia, 99, skillValueType_num, kArmourKinds);
  EXPECT_TRUE(hasIcon(kMine));
  EXPECT_FALSE(hasIcon({2, 4}) || hasIcon(kTheirs));
  // Without a target only the attacker's own values count. Gun and enemy stay at 40 because the
  // skill is limited to armour.
  EXPECT_EQ(piece({2, 4}).getDamage(nullptr), 40);
  EXPECT_EQ(piece(kTheirs).getDamage(nullptr), 40);
  // Offsets the 5 points the side is owed, so that the 46 after the round is 40 x 1.15 and holds
  // no morale.
  piece(kMine).m_shiqi = -5;
  passRound();
  EXPECT_FLOAT_EQ(piece(kMine).getDamage(nullptr), 46);
  // The second round ends the skill, its damage and its icon together.
  passRound();
  EXPECT_EQ(piece(kMine).getDamage(nullptr), 40);
  EXPECT_FALSE(hasIcon(kMine));
}

TEST_F(Leader, SomeSkillsGrowInDuration) {
  leadWith({.m_baseValue = 2.7f,
            .m_valueCoe = 1.5f,
            .m_linkPieces = kAllKinds,
            .m_skillName = GENERAL_SPEICLSKILL_cantoMove});
  skirmish("player\n  light_tank_1 4,4\n enemy\n  light_tank_1 5,4");
  board().m_curGeneralSkillLev = 2;
  EXPECT_FALSE(board().checkGeneralSkillEnable(piece(kTheirs), GENERAL_SPEICLSKILL_cantoMove));
  board().useGeneralSkill();
  // At level 2 the values 2.7 and 1.5 come to 4 rounds; a fraction does not count.
  EXPECT_EQ(board().m_curGeneralRound, 4);
  EXPECT_TRUE(board().checkGeneralSkillEnable(piece(kTheirs), GENERAL_SPEICLSKILL_cantoMove));
  // This skill works on the enemy, so the icon appears on the other side although the kinds
  // include both tanks.
  EXPECT_TRUE(hasIcon(kTheirs) && !hasIcon(kMine));
}

TEST_F(Leader, StrongerCounterAttacksCutBothWays) {
  release(GENERAL_SPEICLSKILL_fanji, 0.5f, skillValueType_pecent);
  // The enemy's reply comes to 41.4, while the player's gains the skill's half: 36 x 1.5 = 54.
  EXPECT_FLOAT_EQ(piece(kTheirs).getFightBackDamage(cell(kMine)), 40 * 1.15f * 0.9f);
  EXPECT_FLOAT_EQ(piece(kMine).getFightBackDamage(cell(kTheirs)), 40 * 0.9f * 1.5f);
}

TEST_F(Leader, TwoSkillsSilenceTheEnemysCounterAttacks) {
  for (const auto kind : {GENERAL_SPEICLSKILL_planeFanji, GENERAL_SPEICLSKILL_baojibufanji}) {
    release(kind, 1);
    attack(kMine, kTheirs);
    EXPECT_GT(lossOf(kTheirs), 0);
    EXPECT_EQ(lossOf(kMine), 0);
  }
}

TEST_F(Leader, AnAttackerMayMoveAgain) {
  release(GENERAL_SPEICLSKILL_Lianji, 50);
  // Below the skill's 50 the attacker may move on, and with 50 itself, queued further down, it may
  // not.
  m_game.random.floats = {49};
  attack(kMine, kTheirs);
  move(kMine, {3, 4});
  EXPECT_FALSE(cell(kMine).top());

  passRound();
  m_game.random.floats = {50};
  move({3, 4}, kMine);
  attack(kMine, kTheirs);
  EXPECT_TRUE(piece(kMine).m_isMoved);
}

TEST_F(Leader, GunsFireAfterMovingAndCritically) {
  release(GENERAL_SPEICLSKILL_baoJiHuoPao, 99, skillValueType_num, kArtilleryKinds);
  // Without this skill a gun could not fire after a move.
  move({2, 4}, {3, 4});
  attack({3, 4}, kTheirs);
  // A critical 46 less the tank's defence of 10.
  EXPECT_NEAR(lossOf(kTheirs), 36, kTolerance);
  EXPECT_TRUE(Global.m_atkCritical);
}

TEST_F(Leader, SkillsOfTheEconomy) {
  release(GENERAL_SPEICLSKILL_jianChan, 0.25f, skillValueType_pecent, 0);
  // A quarter off: 200 becomes 150. The icon goes to the building at 0,0 and not to the tank.
  EXPECT_EQ(priceOf(board(), {.mCoastMoney = 200})[0], 150);
  EXPECT_TRUE(hasIcon({0, 0}) && !hasIcon(kMine));

  release(GENERAL_SPEICLSKILL_fengshuo, 1, skillValueType_pecent);
  passRound();
  // An income raised by 100 percent doubles the first figure of the next turn's panel.
  EXPECT_EQ(screen().turnPanels[1][0], 2 * screen().turnPanels[0][0]);

  release(GENERAL_SPEICLSKILL_likexingdong, 2);
  select({0, 0});
  board().BuildPieces(type("infantry_1").mIdx, 0);
  // The infantry was built a moment ago and would otherwise have to wait.
  move({0, 0}, {1, 0});
  EXPECT_TRUE(piece({1, 0}).isBubing());
}

TEST_F(Leader, AirdropsAreCheaperAndActAtOnce) {
  release(GENERAL_SPEICLSKILL_kongjiangjianshe, 0.5f, skillValueType_pecent, kInfantryKinds);
  EXPECT_TRUE(hasIcon({2, 2}) && !hasIcon({0, 0}));
  // Gives the drop a known price of 200, so the halved cost is exactly 100.
  row("paratroopers_1").mCoastMoney = 200;
  const int before = money();
  select({2, 2});
  board().excuteKongTou(type("paratroopers_1"));
  // The call above only begins the drop; this tap picks where it lands.
  tap({4, 1});
  settle();
  EXPECT_EQ(money(), before - 100);
  EXPECT_TRUE(piece({4, 1}).showsCanAct() && !piece({4, 1}).m_isMoved);
}

TEST_F(Leader, RepairsAndRallies) {
  release(GENERAL_SPEICLSKILL_huifu, 0.2f, skillValueType_pecent);
  piece(kMine).setHp(50);
  passRound();
  // A fifth of 100 points is restored at the new round, from 50 to 70.
  EXPECT_FLOAT_EQ(lossOf(kMine), 30);

  release(GENERAL_SPEICLSKILL_tigaoshiqi, 8);
  EXPECT_EQ(piece(kMine).getShiqi(), 8) << "what the side is owed waits for the next turn";
  beginComputerTurn();
  // 8 at the release, 8 more at the turn and the 5 the side was owed.
  EXPECT_EQ(piece(kMine).getShiqi(), 8 + 8 + 5);
}

TEST_F(Leader, ALeaderWithoutARecordHasNoSkill) {
  // No leader has this number, so using the skill must do nothing.
  Global.m_leaderIdx = 998;
  skirmish("player\n  light_tank_1 4,4");
  board().useGeneralSkill();
  EXPECT_EQ(board().m_generalSkill, GENERAL_SPEICLSKILL_NONE);
  EXPECT_FALSE(hasIcon(kMine));
}

// Builds generals from skill records. A passive skill works for the piece that carries its
// general, an aura on pieces within 2 cells.
class Generals : public UnitsTest {
 protected:
  static skillData passive(attribute_type attribute, skillValueType type, float value,
                           int group = 0, KindMask kinds = kAllKinds) {
    return {.m_baseValue = value,
            .m_valueCoe = 1,
            .m_linkPieces = kinds,
            .m_attribute = attribute,
            .m_valueType = type,
            .m_maxLev = 3,
            .m_effectid = group};
  }
  static skillData aura(attribute_type attribute, skillValueType type, float value, int side) {
    skillData skill = passive(attribute, type, value);
    skill.m_rang = 2;
    skill.m_makeCamp = side;
    return skill;
  }
  static void appoint(At at, std::vector<skillData> skills) {
    // An empty skill takes slot 0, so the given ones begin at slot 1.
    skills.insert(skills.begin(), skillData{});
    piece(at).setGeneral(inventGeneral(std::move(skills)));
  }
};

TEST_F(Generals, OfOneGroupOnlyTheBestSkillCounts) {
  skirmish("player\n  light_tank_1 4,4");
  appoint({4, 4}, {passive(attribute_type_atk, skillValueType_pecent, 0.1f, 1),
                   passive(attribute_type_atk, skillValueType_pecent, 0.2f, 1),
                   passive(attribute_type_atk, skillValueType_pecent, 0.3f, 2),
                   passive(attribute_type_atk, skillValueType_pecent, 0.4f, 3, 0)});
  EXPECT_FLOAT_EQ(piece({4, 4}).getDamage(nullptr), 60);
  EXPECT_TRUE(piece({4, 4}).m_generalFlag->isActive());
}

TEST_F(Generals, PassiveSkillsRaiseWhatTheyName) {
  skirmish("player\n  light_tank_1 4,4", {{{4, 4}, 'f'}});
  PiecesLogic& tank = piece({4, 4});
  appoint({4, 4},
          {passive(attribute_type_def, skillValueType_num, 4, 0, kindBit(pieces_type_senlin)),
           passive(attribute_type_move, skillValueType_pecent, 0.1f),
           passive(attribute_type_atkRange, skillValueType_num, 1.9f),
           passive(attribute_type_hp, skillValueType_num, 6)});
  EXPECT_EQ(tank.getDefense(nullptr), 14);
  EXPECT_EQ(tank.getMoveDistance(), 50);
  EXPECT_EQ(tank.getAttackDistance(), 2);
  tank.SetGeneralLevel(10);
  // At general level 10 the skill stays at its own limit of 3: 6 + 3 x 1.
  EXPECT_EQ(tank.checkGeneralRecover(), 6 + 3) << "a skill stops growing at its highest level";
}

TEST_F(Generals, ThePlayersOwnGeneralBringsWhatHeHasLearnt) {
  skirmish("player\n  light_tank_1 4,4\n enemy\n  light_tank_1 5,4");
  const int teacher = inventGeneral({passive(attribute_type_def, skillValueType_num, 5)});
  OwnedGeneral pupil(inventGeneral({skillData{}}));
  pupil.Level = 4;
  // Replaces the empty slot 1 with the teacher's skill at level 2, worth 5 + 2 x 1 = 7.
  pupil.changeSkill(1, GameData.mGeneralDatas.at(teacher).skillidx[0], 2);
  PlayerData.m_Generals.add(pupil.m_idx, pupil);
  for (const At at : {At{4, 4}, At{5, 4}}) piece(at).setGeneral(pupil.m_idx);
  EXPECT_EQ(piece({4, 4}).GeneralLevel(), 4);
  EXPECT_EQ(piece({4, 4}).getDefense(nullptr), 17);
  // The enemy's tank has the same general, but what was learnt belongs to the player's profile and
  // does not apply.
  EXPECT_EQ(piece({5, 4}).getDefense(nullptr), 10);
}

TEST_F(Generals, OnlyTheFirstGeneralOnTheBoardRadiates) {
  skirmish(R"(
    player
      infantry_1 4,2 6,2 7,2
      carrier_1 3,2
      light_tank_1 6,4
    enemy
      light_tank_1 5,3)");
  appoint({4, 2}, {aura(attribute_type_def, skillValueType_pecent, 0.5f, 0),
                   aura(attribute_type_atk, skillValueType_num, 99, 1)});
  // The second general comes too late: 6,2 lies within his reach as well, yet it gets just the 50
  // percent of the first one.
  appoint({6, 4}, {aura(attribute_type_def, skillValueType_pecent, 1, 0)});
  EXPECT_EQ(piece({6, 2}).getDefense(nullptr), 15);
  // Three cells from the first general, one more than the aura reaches.
  EXPECT_EQ(piece({7, 2}).getDefense(nullptr), 10);
  EXPECT_EQ(piece({5, 3}).getDefense(nullptr), 10);
  // Leaves room for healing to show. The aura takes 99 from the enemy's attack, and 40 - 99 must
  // end at 0, not below.
  piece({6, 2}).setHp(50);
  EXPECT_EQ(piece({6, 2}).excuteDamage(40, &piece({5, 3})), 0) << "a malus never heals";

  // Once aboard the carrier, the first general no longer radiates and the second takes over: 10 x
  // (1 + 1) = 20.
  load({3, 2}, {4, 2});
  EXPECT_EQ(piece({7, 2}).getDefense(nullptr), 20);
}

/// Where a marker's picture lies on the board.
engine::Rect pictureOf(const engine::Node& marker) {
  const engine::Sprite& sprite = marker.require<engine::SpriteRenderer>().sprite;
  const engine::Vec2 size = sprite.size();
  // The pivot counts down from the picture's top edge, the board counts upwards. A picture of 20 x
  // 10 with its pivot at 5,4 thus reaches from -5 to 15 across and from -6 to 4 upwards.
  const engine::Vec2 pivot = sprite.pivot();
  return marker.toWorld().bounds(
      {engine::Vec2{-pivot.x, pivot.y - size.y} / engine::kPixelsPerUnit,
       engine::Vec2{size.x - pivot.x, pivot.y} / engine::kPixelsPerUnit});
}

TEST_F(Generals, APortraitLeavesTheBarsOfTheNeighboursInSight) {
  skirmish(R"(
    player
      light_tank_1 4,4
      infantry_1 3,3 4,3 5,3
    enemy
      infantry_1 3,4 5,4 3,5 4,5)");
  // A general without skills is enough to bring up the portrait.
  appoint({4, 4}, {});
  const engine::Rect portrait = pictureOf(*piece({4, 4}).m_generalFlag);
  for (const At at : {At{3, 3}, At{4, 3}, At{5, 3}, At{3, 4}, At{5, 4}, At{3, 5}, At{4, 5}}) {
    // The parent of the health strip is taken, so that the whole bar has to stay clear.
    const engine::Rect bar = pictureOf(*piece(at).m_HpPecent->parent());
    EXPECT_TRUE(portrait.intersection(bar).empty()) << at.column << "," << at.row;
  }
}

TEST_F(Generals, ASightAuraCountsInWholeMultiples) {
  skirmish("player\n  light_tank_1 4,4");
  // Half a share adds nothing and leaves the sight at 2, a full share doubles it to 4.
  for (const auto& [share, sight] : {std::pair{0.5f, 2}, {1.0f, 4}}) {
    appoint({4, 4}, {aura(attribute_type_shiye, skillValueType_pecent, share, 0)});
    EXPECT_EQ(piece({4, 4}).getShiyeVal(), sight);
  }
}

}  // namespace
}  // namespace support
