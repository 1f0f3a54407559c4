// The skill of the general who leads the mission, which the player releases once in a battle.
#include "engine/io/random.h"
#include "profile/player_data.h"
#include "units/battle.h"

namespace cvn {
namespace {

using enum GeneralSpecialSkillType;

constexpr int kRestOfBattle = 999;
// Skills that are switches or rolls answer with these in place of an amount.
constexpr float kAtOnce = 999;
constexpr float kRollWon = 99;
constexpr float kRollLost = -1;

// The chance must be on the scale of the bounds: with 1 and 100 a value of 30 wins about three
// times in ten, while with 0 and 1 that takes 0.3.
float roll(float min, float max, float chance) {
  return engine::random().nextFloat(min, max) < chance ? kRollWon : kRollLost;
}

/// For these the value is the number of rounds.
bool growsInDuration(GeneralSpecialSkillType skill) {
  return skill == GENERAL_SPEICLSKILL_planeFanji || skill == GENERAL_SPEICLSKILL_cantoMove ||
         skill == GENERAL_SPEICLSKILL_likexingdong;
}

int durationOf(const skillData& skill, int level) {
  if (growsInDuration(skill.m_skillName)) {
    // Both numbers are truncated before they are combined: a base of 2.5 and a step of 1.5 at
    // level 3 give 2 + 3 * 1 = 5 rounds.
    return truncated(skill.m_baseValue) + level * truncated(skill.m_valueCoe);
  }
  // A stored round count of -1 stands for the rest of the battle.
  return skill.m_skillRound == -1 ? kRestOfBattle : skill.m_skillRound;
}

}  // namespace

void BoardLogic::initGeneralSkill() {
  // With -1 in Global, a general chosen earlier in m_curGeneralIdx stays. If that is -1 too, the
  // skill fields are left as they are.
  if (Global.m_leaderIdx != -1) m_curGeneralIdx = Global.m_leaderIdx;
  if (m_curGeneralIdx == -1) return;
  if (const OwnedGeneral* owned = PlayerData.m_Generals.find(m_curGeneralIdx)) {
    m_curGeneralSkillLev = owned->getSkillLevelBySortIdx(0);
  }
  const GeneralData* leader = GameData.mGeneralDatas.find(m_curGeneralIdx);
  const skillData* skill = leader ? GameData.m_skillData.find(leader->skillidx[0]) : nullptr;
  // A leader without a known skill gets the NONE entry, for which getvalByGeneralSkill gives 0 and
  // no icons are drawn.
  m_curSkillData = skill ? *skill : skillData{.m_skillName = GENERAL_SPEICLSKILL_NONE};
  m_generalSkill = m_curSkillData.m_skillName;
}

void BoardLogic::useGeneralSkill() {
  // The duration must be set first. While it is below 1, getvalByGeneralSkill answers 0 and
  // addGeneralSkillFlag draws nothing, so the morale and the icons below would be lost.
  m_curGeneralRound = durationOf(m_curSkillData, m_curGeneralSkillLev);
  m_isUseSkill = true;
  for (PiecesLogic* piece : PieceManager::mInstance().m_nonTerrain) {
    if (!piece->isPlayerCountry()) continue;
    // This adds 0 unless the leader's skill is the one that raises morale, so the loop needs no
    // test of its own.
    piece->addShiqi(truncated(getvalByGeneralSkill(piece, 0, GENERAL_SPEICLSKILL_tigaoshiqi)));
  }
  playSound("hm_use_genealskill");
  addGeneralSkillFlag();
}

float BoardLogic::getvalByGeneralSkill(const PiecesLogic* pl, float baseVal,
                                       GeneralSpecialSkillType type) const {
  // Callers ask for a skill by type without knowing which one is running; any other type, or a
  // skill that has run out, gives 0.
  if (type != m_generalSkill || m_curGeneralRound < 1) return 0;
  const KindMask kinds = m_curSkillData.m_linkPieces;
  // A null piece skips the tests of control and kind, for questions that concern no single unit.
  if (pl && (!pl->isPlayerControlled() || (kinds > 0 && !pl->isAnyOf(kinds)))) return 0;

  const float value = m_curSkillData.valueAt(m_curGeneralSkillLev);
  const bool isPlayersTurn = m_trunData.m_curRoundCountry == m_CurrentPlayerCountry;
  // For most skills an empty set of kinds means all of them, but not for these.
  const bool isListed = !pl || isInSkillMask(kinds, *pl);
  switch (type) {
    case GENERAL_SPEICLSKILL_fanji:
    case GENERAL_SPEICLSKILL_jianChan:
    case GENERAL_SPEICLSKILL_huifu:
      // A numeric skill gives its value as it stands, and otherwise the value is a share of
      // baseVal: 0.2 of 50 gives 10.
      return m_curSkillData.m_valueType == skillValueType::skillValueType_num ? value
                                                                              : value * baseVal;
    case GENERAL_SPEICLSKILL_planeFanji:
      return pl && pl->isPlane() ? 1 : 0;
    case GENERAL_SPEICLSKILL_Lianji:
      // The chance is on a scale of 1 to 100 here, unlike the fraction that the dodge below uses.
      return isPlayersTurn ? roll(1, 100, value) : 0;
    case GENERAL_SPEICLSKILL_baoJiHuoPao:
    case GENERAL_SPEICLSKILL_baojibufanji:
      return isPlayersTurn ? value : 0;
    case GENERAL_SPEICLSKILL_cantoMove:
      return 1;
    case GENERAL_SPEICLSKILL_likexingdong:
      return kAtOnce;
    case GENERAL_SPEICLSKILL_tigaoshiqi:
      return value;
    case GENERAL_SPEICLSKILL_baojizhuangjia:
      return isListed ? value : 0;
    case GENERAL_SPEICLSKILL_kongjiangjianshe:
      return isListed ? value * baseVal : 0;
    case GENERAL_SPEICLSKILL_fengshuo:
    case GENERAL_SPEICLSKILL_ewaiwuzi:
      return value * baseVal;
    case GENERAL_SPEICLSKILL_bubingshanbi: {
      const PiecesLogic* cover = pl ? pl->ground() : nullptr;
      // What counts here is the ground under the unit. Without listed ground the roll is lost and
      // no random number is drawn.
      return cover && isInSkillMask(kinds, *cover) ? roll(0, 1, value) : kRollLost;
    }
    case GENERAL_SPEICLSKILL_NONE:
      break;
  }
  return 0;
}

bool BoardLogic::checkGeneralSkillEnable(const PiecesLogic& pl,
                                         GeneralSpecialSkillType type) const {
  if (type != m_generalSkill || m_curGeneralRound < 1) return false;
  // Unlike getvalByGeneralSkill, which serves units under the player's control, this asks whether
  // the skill bears on a piece outside the player's country.
  if (pl.m_isPlayerAi || pl.isPlayerCountry()) return false;
  switch (type) {
    case GENERAL_SPEICLSKILL_fanji:
      return !Global.m_isAiContral;
    case GENERAL_SPEICLSKILL_planeFanji:
    case GENERAL_SPEICLSKILL_baojibufanji:
      return true;
    case GENERAL_SPEICLSKILL_cantoMove:
      // Allies in the player's camp are spared, so only the other camp is held by this skill.
      return !pl.isPlayerCamp();
    default:
      return false;
  }
}

void BoardLogic::addGeneralSkillFlag() const {
  for (PiecesLogic* piece : PieceManager::mInstance().m_nonTerrain) {
    addGeneralSkillFlagByBuild(*piece);
  }
}

void BoardLogic::addGeneralSkillFlagByBuild(PiecesLogic& pl) const {
  if (m_curGeneralRound < 1 || m_generalSkill == GENERAL_SPEICLSKILL_NONE) return;
  const bool isAgainstEnemy = m_generalSkill == GENERAL_SPEICLSKILL_cantoMove;
  // The comparison picks the side: the one skill aimed at enemies skips the player's camp, and the
  // others skip everyone outside it.
  if (pl.isTerrain() || pl.isDiLei() || pl.isPlayerCamp() == isAgainstEnemy) return;

  // The picture is chosen by the enum's number, so renumbering the skills would show the wrong
  // icons.
  const std::string icon =
      "texture/skill_buf_icon/skill1_bg_" + std::to_string(toInt(m_generalSkill));
  switch (m_generalSkill) {
    case GENERAL_SPEICLSKILL_kongjiangjianshe:
      // This skill marks airfields alone, whatever kinds its data lists.
      if (pl.mPiecesIdx == kAirfieldId) pl.addGeneralSkillBufIcon(icon, true);
      break;
    case GENERAL_SPEICLSKILL_likexingdong:
    case GENERAL_SPEICLSKILL_jianChan:
      if (pl.isAnyOf(kSettlementKinds)) pl.addGeneralSkillBufIcon(icon, true);
      break;
    default:
      if (isInSkillMask(m_curSkillData.m_linkPieces, pl)) pl.addGeneralSkillBufIcon(icon, false);
      break;
  }
}

}  // namespace cvn
