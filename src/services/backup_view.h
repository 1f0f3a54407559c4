#pragma once

#include <string>

#include "engine/io/binary.h"
#include "ui/base_ui.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace cvn {

/// The backup panel that a victory offers.
class backupView : public BaseUI {
 public:
  static void describe(engine::Schema& schema);

  static backupView& open();

  void keyLogin();
  void keyBackUp();
  void keyDownload();
  void keyExit();

  /// Runs when the panel has been closed.
  Action exitCallback;
  /// Never offer to restore.
  bool ingrondownload = false;

 protected:
  void onStart() override;

 private:
  void onUpdate() override;
  void startWithAction();
  void updateBtnActive();
  void upload();
  void uploadCallBack(int state, const engine::Bytes& data, const std::string& msg);
  void downLoadDataCallBack(int state, const engine::Bytes& data, const std::string& msg);

  engine::Ref<engine::Button> m_btnbackup;
  engine::Ref<engine::Button> m_btnlogin;
  engine::Ref<engine::Button> m_btndownload;
  engine::Ref<engine::Node> m_root;
  engine::Ref<engine::Text> m_account;
};

}  // namespace cvn
