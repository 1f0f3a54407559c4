// The screen's start, its counters and its small displays.

#include "battleui/battle_view.h"

#include <fmt/format.h>

#include "battleui/hud.h"
#include "engine/io/input.h"
#include "engine/render/camera.h"
#include "engine/scene/schema.h"
#include "engine/system.h"
#include "engine/widgets/canvas.h"

namespace cvn {

using namespace engine;

namespace {

constexpr float kBeforeMusicSeconds = 1.3f;
constexpr float kCaptureEffectSeconds = 1.333f;
constexpr const char* kOpenGround = "texture/UI/battle/battle_map_6";

/// Null for a piece that has no picture of its own.
const char* terrainPicture(const piecesData& type) {
  using enum pieces_type;
  // Kinds without a case return null, and updateMapData then leaves the picture as it was.
  switch (type.mType) {
    case pieces_type_senlin:
      return "texture/UI/battle/battle_map_1";
    case pieces_type_shandi:
      return "texture/UI/battle/battle_map_2";
    case pieces_type_town:
      return "texture/UI/battle/battle_map_3";
    case pieces_type_gonglu:
      return "texture/UI/battle/battle_map_4";
    case pieces_huangmo:
      return "texture/UI/battle/battle_map_5";
    case pieces_type_village:
      // The airfield is a village with a picture of its own.
      return type.mIdx == kAirfieldId ? "texture/UI/battle/battle_map_10"
                                      : "texture/UI/battle/battle_map_7";
    case pieces_type_youkuang:
      return "texture/UI/battle/battle_map_8";
    case pieces_type_tiekuang:
      return "texture/UI/battle/battle_map_9";
    case pieces_heliu:
      return "texture/UI/battle/battle_map_11";
    default:
      return nullptr;
  }
}

const char* goalKey(BoardLogic::GameMianTask task) {
  using enum BoardLogic::GameMianTask;
  // Any task without a case of its own is shown as a protection goal.
  switch (task) {
    case GameMianTask_occupyAllCity:
      return "key_trs_occupyall";
    case GameMianTask_clearEnemy:
      return "key_trs_clearall";
    case GameMianTask_occupyTargets:
      return "key_trs_occupycity";
    case GameMianTask_clearTarget:
      return "key_trs_jbbd";
    default:
      return "key_trs_protectedunite";
  }
}

}  // namespace

// Pairs name strings with members and methods. The strings are separate from the C++ names, so
// renaming a member does not change the name it is registered under.
void BattleView::describe(Schema& schema) {
  using Self = BattleView;
  BaseUI::describe(schema);
  schema.field("m_txtGold", &Self::m_txtGold)
      .field("m_txtSteel", &Self::m_txtSteel)
      .field("m_txtOil", &Self::m_txtOil)
      .field("m_turnNum", &Self::m_turnNum)
      .field("m_SurplusNumTxt", &Self::m_SurplusNumTxt)
      .field("m_imgDixing", &Self::m_imgDixing)
      .field("m_txtDixingAtk", &Self::m_txtDixingAtk)
      .field("m_txtDixingDef", &Self::m_txtDixingDef)
      .field("m_aiContralFlag", &Self::m_aiContralFlag)
      .field("m_hourglass", &Self::m_hourglass)
      .field("m_bottom", &Self::m_bottom)
      .field("mBottomBtns", &Self::mBottomBtns)
      .field("m_exitTurnBtn", &Self::m_exitTurnBtn)
      .field("m_backBtn", &Self::m_backBtn)
      .field("m_pauseBtn", &Self::m_pauseBtn)
      .field("m_showTarget", &Self::m_showTarget)
      .field("m_getNoMoveBut", &Self::m_getNoMoveBut)
      .field("m_skillBut", &Self::m_skillBut)
      .field("m_skipOpen", &Self::m_skipOpen)
      .field("m_skipClose", &Self::m_skipClose)
      .field("m_msgPanel", &Self::m_msgPanel)
      .field("m_buildPanel", &Self::m_buildPanel)
      .field("m_makeBuildPanel", &Self::m_makeBuildPanel)
      .field("m_trunPanel", &Self::m_trunPanel)
      .field("m_contralPanel", &Self::m_contralPanel)
      .field("m_puasePanel", &Self::m_puasePanel)
      .field("m_optPanel", &Self::m_optPanel)
      .field("m_generalSkillPanel", &Self::m_generalSkillPanel)
      .field("m_generalSkillEft", &Self::m_generalSkillEft)
      .field("m_disInputPanel", &Self::m_disInputPanel)
      .field("m_WinPanel", &Self::m_WinPanel)
      .field("m_helpPanel", &Self::m_helpPanel)
      .field("m_askStandbyPanel", &Self::m_askStandbyPanel);

  // The methods that widgets can call by name. Those with an empty body in the header are
  // registered as well, so that a template that names them still finds a handler.
  schema.handler("keySkipAI", &Self::keySkipAI)
      .handler("keyShowTarget", &Self::keyShowTarget)
      .handler("selectNoMove", &Self::selectNoMove)
      .handler("disTrunPanel", &Self::disTrunPanel)
      .handler("showContralPanel", &Self::showContralPanel)
      .handler("disContralPanel", &Self::disContralPanel)
      .handler("keyExitContral", &Self::keyExitContral)
      .handler("keyCmd", &Self::keyCmd)
      .handler("keyBack", &Self::keyBack)
      .handler("keyInfo", &Self::keyInfo)
      .handler("showAskStandbyPanel", &Self::showAskStandbyPanel)
      .handler("hideKeyBack", &Self::hideKeyBack)
      .handler("keyProduct", &Self::keyProduct)
      .handler("disBuildPanel", &Self::disBuildPanel)
      .handler("disMakeBuildPanel", &Self::disMakeBuildPanel)
      .handler("keyAddGeneral", &Self::keyAddGeneral)
      .handler("KeyCutArmy", &Self::KeyCutArmy)
      .handler("keyExitMsgPanel", &Self::keyExitMsgPanel)
      .handler("showPausePanel", &Self::showPausePanel)
      .handler("DisPausePanel", &Self::DisPausePanel)
      .handler("closeSkipBattleAnim", &Self::closeSkipBattleAnim)
      .handler("showOpt", &Self::showOpt)
      .handler("disPot", &Self::disPot)
      .handler("soundVolume", &Self::soundVolume)
      .handler("musicVolume", &Self::musicVolume)
      .handler("showMapGrid", &Self::showMapGrid)
      .handler("showHelp", &Self::showHelp)
      .handler("disHelp", &Self::disHelp)
      .handler("keyExitGame", &Self::keyExitGame)
      .handler("keyRestartGame", &Self::keyRestartGame)
      .handler("DisWinPanel", &Self::DisWinPanel)
      .handler("keyRetry", &Self::keyRetry)
      .handler("keyExit", &Self::keyExit)
      .handler("keySkillBtn", &Self::keySkillBtn)
      .handler("keyReleaseSkill", &Self::keyReleaseSkill)
      .handler("keyTeachPanelItemSelected", &Self::keyTeachPanelItemSelected)
      .handler("keyUpgrade", &Self::keyUpgrade)
      .handler("keyBuji", &Self::keyBuji)
      .handler("keyTeachInfo", &Self::keyTeachInfo)
      .handler("showTeachPanel", &Self::showTeachPanel)
      .handler("keyDisTeachPanel", &Self::keyDisTeachPanel)
      .handler("keyTeachPanelItem", &Self::keyTeachPanelItem)
      .handler("keyTargetDetail", &Self::keyTargetDetail);
}

void BattleView::onCreate() {
  // Set on creation, before onStart, so that the screen can be reached through it from then on.
  s_Instance = this;
  takeRole();
  // A tutorial starts without the button, so the turn cannot be ended with it until it is shown
  // again.
  if (Global.m_isInTeach) showEndTurnButton(false);
}

void BattleView::onStart() {
  BaseUI::onStart();
  m_Canvas = &canvasNode().require<Canvas>();
  m_mianCamera = Camera::main();
  // The sound source sits on the camera's node, not on this screen; the entry sound below plays
  // through it.
  ads = m_mianCamera->node().get<AudioSource>();
  updateMaterials();

  // The loading screen has left the board inactive, so that the battle waits for this screen.
  battle().node().setActive(true);
  // The entry sound plays at once and the music follows 1.3 seconds later.
  callLater(kBeforeMusicSeconds, &BattleView::playMusic);
  if (Global.m_isInTeach) greetRecruit();
  showGoal();
  AudioManager::playAudio(ads, "hmk_enter");
  updateSkillPanelData();
  // A negative index means that no leader is set, and the skill button then keeps the picture it
  // has.
  if (Global.m_leaderIdx >= 0) {
    setSprite(*m_skillBut, Global.playsAllies() ? "texture/UI/battle/skill_bg_01"
                                                : "texture/UI/battle/skill_bg_02");
  }
  showScoutButtons(true);
  showGridSwitch();
}

void BattleView::playMusic() {
  // Without a current level no music is started.
  if (const LevelData* level = Global.currentLevel()) {
    AudioManager::playMusic(AudioManager::m_commonPlayer, level->mMusic);
  }
}

void BattleView::showGoal() {
  const auto& tasks = battle().m_GameTask;
  // Only the first task is put into words, even if the battle has several. Without tasks the text
  // stays as the template has it.
  if (!tasks.empty()) setText(*m_showTarget, "Text/Text", tr(goalKey(tasks.front().m_taskType)));
}

PiecesLogic* BattleView::selectedPiece() const {
  // Null if no cell is selected, so callers have to check before they use the piece.
  return m_curSelectedTile ? m_curSelectedTile->top() : nullptr;
}

void BattleView::showBackButton(bool shown) {
  m_backBtn->setActive(shown);
}

void BattleView::showEndTurnButton(bool shown) {
  m_exitTurnBtn->node().setActive(shown);
}

void BattleView::showCommandBar(bool shown) {
  m_bottom->setActive(shown);
}

void BattleView::showPauseButton() {
  m_pauseBtn->setActive(true);
}

void BattleView::showInputBlocker(bool shown) {
  m_disInputPanel->setActive(shown);
}

// These two take turns with the command bar at the foot of the screen.
void BattleView::showScoutButtons(bool shown) {
  // Called with true when the screen starts, as no cell is selected yet.
  m_showTarget->setActive(shown);
  m_getNoMoveBut->setActive(shown);
}

bool BattleView::IsTouchedUI() const {
  const auto touches = input().touches();
  // Touches come first, and only the first finger counts. Without a touch, a mobile device answers
  // false, because a mouse position would mean nothing there; other machines ask whether the mouse
  // is over a widget.
  if (!touches.empty()) return touches.front().isOverWidget;
  return !systemInfo().isMobile() && input().isMouseOverWidget();
}

void BattleView::showMessage(const std::string& text) {
  toast(text);
}

void BattleView::updateMaterials() {
  using enum materials;
  m_txtGold->text = std::to_string(battle().stock(materials_qian));
  m_txtOil->text = std::to_string(battle().stock(materials_oil));
  m_txtSteel->text = std::to_string(battle().stock(materials_steel));
}

void BattleView::updateSurplusNum() {
  // Counts the units anew; the overload below shows a number that the caller already has.
  updateSurplusNum(PieceManager::mInstance().getUnUsedUniteNum());
}

void BattleView::updateSurplusNum(int count) {
  m_SurplusNumTxt->text = withLineBreaks(GameData.text("key_sydw")) + std::to_string(count);
}

void BattleView::updateMapData(PiecesLogic* piece) {
  // Three cases: no piece shows open ground, a piece with a picture shows that, and a piece
  // without one leaves the last picture in place. The numbers below are updated in all three.
  if (const char* picture = piece ? terrainPicture(piece->mPiecesData) : kOpenGround) {
    m_imgDixing->sprite = Sprite::load(picture);
  }
  // No piece means zero for both bonuses. The values are printed unscaled, so m_terrain has to
  // hold percentages: 12.5 is shown as 12.5%, while 0.125 would be shown as 0.125%.
  const auto [attack, defence] = piece ? piece->mPiecesData.m_terrain : std::array<float, 2>{};
  m_txtDixingAtk->text = fmt::format("{}%", attack);
  m_txtDixingDef->text = fmt::format("{}%", defence);
}

void BattleView::showOccopyEft(BoardTile& tile) {
  // The effect goes to the lower piece of the cell, while showHideEft uses the top one. Either may
  // be null, which playCellEffect ignores.
  playCellEffect(tile.lower());
}

void BattleView::showHideEft(BoardTile& tile) {
  playCellEffect(tile.top());
}

void BattleView::playCellEffect(const PiecesLogic* on) {
  if (!on) return;
  // Made at the first use and then kept, so one object serves every such effect, and a new one
  // takes it away from the last.
  if (!m_occupyEftObject) m_occupyEftObject = &instantiate("Prefabs/occupy_eft");
  // Showing it anew starts it from its beginning.
  disOccupEft();
  m_occupyEftObject->setActive(true);
  m_occupyEftObject->setPosition(on->node().position());
  // Drops the hide call still pending from an earlier effect. With captures at 0 and 1 second,
  // that call would come at 1.333 and cut the second effect after a third of a second; without it,
  // the second runs until 2.333.
  cancelCalls(&BattleView::disOccupEft);
  callLater(kCaptureEffectSeconds, &BattleView::disOccupEft);
  AudioManager::playAudio("hmk_occupy");
}

void BattleView::disOccupEft() {
  // Needs the effect object to exist. playCellEffect creates it before it calls or schedules this.
  m_occupyEftObject->setActive(false);
}

void BattleView::showAiFlag() {
  // The flag and the hourglass go together; DisAiFlag hides both. The flag's picture is set
  // separately by setAiFlag.
  m_aiContralFlag->node().setActive(true);
  m_hourglass->setActive(true);
}

void BattleView::DisAiFlag() {
  m_aiContralFlag->node().setActive(false);
  m_hourglass->setActive(false);
}

void BattleView::setAiFlag(const std::string& spritePath) {
  m_aiContralFlag->sprite = Sprite::load(spritePath);
}

void BattleView::keySkipAI() {
  playClick();
  // Sets two separate flags, then hides the computer's flag and hourglass at once. Nothing here
  // ends the computer's turn.
  Global.m_skipAIEft = true;
  Global.m_skipAIEftTmp = true;
  DisAiFlag();
}

void BattleView::keyShowTarget() {
  // During a tutorial the button works only at the step that teaches it; at other steps the press
  // is ignored, and the prompts stay.
  if (isTeaching() && !isTeachStep(teach_step::tech_step_target)) return;
  hideTeachPrompts();
  battle().getTargetPos();
}

void BattleView::selectNoMove() {
  // Ignored in a tutorial, while the board is carrying out an action, and when no unit is left to
  // move.
  if (isTeaching() || battle().isActing() || !battle().isHasNoMmove()) return;
  // The current cell, which may be null, is passed along with the request.
  battle().selectNomove(m_curSelectedTile);
  // Shown again after the selection, so that the button is there for the next press.
  m_getNoMoveBut->setActive(true);
}

}  // namespace cvn
