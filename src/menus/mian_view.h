#pragma once

#include <vector>

#include "core/enums.h"
#include "ui/base_ui.h"
#include "ui/ui_manager.h"

namespace engine {
class Slider;
}

namespace cvn {

/// The main menu. "Prefabs/uiPrefab/ui_MainView".
class MianView : public BaseUI {
 public:
  static void describe(engine::Schema& schema);

  /// The tap on the title that brings the buttons in.
  void touchStart();

  // Into the game

  /// Opens the choice of camp.
  void keyBattleMode();
  /// Closes the choice of camp.
  void keyExitBattlePalen();
  void keyAxisMode();
  /// The Allies' campaign.
  void keyAlinesMode();
  void keyToMission();
  /// Starts the tutorial.
  void keyTeach();
  void keyToGeneral();
  /// The game has no match between players.
  void keyPVP() {}

  // Settings

  void keySet();
  /// Closes the settings and stores them.
  void disPot();
  void soundVolume();
  void musicVolume();
  void showMapGrid();

  // Online

  void keyBackUp();
  /// Shares the game.
  void keyToFaceBook();
  void keyToFollow() { playClick(); }
  void keySocialLinks();
  void keyRecommend();

  // For a template that carries a sign-in panel of its own

  void keyToSignIn();
  void keyOK();
  void ImageChange(int /*daykey*/) {}

 protected:
  void onCreate() override;
  void onStart() override;

 private:
  void leaveTitle();
  void showButtonsAnima();
  /// Hides the menu's buttons.
  void disButtons();
  /// Does nothing about a name that the template leaves out.
  void show(std::initializer_list<std::string_view> names, bool shown);
  void offerTutorial();
  static void askToSignIn();
  void showBattlePanel();
  void startCampaign(Camp camp);
  void toView();

  void musicVolumeUpdate();
  void showGridState();
  engine::Slider& slider(std::string_view name) const;

  /// Whether the cross-promotion button has been earned.
  static bool checkShowHuTui();
  /// Runs the action after the delay, and a frame later at the soonest.
  static engine::Routine excuteDelay(float delaytime, Action ac);

  /// Its own image catches the first tap.
  engine::Ref<engine::Node> m_root;
  engine::Ref<SlidingPanel> m_setPanel;
  engine::Ref<engine::Node> m_battlePanel;
  /// The game's name, which makes room for the choice of camp.
  engine::Ref<engine::Node> m_generalObject;

  engine::Ref<UIManager> m_uimanager;
  ui_view m_nextView = ui_view::ui_view_none;
  /// The advisor has promised the reward for playing the tutorial.
  bool m_newPlayerTechRew = false;
  /// Those that the choice of camp has hidden.
  std::vector<engine::Ref<engine::Node>> m_hiddenButtons;
};

}  // namespace cvn
