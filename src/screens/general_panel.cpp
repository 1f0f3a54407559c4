// One general's panel on the generals screen.

#include <utility>

#include <fmt/core.h>

#include "core/game_data.h"
#include "core/global.h"
#include "engine/motion/skeleton.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "profile/player_data.h"
#include "screens/general_view.h"
#include "ui/guide.h"

namespace cvn {

using namespace engine;

namespace {

constexpr float kFadeInSeconds = 0.5f;
constexpr float kFadeOutSeconds = 0.3f;
/// After a swipe the values fade out for this long, and in again for as long.
constexpr float kTurnSeconds = 0.2f;
constexpr int kMainSkillButton = 100;

Node& starOf(const Node& card, int ability, int star) {
  return card.child(fmt::format("starBg/Image{}/star{}", ability + 1, star));
}

void sparkle(Node& star) {
  constexpr float kScale = 0.2f;
  constexpr float kSeconds = 0.8f;
  auto& effect = instantiate<Skeleton>("Prefabs/uiPrefab/ui_starupeft", &star);
  effect.node().setLocalScale(kScale);
  effect.play("move");
  effect.node().destroyAfter(kSeconds);
}

}  // namespace

const GeneralData* GeneralView::selectedGeneral() const {
  const auto index = static_cast<std::size_t>(m_curSelectedGeneralIdx);
  return index < m_list_General.size() ? m_list_General[index] : nullptr;
}

OwnedGeneral* GeneralView::selectedOwned() const {
  const GeneralData* general = selectedGeneral();
  return general ? PlayerData.m_Generals.find(general->m_idx) : nullptr;
}

GeneralDetailCompoment& GeneralView::slider() const {
  return card().at<GeneralDetailCompoment>("sliderPanel");
}

Node& GeneralView::skillCell(int slot) const {
  if (slot == kMainSlot) return card().child("skillbg/Activeskbg");
  return card().child(fmt::format("skillbg/skbg{}", slot - kFirstFurtherSlot));
}

ShownSkill GeneralView::skillIn(int slot) const {
  if (const OwnedGeneral* owned = selectedOwned()) return skillOf(*owned, slot);
  const int id = selectedGeneral()->skillidx.at(static_cast<std::size_t>(slot));
  return {GameData.m_skillData.find(id), 0};
}

// Opening, turning and closing

void GeneralView::showGeneralDeltail(bool showanima, int idx, bool showStarEft) {
  const bool isSwipe = idx != -1;
  if (isSwipe) m_curSelectedGeneralIdx = idx;
  if (!selectedGeneral()) return;
  slider().standOn(m_list_General, m_curSelectedGeneralIdx);
  slider().mSliderEndCallback = whileAlive(this, &GeneralView::showGeneralDeltail);
  m_General_detail->node().setActive(true);
  m_btnTips->node().setActive(true);

  if (showanima) {
    auto& curtain = m_General_detail->node().at<Image>("FadePanel");
    curtain.color = kBlack;
    curtain.catchesTouches = false;
    tween::fade(curtain, 0, kFadeInSeconds);
  }
  if (isSwipe) {
    startRoutine(cellEnterDelay());
  } else {
    setGeneralDetailData(showanima, showStarEft);
  }
}

Routine GeneralView::cellEnterDelay() {
  fadeValues(0);
  co_await Seconds{kTurnSeconds};
  fadeValues(1);
  setGeneralDetailData(false, false);
}

void GeneralView::fadeValues(float alpha) {
  for (int ability = 0; ability < kAbilityCount; ++ability) {
    for (int star = 0; star < kStarsPerAbility; ++star) {
      cellFade(kTurnSeconds, alpha, starOf(card(), ability, star));
    }
  }
  for (int slot = 0; slot < kSkillSlots; ++slot) cellFade(kTurnSeconds, alpha, skillCell(slot));
}

void GeneralView::turnTo(int idx) {
  m_curSelectedGeneralIdx = idx;
  showGeneralDeltail(false, -1, false);
}

void GeneralView::keyLeft() {
  turnTo(slider().getLastIdx());
}

void GeneralView::keyRight() {
  turnTo(slider().getNextIdx());
}

void GeneralView::keyExitGeneralDeltail() {
  const bool closes = m_General_detail->close([this] {
    if (mTeachPanel && !PlayerData.m_isteachTroop) {
      pointAt(&m_GeneralView->parent()->child("btnexit"));
    }
  });
  if (!closes) return;
  playClick();
  slider().settle();
}

void GeneralView::fadeOutPanel() {
  slider().settle();
  auto& curtain = m_General_detail->node().at<Image>("FadePanel");
  if (std::exchange(curtain.catchesTouches, true)) return;
  tween::kill(curtain);
  tween::fade(curtain, 1, kFadeOutSeconds).then(this, [this] {
    m_General_detail->node().setActive(false);
  });
}

// Filling

void GeneralView::setGeneralDetailData(bool showanima, bool showStarEft) {
  const GeneralData* general = selectedGeneral();
  if (!general) return;
  const OwnedGeneral* owned = selectedOwned();
  const int rank = owned ? owned->Level : rankOnJoining(*general);

  showCampColours();
  slider().imgPanel1->sprite = Sprite::load(general->m_icon);
  showNameAndRank(card().child("iconbg"), *general, rank);
  showStars(*general, rank, showStarEft && !showanima);
  showSkills(*general);
  showButtons(*general);
  m_skillmsg = &card().child("skillPanel");
}

void GeneralView::showCampColours() {
  Node& colours = m_General_detail->node().child("flag_bg");
  colours.require<Image>().sprite = Sprite::load(
      Global.playsAllies() ? "texture/UI/general/flag_bg" : "texture/UI/general/flag_bg1");
  colours.child("flag_alliance").setActive(Global.playsAllies());
}

void GeneralView::showStars(const GeneralData& general, int rank, bool sparkles) {
  for (int ability = 0; ability < kAbilityCount; ++ability) {
    if (ability == kNavalAbility) continue;
    const int stars = abilityStars(general, ability, rank);
    for (int number = 0; number < kStarsPerAbility; ++number) {
      Node& star = starOf(card(), ability, number);
      const bool isNew = number < stars && !star.isActive();
      star.setActive(number < stars);
      if (isNew && sparkles) sparkle(star);
    }
  }
}

void GeneralView::showSkills(const GeneralData& general) {
  const ShownSkill mainSkill = skillIn(kMainSlot);
  skillCell(kMainSlot).setActive(mainSkill.skill != nullptr);
  showLeaderSkill(skillCell(kMainSlot).child("btnskill"), mainSkill);

  for (int slot = kFirstFurtherSlot; slot < kSkillSlots; ++slot) {
    ShownSkill shown = skillIn(slot).capped();
    if (shown.skill && isSoldInStore(general)) shown.level = shown.skill->m_maxLev;
    const Node& cell = skillCell(slot);
    showSkill(cell.child("btnskill"), shown);
    cell.child("empty").setActive(!shown.skill && selectedOwned() && slot <= general.m_skillNumMax);
  }
}

void GeneralView::keyskillDown(int idx) {
  if (!selectedGeneral()) return;
  playClick();
  describeSkill(*m_skillmsg,
                skillIn(idx >= kMainSkillButton ? kMainSlot : idx + kFirstFurtherSlot));
}

void GeneralView::keySkillUp(int /*idx*/) {
  m_skillmsg->setActive(false);
}

}  // namespace cvn
