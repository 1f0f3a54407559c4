/*
 * Runs the frame of the troop screen: its money and medal counters, its ways to other screens and
 * the lesson of the first visit. Opening the view sorts the player's troops into one list per
 * camp, shows the camp being played and starts the lesson if it has not been finished. The lesson
 * moves from target to target, each press asking for the next step, until the last step or a skip
 * records it as done in the player's data.
 */
#include "menus/headquarters.h"

#include <array>

#include <fmt/core.h>

#include "core/global.h"
#include "core/host_bridge.h"
#include "engine/scene/schema.h"
#include "engine/widgets/button.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text.h"
#include "profile/player_data.h"
#include "screens/screen_links.h"
#include "ui/guide.h"
#include "ui/tr.h"
#include "ui/ui_manager.h"

namespace cvn {

using namespace engine;
using enum ui_view;

namespace {

constexpr float kLeaveSeconds = 0.5f;

// Pages of the shop.
constexpr int kUnitsPage = 1;
// Has the same value as kRosterPage, but this one is sent to the shop and that one goes into
// m_uiParam.
constexpr int kMedalsPage = 2;
constexpr int kMoneyPage = 3;
/// What the shop hands back when it returns here.
constexpr int kRosterPage = 2;

constexpr int kLessonSteps = 5;
constexpr int kNoStep = -1;
constexpr float kHintDelay = 0.3f;
// Indexed by step. With fewer than five entries this would still compile, and the hints left over
// would get a default place.
const std::array<Vec2, kLessonSteps> kHintPlaces{
    {{0, 0}, {0, -180}, {200, -180}, {150, 70}, {0, -120}}};
/// Under the troop view: holds the button that skips the lesson.
constexpr std::string_view kSkipLayer = "teachImage2";

std::string lessonTarget(int step) {
  return fmt::format("teachImage{}", step);
}

}  // namespace

void HeadQuarters::describe(Schema& schema) {
  using Self = HeadQuarters;
  BaseUI::describe(schema);
  schema.field("m_TroopCell", &Self::m_TroopCell)
      .field("m_TroopView", &Self::m_TroopView)
      .field("m_TroopRoot", &Self::m_TroopRoot)
      .field("m_money", &Self::m_money)
      .field("m_xunzhang", &Self::m_xunzhang)
      .field("m_canvas", &Self::m_canvas)
      .field("m_btnPriceUpgrade", &Self::m_btnPriceUpgrade)
      .field("m_btnAsix", &Self::m_btnAsix)
      .field("m_btnAllines", &Self::m_btnAllines)
      .field("m_btnTips", &Self::m_btnTips)
      .field("mPanelIndex", &Self::mPanelIndex)
      .field("m_scroll", &Self::m_scroll)
      .field("m_battleDataPancel", &Self::m_battleDataPancel)
      .handler("keyCamp", &Self::keyCamp)
      .handler("keyUpgradeLevel", &Self::keyUpgradeLevel)
      .handler("keySupply2", &Self::keySupply2)
      .handler("keyChangeTroopName", &Self::keyChangeTroopName)
      .handler("keyMaintain", &Self::keyMaintain)
      .handler("keyHelp", &Self::keyHelp)
      .handler("keyExit", &Self::keyExit)
      .handler("keyShop", &Self::keyShop)
      .handler("ToXzShop", &Self::ToXzShop)
      .handler("ToMoneyShop", &Self::ToMoneyShop)
      .handler("keySkipTeach", &Self::keySkipTeach)
      .handler("keySkipTeach2", &Self::keySkipTeach2);
}

void HeadQuarters::onStart() {
  updateMoney();
  BaseUI::onStart();
  m_scroll->changed.connect(this, &HeadQuarters::updateScrollCell);
  // The tab is read when the button is clicked, not when it is connected.
  m_btnTips->clicked.connect(this, [this] { showTips(*m_canvas, mPanelIndex); });
}

void HeadQuarters::initView(const ParamBag& param) {
  BaseUI::initView(param);
  UIManager::get().m_uiParam = pageParam(kRosterPage);
  keyTroop();
}

void HeadQuarters::onUpdate() {
  // Taking the flag down while reading it makes one request redraw the counters once.
  if (std::exchange(Global.m_flashGold, false)) updateMoney();
}

void HeadQuarters::updateMoney() {
  m_money->text = std::to_string(PlayerData.Money);
  m_xunzhang->text = std::to_string(PlayerData.xuanzhang);
}

void HeadQuarters::keyTroop() {
  // The lists hold the addresses of the player's own troop records, not copies, and are added to
  // without being cleared, so a second call would enter each troop twice.
  for (troopData& troop : PlayerData.m_troopDatas) {
    (troop.m_camp == toInt(Camp::Camp_Axis) ? m_troopsAxis : m_troopsAllines).push_back(&troop);
  }
  playClick();
  m_TroopView->setActive(true);
  keyCamp(toInt(Global.m_curSelectedCamp));
  if (!PlayerData.m_isteachTroop) showTeach(0);
}

void HeadQuarters::keyHelp() {
  playClick();
  instantiate("Prefabs/uiPrefab/ui_TroopHelp");
}

void HeadQuarters::keyExit() {
  playClick();
  UIManager::get().goBack(*this, kLeaveSeconds);
}

void HeadQuarters::keyShop() {
  playClick();
  changeScreen(*this, ui_view_shop, ui_view_troop, pageParam(kUnitsPage));
}

void HeadQuarters::ToXzShop() {
  playClick();
  androidMethd::onEvent("tap_medal_shop", "view,TroopOrGeneral");
  fadeToScreen(*this, ui_view_shop, ui_view_troop, pageParam(kMedalsPage));
}

void HeadQuarters::ToMoneyShop() {
  playClick();
  fadeToScreen(*this, ui_view_shop, ui_view_troop, pageParam(kMoneyPage));
}

void HeadQuarters::showTeach(int idx) {
  // Steps run from 0 to 4, so going on from the last one asks for step 5 and ends the lesson.
  if (idx >= kLessonSteps) {
    endLesson();
    return;
  }
  // One guide panel is opened on the first step and reused by the later ones.
  if (!mTeachPanel) mTeachPanel = &GuidView::open(*m_canvas);
  showLessonTarget(idx);
  mTeachPanel->setTargetObject(m_canvas->child(lessonTarget(idx)));
  mTeachPanel->mTxtPanel->setActive(true);
  // The text keys count from 1: step 0 shows key_trs_teachtroopview1.
  mTeachPanel->setDescrib(tr(fmt::format("key_trs_teachtroopview{}", idx + 1)), kHintDelay);
  mTeachPanel->setTextPanelPos(kHintPlaces.at(static_cast<std::size_t>(idx)));
}

void HeadQuarters::keySkipTeach(int idx) {
  showTeach(idx + 1);
}

void HeadQuarters::keySkipTeach2() {
  playClick();
  endLesson();
  androidMethd::onEvent("teach_troop_2");
}

// A target is a button over the real controls, so none may outlast its step.
void HeadQuarters::showLessonTarget(int step) {
  // kNoStep matches no index, so it hides all five targets, and with them the skip layer.
  for (int i = 0; i < kLessonSteps; ++i) m_canvas->child(lessonTarget(i)).setActive(i == step);
  m_TroopView->child(kSkipLayer).setActive(step != kNoStep);
}

void HeadQuarters::endLesson() {
  if (mTeachPanel) mTeachPanel->node().destroy();
  showLessonTarget(kNoStep);
  // This flag is what keyTroop checks; saving it keeps the lesson from returning after a restart.
  PlayerData.m_isteachTroop = true;
  PlayerData.saveToFile();
}

}  // namespace cvn
