// The costs that a player feels, on the largest battlefield at its hardest (docs/measurements.md).
#include <chrono>
#include <cmath>

#include <benchmark/benchmark.h>

#include "ai/ai_logic.h"
#include "engine/io/temp_folder.h"
#include "engine/motion/routine.h"
#include "engine/platform/blit.h"
#include "engine/platform/headless.h"
#include "engine/platform/kept_layers.h"
#include "engine/platform/renderer.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "tools/dev/battles.h"
#include "units/battle.h"

namespace {

using namespace cvn;

constexpr const char* kLargestMap = "last_heights";

class LargestBattle {
 public:
  LargestBattle() {
    game.loadData();
    Global.isSkipBattleAnim = true;
    tools::chooseMission(kLargestMap, Camp::Camp_Allies, game_DiffcultMode::game_DiffcultMode_hard);
  }

  void start() {
    tools::startBattle(game);
    tools::awaitOrders(game);
  }

  engine::TempFolder folder;
  tools::Harness game{{.dataFolder = folder.path()}};
};

void loadLevel(benchmark::State& state) {
  LargestBattle fixture;
  for ([[maybe_unused]] auto round : state) {
    tools::startBattle(fixture.game);
    benchmark::DoNotOptimize(fixture.game.devices().screenshot());
  }
}
BENCHMARK(loadLevel)->Unit(benchmark::kMillisecond);

void frameLogic(benchmark::State& state) {
  LargestBattle fixture;
  fixture.start();
  for ([[maybe_unused]] auto round : state) fixture.game.step();
}
BENCHMARK(frameLogic)->Unit(benchmark::kMillisecond);

/// Circles over the map at the speed of a brisk drag, and draws without a graphics card.
void frameWhilePanning(benchmark::State& state) {
  constexpr float kRadius = 5;
  constexpr float kTurnPerFrame = 0.02f;
  LargestBattle fixture;
  fixture.start();
  const engine::Vec3 centre =
      (battle().tiles().front()->position() + battle().tiles().back()->position()) / 2.f;
  engine::Node& camera = battleCamera().camera().node();
  float angle = 0;
  for ([[maybe_unused]] auto round : state) {
    angle += kTurnPerFrame;
    camera.setPosition(engine::Vec2(centre) +
                       kRadius * engine::Vec2(std::cos(angle), std::sin(angle)));
    fixture.game.step();
    benchmark::DoNotOptimize(fixture.game.devices().screenshot());
  }
}
BENCHMARK(frameWhilePanning)->Unit(benchmark::kMillisecond)->MinTime(3);

/// A second of the desktop's loop while the player only looks at the screen: the logic, the
/// drawing, and painting what has changed into the window's pixels, as the presenter without a
/// graphics card does before handing them on. While only ambient animations move, the loop wakes
/// only for their steps, as the window's does. So the time of one round is the load of that screen
/// per second; `wakes` counts the pictures looked at in it, and `pixels` the area painted.
void lookAtTheScreen(benchmark::State& state, tools::Harness& game) {
  engine::Renderer renderer(game.devices().fonts);
  engine::Bitmap window(game.devices().screen.size);
  engine::KeptLayers layers;
  // Long enough for every ambient pose to have been rasterised once.
  for (int settling = 0; settling < 240; ++settling) {
    game.step();
    renderer.update();
  }
  double wakes = 0;
  double pixels = 0;
  for ([[maybe_unused]] auto round : state) {
    for (int frame = 0; frame < engine::kFramesPerSecond;) {
      const int steps =
          renderer.isCalm() ? engine::framesToAmbientFrame(engine::scene().frame()) : 1;
      game.catchUp(steps);
      frame += steps;
      ++wakes;
      if (renderer.update().empty()) continue;
      layers.paint(renderer.blits(), renderer.changedParts(), window.size, window.pixels.data(),
                   window.size.x * static_cast<int>(sizeof(engine::Pixel)));
      for (const engine::Rect& part : renderer.changedParts()) {
        pixels += part.size().x * part.size().y;
      }
    }
  }
  state.counters["wakes"] = benchmark::Counter(wakes, benchmark::Counter::kAvgIterations);
  state.counters["pixels"] = benchmark::Counter(pixels, benchmark::Counter::kAvgIterations);
  state.counters["kept"] = benchmark::Counter(layers.reuses(), benchmark::Counter::kAvgIterations);
  state.counters["made"] = benchmark::Counter(layers.makings(), benchmark::Counter::kAvgIterations);
  state.counters["copied"] =
      benchmark::Counter(layers.resampledReuses(), benchmark::Counter::kAvgIterations);
  state.counters["filtered"] =
      benchmark::Counter(layers.resamplings(), benchmark::Counter::kAvgIterations);
}

void lookingAtTheBoard(benchmark::State& state) {
  LargestBattle fixture;
  fixture.start();
  lookAtTheScreen(state, fixture.game);
}
BENCHMARK(lookingAtTheBoard)->Unit(benchmark::kMillisecond);

/// The same in the tutorial's battle, while the advisor greets the player before the first turn.
void lookingAtTheAdvisor(benchmark::State& state) {
  engine::TempFolder folder;
  tools::Harness game{{.dataFolder = folder.path()}};
  game.loadData();
  tools::chooseTutorial();
  tools::startBattle(game);
  game.waitFor("ui_npcPanel");
  lookAtTheScreen(state, game);
}
BENCHMARK(lookingAtTheAdvisor)->Unit(benchmark::kMillisecond);

/// Each of the player's units in turn.
void selectUnit(benchmark::State& state) {
  LargestBattle fixture;
  fixture.start();
  const auto army = PieceManager::mInstance().getPlayerPiecesData();
  std::size_t next = 0;
  for ([[maybe_unused]] auto round : state) {
    PiecesLogic& unit = *army[next++ % army.size()];
    unit.selected(*unit.tile());
    unit.unSelected();
  }
}
BENCHMARK(selectUnit)->Unit(benchmark::kMillisecond);

/// With effects skipped, a frame of the computer's turn is one unit's whole action. This times
/// those frames over the first rounds, the frame's other logic included.
void computerAction(benchmark::State& state) {
  constexpr int kRounds = 6;
  LargestBattle fixture;
  fixture.start();
  for ([[maybe_unused]] auto round : state) {
    for (bool hasActed = false; !hasActed;) {
      if (!Global.m_isAiContral || battle().isDecided()) {
        tools::awaitOrders(fixture.game);
        if (battle().isDecided() || Global.m_roundInGame > kRounds) fixture.start();
        battle().setCountryTurn(battle().nextCountry());
        Global.m_skipAIEft = Global.m_skipAIEftTmp = true;
      }
      if (battle().isPlayingEvents()) {
        tools::awaitOrders(fixture.game);
        continue;
      }
      const auto before = std::chrono::steady_clock::now();
      fixture.game.step();
      const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - before;
      const PiecesLogic* actor = AILogic::getCurrentActivePieces();
      hasActed = actor && actor->canBattleAble();
      if (hasActed) state.SetIterationTime(spent.count());
    }
  }
}
BENCHMARK(computerAction)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1000);

}  // namespace
