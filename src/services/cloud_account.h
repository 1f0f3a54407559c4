#pragma once

#include <functional>
#include <string>

#include "core/singleton.h"
#include "engine/io/binary.h"

namespace cvn {

class dialogPanel;
struct GraphResult;

/// The player's account and its backup in the cloud, with their dialogs. It outlives scenes, and so
/// do its requests.
class WeChatUtils : public Singleton<WeChatUtils> {
 public:
  /// `show`: there is a backup, which `message` describes. `isSuccess`: the server answered.
  using WeChatGetFileComplete =
      std::function<void(bool show, const std::string& message, bool isSuccess)>;
  using WeChatUploadComplete = std::function<void(const std::string& message)>;
  using WeChatDownloadComplete = std::function<void()>;

  static void describe(engine::Schema& schema);

  /// The live instance; where no scene has brought one, it is made.
  static WeChatUtils& get();

  // Signing in (cloud_login.cpp). A login is stored and opens the archive dialog.

  /// Starts a social login.
  static void keyLogicFaceBook();
  /// The outcome of a social login.
  void FaceBookLogin(const std::string& successParam);
  /// The host's chat login succeeded: "ignored,id,nickname".
  void loginSucess(const std::string& successParam);
  /// Puts the account of an earlier login into `Global`; false when there was none.
  static bool recallAccount();

  // The three requests (cloud_backup.cpp). `obj` is a dialog to remove once it is under way.

  static std::string GetFileUrl();
  static std::string UploadUrl();
  static std::string DownloadUrl();

  /// Asks whether the account has a backup.
  void getFileBegin();
  void uploadBegin(engine::Node* obj = nullptr);
  void downloadBegin(engine::Node* obj = nullptr);
  /// A check since the game started has found a backup.
  bool HasBackupData() const { return hasBackupData; }
  /// Forgets the canvas and whoever waits for a reply.
  void dataClear();

  /// Where the requests' toasts appear.
  engine::Node* M_Canvas() const { return m_canvas; }
  void setM_Canvas(engine::Node* canvas) { m_canvas = canvas; }

  WeChatGetFileComplete mGetFileCallBack;
  /// These two are called after a success only.
  WeChatUploadComplete mUploadCallBack;
  WeChatDownloadComplete mDownloadCallBack;

  // Dialogs (cloud_dialogs.cpp)

  /// Opens the archive dialog, whose one button checks for a backup.
  void createDialogPanel(const std::string& str);
  /// Fills the dialog that compares the two saves, or without `obj` opens one: from an upload's
  /// reply `msg`, or without one from the last check.
  void refreshDialogPanel2(engine::Node* obj = nullptr, const std::string& msg = {});
  /// These ask before the upload or the restore that the dialog `tempObj` wants.
  void uploadFile(engine::Node& tempObj);
  void downloadFile(engine::Node& tempObj);

 protected:
  void onCreate() override;
  void onDestroy() override;

 private:
  void GetPlayerInfo();
  void GetPlayerInfoCallback(const GraphResult& result);
  void LoginSuccessLogic(const std::string& successParam, const std::string& accountid,
                         const std::string& firstName);
  void signIn(const std::string& id, const std::string& name, const std::string& type,
              const std::string& greeting);

  void getFileCallBack(int state, const std::string& data);
  void uploadFileCallback(int state, const engine::Bytes& data, const std::string& msg);
  void downLoadDataCallBack(int state, const engine::Bytes& data, const std::string& msg);
  void toast(std::string_view key) const;

  void check(dialogPanel& archive);
  void uploadFirstSave(dialogPanel& archive);
  void unlockWaitingArchive();

  engine::Ref<engine::Node> m_canvas;
  /// The archive dialog that is locked until the first save is stored.
  engine::Ref<dialogPanel> m_waitingArchive;
  bool hasBackupData = false;
  /// What the last check found: seconds of play, and when it was saved.
  int mBackUpDataPlayTime = 0;
  std::string mBackUpDataSaveTime;
  /// The last social login's answer.
  std::string m_sucessParam;
};

}  // namespace cvn
