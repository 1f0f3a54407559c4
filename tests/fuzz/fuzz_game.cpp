/*
 * Keeps one windowless game for the whole run and puts it back to a known state for each input.
 * game() builds it on the first call, and newProfile() and chooseFuzzedMission() go through it, so
 * the data is loaded before either touches the globals. playBattle() needs chooseFuzzedMission()
 * to have run once; it clears what the last battle left, starts the mission again and audits it if
 * it has come to rest. fail() prints its finding and aborts, which libFuzzer takes for a crash.
 */
#include "tests/fuzz/fuzz_game.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "ai/ai_datas.h"
#include "board/board_logic.h"
#include "core/global.h"
#include "core/singleton.h"
#include "engine/io/log.h"
#include "engine/io/resources.h"
#include "engine/io/temp_folder.h"
#include "engine/scene/prefab.h"
#include "engine/scene/ref.h"
#include "engine/scene/scene.h"
#include "engine/widgets/event_system.h"
#include "profile/player_data.h"
#include "tests/support/battle_stand_ins.h"
#include "tools/dev/battles.h"
#include "units/audit.h"
#include "units/piece_manager.h"
#include "units/pieces_logic.h"

namespace fuzz {

using namespace cvn;

namespace {

/// Kept for a finding's report.
std::string lastError;

}  // namespace

tools::Harness& game() {
  static const engine::TempFolder folder;
  // Never closed: libFuzzer leaves by exit(), after which the game's own singletons are gone.
  static tools::Harness* const harness = [] {
    // Of all that is logged only the latest error line is kept, for fail() to print.
    engine::setLogSink([](engine::LogLevel level, std::string_view line) {
      if (level == engine::LogLevel::Error) lastError = line;
    });
    auto* made = new tools::Harness({.dataFolder = folder.path()});
    made->loadData();
    return made;
  }();
  return *harness;
}

const Profile& newProfile() {
  static const Profile profile = [] {
    // The data must be loaded before PlayerData is copied. The static keeps that first copy,
    // however often inputs overwrite PlayerData.
    game();
    return PlayerData;
  }();
  return profile;
}

void fail(std::string_view what) {
  std::fprintf(stderr, "%.*s\nThe last error logged: %s\n", static_cast<int>(what.size()),
               what.data(), lastError.c_str());
  std::abort();
}

void chooseFuzzedMission() {
  game();
  tools::chooseMission(kFuzzedMap);
  Global.isSkipBattleAnim = true;
  engine::resources().provide("scenes/SceneUI.xml", "<node/>");
}

void playBattle(bool fromSave) {
  // A battle that was decided in the last input may have moved on to another mission.
  tools::chooseMission(kFuzzedMap);
  for (engine::Node* node : engine::scene().root().children()) {
    // A board goes even when its node is marked to outlive the scene, or the last battle would
    // stand beside the new one.
    if (!node->isKeptAcrossScenes() || node->get<BoardLogic>()) node->destroyNow();
  }
  PieceManager::Destory();
  PiecesLogic::m_maxpGuid = 0;
  Global.resetBattleStatistics();
  Global.m_loadDataFromFile = fromSave;

  engine::Node& interface = engine::scene().create("interface");
  interface.add<engine::EventSystem>();
  const engine::Ref<support::StandInScreen> screen = &interface.add<support::StandInScreen>();
  interface.add<support::StandInOverlay>();
  interface.add<support::StandInCamera>();
  if (!Singleton<AIDatas>::s_InstanceExists()) {
    engine::instantiate("Prefabs/suppression", &interface);
  }

  Global.m_levelAsset = engine::Bundle::open("mission_level");
  const engine::Prefab map = Global.m_levelAsset->prefab(Global.currentLevel()->mPrefab);
  if (!map) fail("the map's template cannot be loaded");
  map.instantiate();
  game().step(3);

  const BoardLogic* board = Global.mBoardLogic;
  // Only a battle at rest is audited, since one that is still acting may be half way through a
  // change.
  if (!board || board->isDecided() || board->isActing() || board->isPlayingEvents() ||
      Global.m_clearInput || !screen || screen->inputBlocker) {
    return;
  }
  if (const std::vector<std::string> faults = auditBattle(*board); !faults.empty()) {
    fail("the books of the battle do not balance: " + faults.front());
  }
}

}  // namespace fuzz
