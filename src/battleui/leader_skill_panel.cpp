// The leader's skill: its button, the note that explains it and the banner of its release.

#include <array>

#include <fmt/format.h>

#include "battleui/battle_view.h"
#include "battleui/hud.h"

namespace cvn {

using namespace engine;

namespace {

// Also the delay between the panel's two steps: the contents wait this long on opening, the
// shrinking waits this long on closing.
constexpr float kPanelSeconds = 0.4f;

// The order matters: each entry moves 0.1 s after the one before, and bg_2 also carries the flag
// and the portrait.
constexpr std::array kStreamers{"bg_0", "bg_1", "bg_2"};
constexpr float kStreamerTravel = 500;
constexpr float kStreamerSeconds = 0.4f;
/// Each streamer takes this much longer than the one behind it.
constexpr float kStreamerLag = 0.1f;
constexpr float kStreamerLeaveSeconds = 0.3f;
constexpr float kPortraitSeconds = 0.6f;
constexpr float kBannerStaySeconds = 2;
// As long as the slowest fade in disSkillEft: bg_2 takes 0.4 + 2 × 0.1 = 0.6 s, so the banner is
// not destroyed before it has faded out.
constexpr float kBannerLeaveSeconds = 0.6f;

const OwnedGeneral* leader() {
  return PlayerData.m_Generals.find(Global.m_leaderIdx);
}

// Null when there is no leader or no record for him, or when the skill is not found. The record's
// skill list must not be empty, as its first entry is read unchecked.
const skillData* leaderSkill() {
  const GeneralData* record = leader() ? leader()->record() : nullptr;
  return record ? GameData.m_skillData.find(record->skillidx.front()) : nullptr;
}

/// All that is drawn on the panel's background.
std::vector<Graphic*> contentsOf(Node& panel) {
  std::vector<Graphic*> contents;
  for (const Node* node : panel.subtree()) {
    // The node named "bg" is left out, so the background stays visible while the contents fade.
    auto* graphic = node->get<Graphic>();
    if (graphic && node->name() != "bg") contents.push_back(graphic);
  }
  return contents;
}

void fadeIn(Graphic& graphic, float seconds, float delay = 0) {
  // An earlier fade, such as the one from closing the panel, would otherwise work against this
  // one.
  tween::kill(graphic);
  graphic.color.a = 0;
  tween::fade(graphic, 1, seconds).delay(delay);
}

std::string useInfo(const BoardLogic& board) {
  // Empty before the skill is used. Afterwards a negative round counter gives the plain "used"
  // text, and zero or more is put into the text as a number.
  if (!board.m_isUseSkill) return {};
  const int rounds = board.m_curGeneralRound;
  return rounds < 0 ? tr("key_skillused") : tr("key_skill_useinfo", rounds);
}

}  // namespace

void BattleView::showSkillButton(bool shown) {
  // A request to show the button is refused when the leader has no skill.
  shown = shown && leaderSkill();
  m_skillBut->setActive(shown);
  m_skillBut->child("../light").setActive(shown);
}

void BattleView::updateSkillPanelData() {
  const skillData* skill = leaderSkill();
  if (!skill) return showSkillButton(false);

  setSprite(m_skillBut->child("icon"),
            fmt::format("texture/skill_buf_icon/skill1_bg_{}", toInt(skill->m_skillName)));
  const Node& panel = *m_generalSkillPanel;
  setText(panel, "name", skill->m_name);
  // A skill was found, so leader() cannot be null here.
  setText(panel, "des", skill->getDescrib(leader()->getSkillLevelBySortIdx(0)));
  setText(panel, "use_info", useInfo(battle()));
  panel.child("Image").setActive(!battle().m_isUseSkill);
  panel.child("btn_release").setActive(!battle().m_isUseSkill);
}

// Toggles the panel. Closing runs in two steps: the contents fade for 0.4 s, then the panel
// shrinks for another 0.4 s and is hidden.
void BattleView::keySkillBtn() {
  playClick();
  Node& panel = *m_generalSkillPanel;
  if (!panel.isActive()) return showSkillPanel();

  for (Graphic* graphic : contentsOf(panel)) {
    tween::kill(*graphic);
    tween::fade(*graphic, 0, kPanelSeconds);
  }
  tween::scale(panel, 0, kPanelSeconds).delay(kPanelSeconds).then(this, [this] {
    // keyReleaseSkill may have hidden the panel while it was still shrinking.
    if (m_generalSkillPanel->isActive()) keyDisSkillPanel();
  });
}

void BattleView::showSkillPanel() {
  Node& panel = *m_generalSkillPanel;
  panel.setActive(true);
  // Stops a closing scale that is still pending, which would shrink the reopened panel.
  tween::kill(panel);
  popIn(panel, kPanelSeconds, Ease::OutQuad);
  for (Graphic* graphic : contentsOf(panel)) fadeIn(*graphic, kPanelSeconds, kPanelSeconds);
}

void BattleView::keyDisSkillPanel() {
  showSkillButton(true);
  m_generalSkillPanel->setActive(false);
}

void BattleView::keyReleaseSkill() {
  if (battle().m_isUseSkill || battle().isDecided()) return;
  playClick();
  battle().useGeneralSkill();
  // Runs after useGeneralSkill so that the note and the release button follow the new state of
  // m_isUseSkill.
  updateSkillPanelData();
  keyDisSkillPanel();
  playSkillBanner();
}

void BattleView::playSkillBanner() {
  Node& banner = *m_generalSkillEft;
  banner.setActive(true);
  banner.child("bg_2/flag").setActive(Global.playsAllies());
  Node& portrait = banner.child("bg_2/general");
  setSprite(portrait, leader()->record()->m_icon + "#figure");
  fadeIn(portrait.require<Image>(), kPortraitSeconds);

  float seconds = kStreamerSeconds;
  for (const char* name : kStreamers) {
    Node& streamer = banner.child(name);
    if (!Global.playsAllies()) setSprite(streamer, "texture/UI/battle/qizhi_2");
    // With from(), the streamer starts 500 to the side and ends where it stands now; the three
    // arrive after 0.4, 0.5 and 0.6 s.
    tween::moveLocalX(streamer, streamer.localPosition().x + kStreamerTravel, seconds).from();
    tween::fade(streamer.require<Image>(), 0, seconds).from();
    seconds += kStreamerLag;
  }
  callLater(kBannerStaySeconds, &BattleView::disSkillEft);
}

// Sends the streamers back to the side they came from, starting at 0, 0.1 and 0.2 s, and then
// destroys the banner, which cannot be played again.
void BattleView::disSkillEft() {
  Node& banner = *m_generalSkillEft;
  tween::fade(banner.at<Image>("bg_2/general"), 0, kStreamerSeconds);
  float lag = 0;
  for (const char* name : kStreamers) {
    Node& streamer = banner.child(name);
    tween::moveLocalX(streamer, streamer.localPosition().x + kStreamerTravel, kStreamerLeaveSeconds)
        .ease(Ease::Linear)
        .delay(lag);
    tween::fade(streamer.require<Image>(), 0, kStreamerSeconds + lag);
    lag += kStreamerLag;
  }
  banner.destroyAfter(kBannerLeaveSeconds);
}

}  // namespace cvn
