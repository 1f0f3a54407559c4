// The mission screen's template fields, and its life.

#include "menus/mission_selected.h"

#include "core/global.h"
#include "engine/scene/schema.h"
#include "engine/widgets/button.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text.h"

namespace cvn {

using namespace engine;

// Ties the names used in the screen's template to members and handlers. The strings are the
// contract with the template: a member can be renamed freely, but its string must stay as the
// template has it.
void MissionSelected::describe(Schema& schema) {
  using Self = MissionSelected;
  BaseUI::describe(schema);
  schema.field("m_xunzhang", &Self::m_xunzhang)
      .field("m_money", &Self::m_money)
      .field("m_botton", &Self::m_botton)
      .field("m_title", &Self::m_title)
      .field("m_root", &Self::m_root)
      .field("m_btnAxis", &Self::m_btnAxis)
      .field("m_btnAllines", &Self::m_btnAllines)
      .field("m_difBtns", &Self::m_difBtns)
      .field("m_btnTips", &Self::m_btnTips)
      .field("mPanelIndex", &Self::mPanelIndex)
      .field("m_taskRed", &Self::m_taskRed)
      .field("m_btnfb", &Self::m_btnfb)
      .field("m_btnTb", &Self::m_btnTb)
      .field("m_btnGift", &Self::m_btnGift)
      .field("m_btnNewGift", &Self::m_btnNewGift)
      .field("m_exitTar", &Self::m_exitTar)
      .field("m_recommendBtn", &Self::m_recommendBtn)
      .field("m_adsTime", &Self::m_adsTime)
      .field("m_Scollorpage", &Self::m_Scollorpage)
      .field("m_MissionItemRootAxis", &Self::m_MissionItemRootAxis)
      .field("m_MissionItemRootAllines", &Self::m_MissionItemRootAllines)
      .field("m_itemMaxScale", &Self::m_itemMaxScale)
      .field("m_itemMinScale", &Self::m_itemMinScale)
      .field("m_missionDialog", &Self::m_missionDialog)
      .field("m_WarmingPanel", &Self::m_WarmingPanel)
      .field("m_leaderImage", &Self::m_leaderImage)
      .field("m_trainRoot", &Self::m_trainRoot)
      .field("m_trainItem", &Self::m_trainItem);

  // These are called by name from the template. keyTectree is overloaded, so the cast picks the
  // version without arguments.
  schema.handler("keySelectedCamp", &Self::keySelectedCamp)
      .handler("keySelectedDifMode", &Self::keySelectedDifMode)
      .handler("keyShop", &Self::keyShop)
      .handler("ToXzShop", &Self::ToXzShop)
      .handler("ToMoneyShop", &Self::ToMoneyShop)
      .handler("keyTectree", static_cast<void (Self::*)()>(&Self::keyTectree))
      .handler("keyHQ", &Self::keyHQ)
      .handler("keyTroop", &Self::keyTroop)
      .handler("keyGeneral", &Self::keyGeneral)
      .handler("keyBack", &Self::keyBack)
      .handler("keyDailyTaks", &Self::keyDailyTaks)
      .handler("keyAchieve", &Self::keyAchieve)
      .handler("keyHelp", &Self::keyHelp)
      .handler("keyDisHelp", &Self::keyDisHelp)
      .handler("keyRecommend", &Self::keyRecommend)
      .handler("keyShowDaily", &Self::keyShowDaily)
      .handler("keyToFacebookWeb", &Self::keyToFacebookWeb)
      .handler("keyToTieBaDialog", &Self::keyToTieBaDialog)
      .handler("keyAch", &Self::keyAch)
      .handler("keySelectedMission", &Self::keySelectedMission)
      .handler("keyExitSelectGq", &Self::keyExitSelectGq)
      .handler("keyStartGame", &Self::keyStartGame)
      .handler("keyContinue", &Self::keyContinue)
      .handler("keyRestart", &Self::keyRestart)
      .handler("closeWarning", &Self::closeWarning)
      .handler("keyComingSoon", &Self::keyComingSoon)
      .handler("keyAddTroop", &Self::keyAddTroop)
      .handler("emptySlot", &Self::emptySlot)
      .handler("showSelectTrainView", &Self::showSelectTrainView)
      .handler("keyExitSelectGeneralTrainView", &Self::keyExitSelectGeneralTrainView)
      .handler("keyNewGift", &Self::keyNewGift)
      .handler("keyADs", &Self::keyADs);
}

void MissionSelected::onCreate() {
  m_canvas = &canvasNode();
  // Needs m_canvas from the line above. The light may be missing, and markItem then does nothing.
  light = m_canvas->find("light");
  gatherHubParts();
}

// Connects the widgets, hides the title and the hub for the arrival, and then enters in one of two
// ways: at once, or after a zoom over the map.
void MissionSelected::onStart() {
  BaseUI::onStart();
  m_btnTips->clicked.connect(this, [this] { showTips(*m_canvas, mPanelIndex); });
  m_Scollorpage->changed.connect(this, &MissionSelected::onScollorValueChanged);
  m_title->setActive(false);
  m_root->setActive(false);
  // A drag would compete with the tweens that bring the page to its place.
  setMapTouchable(false);

  if (Global.isFriEntMap) {
    // Arriving this way gives one new chance to show the first-purchase package, which
    // showSignInOrPackage or afterSignIn uses up.
    Global.mShowFirstPackage = true;
    zoomInOnArrival();
  } else {
    enter();
  }

  // After zoomInOnArrival these calls run while the zoom is still going on, before enter(). They
  // must not count on anything that startInitView sets up, such as m_MissionItemRoot.
  showSideButtons();
  checkTaskRed();
  checkNewGift();
  checkShowHuTui();
  showOfferLight();
}

// The order matters. startMissionAnima shows the page and starts its travel; startInitView then
// draws the items on it without disturbing that travel, as the camp stays the same. isFriEntMap is
// cleared last, because startInitView still reads it to decide whether the items pop in.
void MissionSelected::enter() {
  startMissionAnima();
  startInitView();
  Global.isFriEntMap = false;
}

void MissionSelected::onUpdate() {
  checkNewGift();
  showFollowBadge();
  // Reading the flag also lowers it, so several requests between two updates cause a single
  // refresh of the medals.
  if (std::exchange(Global.m_flashGold, false)) updateXunzhang();
  showVideoCountdown();
}

void MissionSelected::onDestroy() {
  // A chance that was not used ends with the screen, and does not carry over to a later visit that
  // arrives without the zoom.
  Global.mShowFirstPackage = false;
}

}  // namespace cvn
