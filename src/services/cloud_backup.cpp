// The check, the upload and the restore.

#include <functional>

#include "core/global.h"
#include "core/host_bridge.h"
#include "engine/io/settings.h"
#include "engine/system.h"
#include "profile/player_data.h"
#include "services/backup_protocol.h"
#include "services/cloud_account.h"
#include "services/service_config.h"
#include "ui/base_ui.h"
#include "ui/tr.h"

namespace cvn {

using namespace engine;

namespace {

// The development server is taken when two things hold together: the program runs on the
// WindowsEditor platform and such a server is configured. Otherwise the address is built on
// config.backupServer.
std::string backupUrl(std::string_view path) {
  const ServiceConfig& config = serviceConfig();
  const bool isDevelopment =
      systemInfo().platform == Platform::WindowsEditor && !config.developmentBackupServer.empty();
  return servletUrl(isDevelopment ? config.developmentBackupServer : config.backupServer, path);
}

/// Without one nothing is sent: all such requests would name the same backup.
bool hasAccount() {
  return !Global.m_unionId.empty();
}

}  // namespace

std::string WeChatUtils::GetFileUrl() {
  return backupUrl(servlet::kCheck);
}

std::string WeChatUtils::UploadUrl() {
  return backupUrl(servlet::kUpload);
}

std::string WeChatUtils::DownloadUrl() {
  return backupUrl(servlet::kDownload);
}

// Without an account the outcome is reported straight from this call, before it returns, so
// mGetFileCallBack has to be set before getFileBegin is called.
void WeChatUtils::getFileBegin() {
  if (!hasAccount()) {
    getFileCallBack(HttpUtils::kFailure, {});
    return;
  }
  startRoutine(whileBusy(HttpUtils::GET(
      GetFileUrl(), signedInBackupKey(),
      [this](int state, const std::string& data) { getFileCallBack(state, data); })));
}

// The handler's two flags tell three outcomes apart: (true, true) is a stored save, (false, true)
// is an account with no save yet, and (false, false) is a failed check. WeChatUtils::check
// branches on exactly these.
void WeChatUtils::getFileCallBack(int state, const std::string& data) {
  androidMethd::DisProgress();
  const auto report = [this](bool show, const std::string& message, bool isSuccess) {
    // A copy, because a handler may set the next one.
    if (const auto handler = mGetFileCallBack) handler(show, message, isSuccess);
  };

  // A failed request counts as an empty reply, so whatever data came with it is not parsed.
  const std::string reply = state == HttpUtils::kSuccess ? withoutWhiteSpace(data) : "";
  if (reply == "null") {
    report(false, {}, true);
  } else if (std::optional<CloudSave> save = parseCheckReply(reply)) {
    // These three have to be set before the report, because the handler calls refreshDialogPanel2
    // without a message and that shows them.
    hasBackupData = true;
    mBackUpDataPlayTime = save->playSeconds;
    mBackUpDataSaveTime = std::move(save->saveTime);
    report(true, data, true);
  } else {
    const bool isServerError = reply == "error0" || reply == "error1";
    toast(isServerError ? "key_trs_lianjieshibai" : "key_trs_huoqushibai");
    report(false, {}, false);
  }
}

// Both outcomes end in uploadFileCallback: from the routine once the server has answered, or
// directly when there is no account or nothing was packed.
void WeChatUtils::uploadBegin(Node* obj) {
  playClick();
  // Without a profile written to the disk there is nothing to send, and that fails like a refusal.
  std::optional<Bytes> backup = hasAccount() ? packBackup() : std::nullopt;
  if (backup) {
    startRoutine(uploadBackup(UploadUrl(), std::move(*backup),
                              std::bind_front(&WeChatUtils::uploadFileCallback, this)));
  } else {
    uploadFileCallback(HttpUtils::kFailure, {}, {});
  }
  // The dialog that asked goes last, whether or not an upload began. uploadFirstSave passes no
  // node, hence the test.
  if (obj) obj->destroy();
}

void WeChatUtils::uploadFileCallback(int state, const Bytes& /*data*/, const std::string& msg) {
  androidMethd::DisProgress();
  // This stands before the result is looked at, so that a refused upload also gives the player the
  // archive dialog's buttons back.
  unlockWaitingArchive();
  if (!wasStored(state, msg)) {
    toast("key_trs_backupfailed");
    return;
  }
  toast("key_trs_backupsuccess");
  // The message goes on to the handler because refreshDialogPanel2 reads the new save's play time
  // and date out of it.
  if (const auto handler = mUploadCallBack) handler(msg);
}

void WeChatUtils::downloadBegin(Node* obj) {
  playClick();
  if (hasAccount()) {
    startRoutine(whileBusy(
        HttpUtils::DownLoadFile(DownloadUrl(), signedInBackupKey(),
                                std::bind_front(&WeChatUtils::downLoadDataCallBack, this))));
  } else {
    downLoadDataCallBack(HttpUtils::kFailure, {}, {});
  }
  if (obj) obj->destroy();
}

void WeChatUtils::downLoadDataCallBack(int state, const Bytes& data, const std::string& /*msg*/) {
  androidMethd::DisProgress();
  // The state is tested first, so data from a failed request does not reach restoreBackup.
  if (state != HttpUtils::kSuccess || !restoreBackup(data)) {
    toast("key_trs_downloadfailed");
    return;
  }
  // PlayerData is not the source of this flag: it is taken from the local setting again after the
  // restore, where 1 means shown.
  PlayerData.m_showGrid = settings().getInt("mpgrid") == 1;
  toast("key_trs_xiazaichenggong");
  if (const auto handler = mDownloadCallBack) handler();
}

// A request that is still running after this finds no handler and no canvas, so it ends without a
// toast or a callback. hasBackupData and the remembered save stay as they are.
void WeChatUtils::dataClear() {
  m_canvas = nullptr;
  mGetFileCallBack = nullptr;
  mUploadCallBack = nullptr;
  mDownloadCallBack = nullptr;
}

// With no canvas, or one about to go, the message is dropped. Each dialog therefore puts its own
// canvas in m_canvas before it starts a request.
void WeChatUtils::toast(std::string_view key) const {
  if (m_canvas && !m_canvas->isDoomed()) BaseUI::ShowToast(*m_canvas, tr(key));
}

}  // namespace cvn
