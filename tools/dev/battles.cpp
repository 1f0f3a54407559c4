/*
 * Runs battles from code through the harness. A mission or the tutorial is first written into
 * Global, then startBattle builds the board that Global names, and from there awaitOrders
 * alternates with the caller's own taps. Whether the player may act is read afresh from the board,
 * the camera and the open panels each time.
 */
#include "tools/dev/battles.h"

#include <algorithm>

#include <fmt/format.h>

#include "battleui/battle_view.h"
#include "board/battle_screen.h"
#include "board/board_logic.h"
#include "board/cinema_view.h"
#include "core/game_data.h"
#include "core/global.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/scene.h"
#include "engine/widgets/canvas.h"
#include "ui/advisor.h"
#include "units/piece_manager.h"
#include "units/pieces_logic.h"

namespace tools {
namespace {

using namespace cvn;
using engine::Node;

/// A computer's turn with all its effects takes a while.
constexpr float kLongestTurnSeconds = 600;
constexpr float kBetweenTapsSeconds = 0.6f;

// These are asked in every frame, so they keep out of the board's thousands of nodes.

template <class View>
bool isOpen() {
  return std::ranges::any_of(engine::scene().root().childList(), [](const auto& top) {
    return top->isActive() && !top->template get<BoardLogic>() &&
           top->template getInChildren<View>();
  });
}

bool showsPanel(std::string_view name) {
  return BattleView::s_Instance->canvasNode().child(name).isActive();
}

bool awaitsTap() {
  return isOpen<CinemaView>() || isOpen<ncpPanel>() || showsPanel("turnPanel");
}

// The board must exist here; awaitOrders makes sure of that by asking isOver first. Before the
// first round the count is 0, so the answer is no.
bool mayGiveOrders() {
  const BoardLogic& board = *Global.mBoardLogic;
  return board.m_trunData.m_RoundCount > 0 && !Global.m_clearInput && !Global.m_isAiContral &&
         !board.isActing() && !board.isPlayingEvents() && !battleCamera().isCameraMoving() &&
         !showsPanel("inputBlocker") && !showsPanel("endTurnPanel");
}

// A node that is still being tweened counts as absent, so no tap is aimed at a spot it is about to
// leave.
const Node* restingAt(std::string_view path) {
  const auto nodes = findNodes(path);
  return nodes.empty() || engine::tween::isTweening(*nodes.front()) ? nullptr : nodes.front();
}

}  // namespace

void chooseMission(std::string_view map, Camp camp, game_DiffcultMode mode) {
  for (const auto& [id, level] : GameData.levelsOf(camp)) {
    // The first level of the camp on this map wins. Without a match Global keeps its former choice
    // and the call throws.
    if (level.mPrefab != map) continue;
    Global.m_isInTeach = false;
    Global.m_curSelectedCamp = camp;
    Global.m_diffMode = mode;
    Global.setCurFightLevel(id);
    return;
  }
  throw Failure(fmt::format("no mission is fought on \"{}\"", map));
}

void chooseTutorial() {
  Global.m_isInTeach = true;
  Global.m_curSelectedCamp = Camp::Camp_Axis;
  Global.m_diffMode = game_DiffcultMode::game_DiffcultMode_easy;
  Global.setCurFightLevel(0);
}

void startBattle(Harness& game) {
  for (Node* node : engine::scene().root().children()) {
    // A battle map is kept across scenes, as done below, so a former one has to be picked out by
    // its BoardLogic or it would stay beside the new one.
    if (!node->isKeptAcrossScenes() || node->get<BoardLogic>()) node->destroyNow();
  }
  PieceManager::Destory();
  PiecesLogic::m_maxpGuid = 0;
  Global.resetBattleStatistics();

  Global.m_levelAsset = engine::Bundle::open("mission_level");
  if (!Global.m_levelAsset) throw Failure("the missions' maps cannot be opened");
  const std::string name = Global.m_isInTeach ? "Level_0" : Global.currentLevel()->mPrefab;
  Node& map = Global.m_levelAsset->prefab(name).instantiate();
  if (!Global.mBoardLogic) throw Failure(fmt::format("the battle on \"{}\" cannot be read", name));
  // Has to precede loadScene, so that the map outlives the change of scene.
  map.keepAcrossScenes();
  map.setActive(false);
  game.loadScene("GameScene");
}

void awaitOrders(Harness& game) {
  const auto isOver = [] { return !Global.mBoardLogic || Global.mBoardLogic->isDecided(); };
  while (true) {
    // One step comes first, so that a tap made just before the call can take effect before the
    // state is judged.
    game.step();
    game.waitUntil([&] { return isOver() || awaitsTap() || mayGiveOrders(); }, "the player's turn",
                   kLongestTurnSeconds);
    if (isOver() || !awaitsTap()) return;
    game.wait(kBetweenTapsSeconds);
    // The view may have closed by itself during the pause, and the tap would then land on the
    // battlefield.
    if (awaitsTap()) game.tapAt(engine::screenSize() / 2.0f);
    game.wait(kBetweenTapsSeconds);
  }
}

void endTurn(Harness& game) {
  game.tap("btn_endTurn");
  game.tap("endTurnPanel/btn_confirm");
}

void panAndTap(Harness& game, int cellIndex) {
  if (const BoardTile* tile = Global.mBoardLogic->getTileDataByIdx(cellIndex)) {
    // An earlier pan would go on moving the view. The new one is completed at once, so the cell is
    // in place when it is tapped.
    engine::tween::kill(battleCamera().camera().node());
    battleCamera().CameraMove(tile->position()).complete();
  }
  game.tapCell(cellIndex);
}

// An open text panel decides alone, even when its hint is not ready yet. Next comes the hand in
// the interface, and last the hand on the board, which counts only while orders are accepted and
// no graphic lies at its point.
std::optional<engine::Vec2> tutorialTarget(const Harness& game) {
  if (game.isShown("ui_teachTextPanel/Panel")) {
    const Node* hint = restingAt("ui_teachTextPanel/Panel/tapHint");
    return hint ? std::optional(game.pointOf(*hint)) : std::nullopt;
  }
  if (const Node* hand = restingAt("ui_teachHand")) return engine::Vec2(hand->position());

  const Node* hand = restingAt("game_teach_hand");
  if (!hand || !mayGiveOrders() || engine::graphicAt(game.pointOf(*hand))) return std::nullopt;
  return game.pointOf(*hand);
}

void followTutorial(Harness& game) {
  game.waitUntil([&] { return tutorialTarget(game).has_value(); }, "the tutorial to ask for a tap");
  game.tapAt(*tutorialTarget(game));
}

}  // namespace tools
