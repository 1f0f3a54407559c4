// The main menu's ways to the cloud archive and the social network.

#include "core/global.h"
#include "engine/io/settings.h"
#include "engine/scene/prefab.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "menus/mian_camera.h"
#include "menus/mian_view.h"
#include "menus/promotion.h"
#include "services/cloud_account.h"
#include "services/promotions.h"
#include "ui/small_dialogs.h"
#include "ui/tr.h"

namespace cvn {

using namespace engine;

// Leads the main menu's cloud and social buttons to their dialogs. The archive button tries three
// states in order: backup data refreshes the archive's dialog, a recalled account gets a welcome
// with its nickname, and otherwise the archive's data is cleared before askToSignIn offers a
// login. The form of that login depends on Global.resType. The other handlers play the click and
// hand over to the sharing or promotion helpers.
void MianView::keyBackUp() {
  playClick();
  WeChatUtils& archive = WeChatUtils::get();
  if (archive.HasBackupData()) {
    archive.refreshDialogPanel2();
  } else if (WeChatUtils::recallAccount()) {
    archive.createDialogPanel(tr("key_trs_welcome") + Global.m_nickName);
  } else {
    archive.dataClear();
    askToSignIn();
  }
}

void MianView::askToSignIn() {
  auto& dialog = instantiate<dialogPanel>("Prefabs/uiPrefab/ui_dialogPanel");
  dialog.m_title->text = tr("key_trs_Archive");
  dialog.m_content->text = tr("key_trs_baoucun");
  const auto close = [&dialog] { dialog.node().destroy(); };
  dialog.btn3->clicked.connect(&dialog, close);
  // For cht the two login buttons keep the prefab's look, and btn3 is the one button wired here.
  if (Global.resType == res_Location::res_Location_cht) return;

  Node& first = dialog.btn1->node();
  // Either branch below leaves a single login button, which is why the remaining one is moved to x
  // = 0.
  dialog.btn2->node().setActive(false);
  if (Global.resType == res_Location::res_Location_ch) {
    first.child(0).require<Text>().text = "微信登录";
    first.setLocalX(0);
    // The chat login is started by the phone's host, not from here.
    dialog.btn1->clicked.connect(&dialog, close);
    return;
  }
  first.setActive(false);
  Node& login = first.parent()->child("btnFace");
  login.child(0).require<Text>().text.clear();
  login.setActive(true);
  // btnFace is a sibling of btn1 and takes over its height, so it appears in the place of the
  // button just hidden.
  login.setLocalPosition(Vec2(0, first.localPosition().y));
  login.require<Button>().clicked.connect(&dialog, [close] {
    MianCamera::keyLogicFaceBook();
    close();
  });
}

void MianView::keyToFaceBook() {
  playClick();
  shareGame();
}

void MianView::keySocialLinks() {
  playClick();
  FacebookTip::open();
}

void MianView::keyRecommend() {
  playClick();
  ui_recommend::open();
}

}  // namespace cvn
