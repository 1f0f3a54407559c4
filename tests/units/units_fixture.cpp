/*
 * Sets up battles whose numbers can be worked out by hand and gives tests short orders for both
 * sides. The constructor rewrites the global tables before skirmish builds a battle from them, and
 * research and inventGeneral add rows to them. The player's orders go through selection, commands
 * and taps, while the computer's go straight to the board and are followed through
 * Global.m_curPiecesAiIsEnding. TearDown closes each battle with a check of the books.
 */
#include "tests/units/units_fixture.h"

#include <algorithm>

#include "engine/scene/scene.h"

namespace support {
namespace {

// Rounds one row of the table in place. Ground is left alone, and a damage, range of movement, oil
// or loading capacity of 0 stays 0, so a unit gains no ability that it lacked.
void roundOff(piecesData& type) {
  if (hasKind(kGroundKinds, type.mType)) return;
  type.mHp = 100;
  type.mDefense = 10;
  type.m_dropExp = 10;
  if (type.mType != piece_dilei) type.mShiye = 2;
  if (type.mDamage > 0) {
    type.mDamage = 40;
    type.m_bulletCap = 5;
  }
  // At 15 a step, 45 buys 3 steps and 75 buys 5.
  if (type.mMoveDistance > 0) type.mMoveDistance = type.isAirForce() ? 75 : 45;
  if (type.m_oilCap > 0) {
    type.m_oilCap = 50;
    type.mCostGongOil = 10;
  }
  if (type.m_loadingCap > 0) type.m_loadingCap = 2;
  if (hasKind(kArtilleryKinds, type.mType)) {
    type.mAttackDistance = 2;
    // For pieces_jianongpao the shortest and the longest range are both 2, so it cannot hit a
    // neighbour.
    type.m_minAtkDis = type.mType == pieces_jianongpao ? 2 : 1;
  }
}

}  // namespace

UnitsTest::UnitsTest() {
  for (auto& [id, type] : GameData.mPiecesData) roundOff(type);
  // roundOff skips ground, so these rows are set by hand. With 45 to spend, a unit goes 4 steps by
  // road but only one through forest.
  row("road").mCostMove = 10;
  row("forest").mCostMove = 30;
  row("forest").m_terrain[0] = 20;
  row("town").mCostMove = 15;
  row("town").mShiye = 2;
  GameData.mTechDatas.clear();
}

void UnitsTest::TearDown() {
  // A test that stopped at a fatal failure may leave a battle half played, where the books need
  // not balance.
  if (Global.mBoardLogic && !HasFatalFailure()) expectBooksBalance();
}

void UnitsTest::skirmish(std::string_view mission, const std::vector<std::pair<At, char>>& ground) {
  BattleTest::skirmish(mission, ground);
  // The table is emptied after the battle has been set up, and only if an AIDatas exists by then.
  if (AIDatas* data = AIDatas::s_Instance()) data->m_piecesSupressData.clear();
}

piecesData& UnitsTest::row(std::string_view key) {
  return GameData.mPiecesData.at(type(key).mIdx);
}

void UnitsTest::research(TechData tech) {
  // The constructor emptied the table, so the ids run 0, 1, 2 and so on. The player's list keeps
  // them as bytes, which leaves room for 256.
  tech.m_id = static_cast<int>(GameData.mTechDatas.size());
  GameData.mTechDatas.add(tech.m_id, tech);
  PlayerData.m_PlayerTech.push_back(static_cast<std::uint8_t>(tech.m_id));
}

void UnitsTest::research(specialTechType skill, KindMask kinds, float value) {
  // The attribute is none, so this tech acts through its skill alone. The overload below does the
  // reverse.
  research({.m_attributeType = attribute_type_none,
            .m_linkPieces = kinds,
            .m_techTypeTemp = -1,
            .m_Value = value,
            .m_specialType = skill,
            .m_techType = techtype::techtype_special});
}

void UnitsTest::research(attribute_type attribute, KindMask kinds, float points) {
  research({.m_attributeType = attribute,
            .m_linkPieces = kinds,
            .m_techTypeTemp = -1,
            .m_Value = points,
            .m_specialType = activeSkill_None});
}

int UnitsTest::inventGeneral(std::vector<skillData> skills) {
  GeneralData general;
  // The table grows with each general, so the next one gets a new id: with 20 rows it is 520, then
  // 521. The skills below are numbered in the same way.
  general.m_idx = 500 + static_cast<int>(GameData.mGeneralDatas.size());
  general.m_skillNumMax = kSkillSlots - 1;
  for (std::size_t slot = 0; slot < skills.size(); ++slot) {
    // The list must not be longer than the general's skillidx, which is filled slot by slot.
    skillData& skill = skills[slot];
    skill.m_id = general.skillidx[slot] = 500 + static_cast<int>(GameData.m_skillData.size());
    GameData.m_skillData.add(skill.m_id, skill);
  }
  GameData.mGeneralDatas.add(general.m_idx, general);
  return general.m_idx;
}

void UnitsTest::leadWith(skillData skill) {
  if (skill.m_skillRound == 0) skill.m_skillRound = 2;
  // Call this before skirmish, since the leader counts from the next battle on.
  Global.m_leaderIdx = inventGeneral({skill});
}

void UnitsTest::beginComputerTurn() {
  endTurn();
  m_game.step();
}

void UnitsTest::computerMoves(At from, At to) {
  // Cleared first, or a hand-back left over from an earlier order would end the wait at once.
  Global.m_curPiecesAiIsEnding = false;
  const PieceRef unit = &piece(from);
  unit->findMoveRange(cell(from));
  const float seconds = board().excuteMove(cell(from), cell(to), true);
  // A unit that attacks after its move hands back by itself. After a plain move the test waits for
  // the whole journey and a little more, and the flag must still be clear.
  if (unit->m_isAttack) {
    awaitHandBack();
  } else {
    m_game.wait(seconds + 0.1f);
    EXPECT_FALSE(Global.m_curPiecesAiIsEnding) << "a plain move leaves the action open";
  }
}

void UnitsTest::computerAttacks(At from, At target) {
  Global.m_curPiecesAiIsEnding = false;
  board().excuteAtk(&cell(from), &cell(target));
  awaitHandBack();
}

void UnitsTest::awaitHandBack() {
  m_game.waitUntil([] { return Global.m_curPiecesAiIsEnding; }, "the hand-back");
  EXPECT_FALSE(board().isActing());
  // Cleared again so that a second hand-back within the next 3 seconds shows up.
  Global.m_curPiecesAiIsEnding = false;
  m_game.wait(3);
  EXPECT_FALSE(Global.m_curPiecesAiIsEnding) << "handed back twice";
}

void UnitsTest::beginPlayerTurn() {
  // Gives the turn straight to the player's country, without playing the computer's turn to its
  // end.
  board().setCountryTurn(board().m_CurrentPlayerCountry);
  settle();
}

void UnitsTest::build(At builder, int type, At site) {
  select(builder);
  // The type, the buildable tiles and the command must be in place before the tap, which acts on
  // them.
  board().m_curBuildIdx = type;
  piece(builder).showBuildAblePath();
  BoardLogic::m_curCmd = Global.CMD_TAG_ZHUANGLEI;
  tap(site);
  settle();
}

void UnitsTest::load(At transport, At unit) {
  arm(transport, Global.CMD_TAG_ZHUANGZAI);
  tap(unit);
  settle();
  // Takes back the marked tiles and the command, so that the test's next tap is not read as
  // another loading order.
  board().visiableZhuangzaiTiles(false);
  board().clearCurCmd();
}

void UnitsTest::unload(At transport, At onto) {
  arm(transport, Global.CMD_TAG_XIEXIA);
  tap(onto);
  settle();
  board().visiableXiezaiTiles(false);
  board().clearCurCmd();
}

int UnitsTest::shown(std::string_view name) {
  // An object below an inactive parent does not count, even if it is active itself.
  return static_cast<int>(std::ranges::count_if(
      engine::scene().root().subtree(),
      [&](const engine::Node* node) { return node->name() == name && node->isActiveInTree(); }));
}

std::vector<int> UnitsTest::indicesOf(const TileList& tiles) {
  std::vector<int> indices;
  for (const BoardTile* tile : tiles) indices.push_back(tile->mIdx);
  return indices;
}

}  // namespace support
