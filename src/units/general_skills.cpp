// A general who is attached to a unit: his passive skills, his aura and his picture.
#include "engine/io/text.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene.h"
#include "profile/player_data.h"
#include "units/battle.h"

namespace cvn {
namespace {

/// Slot 0 holds the leader's skill.
constexpr int kFirstPassiveSlot = 1;
constexpr int kMaxGeneralLevel = 10;
constexpr int kActsOnFriends = 0;
constexpr int kActsOnFoes = 1;

constexpr const char* kIconName = "skill_buff";
constexpr engine::Vec3 kIconPlace{0.3f, 0.2f, -0.1f};
constexpr float kBuildingIconSize = 0.3f;
constexpr float kUnitIconSize = 0.2f;
constexpr float kHeadDepth = -0.1f;

// A general may stand above the skill's top level, and then that top level's value counts.
float cappedValue(const skillData& skill, int level) {
  return skill.valueAt(std::min(level, skill.m_maxLev));
}

// Both pieces must be on a tile, since both tiles are dereferenced; getSurroundEnemyByGeneral sees
// to that. Sides go by country, not by camp. A range below 1 means that the skill is no aura, and
// a distance equal to the range still counts.
bool auraReaches(const skillData& skill, const PiecesLogic& source, const PiecesLogic& piece) {
  const int side = piece.countryIdx == source.countryIdx ? kActsOnFriends : kActsOnFoes;
  return skill.m_rang >= 1 && skill.m_makeCamp == side &&
         isInSkillMask(skill.m_linkPieces, piece) &&
         BoardLogic::getDistanceByTile(*piece.tile(), *source.tile()) <= skill.m_rang;
}

}  // namespace

const GeneralData* PiecesLogic::general() const {
  return m_GeneralId >= 0 ? GameData.mGeneralDatas.find(m_GeneralId) : nullptr;
}

void PiecesLogic::setGeneral(int idx) {
  m_GeneralId = idx;
  if (!general()) {
    // An unknown id is reset to -1, so GeneralIdx cannot name a general who has no data.
    m_GeneralId = -1;
    return;
  }
  showGeneralHead(general());
  const OwnedGeneral* owned = PlayerData.m_Generals.find(idx);
  // Only the player's country takes the level from the profile. Other units keep theirs until
  // SetGeneralLevel is called.
  if (owned && isPlayerCountry()) m_GeneralLevl = owned->Level;
}

void PiecesLogic::SetGeneralLevel(int level) {
  // A level above the maximum is ignored, not cut down to it.
  if (level <= kMaxGeneralLevel) m_GeneralLevl = level;
}

void PiecesLogic::showGeneralHead(const GeneralData* dg) {
  if (!dg || !m_generalFlag) return;
  m_generalFlag->setActive(true);
  if (!m_GeneralHead) m_GeneralHead = &m_generalFlag->at<engine::SpriteRenderer>("General_head");
  m_GeneralHead->node().setLocalZ(kHeadDepth);
  showPicture(*m_GeneralHead, engine::replaceAll(dg->m_icon, "UI", "battle"));
}

float PiecesLogic::getGeneralSkillVal(attribute_type attr, skillValueType valueType,
                                      const PiecesLogic* pl2) const {
  const GeneralData* own = general();
  if (!own) return 0;
  // The player's own general has the skills that he was trained in.
  const OwnedGeneral* trained =
      isPlayerCountry() && !m_isPlayerAi ? PlayerData.m_Generals.find(m_GeneralId) : nullptr;

  // The map is a member that each call reuses, so it has to be emptied or the groups of the last
  // query would hold back values in this one.
  m_checkId.clear();
  float sum = 0;
  for (int slot = kFirstPassiveSlot; slot < kSkillSlots; ++slot) {
    const skillData* skill = GameData.m_skillData.find(
        trained ? trained->getSkillIdxBySortIdx(slot) : own->skillidx[static_cast<unsigned>(slot)]);
    if (!skill || skill->m_attribute != attr || skill->m_valueType != valueType) continue;
    // It is enough that the skill lists either piece. Callers use pl2 for the opponent or for the
    // ground under the unit.
    if (!isInSkillMask(skill->m_linkPieces, *this) &&
        !(pl2 && isInSkillMask(skill->m_linkPieces, *pl2))) {
      continue;
    }
    // Of the skills of one group only the best counts.
    const float value =
        cappedValue(*skill, trained ? trained->getSkillLevelBySortIdx(slot) : m_GeneralLevl);
    const auto [best, isFirst] = m_checkId.try_emplace(skill->m_effectid, value);
    if (isFirst) {
      sum += value;
    } else if (value > best->second) {
      // Only the gain over the group's best is added: values of 5 and then 8 sum to 8, and a later
      // 6 changes nothing.
      sum += value - std::exchange(best->second, value);
    }
  }
  return sum;
}

// Lists every piece on the board that has a general, at any distance and from either side,
// including pl1 itself. The range is tested later in auraReaches, and the order of m_nonTerrain
// decides who comes first.
void BoardLogic::getSurroundEnemyByGeneral(std::vector<PiecesLogic*>& list,
                                           const PiecesLogic& pl1) {
  if (!pl1.tile()) return;
  for (PiecesLogic* piece : PieceManager::mInstance().m_nonTerrain) {
    if (piece->GeneralIdx() >= 0 && piece->tile()) list.push_back(piece);
  }
}

float BoardLogic::getvalSurroundByGneralSkill(const PiecesLogic& pl, skillValueType valueType,
                                              attribute_type attr) {
  std::vector<PiecesLogic*> sources;
  getSurroundEnemyByGeneral(sources, pl);
  // One aura to a battle: that of the first general, whichever side he is on.
  if (sources.empty() || !sources.front()->general()) return 0;
  const PiecesLogic& source = *sources.front();
  const OwnedGeneral* trained =
      source.isPlayerCamp() ? PlayerData.m_Generals.find(source.m_GeneralId) : nullptr;
  const auto slots =
      trained && !source.m_isPlayerAi ? trained->getSkillIndex() : source.general()->skillidx;

  for (int slot = kFirstPassiveSlot; slot < kSkillSlots; ++slot) {
    const skillData* skill = GameData.m_skillData.find(slots[static_cast<unsigned>(slot)]);
    if (!skill || skill->m_attribute != attr || !auraReaches(*skill, source, pl)) continue;
    // The first slot that has the attribute and reaches the piece settles the answer, so a skill
    // of the other value type gives 0 and later slots are not looked at.
    if (skill->m_valueType != valueType) return 0;
    const float value =
        cappedValue(*skill, trained && !pl.m_isPlayerAi ? trained->getSkillLevelBySortIdx(slot)
                                                        : source.m_GeneralLevl);
    // An aura against foes comes back negative, so callers can simply add it to their bonus.
    return skill->m_makeCamp == kActsOnFoes ? -value : value;
  }
  return 0;
}

void PiecesLogic::addGeneralSkillBufIcon(std::string_view sprite, bool isDefault) {
  // Removing the old icon first keeps a piece from collecting several under the same name.
  removeGeneralSkillBufIcon();
  engine::Node& icon = engine::scene().create(kIconName, &badgeRoot());
  icon.setLocalPosition(kIconPlace);
  // The size has to be set before showPicture, which scales the picture to fit it.
  icon.setSize(engine::Vec2(isDefault ? kBuildingIconSize : kUnitIconSize));
  auto& renderer = icon.add<engine::SpriteRenderer>();
  renderer.sortingLayer = engine::SortingLayer::Unit;
  showPicture(renderer, sprite);
}

void PiecesLogic::removeGeneralSkillBufIcon() {
  if (engine::Node* icon = badgeRoot().find(kIconName)) icon->destroy();
}

}  // namespace cvn
