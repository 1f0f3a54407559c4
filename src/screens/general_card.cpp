/*
 * Fills the parts of a general's card from his table row, his rank and his skills, and moves the
 * card in and out. The functions keep no state: each gets the node to fill, and finds the rows and
 * buttons under it by numbered names. A skill travels as a ShownSkill, made by skillOf or by the
 * caller, and both kinds of skill button end in one shared filler. Levels and abilities count from
 * 0 inside, while the level on a button is shown from 1.
 */
#include "screens/general_card.h"

#include <algorithm>

#include <fmt/core.h>

#include "core/game_data.h"
#include "core/global.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "profile/army.h"
#include "services/purchase.h"
#include "ui/panel_motion.h"

namespace cvn {

using namespace engine;

namespace {

constexpr int kHighestRank = 10;

// Abilities count from 0 but their rows from 1, so ability 4 is in Image5.
Node& abilityRow(const Node& card, int ability) {
  return card.child(fmt::format("//Image{}", ability + 1));
}

Node& skillButton(const Node& card, int number) {
  return card.child(fmt::format("//btnskill_{}", number));
}

void fillSkillButton(Node& button, ShownSkill shown, const std::string& icon) {
  button.setActive(shown.skill != nullptr);
  // An empty slot hides the button and leaves before the icon is loaded, so the callers may pass
  // any icon for it.
  if (!shown.skill) return;
  button.require<Image>().sprite = Sprite::load(icon);
  // Level 0 is a skill's first, so it reads LV.1.
  button.at<Text>("Text").text = fmt::format("LV.{}", shown.level + 1);
}

}  // namespace

// Adds one star for every full m_Ability_coe ranks. With a base of 2, a coefficient of 3 and rank
// 7 that is 2 + 7 / 3 = 4. A coefficient of 0 is raised to 1, which avoids a division by zero and
// gives a star per rank. The sum is not limited here.
int abilityStars(const GeneralData& general, int ability, int rank) {
  const auto index = static_cast<std::size_t>(ability);
  return general.m_Ability[index] + rank / std::max(general.m_Ability_coe[index], 1);
}

ShownSkill ShownSkill::capped() const {
  return {skill, skill ? std::min(level, skill->m_maxLev) : level};
}

ShownSkill skillOf(const OwnedGeneral& general, int slot) {
  const skillData* skill = GameData.m_skillData.find(general.getSkillIdxBySortIdx(slot));
  return {skill, skill ? general.getSkillLevelBySortIdx(slot) : 0};
}

void showNameAndRank(const Node& head, const GeneralData& general, int rank) {
  // The clamp keeps both the title and the icon's file name within 0 to 10. The stars are reckoned
  // from the rank as given.
  const int title = std::clamp(rank, 0, kHighestRank);
  head.at<Text>("Text").text = general.m_name;
  head.at<Text>("Text_junxian").text = Global.getJunxianMingchenByLevel(title);
  head.at<Image>("junxianicon").sprite =
      Sprite::load(fmt::format("texture/UI/skill/junxian_{}", title));
}

void showGeneral(const Node& card, const GeneralData& general, int rank) {
  card.at<Image>("iconbg/Image").sprite = Sprite::load(general.m_icon);
  showNameAndRank(card.child("iconbg"), general, rank);
  for (int ability = 0; ability < kAbilityCount; ++ability) {
    const Node& row = abilityRow(card, ability);
    const int stars = abilityStars(general, ability, rank);
    for (int star = 0; star < kStarsPerAbility; ++star) {
      // With 4 stars, star0 to star3 are lit. More than six light the whole row.
      row.child(fmt::format("star{}", star)).setActive(star < stars);
    }
  }
}

void hideNavalRow(const Node& card) {
  abilityRow(card, kNavalAbility).setActive(false);
}

void showSkill(Node& button, ShownSkill shown) {
  fillSkillButton(button, shown, shown.skill ? shown.skill->m_icon : "");
}

void showSkill(const Node& card, int button, ShownSkill shown) {
  showSkill(skillButton(card, button), shown);
}

void showLeaderSkill(Node& button, ShownSkill shown) {
  // The emblem's file is picked by the number of m_skillName, not by the skill's own icon.
  const int emblem = shown.skill ? toInt(shown.skill->m_skillName) : 0;
  fillSkillButton(button, shown, fmt::format("texture/skill_buf_icon/skill1_bg_{}", emblem));
}

void showLeaderSkill(const Node& card, int button, ShownSkill shown) {
  showLeaderSkill(skillButton(card, button), shown);
}

void describeSkill(Node& panel, ShownSkill shown) {
  if (!shown.skill) return;
  panel.setActive(true);
  panel.at<Text>("name").text = shown.skill->m_name;
  panel.at<Text>("Text").text = shown.skill->getDescrib(shown.level);
}

void showStorePrice(const Node& button, const shopData& item) {
  auto& badge = button.at<Image>("img_off");
  badge.sprite = item.m_off.empty() ? Sprite() : Sprite::load(item.m_off);
  // The badge shows only if it has a sprite, so an item without m_off has its badge hidden.
  badge.node().setActive(static_cast<bool>(badge.sprite));
  button.at<Text>("txt_price").text = storePriceText(item.Price);
  button.at<Text>("Text").text = item.m_pseudoPrice;
}

Tween dropCard(Node& card) {
  // A card caught halfway by a new call drops its old motion and is put back at its place, from
  // where dropIn takes over.
  tween::kill(card);
  card.setLocalY(0);
  return dropIn(card, kCardTravel);
}

// Unlike dropCard it doesn't reset the height, so a card still coming in turns round where it is.
// The tween is returned so that the caller can act when it ends.
Tween liftCard(Node& card) {
  tween::kill(card);
  return tween::moveLocalY(card, kCardTravel, kDropSeconds).ease(Ease::InBack);
}

}  // namespace cvn
