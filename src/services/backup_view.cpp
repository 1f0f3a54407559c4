/*
 * Runs the panel through which a player signs in, uploads a backup or restores one. Which buttons
 * show depends on the login, the tutorial and a stored mark that a save has already been moved.
 * Both transfers first make sure that an account is in `Global`, then run as routines that end in
 * a callback. A success there sets the mark and refreshes the buttons, while a failure shows a
 * toast and leaves the choices as they were.
 */
#include "services/backup_view.h"

#include <functional>

#include "core/global.h"
#include "core/host_bridge.h"
#include "engine/io/settings.h"
#include "engine/scene/prefab.h"
#include "engine/scene/schema.h"
#include "engine/system.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "services/backup_protocol.h"
#include "services/cloud_account.h"
#include "services/promotions.h"
#include "services/service_config.h"
#include "services/social_login.h"
#include "ui/advisor.h"
#include "ui/tr.h"

namespace cvn {

using namespace engine;

namespace {

/// Once this panel has moved a save either way, it offers no restore any more.
constexpr std::string_view kUsedSetting = "PrefFlag";
constexpr float kLoneButtonX = 72;

// Has a side effect: when `Global` holds no account, that of an earlier login is put there. The
// upload relies on this, because its key and file name are built from `Global.m_unionId`.
bool findAccount() {
  return !Global.m_unionId.empty() || WeChatUtils::recallAccount();
}

std::string_view platformName() {
  if (!systemInfo().isMobile()) return "Editor";
  return systemInfo().platform == Platform::Android ? "Android" : "IOS";
}

// A real account comes first. The configured test account serves only in the editor, under the
// type "test"; otherwise there is no key and the restore fails with a toast.
std::optional<QueryFields> keyToRestore() {
  if (findAccount()) return backupKey(platformName(), settleAccountType(), Global.m_unionId);
  const std::string& testAccount = serviceConfig().testAccount;
  if (!systemInfo().isEditor() || testAccount.empty()) return std::nullopt;
  return backupKey(platformName(), "test", testAccount);
}

// Saved at once, so the mark outlasts the panel. Only the key's presence is tested, so the 1 has
// no meaning of its own.
void markUsed() {
  settings().setInt(kUsedSetting, 1);
  settings().save();
}

}  // namespace

void backupView::describe(Schema& schema) {
  BaseUI::describe(schema);
  schema.field("m_btnbackup", &backupView::m_btnbackup)
      .field("m_btnlogin", &backupView::m_btnlogin)
      .field("m_btndownload", &backupView::m_btndownload)
      .field("m_root", &backupView::m_root)
      .field("m_account", &backupView::m_account)
      .handler("keyLogin", &backupView::keyLogin)
      .handler("keyBackUp", &backupView::keyBackUp)
      .handler("keyDownload", &backupView::keyDownload)
      .handler("keyExit", &backupView::keyExit);
}

backupView& backupView::open() {
  return instantiate<backupView>("Prefabs/uiPrefab/backupView");
}

void backupView::onStart() {
  constexpr float kOpenDelay = 0.1f;
  BaseUI::onStart();
  updateBtnActive();
  // Hidden by its scale until startWithAction pops it in, 0.1 seconds later.
  m_root->setLocalScale(0);
  callLater(kOpenDelay, &backupView::startWithAction);
  // A login can finish while the panel is open, and the buttons must then change from login to
  // backup and restore.
  FaceBookUtils::FaceBookInstance().mLoginCallBack.connect(
      this, [this](const std::string& /*outcome*/) { updateBtnActive(); });
}

void backupView::startWithAction() {
  constexpr float kOpenSeconds = 0.5f;
  popIn(*m_root, kOpenSeconds);
}

void backupView::onUpdate() {
  // The account's name arrives some time after its login.
  m_account->text =
      findAccount() ? tr("key_backup_account", Global.m_nickName) : tr("key_backup_no_account");
}

// Signed in, with the mark set and no tutorial running, only the backup button remains and moves
// to x 72. During the tutorial it is the restore button that may stand alone there. If neither is
// offered, both are hidden and their positions do not matter.
void backupView::updateBtnActive() {
  const bool isSignedIn =
      FaceBookUtils::FaceBookInstance().isLogin || systemInfo().platform == Platform::WindowsEditor;
  const bool offersRestore = !ingrondownload && !settings().has(kUsedSetting);
  const bool offersBackup = !Global.m_isInTeach;
  m_btnlogin->node().setActive(!isSignedIn);
  m_btnbackup->node().setActive(isSignedIn && offersBackup);
  m_btndownload->node().setActive(isSignedIn && offersRestore);
  if (!offersRestore) m_btnbackup->node().setLocalX(kLoneButtonX);
  if (!offersBackup) m_btndownload->node().setLocalX(kLoneButtonX);
}

void backupView::keyLogin() {
  playClick();
  WeChatUtils::keyLogicFaceBook();
}

void backupView::keyBackUp() {
  playClick();
  const std::string question = Global.TranslateToast(
      "Only one record can exist at the same time!It will overwrite the previous record! "
      "Enforcement or not?",
      "只能同时存在一个存档记录!每次保存都会覆盖以前的存档记录!是否继续操作?");
  // The upload starts only from the advisor's answer, since it overwrites the earlier backup. This
  // panel may be gone by then, hence whileAlive. A click on the backdrop just removes the advisor.
  ncpPanel& advisor = ncpPanel::ask(question, whileAlive(this, &backupView::upload));
  advisor.backdropButton().clicked.connect(&advisor, [&advisor] { advisor.node().destroy(); });
}

void backupView::upload() {
  playClick();
  // The account is looked up before packing; a missing account and a missing profile file end in
  // the same toast.
  std::optional<Bytes> backup = findAccount() ? packBackup() : std::nullopt;
  if (!backup) {
    toast(tr("key_trs_backupfailed"));
    return;
  }
  startRoutine(uploadBackup(WeChatUtils::UploadUrl(), std::move(*backup),
                            std::bind_front(&backupView::uploadCallBack, this)));
}

void backupView::uploadCallBack(int state, const Bytes& /*data*/, const std::string& msg) {
  // Comes before the check, so that the progress display goes away after a failure too.
  androidMethd::DisProgress();
  if (!wasStored(state, msg)) {
    toast(tr("key_trs_backupfailed"));
    return;
  }
  // Must precede updateBtnActive, which reads the mark to hide the restore button.
  markUsed();
  toast(tr("key_trs_backupsuccess"));
  updateBtnActive();
  RateView::open();
}

void backupView::keyDownload() {
  playClick();
  std::optional<QueryFields> key = keyToRestore();
  if (!key) {
    toast(tr("key_trs_downloadfailed"));
    return;
  }
  startRoutine(whileBusy(HttpUtils::DownLoadFile(
      servletUrl(serviceConfig().backupServer, servlet::kDownload), std::move(*key),
      std::bind_front(&backupView::downLoadDataCallBack, this))));
}

void backupView::downLoadDataCallBack(int state, const Bytes& data, const std::string& /*msg*/) {
  androidMethd::DisProgress();
  // The data is restored only after a successful transfer. A backup that cannot be read or saved
  // counts as a failure as well, and without the mark the player may try again.
  if (state != HttpUtils::kSuccess || !restoreBackup(data)) {
    toast(tr("key_trs_downloadfailed"));
    return;
  }
  markUsed();
  updateBtnActive();
}

void backupView::keyExit() {
  node().destroy();
  runOnce(exitCallback);
}

}  // namespace cvn
