// The hub around the map: how it slides, its badges, and where its buttons lead.

#include <algorithm>

#include "core/game_data.h"
#include "core/global.h"
#include "core/host_bridge.h"
#include "engine/io/log.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "menus/mission_progress.h"
#include "menus/mission_selected.h"
#include "menus/promotion.h"
#include "profile/achievements.h"
#include "profile/player_data.h"
#include "services/daily_task_view.h"
#include "services/promotions.h"
#include "services/sign_in.h"
#include "ui/advisor.h"
#include "ui/tr.h"

namespace cvn {

using namespace engine;
using enum ui_view;

namespace {

// Slides the hub's parts around the map in and out, sets its badges and leads its buttons to other
// screens and panels. gatherHubParts records a home and an away position for each part while they
// still rest at home, and the slides in both directions rely on that record. Ways to another
// screen end in leaveFor, which notes the target and the way back before the view is loaded.
// Badges are worked out from the player's progress and switched on child nodes.
constexpr float kSlideSeconds = 0.5f;
constexpr float kButtonExitSeconds = 0.3f;
constexpr float kButtonInterval = 0.1f;
constexpr float kLeaveSeconds = 0.5f;
constexpr float kLeaveForGeneralsSeconds = 0.3f;

constexpr int kFirstPage = 0;
constexpr int kMedalPage = 2;
constexpr int kMoneyPage = 3;

/// Replaces any slide under way. `place` is measured from the node's anchor.
Tween slideTo(Node& node, Vec2 place, float seconds) {
  tween::kill(node);
  // The move runs in local coordinates, so the anchored distance is added to the local position.
  // With local x 300, anchored x 10 and place x -190, the node goes to 300 - 190 - 10 = 100, which
  // is 200 to the left.
  return tween::moveLocal(node, Vec2(node.localPosition()) + place - node.anchoredPosition(),
                          seconds);
}

void showChild(const Node& parent, std::string_view path, bool shown) {
  // A template may leave the badge out, in which case nothing happens.
  if (Node* child = parent.find(path)) child->setActive(shown);
}

bool awaitsClaim(const dailyTaskItem& progress) {
  const dailyTask* task = GameData.m_dailyTask.find(progress.m_idx);
  if (!task) logWarning("There is no daily task {}", progress.m_idx);
  // Reaching the target is enough: 3 of 3 lights the badge until the reward is taken. Progress on
  // an unknown task is logged and doesn't count.
  return task && progress.m_curVal >= task->m_dailyTarNum && !progress.isGetReward;
}

bool needsAttention(const troopData& troop) {
  if (troop.m_camp != toInt(Global.m_curSelectedCamp)) return false;
  // A troop calls for attention when it is damaged, or when it is below the top level and its next
  // level costs less than the player's money; a price equal to the money doesn't count.
  return troop.m_hp_pecent < 1 ||
         (troop.Level2() < Global.m_maxTroopLevel && troop.nextLevelPrice() < PlayerData.Money);
}

bool canAffordPromotion() {
  constexpr int kBasePrice = 3000;
  for (const auto& [id, general] : PlayerData.m_Generals) {
    const GeneralData* record = general.record();
    if (!record) logWarning("There is no general {}", id);
    // The last level is m_maxjunxian - 1: with 5, a general at level 3 can still rise and one at 4
    // can't. Here a price equal to the player's money is enough.
    if (record && general.Level < record->m_maxjunxian - 1 &&
        Global.getGeneralUpgradeMoney(general.Level, kBasePrice) <= PlayerData.Money) {
      return true;
    }
  }
  return false;
}

}  // namespace

// Sliding

void MissionSelected::gatherHubParts() {
  constexpr Vec2 kLeft{-200, 0}, kDown{0, -100}, kUp{0, 100}, kRight{150, 0};

  const auto add = [this](Node& part, Vec2 travel, float delay, bool isButton) {
    // Must be read before the parts have been moved, since every later slide returns to this
    // position.
    const Vec2 home = part.anchoredPosition();
    m_hubParts.push_back({&part, home, home + travel, delay, isButton});
  };
  // Each button starts 0.1 seconds after the one before it: 0, 0.1, 0.2 and so on.
  for (float turn = 0; const Button* button : m_difBtns) {
    add(button->node(), kLeft, kButtonInterval * turn++, true);
  }
  std::vector<Node*> bar = m_botton->children();
  // The children may stand in any order in the prefab, so they are sorted by x to make the delays
  // run from left to right.
  std::ranges::stable_sort(bar, {}, [](const Node* button) { return button->localPosition().x; });
  for (float turn = 0; Node * button : bar) add(*button, kDown, kButtonInterval * turn++, true);
  // The title and the right side move as whole blocks, without delay and without the buttons'
  // overshoot.
  add(*m_title, kUp, 0, false);
  add(m_root->child("right"), kRight, 0, false);
}

Routine MissionSelected::showRootViewDelay(float delaytime) {
  co_await Seconds{delaytime};
  m_root->setActive(true);
  // The parts are put away without animation first, so that the slide begins off the screen.
  RootViewOut(false);
  RootViewInAnimation();
  co_await Seconds{kSlideSeconds};
  // Level taps are ignored until this flag is set, one slide's length after the entrance began.
  m_iscompleteInitAnima = true;
  // During a lesson the map stays as it is, so that the player follows the guide.
  if (!isTeaching()) setMapTouchable(true);
}

void MissionSelected::RootViewInAnimation() {
  // RootViewOut hides the hub when it has finished, so it has to be visible again before the parts
  // slide back.
  showHub(true);
  for (const HubPart& part : m_hubParts) {
    const Tween slide = slideTo(*part.node, part.home, kSlideSeconds).delay(part.delay);
    if (part.isButton) slide.ease(Ease::OutBack);
  }
}

void MissionSelected::RootViewOut(bool anima) {
  if (!anima) {
    // Sets the positions at once and leaves the hub active, ready for the entrance that follows.
    for (const HubPart& part : m_hubParts) part.node->setAnchoredPosition(part.away);
    return;
  }
  Tween last;
  for (const HubPart& part : m_hubParts) {
    const float seconds = part.isButton ? kButtonExitSeconds : kSlideSeconds;
    last = slideTo(*part.node, part.away, seconds).delay(part.delay);
  }
  // The handle is overwritten in each round, so the hub is hidden when the slide of the part
  // recorded last ends. That is the right side, which has no delay and takes half a second.
  last.then(this, [this] { showHub(false); });
}

void MissionSelected::showHub(bool shown) {
  for (const char* side : {"left", "bottom", "right"}) m_root->child(side).setActive(shown);
  m_title->setActive(shown);
}

// What it shows

void MissionSelected::showSideButtons() {
  // The forum button and the Facebook button exclude each other; the region decides which one is
  // shown.
  const bool hasForum = Global.resType == res_Location::res_Location_ch;
  m_btnTb->setActive(hasForum);
  m_btnfb->setActive(!hasForum);
  showFollowBadge();
  // The gift appears as soon as either campaign has got past its first open level, whichever camp
  // is selected now.
  m_btnGift->setActive(PlayerData.m_curOpenLevel > 0 || PlayerData.m_curOpenLevelAllines > 0);
  if (Global.m_currentChannel == channel::channel_amazon) {
    showChild(*m_root, "right/rightBtn/adsLight", false);
  }
}

void MissionSelected::checkShowHuTui() {
  // Platforms that don't promote skip the second check altogether.
  m_recommendBtn->setActive(platformPromotes() && earnPromotionButton());
}

void MissionSelected::updateXunzhang() {
  m_xunzhang->text = std::to_string(PlayerData.xuanzhang);
  m_money->text = std::to_string(PlayerData.Money);
}

void MissionSelected::checkTaskRed() {
  m_taskRed->setActive(std::ranges::any_of(PlayerData.getDailyTask(), awaitsClaim));
}

void MissionSelected::checkAchieveRedDot() {
  showChild(*m_botton, "btn_achieve/Warming", AchieveUtils::showMissionSelectRedDot());
}

void MissionSelected::showWarming() {
  // Troops are looked at for the selected camp alone, whereas the promotion check goes through the
  // generals of both camps.
  if (std::ranges::any_of(PlayerData.m_troopDatas, needsAttention)) {
    showChild(*m_botton, "btn_troop/Warming", true);
  }
  if (canAffordPromotion()) showChild(*m_botton, "btn_hq/Warming", true);
  checkAchieveRedDot();
}

void MissionSelected::showNpcMsg(std::string msg) {
  ncpPanel::say(std::move(msg));
}

// To other screens

void MissionSelected::leaveFor(ui_view view, float seconds, bool fades, ParamBag param) {
  // Stops a second button from starting another load during the fade. The headquarters are the
  // exception and leave input running.
  if (view != ui_view_HQ) UIManager::stopInput();
  m_nextView = view;
  m_backView = ui_view_mission;
  UIManager::get().loadViewWithFade(m_nextView, m_backView, *this, seconds, std::move(param),
                                    fades);
}

void MissionSelected::openShop(int page, bool fades) {
  playClick();
  // The page travels in the shared parameter bag, so it has to be written before leaveFor passes
  // the bag on.
  p->PutIntValue(uiParam::kPage, page);
  leaveFor(ui_view_shop, kLeaveSeconds, fades, p);
}

void MissionSelected::keyShop() {
  openShop(kFirstPage, true);
}

void MissionSelected::ToXzShop() {
  openShop(kMedalPage, false);
}

void MissionSelected::ToMoneyShop() {
  openShop(kMoneyPage, false);
}

void MissionSelected::keyTectree() {
  // The plain button opens the first page; callers with a page of their own use the overload that
  // takes the bag.
  p->PutIntValue(uiParam::kPage, kFirstPage);
  keyTectree(p);
}

void MissionSelected::keyTectree(ParamBag param) {
  playClick();
  leaveFor(ui_view_Tech, kLeaveSeconds, true, std::move(param));
}

void MissionSelected::keyHQ() {
  playClick();
  leaveFor(ui_view_HQ, kLeaveSeconds, false, p);
}

void MissionSelected::keyTroop() {
  playClick();
  // An empty troop screen is replaced by the advisor's message. The repair choice in the troop
  // dialog comes through here as well.
  if (PlayerData.getTroopCountByCamp(Global.m_curSelectedCamp) == 0) {
    showNpcMsg(tr("key_trs_nogettroop"));
    return;
  }
  leaveFor(ui_view_troop, kLeaveSeconds, true, p);
}

void MissionSelected::keyGeneral() {
  playClick();
  // The generals open after progress in the current campaign, or earlier if their lesson has
  // already been taken.
  if (openLevel() <= 0 && !PlayerData.m_isteachGeneral) {
    showNpcMsg(tr("key_trs_opencondition"));
    return;
  }
  leaveFor(ui_view_general, kLeaveForGeneralsSeconds, true, p);
}

void MissionSelected::keyBack() {
  playClick();
  // The hub slides out while the view fades, both within about half a second.
  RootViewOut(true);
  leaveFor(ui_view_mian, kLeaveSeconds, true, p);
}

// Panels over this screen

void MissionSelected::openPanel(std::string_view path) {
  playClick();
  instantiate(path, &node());
}

void MissionSelected::keyDailyTaks() {
  playClick();
  dailyTaskView::open(node());
}

void MissionSelected::keyAchieve() {
  openPanel("Prefabs/uiPrefab/ui_AchieveView");
}

void MissionSelected::keyHelp() {
  // Only this way in is reported as an event; keyDisHelp opens the same panel without a report.
  androidMethd::onEvent("tap_help");
  keyDisHelp();
}

void MissionSelected::keyDisHelp() {
  openPanel("Prefabs/uiPrefab/UI_help");
}

void MissionSelected::keyRecommend() {
  playClick();
  ui_recommend::open();
}

// The reward may be claimed in the social panel over this screen, so the badge follows it.
void MissionSelected::showFollowBadge() {
  // One of the two is shown at a time: "Image" until m_hasFacebook is set, "des" from then on.
  showChild(*m_btnfb, "Image", !PlayerData.m_hasFacebook);
  showChild(*m_btnfb, "des", PlayerData.m_hasFacebook);
}

void MissionSelected::keyShowDaily() {
  playClick();
  SignInUnits::open();
}

void MissionSelected::keyToFacebookWeb() {
  playClick();
  FacebookTip::open();
}

}  // namespace cvn
