/*
 * Pays out a victory and leads the player on. Opening the screen credits money, stars and medals,
 * picks the follow-up, advances the campaign and then saves, all in one go. The follow-up is a
 * chain: newly unlocked units are presented one by one, then comes the conscription lesson or a
 * gift. The exits stay locked while a lesson is due. Videos and the page's first visit pay extra
 * medals later.
 */
#include "battleui/settlement.h"

#include <fmt/core.h>

#include "battleui/battle_view.h"
#include "battleui/leave_battle.h"
#include "core/global.h"
#include "core/host_bridge.h"
#include "engine/io/settings.h"
#include "engine/motion/skeleton.h"
#include "engine/scene/schema.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "profile/player_data.h"
#include "services/adverts.h"
#include "services/backup_view.h"
#include "services/social_login.h"
#include "services/video_reward.h"
#include "ui/advisor.h"
#include "ui/msg_dialog.h"
#include "ui/tr.h"

namespace cvn {

using namespace engine;

namespace {

constexpr float kSlideDistance = 500;
constexpr float kSlideDelay = 0.1f;
constexpr float kFirstStarSeconds = 0.6f;
constexpr float kBetweenStarsSeconds = 0.2f;
constexpr float kFollowUpSeconds = 1;

constexpr int kFollowMedals = 5;
constexpr const char* kThisView = "view,settlement";

void slideIn(Node& panel, float offset, float seconds) {
  // The resting place is read before the panel is moved aside, as it is where the slide must end.
  const float rest = panel.localPosition().x;
  panel.setLocalX(rest + offset);
  tween::moveLocalX(panel, rest, seconds).ease(Ease::OutBack).delay(kSlideDelay);
}

void advanceCampaign() {
  openNextLevel();
  // An interstitial is asked for only when this win opens no further difficulty.
  if (!openNextDifficulty()) Global.m_showInterstitial = true;
  if (PlayerData.m_curOpenLevel > 1 || PlayerData.m_curOpenLevelAllines > 1) {
    Global.m_showMissionViewRate = true;
  }
}

// Whether the conscription lesson is due. The Allies get it only on their first win and only if
// untaught; the Axis get it in either case. An untaught player winning a later mission thus sees
// it as the Axis but not as the Allies.
bool isConscriptionTaught() {
  const bool isFirstWin =
      PlayerData.openLevel(Global.m_curSelectedCamp) == 0 && Global.getCurFightLevel() == 0;
  const bool isUntaught = !PlayerData.m_isTeachBuyTroop;
  return Global.playsAllies() ? isUntaught && isFirstWin : isUntaught || isFirstWin;
}

}  // namespace

void Settlement::describe(Schema& schema) {
  ResultScreen::describe(schema);
  schema.field("m_root", &Settlement::m_root)
      .field("m_moneybg", &Settlement::m_moneybg)
      .field("m_xunzhangbg", &Settlement::m_xunzhangbg)
      .field("m_conscriptRoot", &Settlement::m_conscriptRoot)
      .field("m_adsTime", &Settlement::m_adsTime)
      .handler("keyTroop", &Settlement::keyTroop)
      .handler("keyADs", &Settlement::keyADs)
      .handler("keyToFacebookWeb", &Settlement::keyToFacebookWeb)
      .handler("keyBackUp", &Settlement::keyBackUp)
      .handler("keyConscript", &Settlement::keyConscript);
}

// The opening

void Settlement::onStart() {
  ResultScreen::onStart();
  reportRounds("victory_turn_de", "victory_turn_su");
  releaseArmy();
  showStatistics();
  payMoney();
  androidMethd::onMissionSuccess(Global.missionTag());
  awardStars();
  showConscripts();
  // What follows depends on how far the campaign had come before this win.
  chooseFollowUp();
  // Must precede the save below, which writes the rewards and the campaign's progress together.
  advanceCampaign();
  PlayerData.saveToFile();

  // Hides the battle's own interface, if it still exists, behind this screen.
  if (BattleView::s_Instance) BattleView::s_Instance->node().setActive(false);
  showExtras();
  slidePanelsIn();
}

void Settlement::slidePanelsIn() const {
  slideIn(*m_jiesuanRoot, -kSlideDistance, 0.3f);
  slideIn(*m_moneybg, -kSlideDistance, 0.45f);
  slideIn(*m_xunzhangbg, -kSlideDistance, 0.5f);
  slideIn(*m_conscriptRoot, kSlideDistance, 0.5f);
}

void Settlement::payMoney() const {
  const int money = victoryMoney();
  // Credited in memory only; onStart saves once all the rewards are in.
  PlayerData.Money += money;
  m_moneybg->at<Text>("Text").text = std::to_string(money);
}

void Settlement::awardStars() {
  const JudgedTasks tasks = judgeStarTasks();
  showTasks(tasks);

  // The medals are what recordStars returns, not the number of tasks met.
  const int medals = recordStars(tasks);
  PlayerData.refreshAchievementData(AchievementType::TYPE_COLLECT_STARS,
                                    PlayerData.getAllStarNum(Global.m_curSelectedCamp));
  PlayerData.xuanzhang += medals;
  m_xunzhangbg->at<Text>("Text").text = std::to_string(medals);

  float delay = kFirstStarSeconds;
  for (const JudgedTask& task : tasks) {
    // Missed tasks take up no time: with the first and third met, the stars light at 0.6 and 0.8
    // s.
    if (!task.isMet) continue;
    callLater(delay, &Settlement::showStarAima);
    delay += kBetweenStarsSeconds;
  }
}

void Settlement::showStarAima() {
  // Counts up before use, so names begin at star_1. Stars light from the first on, whichever tasks
  // were met.
  auto& star = m_root->at<Skeleton>(fmt::format("star_{}/anima", ++starIdx));
  star.node().setActive(true);
  star.play("move");
  star.queue("standby1", true);
}

// Called again after each extra reward, so that the buttons follow the changed state. The video
// button needs videos left and a channel other than Amazon.
void Settlement::showExtras() const {
  Node& follow = m_root->child("//btn_FaceBookFollow");
  follow.setActive(Global.resType == res_Location::res_Location_en);
  follow.child("Image").setActive(!PlayerData.m_hasFacebook);
  m_root->child("//Ads").setActive(Global.mAdsCount > 0 &&
                                   Global.m_currentChannel != channel::channel_amazon);
}

void Settlement::chooseFollowUp() {
  if (PlayerData.getTroopCountByCamp(Global.m_curSelectedCamp) <= 0) {
    // A player without troops in this camp counts as untaught again.
    PlayerData.m_isTeachBuyTroop = false;
  }
  const bool teaches = isConscriptionTaught();
  // Locked now, although the lesson opens only later, so that the player cannot leave during the
  // wait.
  allowExits(!teaches);
  // Unlocked units take precedence; endUnlocks picks up the lesson or the gift after them.
  if (checkUnlockUnit()) {
    callLater(kFollowUpSeconds, &Settlement::showUnlockUnit);
  } else if (teaches) {
    callLater(kFollowUpSeconds, &Settlement::showTeach);
  } else {
    offerGift();
  }
}

bool Settlement::checkUnlockUnit() {
  pdListOpen = unitsUnlockedByVictory();
  return !pdListOpen.empty();
}

void Settlement::showUnlockUnit() {
  if (pdListOpen.empty()) return;
  auto& dialog = instantiate<NewUnitUnlockDialog>("Prefabs/uiPrefab/ui_NewUnitsUnlockDialog");
  dialog.mUnitName->text = pdListOpen.front().mName;
  dialog.mUnitImage->sprite = Sprite::load(pdListOpen.front().mIcon);
  // Removed before the callback is chosen: with two units, the first dialog leads back here and
  // the second to endUnlocks.
  pdListOpen.erase(pdListOpen.begin());
  dialog.mCompleteExit =
      whileAlive(this, pdListOpen.empty() ? &Settlement::endUnlocks : &Settlement::showUnlockUnit);
}

void Settlement::endUnlocks() {
  if (!PlayerData.m_isTeachBuyTroop) return showTeach();
  allowExits(true);
  offerGift();
}

// Switches only whether the two buttons react to touches; they stay visible.
void Settlement::allowExits(bool allowed) const {
  for (const char* exit : {"btn_staff", "btn_map"})
    m_root->at<Image>(exit).catchesTouches = allowed;
}

// Videos, the game's page and the backup

void Settlement::onUpdate() {
  m_adsTime->text = videoCaption();
}

void Settlement::keyADs() {
  playClick();
  // During the cooldown the player is told the remaining time, cut to whole units. If no video can
  // be played either, the tap does nothing but click.
  if (Global.mAdsTime > 0) {
    MsgDialog::inform(tr("key_trs_limitreward", static_cast<int>(Global.mAdsTime)));
  } else if (AdsScript::canplayVideo()) {
    androidMethd::onEvent("keyADs", kThisView);
    // Marks the shared callback as this screen's own, which onDestroy relies on.
    m_awaitsVideo = true;
    AdsScript::mVideoCallback = whileAlive(this, &Settlement::adsCallBack);
    AdsScript::RequestVideo();
  }
}

void Settlement::adsCallBack(bool success, const std::string& /*paltom*/) {
  androidMethd::onEvent(success ? "adsreward" : "adsfailed", kThisView);
  if (success) {
    payForVideo();
  } else {
    MsgDialog::inform(tr("key_trs_nowatch"));
  }
  // From here on onDestroy leaves the shared callback alone.
  m_awaitsVideo = false;
  AdsScript::mVideoCallback = nullptr;
}

void Settlement::payForVideo() const {
  payVideoReward();
  // Starts the wait that keyADs checks before it requests another video.
  Global.mAdsTime = kVideoCooldown;
  showExtras();
  ncpPanel::say(tr("key_trs_medalx3"));
}

void Settlement::onDestroy() {
  // Clears the shared callback only while this screen waits for its video, so that one set by
  // other code survives.
  if (m_awaitsVideo) AdsScript::mVideoCallback = nullptr;
}

void Settlement::keyToFacebookWeb() {
  playClick();
  // Reads the old flag and sets it in one step, so the 5 medals are paid once; the page opens on
  // each tap.
  if (!std::exchange(PlayerData.m_hasFacebook, true)) {
    settings().setInt(Global.m_facebookSave, 1);
    settings().save();
    PlayerData.xuanzhang += kFollowMedals;
    PlayerData.saveToFile();
    showExtras();
    ncpPanel::say(tr("key_trs_medalx5"));
  }
  FaceBookUtils::FollowFaceBook();
}

void Settlement::keyBackUp() {
  playClick();
  backupView::open().ingrondownload = true;
}

}  // namespace cvn
