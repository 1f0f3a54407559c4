#pragma once

#include <string>
#include <vector>

#include "board/battle_screen.h"
#include "core/piece_kinds.h"
#include "ui/base_ui.h"

namespace engine {
class AudioSource;
class Button;
class Canvas;
class Image;
class Text;
}  // namespace engine

namespace cvn {

/// The heads-up display of a battle, and the player's orders on their way to the board. Each group
/// below names the source file that holds it.
class BattleView final : public BaseUI, public BattleScreen {
 public:
  static void describe(engine::Schema& schema);

  /// The screen of the running battle.
  static inline engine::Ref<BattleView> s_Instance;

  // Counters and small displays (battle_view.cpp)

  void showBackButton(bool shown) override;
  void showEndTurnButton(bool shown) override;
  void showCommandBar(bool shown) override;
  void showPauseButton() override;
  void showInputBlocker(bool shown) override;
  bool IsTouchedUI() const override;
  void showMessage(const std::string& text) override;
  void showMessageA(const std::string& text) { showMessage(text); }

  void updateMaterials() override;
  void updateSurplusNum() override;
  void updateSurplusNum(int count) override;
  void updateMapData(PiecesLogic* piece) override;
  void showOccopyEft(BoardTile& tile) override;
  void showHideEft(BoardTile& tile) override;

  void showAiFlag() override;
  void DisAiFlag() override;
  void setAiFlag(const std::string& spritePath) override;
  void keySkipAI();
  void keyShowTarget();
  /// Selects the next unit that has not moved.
  void selectNoMove();

  // The start and the end of the player's turn (turn_panels.cpp)

  void showTurnPanel(int addgold, int addsteel, int addoil) override;
  /// Closes the turn panel.
  void disTrunPanel();
  /// Asks whether to end the turn; the two after it are the answers no and yes.
  void showContralPanel();
  void disContralPanel();
  void keyExitContral();

  // The command bar (command_bar.cpp, command_handlers.cpp)

  /// The cell whose commands the bar shows.
  BoardTile* m_curSelectedTile = nullptr;

  void selectedTile(BoardTile& tile) override;
  void resetSelectTile() override;
  void sureMove() override;
  /// Starts the command that the button's tag names.
  void keyCmd(engine::Node& obj);
  void keyBack();
  void keyInfo();
  /// Marks the vehicles that the unit can pin.
  void keyFanTank();
  /// Marks the mines that the unit can clear.
  void keyRemoveJianZhu();
  void showAskStandbyPanel(engine::Node& trs);
  void hideKeyBack() { showBackButton(false); }

  // Producing, building and giving generals (purchases.cpp)

  /// Open the production panel: with the building's own list, and with all kinds that it can make.
  void keyBuild();
  void keyProduct();
  void showBuildPanel(const std::vector<int>& idxs);
  void showBuildPanel(KindMask types);
  void disBuildPanel();
  /// Tells the player what is short, if anything.
  bool canPay(const piecesData& type);
  /// Buys a unit in the selected building, or arms its airdrop.
  void buildTile(const piecesData& pd);

  /// Opens the panel of what infantry can build.
  void keyBuileForBubing();
  /// Shows the sites for the structure chosen there.
  void keyBuildJianZhu();
  void disMakeBuildPanel();
  PiecesLogic* buildTileForBuBind(const piecesData& type, BoardTile& site) override;

  void keyAddGeneral();
  /// Puts a general at the head of the selected unit.
  void giveGeneral(int idx);

  // The unit's information (unit_info_panel.cpp)

  /// Opens it.
  void keyShowMgsPanel();
  /// Fills its combat values, which lie under `trs`.
  static void updateMsgAttribute(engine::Node& trs, const PiecesLogic& pl);
  /// Asks whether to disband the unit.
  void KeyCutArmy();
  void keyExitMsgPanel();

  // Pause, options and leaving (pause_menu.cpp)

  void showPausePanel();
  void DisPausePanel();
  /// Switches the close-up fights off or on.
  void closeSkipBattleAnim();
  /// Shows the state of that switch.
  void changewatchBattleImage();
  void showOpt();
  /// Closes the options.
  void disPot();
  void soundVolume();
  void musicVolume();
  void showMapGrid();
  void showHelp();
  void disHelp();
  /// `needOnEvent` reports a tutorial that was broken off.
  void keyExitGame(bool needOnEvent);
  void keyRestartGame();

  // Victory and defeat (battle_result.cpp)

  void showWinPanel() override;
  void showFaildPanel() override;
  void DisWinPanel();
  /// Both end the program.
  void keyRetry() { keyExit(); }
  void keyExit();

  // The tutorials (tutorial.cpp)

  void showTeachText(const std::string& text, engine::Vec2 position, float delay,
                     bool showTounPanl) override;
  void disTeachText() override;
  /// A tap on the tutorial's text.
  void disTechTextTouchPanel();
  void showMoveTeachSecondConfirm() override;
  /// Lets the player confirm the first move.
  void toTeachMoveSetp2();
  void teachSupply();
  void startClearMineTeach();
  void showNextMineTeachMsg();
  void showBuildBunkerTeach() override;
  void showTargetTeach() override;
  void endTurnteach() override;
  void keyTeachPanelItemSelected(engine::Node& item);

  // The leader's skill (leader_skill_panel.cpp)

  void updateSkillPanelData() override;
  void keySkillBtn();
  void showSkillPanel();
  void keyDisSkillPanel();
  void keyReleaseSkill();

  // A template may bind these; the game has nothing to do for them.

