// The pause menu: options, help, and the two ways out of a battle.

#include "battleui/battle_view.h"
#include "battleui/hud.h"
#include "battleui/leave_battle.h"
#include "core/options.h"
#include "engine/io/settings.h"
#include "engine/scene/scene.h"
#include "engine/widgets/slider.h"
#include "ui/custom_widgets.h"
#include "ui/help_view.h"
#include "ui/ui_manager.h"

namespace cvn {

using namespace engine;

namespace {

constexpr int kBattleHelpTab = 3;
constexpr int kExitsPerOffer = 3;
/// A dragged slider clicks no faster than this.
constexpr float kSliderTickSeconds = 0.12f;

// Counts exits across sessions. With 2 stored, the next exit makes 3, raises the offer flag and
// stores 0 again.
void countExit() {
  const int exits = settings().getInt("exitNum") + 1;
  const bool isOfferDue = exits >= kExitsPerOffer;
  // Or-ing keeps an offer that is already due when this exit does not bring one.
  Global.mShowFirstPackage |= isOfferDue;
  settings().setInt("exitNum", isOfferDue ? 0 : exits);
  settings().save();
}

}  // namespace

void BattleView::showPausePanel() {
  // In the tutorial the menu stays shut through the first round, even while isTeaching() is false.
  const bool isFirstLessonTurn = Global.m_isInTeach && Global.m_roundInGame <= 1;
  if (isTeaching() || isFirstLessonTurn || battle().isDecided()) return;
  m_puasePanel->open();
  playClick();
  showVolumes();
  changewatchBattleImage();
}

void BattleView::DisPausePanel() {
  // Silent when close() reports that there was nothing to close.
  if (m_puasePanel->close()) playClick();
}

void BattleView::closeSkipBattleAnim() {
  playClick();
  Global.isSkipBattleAnim = !Global.isSkipBattleAnim;
  // The event is named after the new state: skipping the animations counts as "close_watch".
  androidMethd::onEvent(Global.isSkipBattleAnim ? "close_watch" : "open_watch");
  changewatchBattleImage();
  PlayerData.saveToFile();
}

void BattleView::changewatchBattleImage() {
  // The "open" image stands for animations that are played, hence the negation.
  m_skipOpen->setActive(!Global.isSkipBattleAnim);
  m_skipClose->setActive(Global.isSkipBattleAnim);
}

void BattleView::showOpt() {
  playClick();
  m_optPanel->open();
  showVolumes();
}

// Slider changes take effect while dragging; storeOptions runs only here, as the panel closes.
void BattleView::disPot() {
  playClick();
  m_optPanel->node().setActive(false);
  storeOptions();
}

// Both sliders take their value from AudioManager, which holds the volumes in force.
void BattleView::showVolumes() {
  m_optPanel->body->at<Slider>("Slider_sound").setValue(AudioManager::m_soundVolume);
  m_optPanel->body->at<Slider>("Slider_music").setValue(AudioManager::m_musicVolume);
}

void BattleView::soundVolume() {
  AudioManager::m_soundVolume = m_optPanel->body->at<Slider>("Slider_sound").value();
  tickSlider();
}

void BattleView::musicVolume() {
  AudioManager::setMusicVolume(m_optPanel->body->at<Slider>("Slider_music").value());
  tickSlider();
}

// Plays the click for a moving slider. A second of dragging gives at most 9 clicks, and changes
// that arrive while the options panel is not open stay silent.
void BattleView::tickSlider() {
  if (!m_optPanel->isOpen() || scene().time() < m_nextSliderTick) return;
  m_nextSliderTick = scene().time() + kSliderTickSeconds;
  playClick();
}

void BattleView::showMapGrid() {
  playClick();
  // Flips the setting and keeps the new value, which the event and the cells below then follow.
  const bool isOn = PlayerData.m_showGrid = !PlayerData.m_showGrid;
  showGridSwitch();
  androidMethd::onEvent(isOn ? "open_grid" : "close_grid");
  for (const auto& cell : battle().board) isOn ? cell->showBox() : cell->disBox();
}

void BattleView::showGridSwitch() {
  const Node& button = m_optPanel->body->child("btn_grid");
  const bool isOn = PlayerData.m_showGrid;
  setSprite(button, isOn ? "texture/UI/ui_btn3" : "texture/UI/ui_btn4");
  button.child(0).require<CustomText>().flushTextKey(isOn ? "key_on" : "key_off");
}

void BattleView::showHelp() {
  playClick();
  // The help becomes a sibling of this view, not its child, and opens at the battle's tab.
  instantiate<helpView>("Prefabs/uiPrefab/UI_help", node().parent()).index = kBattleHelpTab;
  androidMethd::onEvent("information_tap");
}

void BattleView::disHelp() {
  playClick();
  setShown(m_helpPanel, false);
}

// Leaves for the main screen from the tutorial, otherwise for the mission screen. The mission's
// save is not deleted here, unlike in keyRestartGame. needOnEvent matters only in the tutorial;
// leaving a mission is reported either way.
void BattleView::keyExitGame(bool needOnEvent) {
  if (Global.m_isInTeach) {
    UIManager::next_PrefabView = ui_view::ui_view_mian;
    if (needOnEvent) androidMethd::onEvent("teach_pause_exit");
  } else {
    UIManager::next_PrefabView = ui_view::ui_view_mission;
    reportRounds("exit_turn_de", "exit_turn_su");
  }
  countExit();
  playClick();
  // Comes last, since it destroys the board and the scene's nodes; the next screen has to be
  // chosen before it.
  leaveBattleFor("SceneUI");
}

void BattleView::keyRestartGame() {
  // The tutorial borrows the first mission's id, but has no save of its own.
  if (!Global.m_isInTeach) {
    dropMissionSave();
    // dropMissionSave has freed the army in PlayerData only, so that change is written here.
    PlayerData.saveToFile();
  }
  // Cleared in the tutorial too, so that the battle starts anew rather than from saved data.
  Global.m_loadDataFromFile = false;
  playClick();
  leaveBattleFor("Loading");
}

}  // namespace cvn
