// What greets the player on the mission screen: an offer, a lesson, the day's reward, a question.

#include "core/audio_manager.h"
#include "core/global.h"
#include "engine/io/log.h"
#include "menus/mission_progress.h"
#include "menus/mission_selected.h"
#include "menus/offers.h"
#include "profile/player_data.h"
#include "services/adverts.h"
#include "services/promotions.h"
#include "services/sign_in.h"
#include "ui/guide.h"
#include "ui/tr.h"

namespace cvn {

using namespace engine;

namespace {

/// The map has all but come to rest by then.
constexpr float kPointerDelay = 1;
constexpr float kHintDelay = 0.3f;

void ignoreTouches(const Node* button) {
  // A null button is passed over, so the results of find() and itemOf() can be handed in
  // unchecked.
  if (button) button->require<Image>().catchesTouches = false;
}

bool mayOfferPackage() {
  return !Global.m_showInterstitial && isAnyOfferSettled();
}

// Due when either camp's open level is 2 or 7, or, with any progress at all, if the player has not
// been asked here before. At levels 3 and 0 the first visit asks, and the next waits for a
// milestone.
bool isRatingDue() {
  if (!Global.m_showMissionViewRate || PlayerData.m_hasRate) return false;
  const auto isMilestone = [](int level) { return level == 2 || level == 7; };
  const int axis = PlayerData.m_curOpenLevel;
  const int allies = PlayerData.m_curOpenLevelAllines;
  if (isMilestone(axis) || isMilestone(allies)) return true;
  return Global.m_rateNumInMission <= 0 && (axis > 0 || allies > 0);
}

}  // namespace

// Settles what greets the player, then draws the map. Opening carries the outcome: a greeting that
// fills the screen withdraws the permission for the rating request, the advert, or both.
void MissionSelected::startInitView() {
  AudioManager::playMusic(AudioManager::m_commonPlayer,
                          Global.playsAllies() ? "bgm_readywar_s" : "bgm_readywar_d");
  m_curSeleced = PlayerData.m_curOpenLevel;
  updateXunzhang();

  Opening opening;
  const bool offered = showNewPlayerOffer();
  // startLesson stands first so that it runs even when an offer was shown. The sign-in reward and
  // the package get their turn only if there was neither.
  if (!startLesson(opening) && !offered) showSignInOrPackage(opening);

  // On arrival with isFriEntMap set, the flag is false for the one draw below, which makes the
  // items pop in. It is raised again before keySelectedDifMode redraws them, or they would be
  // hidden and started a second time.
  m_isExcuteItemInitAnima = !Global.isFriEntMap;
  keySelectedCamp(toInt(Global.m_curSelectedCamp));
  m_isExcuteItemInitAnima = true;
  showWarming();

  const bool asksForRating = opening.canshowrate && cheackRate();
  // The exchange comes last, so the pending advert is used up only when it is really requested;
  // otherwise it stays pending.
  if (opening.canshowAds && !asksForRating && std::exchange(Global.m_showInterstitial, false)) {
    AdsScript::RequestInterstitial();
  }
  keySelectedDifMode(toInt(Global.m_diffMode));
}

void MissionSelected::showSignInOrPackage(Opening& opening) {
  if (SignInUnits::canGetReward()) {
    opening = {.canshowrate = false, .canshowAds = false};
    SignInUnits::open(whileAlive(this, &MissionSelected::afterSignIn));
  } else if (mayOfferPackage() && std::exchange(Global.mShowFirstPackage, false)) {
    // The chance to show the package is spent by now, even if nothing turns out to be on offer.
    // Only a dialog that opened holds back the rating.
    if (openLevel() > 0 && showPackage()) opening.canshowrate = false;
  }
}

void MissionSelected::afterSignIn(bool getrewarx) {
  if (!getrewarx) return;
  updateXunzhang();
  // No request for a rating follows a reward, until the game is started again.
  PlayerData.m_hasRate = true;
  // The package is offered directly below, so the chance kept for the opening must not bring it up
  // again.
  Global.mShowFirstPackage = false;
  if (mayOfferPackage() && openLevel() > 0) showPackage();
}

bool MissionSelected::cheackRate() {
  if (!isRatingDue()) return false;
  ++Global.m_rateNumInMission;
  // Lowered before the view opens, so no further request follows until the flag is raised
  // elsewhere.
  Global.m_showMissionViewRate = false;
  RateView::open();
  return true;
}

// Lessons

bool MissionSelected::startLesson(Opening& opening) {
  const Camp camp = Global.m_curSelectedCamp;
  if (openLevel() == 0) {
    pointAtFirstMission();
    return true;
  }
  if (!PlayerData.m_isteachTroop && PlayerData.getTroopCountByCamp(camp) > 0) {
    TeachTroop();
  } else if (!PlayerData.m_isteachGeneralView && PlayerData.getGeneralCountByCamp(camp) > 0) {
    TeachGeneral();
  } else {
    return false;
  }
  opening = {.canshowrate = false, .canshowAds = false};
  return true;
}

// Only the hand shows: nothing is dimmed, and every button stays live.
void MissionSelected::pointAtFirstMission() {
  constexpr Vec2 kHintPlace{0, -100};

  // Looks on currentPage() because this runs before the first draw of the map has set
  // m_MissionItemRoot.
  Node* item = itemOf(currentPage(), 0);
  if (!item) {
    logError("The map has no first mission to point at");
    return;
  }
  item->setActive(true);
  GuidView& guide = openGuide();
  // The mission's name stands under its marker.
  guide.mArrowFromAbove = true;
  guide.setTargetObject(*item, true);
  guide.setDescrib(tr("key_trs_passlevel1"), 0);
  guide.setTextPanelPos(kHintPlace);
  guide.mTxtPanel->setActive(false);
  guide.mMaskPanel->color = kClear;
  guide.mMaskPanel->catchesTouches = false;
  // The page is still moving when the guide opens, so its clip is worked out again later.
  callLater(kPointerDelay, &MissionSelected::updateTeach);
}

void MissionSelected::updateTeach() {
  // The guide may have been closed before the delayed call arrives.
  if (mTeachPanel) mTeachPanel->require<GuidView>().updateClip();
}

void MissionSelected::TeachTroop() {
  teachButton("btn_troop", "teach3", "key_trs_teachLoolTroop");
}

void MissionSelected::TeachGeneral() {
  teachButton("btnback", "teach4", "key_trs_teachLoolTroop2");
}

// The guide aims at an anchor that lies still, while the buttons are yet to slide in under it.
void MissionSelected::teachButton(std::string_view button, std::string_view anchor,
                                  std::string_view hintKey) {
  constexpr Vec2 kHintPlace{0, 10};

  // Looked up before any touches are turned off, so a missing anchor leaves the screen usable.
  Node* target = m_canvas->find(anchor);
  if (!target) {
    logError("The mission screen has no anchor {}", anchor);
    return;
  }
  // Each hub button but the taught one stops reacting, and so do the first two Axis missions
  // below, which leaves the player the button that the guide points at.
  for (const char* name : {"btn_troop", "btnback", "btn_shop", "btn_tech", "btn_hepl", "btn_hq"}) {
    if (name != button) ignoreTouches(m_botton->find(name));
  }
  for (const int level : {0, 1}) ignoreTouches(itemOf(*m_MissionItemRootAxis, level));

  GuidView& guide = openGuide();
  guide.setTextPanelPos(kHintPlace);
  guide.setTargetObject(*target);
  guide.setDescrib(tr(hintKey), kHintDelay);
}

GuidView& MissionSelected::openGuide() {
  // One guide at a time: an earlier one, even if hideGuide has only hidden it, is destroyed before
  // its reference is replaced.
  if (mTeachPanel) mTeachPanel->destroy();
  GuidView& guide = GuidView::open(*m_canvas);
  mTeachPanel = &guide.node();
  return guide;
}

void MissionSelected::hideGuide() {
  if (mTeachPanel) mTeachPanel->setActive(false);
}

}  // namespace cvn
