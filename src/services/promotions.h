#pragma once

// The small panels that ask the player to rate, follow or try something.

#include <string_view>

#include "ui/base_ui.h"

namespace cvn {

/// Asks for a rating in the store.
class RateView : public BaseUI {
 public:
  static void describe(engine::Schema& schema);

  static void open();

  void keyRate();
  void keyExit();

 protected:
  void onStart() override;

 private:
  engine::Ref<engine::Node> m_root;
};

/// Links to the game's social page, which pays a reward once, and to its forum and chat group.
class FacebookTip : public BaseUI {
 public:
  static void describe(engine::Schema& schema);

  static void open();

  void keyFaceBook();
  /// Opens the forum.
  void goTieBa();
  /// The chat group's button.
  void keyGoQQ();
  void keyExit();

 protected:
  void onStart() override;

 private:
  void DoTweener();

  engine::Ref<engine::Node> m_root;
  /// The contents for the Chinese languages and for the others.
  engine::Ref<engine::Node> m_curCh;
  engine::Ref<engine::Node> m_curEn;
  engine::Ref<engine::Node> m_btnfb;
};

/// Recommends another game.
class ui_recommend : public engine::Component {
 public:
  static constexpr std::string_view QRV_PACKAGENAME = "com.veldrane.war.brevint.castorel";

  static void open();

  void keyExitBut();

 protected:
  void onStart() override;

 private:
  static void openPromotedApp();

  engine::Ref<engine::Node> m_root;
};

}  // namespace cvn
