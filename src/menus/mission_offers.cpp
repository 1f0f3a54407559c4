// What the mission screen sells and gives away: the new player's offer, packages and videos.

#include "core/global.h"
#include "core/host_bridge.h"
#include "engine/io/log.h"
#include "engine/io/settings.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "menus/mission_selected.h"
#include "menus/offers.h"
#include "profile/player_data.h"
#include "services/adverts.h"
#include "services/daily_task_view.h"
#include "services/gift_dialog.h"
#include "services/video_reward.h"
#include "ui/advisor.h"
#include "ui/msg_dialog.h"
#include "ui/tr.h"

namespace cvn {

using namespace engine;

namespace {

// Follows the selected camp at each call, so the button, its light and the reported events change
// offer together with the camp.
const CampOffer& offer() {
  return offerOf(Global.m_curSelectedCamp);
}

void reportOffer(std::string_view deed) {
  androidMethd::onEvent(
      fmt::format("{}_{}_{}_newgift", deed, offer().eventCode, Global.isChinese() ? "cn" : "en"));
}

// The button may be null, as it is for the later pack in keyNewGift.
void openTimedOffer(int shopItem, Node* button) {
  ui_giftDialog& dialog = ui_giftDialog::open(shopItem);
  dialog.m_isShow = true;
  dialog.m_exitTar = button;
}

void store(std::string_view key, int value) {
  settings().setInt(key, value);
  settings().save();
}

void inform(MissionSelected* screen, std::string message) {
  MsgDialog& box = MsgDialog::inform(std::move(message));
  // The screen may be gone by the time a video ends; the message then still opens, but keeps its
  // own parent.
  if (screen) box.node().setParent(&screen->node());
}

}  // namespace

// The new player's offer

bool MissionSelected::isActiveTime() {
  return PlayerData.m_GiftEndTime > engine::clock().now();
}

std::string MissionSelected::checkTime() {
  // The difference loses its sign here, so the text means time left only while isActiveTime()
  // holds. checkNewGift asks for it just then.
  return offerCountdown(std::chrono::abs(PlayerData.m_GiftEndTime - engine::clock().now()));
}

bool MissionSelected::isOfferOpen() {
  return isActiveTime() && !Global.hasBought(offer().shopItem);
}

// An offer that would close itself unseen must not stand in for the day's reward.
bool MissionSelected::showNewPlayerOffer() {
  if (!Global.isShowNewGift || wasOfferShown(Global.m_curSelectedCamp)) return false;
  if (!ui_giftDialog::isOnOffer(offer().shopItem)) return false;
  openTimedOffer(offer().shopItem, m_btnNewGift);
  return true;
}

// Runs on each update, so the countdown moves on, and the button follows a purchase, the end of
// the offer or a change of camp without any event.
void MissionSelected::checkNewGift() {
  const bool open = isOfferOpen();
  m_btnNewGift->child("des").setActive(!open);
  m_btnNewGift->child("time").setActive(open);
  if (open) m_btnNewGift->at<Text>("time").text = checkTime();
  m_btnNewGift->child("btn_ax").setActive(Global.playsAllies());
  m_btnNewGift->child("btn_ali").setActive(!Global.playsAllies());
  // The button appears once the camp's offer has been shown, and stays while there is something
  // left to sell: the timed offer, or the later pack if that has not been bought.
  m_btnNewGift->setActive(wasOfferShown(Global.m_curSelectedCamp) &&
                          (open || !Global.hasBought(offer().laterPack)));
}

void MissionSelected::showOfferLight() {
  m_btnNewGift->child("adsLight")
      .setActive(isOfferOpen() && !settings().has(offer().tappedSetting));
}

void MissionSelected::keyNewGift() {
  reportOffer("tap");
  // Must come before showOfferLight, which looks for this setting and puts the light out once it
  // exists.
  settings().setString(offer().tappedSetting, "1");
  showOfferLight();
  if (isOfferOpen()) {
    reportOffer("show");
    openTimedOffer(offer().shopItem, m_exitTar);
  } else {
    // Once the timed offer has run out or been bought, the same button leads to the later pack.
    openTimedOffer(offer().laterPack, nullptr);
  }
}

// The first-purchase package

bool MissionSelected::showPackage() {
  const int shopItem = Global.getPackageIdxByFirstIn();
  logInfo("First-purchase package: {}", shopItem);
  if (!ui_giftDialog::isOnOffer(shopItem)) return false;

  ui_giftDialog& dialog = ui_giftDialog::open(shopItem);
  // The dialog can outlive the screen, so the callback is tied to the screen's life; the shop
  // button below is held by a Ref for the same reason.
  dialog.mCallBack = whileAlive(this, &MissionSelected::updateXunzhang);
  dialog.m_exitTweener = [shopButton = Ref<Node>(m_botton->find("btn_shop"))](ui_giftDialog& view) {
    return giftDialogTweener(view, shopButton);
  };
  // Counted and saved only after the dialog has opened, so a package that is not on offer leaves
  // the count alone.
  store("packageCount", ++Global.m_packageCount);
  return true;
}

// Shrinks the window into the shop button, or on the spot if there is no button. Both tweens last
// half a second, so the returned one also marks the end of the scaling.
Tween MissionSelected::giftDialogTweener(ui_giftDialog& view, const Node* shopButton) {
  constexpr float kSeconds = 0.5f;
  Node& window = *view.m_ImgBg;
  window.parent()->at<Image>("Panel").color = kClear;
  tween::scale(window, 0, kSeconds);
  return tween::move(window, Vec2((shopButton ? *shopButton : window).position()), kSeconds);
}

// Videos for medals

void MissionSelected::showVideoCountdown() {
  constexpr float kFirstTick = 0.9f;
  if (Global.mAdsTime > 0) t += kFrameSeconds;
  // During a cooldown the caption waits until 0.9 seconds have been added up; without one it is
  // refreshed on each call.
  if (Global.mAdsTime <= 0 || t >= kFirstTick) m_adsTime->text = videoCaption();
}

void MissionSelected::keyADs() {
  playClick();
  // The cooldown is tested before the remaining count, so a player with neither is told of the
  // waiting time first.
  if (Global.mAdsTime > 0) {
    inform(this, tr("key_trs_limitreward", static_cast<int>(Global.mAdsTime)));
  } else if (Global.mAdsCount <= 0) {
    showNpcMsg(tr("key_trs_adscount"));
  } else if (AdsScript::canplayVideo()) {
    androidMethd::onEvent("button_videoads_tap");
    // The callback is in place before the video is requested, and holds a Ref because the screen
    // may close while the video plays.
    AdsScript::mVideoCallback = [screen = Ref(this)](bool success, const std::string& /*network*/) {
      adsCallBack(screen, success);
    };
    AdsScript::RequestVideo();
  }
}

// Static, with the screen passed by value: the reward must be paid even if the screen is gone, and
// the next line clears the closure that held the other reference.
void MissionSelected::adsCallBack(Ref<MissionSelected> screen, bool success) {
  AdsScript::mVideoCallback = nullptr;
  if (!success) {
    androidMethd::onEvent("adsfailed", "view,mission");
    inform(screen, tr("key_trs_nowatch"));
    return;
  }
  androidMethd::onEvent("adsreward", "view,mission");
  PlayerData.comDailyTask(dailyTaskLimit::limit_watchGg);
  // Paid before the message is shown, so the medals do not depend on its callback. That callback
  // starts the cooldown in any case and refreshes the screen if it still exists.
  payVideoReward();

  ncpPanel::say(tr("key_trs_medalx3"), [screen] {
    Global.mAdsTime = kVideoCooldown;
    dailyTaskView::isRefresh = true;
    if (screen) screen->updateXunzhang();
  });
}

}  // namespace cvn
