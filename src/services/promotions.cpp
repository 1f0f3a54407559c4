/*
 * Runs three small panels that ask the player to rate the game, follow its social page or try
 * another game. Each opens from a prefab, animates its root in and destroys its own node when
 * closed. RateView and FacebookTip bind their buttons through describe, while ui_recommend finds
 * its nodes and connects its buttons in onStart. What the player has done is kept in PlayerData
 * and the settings.
 */
#include "services/promotions.h"

#include "core/global.h"
#include "core/host_bridge.h"
#include "engine/io/settings.h"
#include "engine/scene/prefab.h"
#include "engine/scene/schema.h"
#include "engine/widgets/button.h"
#include "profile/player_data.h"
#include "services/service_config.h"
#include "services/social_login.h"
#include "ui/advisor.h"
#include "ui/tr.h"

namespace cvn {

using namespace engine;

namespace {

constexpr float kOpenSeconds = 0.5f;
constexpr float kRecommendSeconds = 0.35f;
constexpr int kFollowReward = 5;

}  // namespace

void RateView::describe(Schema& schema) {
  BaseUI::describe(schema);
  schema.field("m_root", &RateView::m_root)
      .handler("keyRate", &RateView::keyRate)
      .handler("keyExit", &RateView::keyExit);
}

void RateView::open() {
  instantiate("Prefabs/uiPrefab/ui_rateView");
}

void RateView::onStart() {
  BaseUI::onStart();
  androidMethd::onEvent("showRateView");
  popIn(*m_root, kOpenSeconds);
}

void RateView::keyRate() {
  androidMethd::onEvent("rate_toRate");
  playClick();
  androidMethd::Rate();
  // Set as soon as the store is asked for; whether the player really leaves a rating is not known
  // here. The setting is saved before the panel goes.
  PlayerData.m_hasRate = true;
  settings().setInt(GlobalState::m_rateSave, 1);
  settings().save();
  node().destroy();
}

void RateView::keyExit() {
  androidMethd::onEvent("rate_Exit");
  playClick();
  node().destroy();
}

void FacebookTip::describe(Schema& schema) {
  BaseUI::describe(schema);
  schema.field("m_root", &FacebookTip::m_root)
      .field("m_curCh", &FacebookTip::m_curCh)
      .field("m_curEn", &FacebookTip::m_curEn)
      .field("m_btnfb", &FacebookTip::m_btnfb)
      .handler("keyFaceBook", &FacebookTip::keyFaceBook)
      .handler("goTieBa", &FacebookTip::goTieBa)
      .handler("keyGoQQ", &FacebookTip::keyGoQQ)
      .handler("keyExit", &FacebookTip::keyExit);
}

void FacebookTip::open() {
  instantiate("Prefabs/uiPrefab/ui_facebooktip");
}

void FacebookTip::onStart() {
  constexpr float kOpenDelay = 0.1f;
  BaseUI::onStart();
  m_curCh->setActive(Global.isChinese());
  m_curEn->setActive(!Global.isChinese());
  // The button's "Image" child shows while the reward is still to be had, and keyFaceBook hides it
  // once it is paid.
  m_btnfb->child("Image").setActive(!PlayerData.m_hasFacebook);
  callLater(kOpenDelay, &FacebookTip::DoTweener);
}

void FacebookTip::DoTweener() {
  popIn(*m_root, kOpenSeconds);
}

void FacebookTip::keyFaceBook() {
  playClick();
  // The flag makes the reward a single one: the first tap turns 20 medals into 25, and later taps
  // just open the page. It is set before saveToFile, so that medals and flag are saved together.
  // Payment does not wait for proof of a follow.
  if (!PlayerData.m_hasFacebook) {
    settings().setInt(GlobalState::m_facebookSave, 1);
    PlayerData.xuanzhang += kFollowReward;
    PlayerData.m_hasFacebook = true;
    PlayerData.saveToFile();
    m_btnfb->child("Image").setActive(false);
    ncpPanel::say(tr("key_trs_medalx5"));
  }
  FaceBookUtils::FollowFaceBook();
  androidMethd::onEvent("tap_facebook");
}

void FacebookTip::goTieBa() {
  playClick();
  // openLink answers whether it could open the page; if not, a toast tells the player.
  if (!openLink(serviceConfig().forumPage)) ShowToast(canvasNode(), tr("key_social_no_forum"));
  androidMethd::onEvent("tap_baidutieba");
}

void FacebookTip::keyGoQQ() {
  playClick();
  androidMethd::onEvent("tap_qq");
}

void FacebookTip::keyExit() {
  playClick();
  node().destroy();
}

void ui_recommend::open() {
  instantiate("Prefabs/uiPrefab/ui_recommend");
}

void ui_recommend::onStart() {
  // The panel's root is found by position, three first children down, so the prefab's nesting must
  // keep this order.
  m_root = &node().child(0).child(0).child(0);
  m_root->at<Button>("btn_close").clicked.connect(this, &ui_recommend::keyExitBut);
  m_root->at<Button>("btn_go").clicked.connect(this, openPromotedApp);
  popIn(*m_root, kRecommendSeconds);
  androidMethd::onEvent("show_share_qrv");
}

void ui_recommend::keyExitBut() {
  // Touches are blocked first, so that no button can be pressed while the panel shrinks. The node
  // is destroyed when the movement ends, not before, or there would be nothing to see.
  blockTouches(node().child(0));
  tween::scale(*m_root, 0, kRecommendSeconds).ease(Ease::InBack).then(this, [this] {
    node().destroy();
  });
}

void ui_recommend::openPromotedApp() {
  androidMethd::onEvent("show_share_download");
  const std::string package(QRV_PACKAGENAME);
  // An installed game is opened directly. Otherwise its page is the configured prefix followed by
  // the package name, and with an empty prefix nothing opens.
  if (androidMethd::isInstallGame(package)) {
    androidMethd::openApp(package);
  } else if (const std::string& prefix = serviceConfig().appPagePrefix; !prefix.empty()) {
    openLink(prefix + package);
  }
}

}  // namespace cvn
