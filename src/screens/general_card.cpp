#include "screens/general_card.h"

#include <algorithm>

#include <fmt/core.h>

#include "core/global.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "ui/panel_motion.h"

namespace cvn {

using namespace engine;

namespace {

constexpr int kHighestRank = 10;
constexpr int kStarsPerAbility = 6;

Node& abilityRow(const Node& card, int ability) {
  return card.child(fmt::format("//Image{}", ability + 1));
}

void fillSkillButton(const Node& card, int number, ShownSkill shown, const std::string& icon) {
  Node& button = card.child(fmt::format("//btnskill_{}", number));
  button.setActive(shown.skill != nullptr);
  if (!shown.skill) return;
  button.require<Image>().sprite = Sprite::load(icon);
  button.at<Text>("Text").text = fmt::format("LV.{}", shown.level + 1);
}

}  // namespace

int abilityStars(const GeneralData& general, int ability, int rank) {
  const auto index = static_cast<std::size_t>(ability);
  return general.m_Ability[index] + rank / std::max(general.m_Ability_coe[index], 1);
}

ShownSkill ShownSkill::capped() const {
  return {skill, skill ? std::min(level, skill->m_maxLev) : level};
}

void showGeneral(const Node& card, const GeneralData& general, int rank) {
  const Node& head = card.child("iconbg");
  const int title = std::clamp(rank, 0, kHighestRank);
  head.at<Image>("Image").sprite = Sprite::load(general.m_icon);
  head.at<Text>("Text").text = general.m_name;
  head.at<Text>("Text_junxian").text = Global.getJunxianMingchenByLevel(title);
  head.at<Image>("junxianicon").sprite =
      Sprite::load(fmt::format("texture/UI/skill/junxian_{}", title));

  for (int ability = 0; ability < std::ssize(general.m_Ability); ++ability) {
    const Node& row = abilityRow(card, ability);
    const int stars = abilityStars(general, ability, rank);
    for (int star = 0; star < kStarsPerAbility; ++star) {
      row.child(fmt::format("star{}", star)).setActive(star < stars);
    }
  }
}

void hideNavalRow(const Node& card) {
  abilityRow(card, kNavalAbility).setActive(false);
}

void showSkill(const Node& card, int button, ShownSkill shown) {
  fillSkillButton(card, button, shown, shown.skill ? shown.skill->m_icon : "");
}

void showLeaderSkill(const Node& card, int button, ShownSkill shown) {
  const int emblem = shown.skill ? toInt(shown.skill->m_skillName) : 0;
  fillSkillButton(card, button, shown, fmt::format("texture/skill_buf_icon/skill1_bg_{}", emblem));
}

void describeSkill(Node& panel, ShownSkill shown) {
  if (!shown.skill) return;
  panel.setActive(true);
  panel.at<Text>("name").text = shown.skill->m_name;
  panel.at<Text>("Text").text = shown.skill->getDescrib(shown.level);
}

Tween dropCard(Node& card) {
  tween::kill(card);
  card.setLocalY(0);
  return dropIn(card, kCardTravel);
}

Tween liftCard(Node& card) {
  tween::kill(card);
  return tween::moveLocalY(card, kCardTravel, kDropSeconds).ease(Ease::InBack);
}

}  // namespace cvn