  void keyUpgrade() {}
  /// Supply.
  void keyBuji() {}
  void keyTeachInfo() {}
  void showTeachPanel(int /*idx*/) {}
  void keyDisTeachPanel() {}
  void keyTeachPanelItem(const std::string& /*content*/) {}
  void keyTargetDetail() {}

 private:
  using NodeRef = engine::Ref<engine::Node>;
  using TextRef = engine::Ref<engine::Text>;
  using PanelRef = engine::Ref<SlidingPanel>;

  // battle_view.cpp
  void onCreate() override;
  void onStart() override;
  void playMusic();
  void showGoal();
  void showScoutButtons(bool shown);
  void playCellEffect(const PiecesLogic* on);
  /// Hides the capture effect.
  void disOccupEft();
  PiecesLogic* selectedPiece() const;

  // turn_panels.cpp
  void endTurn();

  // command_bar.cpp, command_handlers.cpp
  void fillCommandBar(PiecesLogic& piece, const BoardTile& tile);
  engine::Button* commandButton(std::string_view tag) const;
  void orderStandby(PiecesLogic& unit);
  void orderCamouflage(PiecesLogic& unit);
  void orderScatterFire(PiecesLogic& unit);
  void orderMove(PiecesLogic& unit);
  void orderAttack(PiecesLogic& unit);
  void awaitTarget(const std::string& command);
  void undo(const std::string& command);
  void runPendingStandby();

  // purchases.cpp, unit_info_panel.cpp
  void openBuildPanel();
  void buy(const piecesData& type);
  void showUnitGeneral(const PiecesLogic& unit);
  void disband();

  // pause_menu.cpp
  void showVolumes();
  void showGridSwitch();
  void tickSlider();

  // battle_result.cpp
  bool beginResult();
  /// The banners of victory and of defeat.
  void showWinEft();
  void showFailedEft();
  /// The screens that follow them.
  void settlementPanel();
  void faildPanel();

  // tutorial.cpp
  void say(std::string_view key, engine::Vec2 position, bool awaitsTap = false, float delay = 0);
  void hideTeachPrompts();
  engine::Node& screenHand();
  engine::Tween pointAtWidget(const engine::Node& widget, float seconds);
  void pointAtCommand();
  void pointAtBuildButton(const SlidingPanel& panel);
  void greetRecruit();
  void startFirstTurn();
  engine::Routine startBattleTeach();
  void startGeneralTeach();
  void finishGeneralTeach();
  void endTeachSteps();
  void onLateUpdate() override;
  /// Logs each time the player's turn comes to where it may be ended.
  void watchEndOfTurn();
  static bool isLessonAbout(const BoardTile& tile);
  void teachSelection();
  void allowOnly(std::string_view command);
  void teachAttack();
  engine::Routine teachTown();
  void teachProduction();
  engine::Routine turnToSupplyTruck();
  void teachMineChoice();
  void teachBuildSite();

  // leader_skill_panel.cpp
  void showSkillButton(bool shown);
  void playSkillBanner();
  void disSkillEft();

  TextRef m_txtGold;
  TextRef m_txtSteel;
  TextRef m_txtOil;
  TextRef m_turnNum;
  /// How many units can still act.
  TextRef m_SurplusNumTxt;
  /// The terrain's picture, and its bonuses to attack and defence.
  engine::Ref<engine::Image> m_imgDixing;
  TextRef m_txtDixingAtk;
  TextRef m_txtDixingDef;
  /// The flag of the country that the computer is playing.
  engine::Ref<engine::Image> m_aiContralFlag;
  NodeRef m_hourglass;

  NodeRef m_bottom;  ///< The command bar.
  std::vector<engine::Ref<engine::Button>> mBottomBtns;
  engine::Ref<engine::Button> m_exitTurnBtn;
  NodeRef m_backBtn;
  NodeRef m_pauseBtn;
  NodeRef m_showTarget;
  NodeRef m_getNoMoveBut;  ///< Selects the next idle unit.
  NodeRef m_skillBut;
  /// The close-up fights' switch, on and off.
  NodeRef m_skipOpen;
  NodeRef m_skipClose;

  PanelRef m_msgPanel;  ///< The unit's information.
  PanelRef m_buildPanel;
  PanelRef m_makeBuildPanel;
  PanelRef m_trunPanel;     ///< Opens each turn.
  PanelRef m_contralPanel;  ///< Confirms the end of a turn.
  PanelRef m_puasePanel;    ///< The pause menu.
  PanelRef m_optPanel;
  NodeRef m_generalSkillPanel;
  NodeRef m_generalSkillEft;
  /// Swallows every tap.
  NodeRef m_disInputPanel;
  // A template may do without these three.
  PanelRef m_WinPanel;
  NodeRef m_helpPanel;
  NodeRef m_askStandbyPanel;

  engine::Ref<engine::AudioSource> ads;
  engine::Ref<engine::Canvas> m_Canvas;
  /// The main camera.
  engine::Ref<engine::Camera> m_mianCamera;
  NodeRef m_occupyEftObject;
  /// The ids or kinds that a build panel was last given.
  std::vector<int> m_buildPiecesIdx;
  /// A result has been shown.
  bool m_isshowwein = false;
  bool m_mayEndTurn = false;
  float m_nextSliderTick = 0;

  NodeRef m_teachObj;  ///< The hand that points at buttons.
  NodeRef m_teachText;
  /// When that text was last shown.
  float recofrTime = 0;
  /// The one command button that the tutorial's step allows.
  NodeRef teachtmp;
  NodeRef m_curselectedTeachItem;
};

}  // namespace cvn
