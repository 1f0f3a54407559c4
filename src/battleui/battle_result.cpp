// From the decision of a battle to its result screen.

#include "battleui/battle_view.h"
#include "battleui/hud.h"
#include "battleui/leave_battle.h"
#include "board/cinema_view.h"
#include "engine/motion/skeleton.h"
#include "engine/system.h"

namespace cvn {

using namespace engine;

namespace {

using enum dailyTaskLimit;
using enum AchievementType;

// Both the banner's lifetime and the wait before the next panel, so the panel comes as the banner
// goes.
constexpr float kBannerSeconds = 3;
// Fills the id arguments of a report that is not about one killer or one kind.
constexpr int kNobody = -1;

// The achievement is reported only if the mode stored for this level equals the difficulty just
// played: with 2 stored, a win on 2 counts and a win on 1 does not. A level outside the list still
// reports the daily task.
void reportPass(int difficulty) {
  const int level = Global.getCurfightLevelId();
  const std::vector<int>& passed = PlayerData.openedModes(Global.m_curSelectedCamp);
  const bool isKnown = level >= 0 && level < std::ssize(passed);
  if (isKnown && passed[static_cast<std::size_t>(level)] == difficulty) {
    PlayerData.refreshAchievementData(TYPE_PASSLEVEL_FIRST, 1, difficulty, kNobody, kNobody, level);
  }
  PlayerData.comDailyTask(limit_passLevel, 1, difficulty);
}

void reportBuilds(const BoardLogic& board, int difficulty) {
  for (const auto& [kind, count] : board.m_BuildNumTask) {
    PlayerData.comDailyTask(limit_buildNum, count, difficulty, kNobody, kind);
    PlayerData.refreshAchievementData(TYPE_BUILD_BY_BUILDING_OR_SOLDIER, count, difficulty, kNobody,
                                      kind);
  }
}

// A task for one battle keeps its best count instead of a sum, so the totals do not count twice.
void reportKills(const BoardLogic& board, int difficulty) {
  // If killer 5 destroyed two of a kind and killer 7 three, the loop reports 2 and 3 under their
  // own ids, and the total of 5 follows with no killer named.
  OrderedMap<int, int> totals;
  for (const auto& [killer, victims] : board.m_KillNumTask) {
    for (const auto& [victim, count] : victims) {
      PlayerData.comDailyTask(limit_killEnemyAllLevel, count, difficulty, killer, victim);
      PlayerData.comDailyTask(limit_killEnemyOneLevel, count, difficulty, killer, victim);
      totals[victim] += count;
    }
  }
  for (const auto& [victim, count] : totals) {
    PlayerData.comDailyTask(limit_killEnemyOneLevel, count, difficulty, kNobody, victim);
    PlayerData.refreshAchievementData(TYPE_KILL_ENEMY, count, difficulty, kNobody, victim);
  }
}

void reportVictory(const BoardLogic& board) {
  const int difficulty = toInt(Global.m_diffMode);
  reportPass(difficulty);
  if (board.m_isUseSkill) PlayerData.comDailyTask(limit_useSkill);
  reportBuilds(board, difficulty);
  reportKills(board, difficulty);
}

/// The banner carries both words; `word` names the one to show.
Node& raiseBanner(Node& canvas, std::string_view word) {
  Node& banner = instantiate("Prefabs/uiPrefab/ui_veictory_eft", &canvas);
  banner.child(word).setActive(true);
  popIn(banner.child(word), kDropSeconds);
  banner.destroyAfter(kBannerSeconds);
  return banner;
}

}  // namespace

bool BattleView::beginResult() {
  // The exchange returns the old value, so only the first result of a battle goes on; a later win
  // or defeat stops here.
  if (std::exchange(m_isshowwein, true)) return false;
  Global.m_isAiContral = false;
  Global.m_clearInput = true;
  battle().m_teachstep = teach_step::teach_step_none;
  // The banner is a child of this canvas too, so it must be raised after this loop or it would be
  // hidden with the rest.
  for (Node* widget : canvasNode().children()) widget->setActive(false);
  return true;
}

void BattleView::showWinPanel() {
  if (!beginResult()) return;
  // A tutorial win logs its event and ends here: it drops no mission save and reports no tasks or
  // achievements.
  if (Global.m_isInTeach) {
    showWinEft();
    return androidMethd::onEvent("teach_win");
  }

  dropMissionSave();
  const LevelData* level = Global.currentLevel();
  if (level && GameData.mCiname.find(level->mEndCinema)) {
    // With a closing cinema, the banner waits for its end callback.
    CinemaView::open(level->mEndCinema).mEndCallBack.connect(this, [this](int) { showWinEft(); });
  } else {
    showWinEft();
  }
  // Does not wait for the cinema, so the progress is reported while it may still be playing.
  reportVictory(battle());
}

void BattleView::showFaildPanel() {
  if (!beginResult()) return;
  if (!Global.m_isInTeach) dropMissionSave();
  showFailedEft();
}

void BattleView::showWinEft() {
  AudioManager::playAudio("Win");
  raiseBanner(canvasNode(), "won");
  callLater(kBannerSeconds, &BattleView::settlementPanel);
}

void BattleView::showFailedEft() {
  raiseBanner(canvasNode(), "lost").at<Skeleton>("vectory").play("defeat");
  callLater(kBannerSeconds, &BattleView::faildPanel);
}

void BattleView::settlementPanel() {
  // A tutorial has no settlement screen. It leaves through the pause menu's exit, and false keeps
  // it from being logged as broken off.
  if (Global.m_isInTeach) return keyExitGame(false);
  PieceManager::Destory();
  instantiate("Prefabs/uiPrefab/ui_Settlement");
}

void BattleView::faildPanel() {
  if (Global.m_isInTeach) return keyExitGame(false);
  PieceManager::Destory();
  AudioManager::playAudio("Lose");
  instantiate("Prefabs/uiPrefab/ui_Settlement_faild");
}

void BattleView::DisWinPanel() {
  if (m_WinPanel) m_WinPanel->close();
}

void BattleView::keyExit() {
  playClick();
  requestQuit();
}

}  // namespace cvn
