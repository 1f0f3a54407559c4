// The dialogs through which the player checks, uploads and restores.

#include <fmt/core.h>

#include "core/global.h"
#include "engine/scene/prefab.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "profile/player_data.h"
#include "services/backup_protocol.h"
#include "services/cloud_account.h"
#include "ui/small_dialogs.h"
#include "ui/tr.h"

namespace cvn {

using namespace engine;

namespace {

// Seconds are cut off, not rounded, and hours are not turned into days: 7384 gives "2h3m" and
// 90000 gives "25h0m".
std::string playTimeText(int seconds) {
  return fmt::format("{}h{}m", seconds / 3600, seconds % 3600 / 60);
}

// The caption is the button's first child, which must carry a Text.
void setCaption(const Button& button, std::string caption) {
  button.node().child(0).require<Text>().text = std::move(caption);
}

// Clearing first makes this a replacement. refreshDialogPanel2 wires the same buttons again after
// an upload, and without it one tap would run the old action as well.
void setAction(Button& button, Action action) {
  button.clicked.clear();
  button.clicked.connect(&button, std::move(action));
}

void closeOn(Button& button, Node& dialog) {
  setAction(button, [&dialog] { dialog.destroy(); });
}

// btn3 closes the dialog from the start, so callers wire btn1 and btn2.
dialogPanel& openDialog(std::string title, std::string content) {
  auto& dialog = instantiate<dialogPanel>("Prefabs/uiPrefab/ui_dialogPanel");
  dialog.m_title->text = std::move(title);
  dialog.m_content->text = std::move(content);
  closeOn(*dialog.btn3, dialog.node());
  return dialog;
}

// While a request runs, btn3 is locked along with btn1, so the player can neither start a second
// check nor close the dialog that waits for the answer.
void setWaiting(const dialogPanel& archive, bool isWaiting) {
  setCaption(*archive.btn1, tr(isWaiting ? "key_trs_checking" : "key_trs_check"));
  archive.btn1->interactable = !isWaiting;
  archive.btn3->interactable = !isWaiting;
}

/// `onYes` gets the question's own dialog, to remove it.
void ask(std::string_view questionKey, std::function<void(Node&)> onYes) {
  dialogPanel& dialog = openDialog({}, tr(questionKey));
  const bool isChinese = Global.resType == res_Location::res_Location_ch;
  setCaption(*dialog.btn1, isChinese ? "是" : "YES");
  setCaption(*dialog.btn2, isChinese ? "否" : "NO");

  Node& yes = dialog.btn1->node();
  Node& no = dialog.btn2->node();
  // The buttons trade places, so btn1, which means yes, stands where the prefab has btn2. The copy
  // is needed because the next line overwrites the first position.
  const Vec3 placeOfYes = yes.localPosition();
  yes.setLocalPosition(no.localPosition());
  no.setLocalPosition(placeOfYes);

  // The yes button does not close the question itself. onYes hands its node to uploadBegin or
  // downloadBegin, and those destroy it.
  setAction(*dialog.btn1, [&dialog, onYes = std::move(onYes)] { onYes(dialog.node()); });
  closeOn(*dialog.btn2, dialog.node());
}

}  // namespace

// The panel is reused with two buttons: btn2 is hidden and btn1 moves to the middle as the check
// button. The dialog's first child becomes the place for toasts.
void WeChatUtils::createDialogPanel(const std::string& str) {
  dialogPanel& archive = openDialog(tr("key_trs_Archive"), str);
  m_canvas = &archive.node().child(0);
  setWaiting(archive, false);
  archive.btn1->node().setLocalX(0);
  archive.btn2->node().setActive(false);
  setAction(*archive.btn1, [this, &archive] { check(archive); });
}

void WeChatUtils::check(dialogPanel& archive) {
  setWaiting(archive, true);
  // Another dialog may have taken the toasts since this one was opened, so they are claimed again.
  m_canvas = &archive.node().child(0);
  mGetFileCallBack = whileAlive(
      &archive, [this, &archive](bool show, const std::string& /*message*/, bool isSuccess) {
        if (!isSuccess) {
          setWaiting(archive, false);
        } else if (show) {
          // The second dialog fills its backup column from what getFileCallBack has just stored.
          refreshDialogPanel2();
          archive.node().destroy();
        } else {
          uploadFirstSave(archive);
        }
      });
  // This comes last because without an account it calls the handler before it returns.
  getFileBegin();
}

// The archive dialog is still locked from the check and stays so during the upload.
// m_waitingArchive is how uploadFileCallback unlocks it after a failure, when mUploadCallBack is
// not called.
void WeChatUtils::uploadFirstSave(dialogPanel& archive) {
  m_waitingArchive = &archive;
  mUploadCallBack = whileAlive(&archive, [this, &archive](const std::string& /*message*/) {
    createDialogPanel(fmt::format("{}{}\n{}\n{}{}", tr("key_trs_welcome"), Global.m_nickName,
                                  tr("key_trs_savetoonline"), tr("key_trs_finalSave"),
                                  engine::clock().now().format(tr("key_date_time_pattern"))));
    archive.node().destroy();
  });
  uploadBegin();
}

// The exchange empties the member, so an archive is unlocked once and a later upload from the
// other dialog finds nothing to unlock.
void WeChatUtils::unlockWaitingArchive() {
  if (const Ref<dialogPanel> archive = std::exchange(m_waitingArchive, nullptr)) {
    setWaiting(*archive, false);
  }
}

// With a node this refills and rewires the dialog standing there; with null it makes a new one.
// Column 1 is the local profile, column 2 the stored backup.
void WeChatUtils::refreshDialogPanel2(Node* obj, const std::string& msg) {
  Node& root = obj ? *obj : instantiate("Prefabs/uiPrefab/ui_dialogPanel2");
  const auto& dialog = root.require<dialogPanel2>();
  m_canvas = &root.child(0);
  setAction(*dialog.btn1, [this, &root] { uploadFile(root); });
  setAction(*dialog.btn2, [this, &root] { downloadFile(root); });
  closeOn(*dialog.btn3, root);

  dialog.m_txtPlayTime1->text = playTimeText(static_cast<int>(PlayerData.m_playTime));
  const std::string reply = withoutWhiteSpace(msg);
  // An empty message means no upload has just happened, so the values of the last check are shown.
  // Otherwise the upload's own reply describes the newer save.
  const std::optional<CloudSave> save =
      reply.empty() ? CloudSave{mBackUpDataPlayTime, mBackUpDataSaveTime} : parseUploadReply(reply);
  // If the reply can't be parsed, column 2 keeps the text it had, while column 1 is already up to
  // date.
  if (!save) return;
  dialog.m_txtPlayTime2->text = playTimeText(save->playSeconds);
  dialog.m_backupTime2->text = save->saveTime;
}

void WeChatUtils::uploadFile(Node& tempObj) {
  m_canvas = &tempObj.child(0);
  // The dialog is held through a Ref and tested when the answer comes, since the player can close
  // it in the meantime.
  ask("key_trs_shifoucundang", [this, saves = Ref(&tempObj)](Node& question) {
    mUploadCallBack = [this, saves](const std::string& message) {
      if (hasBackupData && saves) refreshDialogPanel2(saves, message);
    };
    uploadBegin(&question);
  });
}

void WeChatUtils::downloadFile(Node& tempObj) {
  m_canvas = &tempObj.child(0);
  ask("key_trs_shifouxiazai", [this](Node& question) {
    // An earlier handler would otherwise be run by downLoadDataCallBack when this download
    // succeeds.
    mDownloadCallBack = nullptr;
    downloadBegin(&question);
  });
}

}  // namespace cvn
