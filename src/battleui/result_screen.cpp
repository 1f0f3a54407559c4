/*
 * Fills the screens that follow a battle and leads from them back to the menus. Statistics come
 * from the counters in Global, and the judged tasks are passed in by the caller. A defeat frees
 * the army and saves before it shows its figures, and then offers a gift if one is due.
 */
#include "battleui/result_screen.h"

#include "battleui/leave_battle.h"
#include "core/global.h"
#include "core/host_bridge.h"
#include "engine/scene/schema.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "profile/player_data.h"
#include "services/gift_dialog.h"
#include "ui/ui_manager.h"

namespace cvn {

using namespace engine;

namespace {

void leaveFor(ui_view screen) {
  playClick();
  // Set before the scene changes, so that the menu scene finds which screen to open.
  UIManager::next_PrefabView = screen;
  leaveBattleFor("SceneUI");
}

}  // namespace

void ResultScreen::describe(Schema& schema) {
  BaseUI::describe(schema);
  schema.field("m_jiesuanRoot", &ResultScreen::m_jiesuanRoot)
      .field("m_starbg", &ResultScreen::m_starbg)
      .handler("keyStaff", &ResultScreen::keyStaff)
      .handler("keyMap", &ResultScreen::keyMap);
}

void ResultScreen::keyStaff() {
  leaveFor(ui_view::ui_view_general);
}

void ResultScreen::keyMap() {
  leaveFor(ui_view::ui_view_mission);
}

void ResultScreen::releaseArmy() {
  releaseMissionArmy();
  PlayerData.saveToFile();
}

void ResultScreen::offerGift() {
  // A negative index means that there is no gift to offer.
  if (const int item = Global.getPackageIdxBySettlement(); item >= 0) ui_giftDialog::open(item);
}

void ResultScreen::showStatistics() const {
  m_jiesuanRoot->at<Text>("Text1_1").text = std::to_string(Global.m_roundInGame);
  m_jiesuanRoot->at<Text>("Text2_1").text = std::to_string(Global.m_killedInGame);
  m_jiesuanRoot->at<Text>("Text3_1").text = std::to_string(Global.m_lostInGame);
}

void ResultScreen::showTasks(const JudgedTasks& tasks) const {
  // Row and task share an index, so m_starbg needs a row for each judged task.
  for (std::size_t task = 0; task < tasks.size(); ++task) {
    const Node& row = *m_starbg[task];
    row.at<Text>("Text").text = tasks[task].description;
    // Only a missed task changes its picture; a met one keeps the one from the template.
    if (!tasks[task].isMet) {
      row.at<Image>("Image").sprite = Sprite::load("texture/UI/mission/bg_16_1");
    }
  }
}

void SettlementFailed::onStart() {
  ResultScreen::onStart();
  releaseArmy();
  showStatistics();
  androidMethd::onMissionFaild(Global.missionTag(), "default");
  showTasks(judgeStarTasks());
  offerGift();
}

}  // namespace cvn
