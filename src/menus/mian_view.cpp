/*
 * Runs the main menu: the title that waits for a tap, the buttons that follow it, the offer of the
 * tutorial, the choice of campaign and the settings. The first visit stays at the title until
 * touchStart, while later ones pass it in onCreate and go straight to the buttons, or to the
 * campaigns after the tutorial. The tutorial and the campaigns write their choices to Global first
 * and then change the scene or view. Opening the campaigns remembers which buttons were on, and
 * closing them puts those back.
 */
#include "menus/mian_view.h"

#include "core/audio_manager.h"
#include "core/global.h"
#include "core/host_bridge.h"
#include "core/options.h"
#include "engine/io/settings.h"
#include "engine/motion/skeleton.h"
#include "engine/scene/scene.h"
#include "engine/scene/schema.h"
#include "engine/widgets/slider.h"
#include "menus/offers.h"
#include "menus/promotion.h"
#include "profile/player_data.h"
#include "services/sign_in.h"
#include "ui/advisor.h"
#include "ui/custom_widgets.h"
#include "ui/tr.h"

namespace cvn {

using namespace engine;
using enum res_Location;

namespace {

constexpr int kTutorialReward = 500;
constexpr float kEntranceSeconds = 0.5f;
constexpr float kShareTravel = 200;
constexpr float kCampTravel = 500;

constexpr std::array kMenuButtons{"btn_battle", "btn_pvp",           "btn_opt",
                                  "btn_teach",  "btn_shareFaceBook", "btn_FaceBookFollow",
                                  "btn_backup", "btn_recommend",     "btn_showgeneral"};

void slideInFromSide(Node& node, float offset) {
  // A slide still running is finished first. Otherwise its halfway position would be taken for the
  // resting place: a button at home on 100, caught at 180, would stay at 180 for good.
  tween::complete(node);
  const float place = node.localPosition().x;
  node.setLocalX(place + offset);
  tween::moveLocalX(node, place, kEntranceSeconds).ease(Ease::OutBack);
}

void fadeIn(Image& image) {
  // Replaces the whole colour, so a tint set earlier is lost and the image ends as plain white.
  image.color = kWhite.withAlpha(0);
  tween::fade(image, 1, kEntranceSeconds);
}

void storeFlag(std::string_view key) {
  settings().setInt(key, 1);
  settings().save();
}

}  // namespace

void MianView::describe(Schema& schema) {
  BaseUI::describe(schema);
  schema.field("m_root", &MianView::m_root)
      .field("m_setPanel", &MianView::m_setPanel)
      .field("m_battlePanel", &MianView::m_battlePanel)
      .field("m_generalObject", &MianView::m_generalObject)
      .handler("touchStart", &MianView::touchStart)
      .handler("keyBattleMode", &MianView::keyBattleMode)
      .handler("keyExitBattlePalen", &MianView::keyExitBattlePalen)
      .handler("keyAxisMode", &MianView::keyAxisMode)
      .handler("keyAlinesMode", &MianView::keyAlinesMode)
      .handler("keyToMission", &MianView::keyToMission)
      .handler("keyTeach", &MianView::keyTeach)
      .handler("keyToGeneral", &MianView::keyToGeneral)
      .handler("keyPVP", &MianView::keyPVP)
      .handler("keySet", &MianView::keySet)
      .handler("disPot", &MianView::disPot)
      .handler("soundVolume", &MianView::soundVolume)
      .handler("musicVolume", &MianView::musicVolume)
      .handler("showMapGrid", &MianView::showMapGrid)
      .handler("keyBackUp", &MianView::keyBackUp)
      .handler("keyToFaceBook", &MianView::keyToFaceBook)
      .handler("keyToFollow", &MianView::keyToFollow)
      .handler("keySocialLinks", &MianView::keySocialLinks)
      .handler("keyRecommend", &MianView::keyRecommend)
      .handler("keyToSignIn", &MianView::keyToSignIn)
      .handler("keyOK", &MianView::keyOK)
      .handler("ImageChange", &MianView::ImageChange);
}

void MianView::onCreate() {
  // The flag is taken down on the first visit, which leaves the title up for touchStart to
  // dismiss.
  if (!std::exchange(Global.m_firestInMainview, false)) {
    leaveTitle();
    // Still set when the player comes back from the tutorial, who then lands at the campaigns;
    // keyToMission clears it.
    if (Global.m_isInTeach) {
      startRoutine(excuteDelay(0, [this] { keyBattleMode(); }));
    } else {
      showButtonsAnima();
    }
    storeFlag("mainviewFirstin");
  }
  loadOptions();
  AudioManager::playMusic(AudioManager::m_commonPlayer, "bgm_logo");
  show({"btn_recommend"}, platformPromotes() && checkShowHuTui());
}

void MianView::onStart() {
  BaseUI::onStart();
  m_uimanager = &UIManager::get();
  Node& caption = m_root->child("Text");
  // The caption is already inactive if onCreate has passed the title, so nothing is played then.
  if (!Global.isChinese() && caption.isActive()) {
    caption.require<Skeleton>().play("animation", true);
  }
}

Routine MianView::excuteDelay(float delaytime, Action ac) {
  co_await Seconds{delaytime};
  ac();
}

bool MianView::checkShowHuTui() {
  return earnPromotionButton();
}

// The title and the buttons

void MianView::touchStart() {
  playClick();
  leaveTitle();
  showButtonsAnima();
  // showButtonsAnima makes no offer while a reward is due, so the offer follows when the reward
  // dialog reports back, whether or not the reward was collected.
  if (SignInUnits::canGetReward()) {
    SignInUnits::open(whileAlive(this, [this](bool /*collected*/) { offerTutorial(); }));
  }
}

void MianView::leaveTitle() {
  m_root->require<Image>().catchesTouches = false;
  // Or a tap on anything that is not a button itself would travel up to it.
  m_root->require<Button>().setEnabled(false);
  show({"Text"}, false);
}

void MianView::show(std::initializer_list<std::string_view> names, bool shown) {
  for (const std::string_view name : names) {
    // Names that the scene lacks are skipped.
    if (Node* part = m_root->find(name)) part->setActive(shown);
  }
}

void MianView::showButtonsAnima() {
  if (Global.resType == res_Location_en) {
    show({"btn_shareFaceBook"}, true);
  } else {
    show({"btn_FaceBookFollow", "btn_shareFaceBook"}, false);
  }
  show({"btn_battle", "btn_opt", "btn_teach", "btn_showgeneral"}, true);

  slideInFromSide(m_root->child("btn_shareFaceBook"), kShareTravel);
  for (const char* name : {"btn_battle", "btn_pvp", "btn_opt", "btn_teach", "btn_showgeneral"}) {
    unfold(m_root->child(name), kEntranceSeconds, 0).ease(Ease::OutBack);
  }
  // The day's reward comes first.
  if (Global.isnewPlayer && !SignInUnits::canGetReward()) offerTutorial();
}

void MianView::disButtons() {
  for (const char* name : kMenuButtons) {
    Node& button = m_root->child(name);
    // Only buttons that were on are remembered, so closing the campaigns does not bring up one
    // that was hidden. A second call finds none on and adds nothing.
    if (button.isActive()) m_hiddenButtons.emplace_back(&button);
    button.setActive(false);
  }
}

void MianView::keyToSignIn() {
  show({"SignIn"}, true);
  show({"btn_tomission", "btn_showgeneral", "btn_shareFaceBook", "btn_FaceBookFollow"}, false);
}

void MianView::keyOK() {
  show({"SignIn"}, false);
  show({"btn_tomission", "btn_shareFaceBook", "btn_FaceBookFollow"}, true);
}

// The tutorial

void MianView::offerTutorial() {
  // Taking the flag down here limits the offer to one, whichever path reaches it first.
  if (!std::exchange(Global.isnewPlayer, false)) return;
  const auto accept = [this] {
    androidMethd::onEvent("teach_chose_yes", "param,yes");
    keyTeach();
  };
  const auto decline = [] {
    androidMethd::onEvent("teach_chose_no", "param,no");
    playClick();
  };
  // Accepting uses this view, so it is tied to the view's life; declining touches no member and
  // needs no such guard.
  ncpPanel& advisor = ncpPanel::ask(tr("key_trs_newplayer"), whileAlive(this, accept), decline);
  advisor.btn1->node().at<CustomText>("Text").flushTextKey("key_yes");
  advisor.btn2->node().at<CustomText>("Text").flushTextKey("key_no");
  // The reward is promised once. keyTeach pays it, so a player who declines can still earn it from
  // the tutorial button while this view lasts.
  if (!std::exchange(PlayerData.m_isGetTechReward, true)) {
    m_newPlayerTechRew = true;
    advisor.btn1->node().child("reward").setActive(true);
  }
}

void MianView::keyTeach() {
  // The promise is cleared as it is paid, so another press does not add the 500 again.
  if (std::exchange(m_newPlayerTechRew, false)) {
    PlayerData.Money += kTutorialReward;
    PlayerData.saveToFile();
  }
  requestNewPlayerOffer();
  storeFlag("teachlevelflag");
  playClick();

  // LoadingView reads this flag and takes the tutorial's map instead of the level's own. The lines
  // below also wipe the choice of troops and leader that an earlier battle may have left.
  Global.m_isInTeach = true;
  Global.isnewPlayer = false;
  Global.m_curSelectedCamp = Camp::Camp_Axis;
  Global.setCurFightLevel(0);
  Global.m_loadDataFromFile = false;
  Global.m_troopIdxInGame.fill(-1);
  Global.m_leaderIdx = -1;
  androidMethd::onEvent("button_teach_tap");
  scene().load("Loading");
}

// The campaigns

void MianView::keyBattleMode() {
  playClick();
  disButtons();
  m_generalObject->setActive(false);
  showBattlePanel();
}

void MianView::showBattlePanel() {
  m_battlePanel->setActive(true);
  for (const auto& [name, offset] :
       {std::pair{"btn_axis", -kCampTravel}, {"btn_alinex", kCampTravel}}) {
    Node& card = m_battlePanel->child(name);
    slideInFromSide(card, offset);
    fadeIn(card.require<Image>());
  }
}

void MianView::keyExitBattlePalen() {
  m_battlePanel->setActive(false);
  m_generalObject->setActive(true);
  // The list is emptied as it is used, ready for the next visit to the campaigns. showButtonsAnima
  // runs afterwards and has the last word on the buttons it sets.
  for (Node* button : std::exchange(m_hiddenButtons, {})) button->setActive(true);
  showButtonsAnima();
}

void MianView::keyAxisMode() {
  androidMethd::onEvent("axis_chose", "param,Camp_Axis");
  startCampaign(Camp::Camp_Axis);
}

void MianView::keyAlinesMode() {
  androidMethd::onEvent("soviet_chose", "param,Camp_Allies");
  startCampaign(Camp::Camp_Allies);
}

void MianView::startCampaign(Camp camp) {
  // Both campaign buttons start on easy, and the choice is in place before the view changes.
  Global.m_diffMode = game_DiffcultMode::game_DiffcultMode_easy;
  Global.m_curSelectedCamp = camp;
  keyToMission();
}

void MianView::keyToMission() {
  playClick();
  Global.m_isInTeach = false;
  UIManager::stopInput();
  m_nextView = ui_view::ui_view_mission;
  toView();
}

void MianView::keyToGeneral() {
  playClick();
  fadeOut(kEntranceSeconds, node());
  // Input stays off for the half second of the fade, or another button could overwrite m_nextView
  // before toView reads it.
  UIManager::stopInput();
  m_nextView = ui_view::ui_view_general;
  callLater(kEntranceSeconds, &MianView::toView);
}

void MianView::toView() {
  m_uimanager->setNextView(m_nextView);
  m_uimanager->loadView();
}

// Settings

Slider& MianView::slider(std::string_view name) const {
  return m_setPanel->body->at<Slider>(name);
}

void MianView::keySet() {
  playClick();
  m_setPanel->open();
  slider("Slider_sound").setValue(AudioManager::m_soundVolume);
  slider("Slider_music").setValue(AudioManager::m_musicVolume);
  showGridState();
}

void MianView::soundVolume() {
  playClick();
  // Storing the value is all that happens here, while musicVolume also hands its own on through
  // setMusicVolume.
  AudioManager::m_soundVolume = slider("Slider_sound").value();
}

void MianView::musicVolume() {
  playClick();
  AudioManager::m_musicVolume = slider("Slider_music").value();
  musicVolumeUpdate();
}

void MianView::musicVolumeUpdate() {
  AudioManager::setMusicVolume(AudioManager::m_musicVolume);
}

void MianView::showMapGrid() {
  playClick();
  // Changes the setting in memory; disPot calls storeOptions when the panel closes.
  PlayerData.m_showGrid = !PlayerData.m_showGrid;
  showGridState();
}

void MianView::showGridState() {
  const bool on = PlayerData.m_showGrid;
  Node& button = m_setPanel->body->child("btn_grid");
  button.require<Image>().sprite = Sprite::load(on ? "texture/UI/ui_btn3" : "texture/UI/ui_btn4");
  button.at<CustomText>("Text").flushTextKey(on ? TextKey_Idx::key_on : TextKey_Idx::key_off);
}

void MianView::disPot() {
  playClick();
  m_setPanel->node().setActive(false);
  storeOptions();
}

}  // namespace cvn
