// The briefing of a level, and the hand-over to the battle.

#include <algorithm>

#include "core/audio_manager.h"
#include "core/file_utils.h"
#include "core/global.h"
#include "engine/io/log.h"
#include "engine/scene/scene.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "menus/mission_progress.h"
#include "menus/mission_selected.h"
#include "menus/offers.h"
#include "menus/promotion.h"
#include "profile/player_data.h"
#include "services/social_login.h"
#include "ui/msg_dialog.h"
#include "ui/small_dialogs.h"
#include "ui/tr.h"

namespace cvn {

using namespace engine;

namespace {

// Opens a level's briefing over the map and hands the chosen level to the battle.
// keySelectedMission passes its guards, stores the level in m_curSeleced, then fills the window,
// prepares the forces and slides the parts in. The mission file, looked up by level, difficulty
// and camp, decides between a fresh start and the continue and reset pair. Start, continue and
// restart meet in launch, which leaves the level and the load flag in Global before the Loading
// scene is requested.
constexpr float kEntranceSeconds = 0.5f;
constexpr float kLaunchSeconds = 0.5f;

void showStarLimit(int held, int needed) {
  using enum res_Location;
  const char* suffix = Global.resType == res_Location_ch   ? "_ch"
                       : Global.resType == res_Location_de ? "_de"
                                                           : "";
  auto& dialog =
      instantiate<StarLimiteDialog>(fmt::format("Prefabs/uiPrefab/starNumDailog{}", suffix));
  dialog.m_numText->text = fmt::format("{}/{}", held, needed);
}

std::string taskText(const LevelData& level, int task) {
  // The task's place depends on the difficulty as well. A place beyond the level's task ids, or an
  // id with no record, gives an empty text; a negative place becomes a huge unsigned number and
  // fails the same bounds check.
  const auto place = static_cast<std::size_t>(LevelData::starPlace(task, toInt(Global.m_diffMode)));
  const levelStarTast* record =
      place < level.mTaskIds.size() ? GameData.mLevelTasks.find(level.mTaskIds[place]) : nullptr;
  return record ? record->mDescrib : "";
}

Tween enterFrom(Node& part, Vec2 offset, float seconds = kEntranceSeconds) {
  // A slide still under way is finished first, so that the position read next is the resting
  // place. Reading it halfway would make the part settle off its place when the briefing is
  // reopened quickly.
  tween::complete(part);
  const Vec2 place = part.localPosition();
  part.setLocalPosition(place + offset);
  return tween::moveLocal(part, place, seconds);
}

}  // namespace

void MissionSelected::keySelectedMission(int idx) {
  // Taps are ignored until the hub's entrance has ended, and while a briefing is already open.
  if (!m_iscompleteInitAnima || m_missionDialog->isActive()) return;
  const LevelData* level = findLevel(idx);
  const Node* item = itemOf(*m_MissionItemRoot, idx);
  if (!level || !item) {
    logWarning("The campaign has no level {}", idx);
    return;
  }
  if (!isDifficultyOpen(idx)) return;

  playClick();
  hideGuide();
  m_curSeleced = idx;
  if (const int stars = PlayerData.getAllStarNum(Global.m_curSelectedCamp);
      stars < level->mBattleValue) {
    showStarLimit(stars, level->mBattleValue);
    return;
  }

  selectedAnima(*item);
  m_missionDialog->setActive(true);
  RootViewOut(true);
  fillBriefing(*level);
  // Must come before the entrance animation, which slides in only those launch buttons that are
  // active by then.
  prepareLaunch();
  MissionPanelShowAniam();
  AudioManager::playAudio("ui_msg");
}

void MissionSelected::fillBriefing(const LevelData& level) {
  const Node& briefing = *m_missionDialog;
  briefing.at<Text>("top/name").text = level.mName;
  // The name of the difficulty is borrowed from the label of its button, so m_diffMode has to be a
  // valid index into m_difBtns.
  briefing.at<Text>("top/difficulty").text =
      m_difBtns.at(static_cast<std::size_t>(Global.m_diffMode))->node().at<Text>("Text").text;
  briefing.at<Image>("gqicon").sprite = Sprite::load(level.mIcon);
  briefing.at<Text>("gqicon/locationbg/Text").text = level.m_location;
  briefing.at<Text>("action/mainTar").text = withLineBreaks(level.mDescrib);
  for (int task = 0; task < kStarTasksPerLevel; ++task) {
    // Tasks count from 0 but their nodes from 1: task 0 fills "action/t1".
    auto& star = briefing.at<Image>(fmt::format("action/t{}", task + 1));
    star.sprite = Sprite::load(hasStar(level.mId, task) ? "texture/UI/mission/bg_16"
                                                        : "texture/UI/mission/bg_16_1");
    star.node().at<Text>("Text").text = taskText(level, task);
  }
}

void MissionSelected::prepareLaunch() {
  // Forces picked for an earlier level would otherwise stay in Global and go along into this one.
  for (int slot = 0; slot < kTroopSlots; ++slot) emptySlot(slot);
  showLeader(nullptr);

  const bool unfinished = FileUtils::hasFile(missionFile());
  showLaunchButtons(unfinished);
  if (unfinished) {
    showSavedForces();
    return;
  }
  // With no saved battle, the ties that troops still have to this level, difficulty and camp are
  // dropped, so an abandoned mission doesn't hold them.
  releaseMission();
  // The lesson needs a troop to pick, so it waits until the player owns one of this camp.
  if (!PlayerData.m_isteachAddTroop &&
      PlayerData.getTroopCountByCamp(Global.m_curSelectedCamp) > 0) {
    addTroopTeach();
  }
}

void MissionSelected::showLaunchButtons(bool unfinished) {
  m_missionDialog->child("start").setActive(!unfinished);
  m_missionDialog->child("continue").setActive(unfinished);
  m_missionDialog->child("reset").setActive(unfinished);
}

void MissionSelected::MissionPanelShowAniam() {
  constexpr Vec2 kAbove{0, 100}, kLeft{-500, 0}, kRight{600, 0}, kBelow{0, -300};
  constexpr float kTaskSeconds = 0.4f;
  constexpr float kTaskInterval = 0.15f;

  const Node& briefing = *m_missionDialog;
  enterFrom(briefing.child("top"), kAbove);
  enterFrom(briefing.child("gqicon"), kLeft);
  for (int task = 0; task < kStarTasksPerLevel; ++task) {
    // Child 0 of "action" is passed over. The tasks follow one another by 0.15 seconds, so the
    // third starts after 0.3.
    enterFrom(briefing.child("action").child(task + 1), kRight, kTaskSeconds)
        .delay(kTaskInterval * static_cast<float>(task))
        .ease(Ease::OutBack);
  }
  for (const char* name : {"troop", "start", "continue", "reset"}) {
    // Start is never active together with continue and reset, and the inactive ones must not be
    // animated.
    if (Node& part = briefing.child(name); part.isActive()) enterFrom(part, kBelow);
  }
  // The window comes up slowly enough for the zoom to be seen behind it.
  auto& window = briefing.at<Image>("window");
  window.color.a = 0;
  tween::fade(window, 1, kEntranceSeconds).ease(Ease::InQuad);
}

void MissionSelected::keyExitSelectGq() {
  // Closing is refused while the top is still sliding in, which takes the first half second.
  if (tween::isTweening(m_missionDialog->child("top"))) return;
  zoomOut();
  closeWarning();
  m_missionDialog->setActive(false);
  RootViewInAnimation();
}

// Launching

std::string MissionSelected::missionFile() const {
  return Global.missionFile(m_curSeleced, Global.m_diffMode, Global.m_curSelectedCamp);
}

void MissionSelected::releaseMission() {
  // Relies on m_curSeleced, and saves at once so that the released troops are free after a restart
  // of the game too.
  PlayerData.removeUsedToopInLevel(m_curSeleced, Global.m_diffMode, Global.m_curSelectedCamp);
  PlayerData.saveToFile();
}

void MissionSelected::keyStartGame() {
  playClick();
  if (warnsOfEmptySlots(PlayerData.getTroopCountByCamp(Global.m_curSelectedCamp) > 0)) return;
  requestNewPlayerOffer();
  launch(false);
}

void MissionSelected::keyContinue() {
  playClick();
  // No warning about empty slots here: showSavedForces leaves the ids at -1 on purpose, and the
  // save brings the forces back.
  launch(true);
}

void MissionSelected::keyRestart() {
  MsgDialog::ask(tr("key_trs_resetgame"), whileAlive(this, &MissionSelected::realRestart));
}

void MissionSelected::realRestart() {
  // From here on there is no battle to continue, whichever way the method ends.
  FileUtils::DeleteFile(missionFile());
  releaseMission();
  if (warnsOfEmptySlots(!PlayerData.m_troopDatas.empty())) {
    // The briefing stays open behind the warning. It still shows the locked forces of the deleted
    // battle, so the slots and the leader are cleared and opened for choice, and start replaces
    // continue and reset.
    for (int slot = 0; slot < kTroopSlots; ++slot) emptySlot(slot);
    showLeader(nullptr);
    showLaunchButtons(false);
    return;
  }
  playClick();
  launch(false);
}

// Returns true when the launch should wait. The warning comes up only if troops could be sent and
// every slot is empty; pressing again while it is showing returns false, so the player can set out
// without troops.
bool MissionSelected::warnsOfEmptySlots(bool hasTroops) {
  const bool slotsEmpty = std::ranges::count(Global.m_troopIdxInGame, -1) == kTroopSlots;
  if (!hasTroops || !slotsEmpty || m_WarmingPanel->isActive()) return false;
  showWarmingPanel();
  return true;
}

void MissionSelected::showWarmingPanel() {
  m_WarmingPanel->setActive(true);
  popIn(m_WarmingPanel->child("Image"), kEntranceSeconds, Ease::OutQuad);
}

void MissionSelected::launch(bool fromSave) {
  // Keeps a second press from starting another launch during the fade.
  UIManager::stopInput();
  Global.setCurFightLevel(m_curSeleced);
  Global.m_loadDataFromFile = fromSave;
  fadeOut(kLaunchSeconds, node());
  // The delay equals the length of the fade, so the scene changes once the screen is dark.
  callLater(kLaunchSeconds, &MissionSelected::ToLoadingScene);
}

void MissionSelected::ToLoadingScene() {
  scene().load("Loading");
}

// The item after the last level

void MissionSelected::keyComingSoon() {
  constexpr float kTextDropWithoutButtons = 50;

  playClick();
  Node& popUp = instantiate("Prefabs/uiPrefab/comingSoon", m_canvas);
  Node& panel = popUp.child("root");
  dropIn(panel);
  if (Global.resType == res_Location::res_Location_ch) {
    panel.child("btnfb").setActive(false);
    panel.child("btnshare").setActive(false);
    // With both buttons hidden, the text moves down by 50 towards the space they leave.
    Node& text = panel.child("Text");
    text.setLocalY(text.localPosition().y - kTextDropWithoutButtons);
  }

  const auto bind = [&](std::string_view button, Action action) {
    // The connection is tied to the pop-up, and the action is moved into the handler because it
    // runs long after bind has returned.
    panel.at<Button>(button).clicked.connect(&popUp, [action = std::move(action)] {
      playClick();
      action();
    });
  };
  bind("btnexit", [&popUp] { popUp.destroy(); });
  bind("btnfb", FaceBookUtils::FollowFaceBook);
  bind("btnshare", shareGame);
}

}  // namespace cvn
