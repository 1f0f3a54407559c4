// The selected tech: its description, and starting and finishing its research.

#include <algorithm>
#include <utility>

#include <fmt/core.h>

#include "core/audio_manager.h"
#include "core/game_data.h"
#include "core/global.h"
#include "engine/io/text.h"
#include "engine/render/screen.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "profile/player_data.h"
#include "screens/screen_links.h"
#include "screens/tech_view.h"
#include "services/mini_shop.h"
#include "ui/tr.h"

namespace cvn {

using namespace engine;

namespace {

Camp camp() {
  return Global.m_curSelectedCamp;
}

double now() {
  return engine::clock().utcSeconds();
}

// Research time minus the time since keyUpgrade() recorded the start: 600 s begun 450 s ago leaves
// 150. The result turns negative once the research is overdue, and getTime() shows that as zero.
double secondsLeft(const TechData& tech) {
  return tech.m_time - (now() - PlayerData.getUnlockingTeachTime(tech.m_id, camp()));
}

void show(const Node& parent, std::initializer_list<std::string_view> children, bool isShown) {
  for (const std::string_view name : children) parent.child(name).setActive(isShown);
}

}  // namespace

std::string UI_TechView::getTime(double seconds) {
  const auto total = static_cast<long long>(std::max(seconds, 0.0));
  // 3725 s gives "01:02:05". Hours do not roll over into days, so 90000 s gives "25:00:00".
  return fmt::format("{:02}:{:02}:{:02}", total / 3600, total / 60 % 60, total % 60);
}

bool UI_TechView::isUnlockBaseId(const std::vector<int>& baseIds) {
  // An empty list passes, which makes a tech without prerequisites available from the start.
  return std::ranges::all_of(baseIds,
                             [](int id) { return PlayerData.IsPlayerHasTech(id, camp()); });
}

UI_TechView::State UI_TechView::stateOf(const TechData& tech) {
  // The order matters: prerequisites count only for a tech that is neither researched nor under
  // research.
  if (PlayerData.IsPlayerHasTech(tech.m_id, camp())) return State::Researched;
  if (PlayerData.isTeachUnlocking(tech.m_id, camp())) return State::UnderResearch;
  return isUnlockBaseId(prerequisitesOf(tech)) ? State::Available : State::Blocked;
}

std::string UI_TechView::nameOf(const TechData& tech) {
  // Only the displayed name loses its colons; keyUpgrade() reports m_name as it is.
  return replaceAll(tech.m_name, ":", "");
}

const TechData* UI_TechView::selectedTech() const {
  return GameData.mTechDatas.find(mCurTech);
}

// The description

void UI_TechView::showTechDes(int id, Node* go) {
  // Set before the lookup, so an unknown id becomes the selection too, and the handlers that call
  // selectedTech() then return early.
  mCurTech = id;
  const TechData* tech = selectedTech();
  if (!tech) return;
  // A null go refreshes the description and leaves the highlighted plate as it is.
  if (go) highlight({tech, go});

  const Node& panel = *m_techDesGm;
  const State state = stateOf(*tech);
  // An available tech shows one of two buttons, depending on whether some research is already
  // running.
  const bool isBusy = PlayerData.isHasTechUnlocking();
  show(panel, {"unlockedBut"}, state == State::Researched);
  show(panel, {"dontLockBut"}, state == State::Blocked);
  show(panel, {"unlockBut"}, state == State::Available && !isBusy);
  show(panel, {"unlockIngBut"}, state == State::Available && isBusy);
  show(panel, {"needMoney", "needTime"}, state == State::Blocked || state == State::Available);
  show(panel, {"unlockIng", "speedBut", "needRmb"}, state == State::UnderResearch);

  panel.at<Image>("icon").sprite = Sprite::load(tech->m_icon);
  panel.at<Text>("name").text = nameOf(*tech);
  panel.at<Text>("des").text = tech->m_describ;
  panel.at<Text>("otherDes").text = tech->m_otherDes;
  panel.at<Text>("needMoney/num").text = std::to_string(tech->m_costCash);
  panel.at<Text>("needTime/num").text = getTime(tech->m_time);
  panel.at<Text>("needRmb/num").text = std::to_string(tech->m_finishCost);
  // Null tells showCountdowns() that the description has no running clock to update.
  mLastTimeText =
      state == State::UnderResearch ? &panel.child("unlockIng").child(0).at<Text>("num") : nullptr;
}

// The panel

void UI_TechView::keyTech() {
  playClick();
  // keyExitPanel() leaves its own travel behind, so the opening distance is set again each time.
  mUnlockPanel->travel = {0, kDropHeight};
  mUnlockPanel->open();
  updateTechPanel();
}

void UI_TechView::updateTechPanel() {
  constexpr float kExitBesideX = -155;
  const TechData* tech = selectedTech();
  if (!tech) return;
  const Node& panel = *mUnlockPanel->body;
  const State state = stateOf(*tech);
  show(panel, {"Cashbg", "Medalbg", "Timebg", "upgrade"},
       state == State::Blocked || state == State::Available);
  show(panel, {"LastTime", "QuickFinish"}, state == State::UnderResearch);
  show(panel, {"done"}, state == State::Researched);
  // Once researched, neither "upgrade" nor "QuickFinish" is shown beside the exit button, so it
  // moves to the middle.
  panel.child("exit").setLocalX(state == State::Researched ? 0 : kExitBesideX);
  // Stays clickable while another tech is under research; keyUpgrade() then answers with a
  // message.
  panel.at<Button>("upgrade").interactable = state != State::Blocked;

  panel.at<Image>("desBg/icon").sprite = Sprite::load(tech->m_icon);
  panel.at<Text>("name").text = nameOf(*tech);
  panel.at<Text>("desBg/des").text = tech->m_describ;
  panel.at<Text>("Cashbg/txtCash").text = std::to_string(tech->m_costCash);
  panel.at<Text>("Medalbg/txtMedal").text = std::to_string(tech->m_costMedal);
  panel.at<Text>("Timebg/txtTime").text = getTime(tech->m_time);
  panel.at<Text>("QuickFinish/txtMedal").text = std::to_string(tech->m_finishCost);
}

void UI_TechView::keyExitPanel() {
  constexpr float kExitShareOfWidth = 0.6f;
  mUnlockPanel->travel = {0, kExitShareOfWidth * screenSize().x};
  // A refused close plays no sound and refreshes nothing.
  if (!mUnlockPanel->close()) return;
  playClick();
  // Redraws the page, which also selects its front tech again and scrolls to it.
  updateContent(mCurselect);
}

// Starting and finishing

void UI_TechView::keyUpgrade() {
  playClick();
  const TechData* tech = selectedTech();
  if (!tech) return;
  // A camp researches one tech at a time.
  if (PlayerData.isHasTechUnlocking()) return toast(tr("key_trs_waittechlock"));
  if (stateOf(*tech) != State::Available) return;
  // Both prices are checked before either is taken, so a refusal costs nothing. Missing money
  // leads to the shop, missing medals only to a message.
  if (PlayerData.Money < tech->m_costCash) {
    return askForMoney(whileAlive(this, &UI_TechView::ToMoneyShop));
  }
  if (PlayerData.xuanzhang < tech->m_costMedal) return toast(tr("key_trs_moreMedal"));

  PlayerData.Money -= tech->m_costCash;
  PlayerData.xuanzhang -= tech->m_costMedal;
  PlayerData.addUnlockingTeach(tech->m_id, now(), camp());
  // Saved after the payment and the start time are both in place, so the file holds the two
  // together.
  PlayerData.saveToFile();
  updateMoney();
  // The panel and the description change to their under-research look now; the tech's node on the
  // page follows when keyExitPanel() calls updateContent().
  updateTechPanel();
  showTechDes(mCurTech, nullptr);
  reportForCamp("unlock_tech", camp(), tech->m_name);
}

void UI_TechView::keyQuickFinish() {
  playClick();
  const TechData* tech = selectedTech();
  if (!tech || stateOf(*tech) != State::UnderResearch) return;
  if (PlayerData.xuanzhang < tech->m_finishCost) {
    toast(tr("key_trs_moreMedal"));
    return miniShop::propose();
  }

  PlayerData.xuanzhang -= tech->m_finishCost;
  PlayerData.removeUnlockingTeachAddTeach(tech->m_id, camp());
  // Also saves the profile, so the medals spent and the finished tech are written together.
  noteCompletion();
  updateMoney();
  AudioManager::playAudio("hmk_techunlock");
}

// Shared ending for research that was paid off by keyQuickFinish() or ran out of time in
// onUpdate().
void UI_TechView::noteCompletion() {
  // Covers all pages because the finished tech need not be on the one shown.
  for (int page = 0; page < kPageCount; ++page) AchieveUtils::refreshPlayerTechData(page);
  PlayerData.saveToFile();
  updateTechPanel();
  // Must precede updateContent(), which moves mCurTech to the page's front tech; afterwards this
  // would describe a different one.
  showTechDes(mCurTech, nullptr);
  // Makes the next updateContent() leave the scroll position and the description alone; that call
  // sets the flag back to true.
  m_isHasTar = false;
  updateContent(mCurselect);
}

void UI_TechView::onUpdate() {
  // The exchange clears the request as it reads it, so one request causes one refresh.
  if (std::exchange(Global.m_flashGold, false)) updateMoney();
  // Runs before the countdowns, so that they work from the state after a completion.
  if (PlayerData.cheackTeachUnLockByTime(now(), camp())) noteCompletion();
  showCountdowns();
}

void UI_TechView::showCountdowns() {
  if (const TechData* selected = selectedTech(); mLastTimeText && selected) {
    mLastTimeText->text = getTime(secondsLeft(*selected));
    mUnlockPanel->body->at<Text>("LastTime/txtTime").text = mLastTimeText->text;
  }
  // m_curUnlockTech is -1 while the shown page has no tech under research. Otherwise showNode()
  // has hung m_waitingEft on that tech's node, so its parent leads to the right clock.
  if (const TechData* running = GameData.mTechDatas.find(m_curUnlockTech)) {
    m_waitingEft->parent()->at<Text>("LastTime/Text").text = getTime(secondsLeft(*running));
  }
}

}  // namespace cvn
