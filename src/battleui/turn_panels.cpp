// The report that opens the player's turn, and the question that ends it.

#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include "battleui/battle_view.h"
#include "battleui/hud.h"
#include "battleui/victory_rewards.h"
#include "engine/io/log.h"
#include "engine/widgets/layout.h"
#include "ui/advisor.h"

namespace cvn {

using namespace engine;

namespace {

// The row has three digit places, so a later round still reads as 999.
constexpr int kHighestRoundShown = 999;
// A shorter list of losses is filled up with empty cells to this count; a longer one is shown
// whole.
constexpr std::size_t kLeastLossCells = 3;
constexpr int kFirstHintedRound = 2;
constexpr float kHintFadeSeconds = 0.5f;
constexpr float kBeforeHintSeconds = 0.4f;
constexpr float kHintEndsAfterSeconds = 3;
/// The tutorial's advisor hands over the command in this round.
constexpr int kFirstFreeRound = 2;

// Digits fill the places from num1 on, and places left over are switched off: round 12 puts 1 in
// num1 and 2 in num2, and hides num3.
void showRoundDigits(const Node& row, int round) {
  const std::string digits = std::to_string(std::min(round, kHighestRoundShown));
  const std::array places{"num1", "num2", "num3"};
  for (std::size_t i = 0; i < places.size(); ++i) {
    Node& place = row.child(places[i]);
    place.setActive(i < digits.size());
    if (i < digits.size()) setSprite(place, fmt::format("texture/UI/battle/turn_bg_{}", digits[i]));
  }
}

// Null makes an empty cell: the parts inside are hidden and the cell's own sprite becomes the
// empty frame.
void addLossCell(Node& row, const piecesData* lost) {
  Node& cell = instantiate("Prefabs/uiPrefab/ui_lossCell", &row);
  if (lost) {
    setSprite(cell.child("Icon"), lost->mIcon);
    setText(cell, "Text", lost->mName);
  } else {
    for (Node* part : cell.children()) part->setActive(false);
    setSprite(cell, kEmptyFrame);
  }
}

// The cells of the last report go first. An id whose lookup answers null also takes a cell, an
// empty one, and counts towards the least number: two ids give two cells and one empty one.
void showLosses(Node& row, const std::vector<int>& typeIds) {
  row.destroyChildren();
  for (const int id : typeIds) addLossCell(row, GameData.mPiecesData.find(id));
  for (std::size_t i = typeIds.size(); i < kLeastLossCells; ++i) addLossCell(row, nullptr);
  arrangeTree(row);
  row.setAnchoredPosition({});
}

/// Null for a task whose limit is not shown.
const char* limitKey(const BoardLogic::GameTaskData& task) {
  using enum BoardLogic::GameMianTask;
  // A negative number of turns means that no limit is shown, whatever the type of the task.
  if (task.m_TurnNum < 0) return nullptr;
  switch (task.m_taskType) {
    case GameMianTask_occupyTargets:
    case GameMianTask_clearTarget:
      return "key_trs_tips_turnlimite";
    case GameMianTask_protectedTargets:
    case GameMianTask_protectedTargetsAll:
      return "key_trs_tips_turnlimite1";
    case GameMianTask_occupyAllCity:
      return "key_trs_tips_turnlimite2";
    default:
      return nullptr;
  }
}

/// Answers the limit, if the first task has one.
std::optional<int> showTurnLimit(const Node& body, int round) {
  // Only the first task is looked at, so a limit on a later one is not shown.
  const auto& tasks = battle().m_GameTask;
  const char* key = tasks.empty() ? nullptr : limitKey(tasks.front());
  if (!key) return std::nullopt;
  const int limit = tasks.front().m_TurnNum;
  // The text gets the rounds that are left: a limit of 20 in round 7 passes 13.
  setText(body, "targetBg/Text", tr(key, limit - round));
  return limit;
}

/// "Round 7/20", or "Round 7" when nothing limits the rounds.
std::string roundLabel(int round, std::optional<int> limit) {
  if (!limit) return fmt::format("{}{}", tr("key_huihe"), round);
  return fmt::format("{}{}/{}", tr("key_huihe"), round, *limit);
}

// The hint is for the furthest level open in the campaign, and only from the second round on. On
// replayed levels it is switched off.
void flashHint(Text& hint, int round) {
  const bool isNewestLevel =
      PlayerData.openLevel(Global.m_curSelectedCamp) == Global.getCurFightLevel();
  hint.node().setActive(isNewestLevel && round >= kFirstHintedRound);
  if (!hint.node().isActive()) return;
  // Fades of an earlier round may still be pending and would pull at the same colour.
  tween::kill(hint);
  hint.color = kWhite.withAlpha(0);
  // Both delays count from this call: the text fades in from 0.4 to 0.9 seconds and out from 3 to
  // 3.5.
  tween::fade(hint, 1, kHintFadeSeconds).delay(kBeforeHintSeconds);
  tween::fade(hint, 0, kHintFadeSeconds).delay(kHintEndsAfterSeconds);
}

// The rule behind the end-turn button and its confirmation: it is the player's country's turn, the
// computer does not play for him, nothing on the board is acting, and the battle is undecided.
bool mayEndTurn() {
  const BoardLogic& board = battle();
  return board.m_trunData.m_curRoundCountry == board.m_CurrentPlayerCountry &&
         !Global.m_isAiContral && !board.isActing() && !board.isDecided();
}

}  // namespace

void BattleView::showTurnPanel(int addgold, int addsteel, int addoil) {
  AudioManager::playAudio("hmk_trun_begin");
  m_trunPanel->open();
  showEndTurnButton(true);

  const Node& body = *m_trunPanel->body;
  const int round = battle().m_trunData.m_RoundCount;
  engine::logInfo("Round {} begins", round);
  setText(body, "txt_gold", addgold);
  setText(body, "txt_steel", addsteel);
  setText(body, "txt_oil", addoil);
  showRoundDigits(body.child("img_trun"), round);
  // The exchange empties the list while handing it over, so the next report starts with fresh
  // losses.
  showLosses(body.child("Scroll View/Content"), std::exchange(Global.m_lossData, {}));
  for (int row = 1; const JudgedTask& task : judgeStarTasks()) {
    setText(body, fmt::format("txt_task{}", row++), task.description);
  }
  // The call inside also writes the line with the rounds left, and its answer decides whether the
  // label ends in a limit.
  m_turnNum->text = roundLabel(round, showTurnLimit(body, round));
  m_turnNum->node().parent()->setActive(true);
  flashHint(body.at<Text>("Text"), round);

  battle().clearCmd();
  if (Global.m_isInTeach && round == kFirstFreeRound) ncpPanel::say(tr("key_trs_teach_yourturn"));
}

void BattleView::disTrunPanel() {
  const auto afterwards = [this] {
    Global.m_loadDataFromFile = false;
    if (Global.m_roundInGame == 1) startFirstTurn();
  };
  // When the panel does not accept the close, nothing below runs, so the plane routine starts once
  // for each close that succeeds.
  if (!m_trunPanel->close(afterwards)) return;
  playClick();
  showSkillButton(battle().m_curGeneralRound >= 0);
  startRoutine(battle().dropPlaneEffect(true));
  updateSurplusNum();
}

// Whoever plays from outside waits for this line before ending the turn: until a move, a fight and
// its close-up are over, the button does nothing.
void BattleView::watchEndOfTurn() {
  // Stricter than the button's own rule: held input and an open close-up of a fight count as well.
  const bool may = mayEndTurn() && !Global.m_clearInput && !fightOverlay().isShowAndActive();
  // The old value is compared with the new one, so the line is logged once when ending becomes
  // possible and not on each frame.
  if (std::exchange(m_mayEndTurn, may) != may && may) engine::logInfo("The turn may be ended");
}

void BattleView::showContralPanel() {
  if (isTeaching() || !mayEndTurn()) return;
  playClick();
  // Must be read before the prompts are hidden below, because hiding them also hides this text.
  const bool wasToldTo = isShown(m_teachText);
  if (isShown(m_teachObj)) {
    Global.m_clearInput = false;
    hideTeachPrompts();
  }
  AudioManager::playAudio("ui_msg");
  // A lesson that told the player to press the button needs no further question.
  if (wasToldTo) return endTurn();

  const int idle = PieceManager::mInstance().getUnUsedUniteNum();
  setText(*m_contralPanel->body, "Text_msg", idle > 0 ? tr("key_trs_tips_order", idle) : "");
  m_contralPanel->open();
}

void BattleView::disContralPanel() {
  if (m_contralPanel->close()) playClick();
}

// The state is tested again, since the board may have changed while the question was open.
void BattleView::keyExitContral() {
  if (!m_contralPanel->close()) return;
  playClick();
  if (mayEndTurn()) endTurn();
}

void BattleView::endTurn() {
  // The selection is cleared before the tile is told, so this view no longer holds it when the
  // turn passes on.
  if (const BoardTile* tile = std::exchange(m_curSelectedTile, nullptr)) {
    tile->mObjTile->tileUnSelected();
  }
  showEndTurnButton(false);
  showBackButton(false);
  m_pauseBtn->setActive(false);
  showScoutButtons(false);
  m_generalSkillPanel->setActive(false);

  BoardLogic& board = battle();
  const int next = board.nextCountry();
  board.setCountryTurn(next);
  BoardLogic::m_flushMiWu = false;
  // The button goes away unless the turn comes straight back to the player's own country.
  showSkillButton(next == board.m_CurrentPlayerCountry && board.m_curGeneralRound >= 0);
}

}  // namespace cvn
