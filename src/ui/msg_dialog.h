#pragma once

#include <optional>
#include <string>

#include "ui/base_ui.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace cvn {

enum class DialogType {
  No = -1,
  Check,   ///< OK alone.
  Choose,  ///< OK and Cancel.
};

/// The message box. It reads the shared settings below on its first frame; they outlive it, except
/// for the one action that it runs.
class MsgDialog : public BaseUI {
 public:
  static void describe(engine::Schema& schema);

  /// Opens a box with OK alone.
  static MsgDialog& inform(std::string message, Action onOk = {});
  /// Opens a box with OK and Cancel.
  static MsgDialog& ask(std::string message, Action onYes);

  /// Lets OK and Cancel trade places.
  void exchangeBtnPos();
  /// Runs `m_ClickYes` and closes at once.
  void keyYes();
  /// Shrinks, then runs `m_ClickOk` and closes.
  void keyOk();

  static inline std::optional<std::string> m_showMessage;
  static inline DialogType m_dialogType = DialogType::No;
  /// For OK in a Choose box.
  static inline Action m_ClickYes;
  /// For OK in a Check box, and for Cancel in a Choose box.
  static inline Action m_ClickOk;

  engine::Ref<engine::Text> m_Text;
  engine::Ref<engine::Button> m_btnOk;
  /// The Cancel button.
  engine::Ref<engine::Button> m_btnCancle;
  engine::Ref<engine::Node> m_bg;

 protected:
  void onStart() override;
};

}  // namespace cvn
