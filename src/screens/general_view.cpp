// The generals screen's grid, and the ways out of it.

#include "screens/general_view.h"

#include <algorithm>
#include <utility>

#include "core/audio_manager.h"
#include "core/game_data.h"
#include "core/global.h"
#include "core/host_bridge.h"
#include "engine/scene/schema.h"
#include "engine/widgets/button.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text.h"
#include "profile/player_data.h"
#include "screens/screen_links.h"
#include "services/shop_view.h"
#include "ui/small_widgets.h"

namespace cvn {

using namespace engine;
using enum ui_view;

namespace {

constexpr int kColumns = 5;

/// The player's own in the order in which they joined, then those who are still to be had.
GeneralList generalsOf(Camp camp) {
  const auto serves = [camp](const GeneralData& general) {
    return general.m_camp == toInt(camp) || general.m_camp == toInt(Camp::Camp_Neutrality);
  };
  GeneralList generals;
  for (const auto& [id, owned] : PlayerData.m_Generals) {
    const GeneralData* general = owned.record();
    if (general && serves(*general)) generals.push_back(general);
  }
  const auto ownedCount = std::ssize(generals);
  for (const auto& [id, general] : GameData.mGeneralDatas) {
    if (serves(general) && !PlayerData.m_Generals.contains(id)) generals.push_back(&general);
  }
  std::sort(generals.begin() + ownedCount, generals.end(), CComparer{});
  return generals;
}

}  // namespace

void GeneralView::describe(Schema& schema) {
  BaseUI::describe(schema);
  schema.field("m_GeneralCell", &GeneralView::m_GeneralCell)
      .field("m_flag", &GeneralView::m_flag)
      .field("m_GeneralView", &GeneralView::m_GeneralView)
      .field("m_GeneralRoot", &GeneralView::m_GeneralRoot)
      .field("m_campTabs", &GeneralView::m_campTabs)
      .field("m_General_detail", &GeneralView::m_General_detail)
      .field("m_money", &GeneralView::m_money)
      .field("m_xunzhang", &GeneralView::m_xunzhang)
      .field("m_canvas", &GeneralView::m_canvas)
      .field("m_btnTips", &GeneralView::m_btnTips)
      .field("m_btnTips2", &GeneralView::m_btnTips2)
      .field("m_mainBtnTips", &GeneralView::m_mainBtnTips)
      .field("mPanelIndex", &GeneralView::mPanelIndex)
      .field("mPanelIndex2", &GeneralView::mPanelIndex2)
      .field("mPanelMainIndex", &GeneralView::mPanelMainIndex)
      .field("m_leftBtn", &GeneralView::m_leftBtn)
      .field("m_rightBtn", &GeneralView::m_rightBtn)
      .field("m_animGm", &GeneralView::m_animGm)
      .field("m_trainViewRoot", &GeneralView::m_trainViewRoot)
      .field("m_trainRoot", &GeneralView::m_trainRoot)
      .field("m_trainItem", &GeneralView::m_trainItem)
      .field("m_completeRoot", &GeneralView::m_completeRoot)
      .handler("keyCampGeneral", &GeneralView::keyCampGeneral)
      .handler("excuteAnim", &GeneralView::excuteAnim)
      .handler("keyShop", &GeneralView::keyShop)
      .handler("ToXzShop", &GeneralView::ToXzShop)
      .handler("ToMoneyShop", &GeneralView::ToMoneyShop)
      .handler("keyToUpgradeGeneral", &GeneralView::keyToUpgradeGeneral)
      .handler("keyExit", &GeneralView::keyExit)
      .handler("keyskillDown", &GeneralView::keyskillDown)
      .handler("keySkillUp", &GeneralView::keySkillUp)
      .handler("keyExitGeneralDeltail", &GeneralView::keyExitGeneralDeltail)
      .handler("keyBuyGeneral", &GeneralView::keyBuyGeneral)
      .handler("keyUpgrade", &GeneralView::keyUpgrade)
      .handler("keyTrainGeneral", &GeneralView::keyTrainGeneral)
      .handler("SelectTrainGeneralView", &GeneralView::SelectTrainGeneralView)
      .handler("StarTrain", &GeneralView::StarTrain)
      .handler("keyExitSelectGeneralTrainView", &GeneralView::keyExitSelectGeneralTrainView)
      .handler("keyExitSelectTrainGeneralView", &GeneralView::keyExitSelectTrainGeneralView)
      .handler("keyExitTrainCompleteView", &GeneralView::keyExitTrainCompleteView)
      .handler("KyeSkipTeach", &GeneralView::KyeSkipTeach)
      .handler("keySkipTeach1", &GeneralView::keySkipTeach1)
      .handler("keySkipTeach2", &GeneralView::keySkipTeach2);
}

void GeneralView::onStart() {
  m_flag->sprite = campEmblem();
  BaseUI::onStart();
  updateMoney();
  bindTips(*m_btnTips, mPanelIndex);
  bindTips(*m_btnTips2, mPanelIndex2);
  bindTips(*m_mainBtnTips, mPanelMainIndex);
  m_btnTips->node().setActive(false);
  m_leftBtn->clicked.connect(this, &GeneralView::keyLeft);
  m_rightBtn->clicked.connect(this, &GeneralView::keyRight);
}

void GeneralView::initView(const ParamBag& /*param*/) {
  if (Global.m_curSelectedCamp != Camp::Camp_Axis) m_curGeneralList = &m_generalAllines;
  initGeneralData(true);
  scrollToTop();
}

void GeneralView::bindTips(Button& button, PanelTab tour) {
  button.clicked.connect(this, [this, tour] {
    // The tour frames its stops where they stand, so the panel must have landed.
    tween::complete(*m_trainViewRoot->body);
    showTips(*m_canvas, tour);
  });
}

void GeneralView::updateMoney() {
  m_money->text = std::to_string(PlayerData.Money);
  m_xunzhang->text = std::to_string(PlayerData.xuanzhang);
}

// The grid

void GeneralView::initGeneralData(bool canShowTeach) {
  m_GeneralView->setActive(true);
  m_generalAsix = generalsOf(Camp::Camp_Axis);
  m_generalAllines = generalsOf(Camp::Camp_Allies);
  flushGeneral();
  startLessons(canShowTeach);
}

void GeneralView::keyCampGeneral(int camp) {
  m_curGeneralList = camp == 0 ? &m_generalAsix : &m_generalAllines;
  flushGeneral();
  scrollToTop();
}

void GeneralView::flushGeneral() {
  m_campTabs->select(m_curGeneralList == &m_generalAsix ? 0 : 1);
  m_GeneralRoot->destroyChildren();
  m_listBtn_General.clear();
  m_list_General.clear();
  for (const GeneralData* general : *m_curGeneralList) {
    if (general->m_canBuy) addCell(*general);
  }

  // Blank cells complete the last row.
  while (m_GeneralRoot->childCount() % kColumns != 0) {
    for (Node* part : m_GeneralCell.instantiate(m_GeneralRoot).children()) part->setActive(false);
  }
  m_GeneralRoot->require<GridLayout>().arrange();
}

void GeneralView::addCell(const GeneralData& general) {
  Node& cell = m_GeneralCell.instantiate(m_GeneralRoot);
  const bool isLocked = !PlayerData.m_Generals.contains(general.m_idx);
  auto& portrait = cell.at<Image>("Button");
  portrait.sprite = m_generalIcon.getSmallTexture(general.m_icon, portrait.node().size());
  portrait.greyed = cell.require<Image>().greyed = isLocked;
  cell.child("lock").setActive(isLocked);
  cell.at<Text>("Text").text = general.m_name;
  cell.at<Image>("Image").sprite = Sprite::load(general.m_flag);
  cell.at<Image>("img_flag").sprite = storeRibbon();
  cell.child("img_flag").setActive(isSoldInStore(general));

  auto& button = cell.at<Button>("Button");
  button.clicked.connect(this, [this, &button] { keyGeneralCell(button); });
  m_listBtn_General.emplace_back(&button);
  m_list_General.push_back(&general);
}

void GeneralView::scrollToTop() {
  m_GeneralRoot->getInParents<ScrollView>()->stopMovement();
  m_GeneralRoot->setAnchoredPosition({0, 0});
}

void GeneralView::keyGeneralCell(Button& btn) {
  const auto found = std::ranges::find(m_listBtn_General, &btn, &Ref<Button>::get);
  if (found == m_listBtn_General.end()) return;
  playClick();
  m_curSelectedGeneralIdx = static_cast<int>(found - m_listBtn_General.begin());
  showGeneralDeltail(true, -1, true);
  continueLessons();
  AudioManager::playAudio("ui_msg");
}

void GeneralView::excuteAnim() {
  constexpr float kFromX = 500;
  constexpr float kToX = 12;
  if (m_animGm.empty()) return;
  Node& object = *m_animGm.front();
  m_animGm.erase(m_animGm.begin());
  object.setActive(true);
  object.setLocalX(kFromX);
  tween::moveLocalX(object, kToX, kPopSeconds).ease(Ease::OutBack);
}

// The ways out

void GeneralView::openShop(int page) {
  playClick();
  changeScreen(*this, ui_view_shop, ui_view_general, pageParam(page));
}

void GeneralView::keyShop() {
  openShop(ShopView::kUnitsPage);
}

void GeneralView::ToXzShop() {
  androidMethd::onEvent("tap_medal_shop", "view,TroopOrGeneral");
  openShop(ShopView::kMedalsPage);
}

void GeneralView::ToMoneyShop() {
  openShop(ShopView::kMoneyPage);
}

void GeneralView::keyToUpgradeGeneral() {
  playClick();
  fadeToScreen(*this, ui_view_HQ, ui_view_general);
}

void GeneralView::keyExit() {
  playClick();
  if (m_General_detail->node().isActive()) return fadeOutPanel();
  const ui_view back = UIManager::get().NextView();
  fadeToScreen(*this, back == ui_view_none ? ui_view_mission : back, ui_view_none);
}

}  // namespace cvn
