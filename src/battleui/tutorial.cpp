// The screen's share of the tutorials: the texts, the two pointing hands, and the steps that a
// selection or a button ends. The board ends the others.

#include <algorithm>
#include <array>

#include "battleui/battle_view.h"
#include "battleui/general_picker.h"
#include "battleui/hud.h"
#include "engine/io/log.h"
#include "engine/scene/scene.h"
#include "ui/advisor.h"

namespace cvn {

using namespace engine;
using enum teach_step;

namespace {

using Anchor = GameTeachData::Anchor GameTeachData::*;
using T = GameTeachData;

// Added to each material's stock when the tutorial battle starts.
constexpr int kTutorialGrant = 100;
// The length of the board hand's glide. Other delays are built on it, so that a text or an input
// release waits until the hand has arrived.
constexpr float kHandSeconds = 0.3f;
constexpr float kHandToCommandSeconds = 0.5f;
// The hand's own z on the board; from the anchor it takes only x and y.
constexpr float kHandDepth = -5;
constexpr float kUnfoldSeconds = 0.3f;
/// A text cannot be tapped away before it could have been read.
constexpr float kReadingSeconds = 2;
/// Lets the last order play out before the next lesson begins.
constexpr float kBreatherSeconds = 2;
// Added to the hand's height before it glides to the target button, so that it comes down from
// above.
constexpr float kAboveScreen = 740;
constexpr float kRestingItemScale = 0.8f;

// Where the texts stand, from the middle of the screen.
constexpr Vec2 kAbove{0, 150};
constexpr Vec2 kBelow{0, -150};
constexpr Vec2 kBelowAttacker{0, -145};
constexpr Vec2 kOverCommands{0, -130};
constexpr Vec2 kAtFoot{0, -220};
constexpr Vec2 kBesidePath{-230, 0};
/// Over the chosen unit's figures, clear of the cards that the text asks the player to choose from.
constexpr Vec2 kOnBuildPanel{36, -124};
constexpr Vec2 kOverTargetButton{-50, 50};
constexpr Vec2 kOverEndTurn{120, -90};

/// A step that waits for a piece to be selected. It then leads on either to a place on the board,
/// which begins the next step, or to one command.
struct Lesson {
  teach_step step;
  // The piece whose selection ends the wait, as a member of the board's teach data, so it is
  // looked up anew each time.
  Anchor subject;
  // Used only when there is no command.
  Anchor place = nullptr;
  bool movesCamera = false;
  // When set, the step stays as it is and the player has to press this button.
  const char* command = nullptr;
};

// A step that is not in this table waits for no selection. A row with a place also relies on the
// order of teach_step: the step that waits for the place must be the very next value, because
// teachSelection adds one.
constexpr std::array<Lesson, 12> kLessons{{
    {teach_step_move, &T::m_moveTeachObj, &T::m_moveEndObj, true},
    {teach_step_atk, &T::m_atkObject, &T::m_atkEndObj, true},
    {teach_step_atk_1, &T::m_atkObject, &T::m_atkTargetObj},
    {teach_step_occup, &T::m_occupedObj, &T::m_occupedTargetObj},
    {.step = teach_step_occup_1, .subject = &T::m_occupedObj, .command = Global.CMD_TAG_STANDBY},
    {.step = teach_step_product, .subject = &T::m_productObj, .command = Global.CMD_TAG_PRODUCT},
    {teach_step_supply, &T::m_SupplyObj, &T::m_SupplyTargetObj},
    {.step = teach_step_supply_1,
     .subject = &T::m_SupplyTargetObj,
     .command = Global.CMD_TAG_STANDBY},
    {.step = teach_step_general, .subject = &T::m_addGeneralObj, .command = Global.CMD_TAG_GENERAL},
    {tech_step_clearmine, &T::m_mineTeachUnite, &T::m_mineTeachMoveEnd, true},
    {.step = tech_step_clearmine_1,
     .subject = &T::m_mineTeachUnite,
     .command = Global.CMD_TAG_DILEI},
    {.step = tech_step_buildBunker,
     .subject = &T::m_bunkerTeachUnite,
     .command = Global.CMD_TAG_BUILD},
}};

// Null while no lesson is running, and in steps that wait for something other than a selection.
const Lesson* currentLesson() {
  const auto* found = std::ranges::find(kLessons, battle().m_teachstep, &Lesson::step);
  return found == kLessons.end() ? nullptr : found;
}

// May be null, since the board's data need not hold a node for each anchor.
Node* nodeOf(Anchor anchor) {
  return battle().teachData().*anchor;
}

// These two pass over an anchor that is missing; the step that waits for it is given up at the end
// of the frame.

void lookAt(Anchor anchor, float seconds = BattleCamera::kGlideSeconds) {
  if (const Node* place = nodeOf(anchor)) battleCamera().CameraMove(place->position(), seconds);
}

// The board owns the one hand, which is created on first use and then reused, so each glide starts
// from where the last one left it. The anchor is checked first, so a missing one neither creates
// nor shows a hand.
void pointAt(Anchor anchor, float delay = 0) {
  BoardLogic& board = battle();
  const Node* place = nodeOf(anchor);
  if (!place) return;
  if (!board.m_teachObj) board.m_teachObj = &instantiate("Prefabs/game_teach_hand", &board.node());
  Node& hand = *board.m_teachObj;
  hand.setActive(true);
  // A glide that is still running or waiting would compete with the new one for the position.
  tween::kill(hand);
  tween::move(hand, Vec3{Vec2(place->position()), kHandDepth}, kHandSeconds).delay(delay);
}

void hideBoardHand() {
  setShown(battle().m_teachObj, false);
}

// Each side of the war has its own flag. The reference lets finishGeneralTeach set the same flag
// that startFirstTurn tests.
bool& hasMetGenerals() {
  return Global.playsAllies() ? PlayerData.m_isteachGeneralAlline : PlayerData.m_isteachGeneral;
}

// A tank of the player's own, standing on a tile, fit to fight and still able to move, with no
// general yet, which a negative index shows.
bool wantsGeneral(const PiecesLogic* unit) {
  return unit->is(pieces_type::pieces_type_tangke) && unit->isPlayerCountry() && unit->tile() &&
         !unit->m_isPlayerAi && unit->canBattleAble() && unit->getMoveDistance() > 0 &&
         unit->GeneralIdx() < 0;
}

}  // namespace

// The text and the hand on the screen

void BattleView::showTeachText(const std::string& text, Vec2 position, float delay,
                               bool showTounPanl) {
  // The bubble is kept for later texts, and the tap is connected only here, so one tap is not
  // handled several times.
  if (!m_teachText) {
    m_teachText = &instantiate("Prefabs/uiPrefab/ui_teachTextPanel", &canvasNode());
    m_teachText->at<Button>("Panel").clicked.connect(this, &BattleView::disTechTextTouchPanel);
  }
  Node& bubble = *m_teachText;
  engine::logInfo("The lesson says: {}", text);
  bubble.setActive(true);
  bubble.setLocalPosition(position);
  setText(bubble, "Text", text);
  // Stops the unfolding of an earlier text, which may still be waiting for its delay.
  tween::kill(bubble);
  unfold(bubble, kUnfoldSeconds, delay);
  // The reading time runs from this call and not from the end of the delay; disTechTextTouchPanel
  // measures against it.
  recofrTime = scene().time();

  // The panel catches the tap. Without it the text stays until a selection, a button or another
  // step removes it.
  bubble.child("Panel").setActive(showTounPanl);
  Node& tapHint = bubble.child("Panel/tapHint");
  tween::kill(tapHint);
  // The hint appears after two seconds, just when a tap begins to count.
  unfold(tapHint, kUnfoldSeconds, kReadingSeconds);
}

void BattleView::say(std::string_view key, Vec2 position, bool awaitsTap, float delay) {
  showTeachText(tr(key), position, delay, awaitsTap);
}

void BattleView::disTeachText() {
  setShown(m_teachText, false);
}

// Covers only what lies on the canvas; the hand on the board has its own hideBoardHand.
void BattleView::hideTeachPrompts() {
  disTeachText();
  setShown(m_teachObj, false);
}

// Hands out the one screen hand in a known state: visible, in front, turned the usual way and with
// no glide running. Its position is left alone, so a caller may set a starting point first.
Node& BattleView::screenHand() {
  if (!m_teachObj) m_teachObj = &instantiate("Prefabs/uiPrefab/ui_teachHand", &canvasNode());
  Node& hand = *m_teachObj;
  hand.setActive(true);
  hand.bringToFront();
  // Upside down, since the buttons lie at the foot of the screen.
  hand.setLocalScale({1, -1});
  tween::kill(hand);
  return hand;
}

// The tween is returned so that a caller can put a delay on it, as showTargetTeach does.
Tween BattleView::pointAtWidget(const Node& widget, float seconds) {
  return tween::move(screenHand(), widget.worldRect().center(), seconds);
}

// Needs teachtmp, which allowOnly sets to the allowed button. The hand starts from the middle
// again each time, so the glide is seen even if it already pointed there.
void BattleView::pointAtCommand() {
  screenHand().setLocalPosition(Vec2());
  pointAtWidget(*teachtmp, kHandToCommandSeconds);
}

void BattleView::pointAtBuildButton(const SlidingPanel& panel) {
  if (panel.isOpen()) pointAtWidget(panel.body->child("btnsure"), kHandSeconds);
}

// The beginning and the end

void BattleView::greetRecruit() {
  ncpPanel::say(tr("key_battle_greeting"),
                whileAlive(this, [] { battle().setCountryTurn(battle().m_CurrentPlayerCountry); }));
}

// Runs when the report of the first round has closed. The tutorial battle has its own course; the
// lesson about generals is for level 0 outside it, and only until it has been finished for that
// side.
void BattleView::startFirstTurn() {
  if (Global.m_isInTeach) {
    startRoutine(startBattleTeach());
  } else if (Global.getCurFightLevel() == 0 && !hasMetGenerals() &&
             GeneralSelected::hasGeneralToGive()) {
    // A player whose only general leads the battle would be asked for one that he cannot give.
    startGeneralTeach();
  }
}

// Shows the first unit before the player may touch anything: the camera glides for 0.5 seconds,
// then the hand for 0.3, and only then are the input freed and the first step set.
Routine BattleView::startBattleTeach() {
  // Taken by reference, so the stock itself grows: 50 becomes 150.
  for (int& stock : battle().m_trunData.m_playerData.m_materials) stock += kTutorialGrant;
  updateMaterials();

  // No step guards the buttons yet.
  Global.m_clearInput = true;
  showInputBlocker(true);
  lookAt(&T::m_moveTeachObj);
  co_await Seconds{BattleCamera::kGlideSeconds};
  pointAt(&T::m_moveTeachObj);
  co_await Seconds{kHandSeconds};
  // Nothing is awaited between here and the setting of the step, so no frame passes in which the
  // input is free but no step is in force.
  Global.m_clearInput = false;
  showInputBlocker(false);

  battle().m_teachstep = teach_step_move;
  say("key_trs_teach_startmove", kBelow);
}

void BattleView::startGeneralTeach() {
  const auto& pieces = PieceManager::mInstance().mPiecedata;
  const auto tank = std::ranges::find_if(pieces, wantsGeneral);
  // With no fitting tank the lesson does not begin and its flag stays unset, so a later first turn
  // can offer it again.
  if (tank == pieces.end()) return;

  // The anchor has to be in place by the end of this frame, or onLateUpdate would give the step
  // up.
  battle().teachData().m_addGeneralObj = &(*tank)->node();
  battle().m_teachstep = teach_step_general;
  lookAt(&T::m_addGeneralObj, kHandSeconds);
  // The hand waits for the camera to begin, and the text for the hand to arrive.
  pointAt(&T::m_addGeneralObj, kHandSeconds);
  // The camera takes the first 0.3 seconds and the hand the next 0.3, so the text unfolds at 0.6.
  say("key_trs_teach_startgeneral", kAbove, false, 2 * kHandSeconds);
}

// Only here is the lesson marked as done and saved; one that is given up through endTeachSteps
// alone does not count.
void BattleView::finishGeneralTeach() {
  hasMetGenerals() = true;
  PlayerData.saveToFile();
  endTeachSteps();
}

// Takes back whatever a step may have held: the input, both hands, the text, and the buttons that
// allowOnly switched off. It can be called from any step.
void BattleView::endTeachSteps() {
  battle().m_teachstep = teach_step_none;
  Global.m_clearInput = false;
  hideTeachPrompts();
  hideBoardHand();
  for (const auto& button : mBottomBtns) button->interactable = true;
}

// A step holds all input, so one that waits for something that is not there would never end.
void BattleView::onLateUpdate() {
  // Comes before the watch below, so input that is freed here already counts in the same frame.
  if (battle().awaitsMissingAnchor()) endTeachSteps();
  watchEndOfTurn();
}

// Selections

bool BattleView::isLessonAbout(const BoardTile& tile) {
  // The top piece of the tile is compared with the lesson's subject by node. A missing subject is
  // null and so matches no piece.
  const Lesson* lesson = currentLesson();
  return lesson && tile.top() && &tile.top()->node() == nodeOf(lesson->subject);
}

// To be called only while a lesson is current, as isLessonAbout confirms; the pointer is used
// without a test. Choosing the subject either narrows the buttons to one command or moves the hand
// on to the place.
void BattleView::teachSelection() {
  const Lesson& lesson = *currentLesson();
  // The step is not advanced here, because it ends with the button and not with the selection.
  if (lesson.command) return allowOnly(lesson.command);

  disTeachText();
  showCommandBar(false);
  pointAt(lesson.place);
  if (lesson.movesCamera) lookAt(lesson.place);
  if (lesson.step == teach_step_atk_1) say("key_trs_atkTarget", kBelow);
  // Moves on to the step that waits for the place, which has to be the next value of the enum.
  battle().m_teachstep = static_cast<teach_step>(toInt(lesson.step) + 1);
}

void BattleView::allowOnly(std::string_view command) {
  const Button* allowed = commandButton(command);
  // Without its button the lesson could not be finished, so the tutorial is ended and the controls
  // are given back.
  if (!allowed) return endTeachSteps();
  teachtmp = &allowed->node();
  // The others stay off until endTeachSteps switches them all on, or a later command lesson picks
  // another button.
  for (const auto& button : mBottomBtns) button->interactable = button == allowed;

  // This lesson explains first and points later: the bar is hidden until the text is tapped, and
  // showNextMineTeachMsg then brings it back and points at the button stored above.
  if (isTeachStep(tech_step_clearmine_1)) {
    Global.m_clearInput = true;
    showCommandBar(false);
    hideBoardHand();
    return say("key_trs_teach_minepath", kBelow, true);
  }
  if (isTeachStep(teach_step_product)) disTeachText();
  if (isTeachStep(tech_step_buildBunker)) say("key_trs_teach_build_mine", kOverCommands);
  pointAtCommand();
}

// The steps, in the order in which they come

void BattleView::disTechTextTouchPanel() {
  // An early tap is ignored and the panel stays up, so the player can simply tap again.
  if (scene().time() - recofrTime < kReadingSeconds) return;
  // Switched off before the step is looked at, so that a second tap cannot run the same
  // continuation twice. A following text may switch it on again.
  m_teachText->child("Panel").setActive(false);
  switch (battle().m_teachstep) {
    case teach_step_move_1:
      return toTeachMoveSetp2();
    case teach_step_atk:
      return teachAttack();
    case teach_step_product:
      return startRoutine(teachTown());
    case tech_step_clearmine_1:
      return showNextMineTeachMsg();
    default:
      return;
  }
}

// Holds the input until the text is tapped. The tap leads on to toTeachMoveSetp2, which frees it,
// only while the step is teach_step_move_1.
void BattleView::showMoveTeachSecondConfirm() {
  say("key_trs_teach_move", kBesidePath, true);
  Global.m_clearInput = true;
}

void BattleView::toTeachMoveSetp2() {
  disTeachText();
  battle().m_teachstep = teach_step_move_2;
  Global.m_clearInput = false;
  battle().activeTeachObj();
}

// Follows the tap in teach_step_atk and leaves the step alone; selecting the attacker then goes
// through teachSelection.
void BattleView::teachAttack() {
  lookAt(&T::m_atkObject);
  pointAt(&T::m_atkObject);
  Global.m_clearInput = false;
  say("key_trs_teachmovetoatk", kBelowAttacker);
}

Routine BattleView::teachTown() {
  lookAt(&T::m_productObj);
  pointAt(&T::m_productObj);
  co_await Seconds{BattleCamera::kGlideSeconds};
  // The player may have chosen the town during the glide, or the step may have ended. The request
  // to select it would then come too late.
  const bool isSelected = m_curSelectedTile && isLessonAbout(*m_curSelectedTile);
  if (isTeachStep(teach_step_product) && !isSelected) say("key_trs_teachselectedcity", kAtFoot);
}

void BattleView::teachProduction() {
  // Opening the panel outside this lesson must not bring up its text.
  if (!m_buildPanel->isOpen() || !isTeachStep(teach_step_product)) return;
  say("key_trs_teach_product", kOnBuildPanel);
  pointAtBuildButton(*m_buildPanel);
}

void BattleView::teachSupply() {
  battle().m_teachstep = teach_step_supply;
  showCommandBar(false);
  hideTeachPrompts();
  hideBoardHand();
  if (const Node* truck = nodeOf(&T::m_SupplyObj)) {
    auto& unit = truck->require<PiecesLogic>();
    // Set and not added, so the lesson starts from the same amount whatever the truck had left.
    unit.setCurOil(unit.mPiecesData.mCostGongOil);
  }
  startRoutine(turnToSupplyTruck());
}

// Waits two seconds, then glides for half a second. The step is tested after each wait, because
// the lesson can be ended meanwhile and a late hand or text would then stay on the screen.
Routine BattleView::turnToSupplyTruck() {
  co_await Seconds{kBreatherSeconds};
  if (!isTeachStep(teach_step_supply)) co_return;
  lookAt(&T::m_SupplyObj);
  co_await Seconds{BattleCamera::kGlideSeconds};
  if (!isTeachStep(teach_step_supply)) co_return;
  pointAt(&T::m_SupplyObj);
  say("key_trs_bujiandresource", kAtFoot);
}

void BattleView::startClearMineTeach() {
  hideTeachPrompts();
  battle().m_teachstep = tech_step_clearmine;
  lookAt(&T::m_mineTeachUnite);
  pointAt(&T::m_mineTeachUnite);
  Global.m_clearInput = false;
  // The text waits 0.3 seconds, until the hand has reached the unit.
  say("key_trs_teach_mine", kBelow, false, kHandSeconds);
}

// The second half of tech_step_clearmine_1, after the tap. The input stays held, so the way on is
// the one button that allowOnly left active.
void BattleView::showNextMineTeachMsg() {
  Global.m_clearInput = true;
  say("key_trs_teach_removemine", kOverCommands);
  showCommandBar(true);
  pointAtCommand();
}

void BattleView::teachMineChoice() {
  androidMethd::onEvent("teach_mine_clear");
  battle().m_teachstep = tech_step_clearmine_2;
  hideTeachPrompts();
  // Frees the input that showNextMineTeachMsg held, since the next choice is made on the board.
  Global.m_clearInput = false;
  pointAt(&T::m_mineTeachTarget);
}

// Shows no text of its own; allowOnly brings it once the unit has been selected.
void BattleView::showBuildBunkerTeach() {
  battle().m_teachstep = tech_step_buildBunker;
  disTeachText();
  lookAt(&T::m_bunkerTeachUnite);
  pointAt(&T::m_bunkerTeachUnite);
}

void BattleView::teachBuildSite() {
  battle().m_teachstep = tech_step_buildBunker_1;
  hideTeachPrompts();
  showCommandBar(false);
  pointAt(&T::m_bunkerTeachPos);
}

void BattleView::showTargetTeach() {
  battle().m_teachstep = tech_step_target;
  Global.m_clearInput = true;
  showCommandBar(false);
  showScoutButtons(true);
  say("key_trs_selectedTarget", kOverTargetButton, false, kBreatherSeconds);
  Node& hand = screenHand();
  // Lifted from wherever it was. pointAtWidget then stops its tweens but keeps this position, so
  // the hand waits there for two seconds, along with the text, before it comes down.
  hand.setLocalY(hand.localPosition().y + kAboveScreen);
  pointAtWidget(*m_showTarget, kHandSeconds).delay(kBreatherSeconds);
}

// The text stays up on purpose: showContralPanel takes a visible one as the order to end the turn,
// and skips its question.
void BattleView::endTurnteach() {
  Global.m_clearInput = true;
  showCommandBar(false);
  showScoutButtons(false);
  showEndTurnButton(true);
  say("key_trs_endturn", kOverEndTurn);
  pointAtWidget(m_exitTurnBtn->node(), kHandSeconds);
  // Has to follow pointAtWidget, which sets the usual scale through screenHand. Here the hand is
  // mirrored sideways as well.
  m_teachObj->setLocalScale(-1);
}

void BattleView::keyTeachPanelItemSelected(Node& item) {
  const auto show = [](Node& shown, float scale, Color tint) {
    shown.setLocalScale(scale);
    shown.require<Image>().color = tint;
  };
  // The former item is reset first, so choosing the same one again still leaves it highlighted.
  if (m_curselectedTeachItem) show(*m_curselectedTeachItem, kRestingItemScale, kWhite);
  m_curselectedTeachItem = &item;
  show(item, 1, kGrey);
}

}  // namespace cvn
