#pragma once

#include "ui/base_ui.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace cvn {

/// Asks for the medals that a troop slot costs. "Prefabs/uiPrefab/UI_buyDialog".
class UI_buyDialog : public BaseUI {
 public:
  static constexpr int kPrice = 50;

  static void describe(engine::Schema& schema);

  void keyBuy();
  void keyExit();

  /// Runs once the medals have been taken.
  Action m_buySuccess;
  /// Runs when there are too few.
  Action m_buyFailed;

 protected:
  void onStart() override;

 private:
  engine::Ref<engine::Node> m_bg;
};

/// The star limit: tells that a level needs more stars. "Prefabs/uiPrefab/starNumDailog".
class StarLimiteDialog : public BaseUI {
 public:
  static void describe(engine::Schema& schema);

  void keyExit();

  /// The opener writes "held/needed" here.
  engine::Ref<engine::Text> m_numText;

 protected:
  void onStart() override;

 private:
  engine::Ref<engine::Node> m_root;
};

/// Presents a unit type that a victory has unlocked. "Prefabs/uiPrefab/ui_NewUnitsUnlockDialog".
class NewUnitUnlockDialog : public BaseUI {
 public:
  static void describe(engine::Schema& schema);

  void keyExit();

  Action mCompleteExit;
  engine::Ref<engine::Text> mUnitName;
  engine::Ref<engine::Image> mUnitImage;

 protected:
  void onStart() override;
};

/// A pop-up whose plate unfolds. Its opener fills it, binds its buttons and destroys it.
class UnfoldingPanel : public BaseUI {
 public:
  static void describe(engine::Schema& schema);

  engine::Ref<engine::Button> btn1;
  engine::Ref<engine::Button> btn2;
  engine::Ref<engine::Image> m_txtBg;
  /// The backdrop over the whole screen.
  engine::Ref<engine::Image> m_panel;

 protected:
  /// Before anything moves.
  static constexpr float kPauseSeconds = 0.05f;
  static constexpr float kMoveSeconds = 0.4f;

  void onStart() override;
};

/// A title, a text, two answers and a close cross. "Prefabs/uiPrefab/ui_dialogPanel".
class dialogPanel : public UnfoldingPanel {
 public:
  static void describe(engine::Schema& schema);

  engine::Ref<engine::Button> btn3;
  engine::Ref<engine::Text> m_title;
  engine::Ref<engine::Text> m_content;
};

/// This device's save (1) beside the one in the cloud (2). "Prefabs/uiPrefab/ui_dialogPanel2".
class dialogPanel2 : public UnfoldingPanel {
 public:
  static void describe(engine::Schema& schema);

  engine::Ref<engine::Button> btn3;
  engine::Ref<engine::Text> m_txtPlayTime1;
  engine::Ref<engine::Text> m_backupTime1;
  engine::Ref<engine::Text> m_txtPlayTime2;
  engine::Ref<engine::Text> m_backupTime2;
};

}  // namespace cvn
