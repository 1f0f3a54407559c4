#include "tools/dev/autoplay/campaign.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/game_data.h"
#include "core/global.h"
#include "engine/render/screen.h"
#include "engine/scene/scene.h"
#include "profile/player_data.h"
#include "tools/dev/autoplay/autoplay.h"
#include "tools/dev/autoplay/career.h"
#include "tools/dev/menu_setup.h"

namespace tools {
namespace {

using namespace cvn;

constexpr int kMostAttempts = 4;
constexpr int kMostInterruptions = 60;
constexpr float kGlanceSeconds = 0.7f;

/// Drags the map as a player would, until the mission's item stands near the middle of the screen.
void bringIntoView(Harness& game, const std::string& item) {
  constexpr int kMostDrags = 6;
  constexpr float kNearEnough = 60;
  const engine::Vec2 middle = engine::Vec2(engine::screenSize()) / 2.0f;
  for (int drag = 0; drag < kMostDrags; ++drag) {
    const engine::Vec2 away = middle - game.pointOf(item);
    if (glm::length(away) < kNearEnough) return;
    // Less than a screen at a time, so that the finger stays on the map.
    const engine::Vec2 step = glm::clamp(away, -middle, middle) * 0.8f;
    game.drag(middle - step / 2.0f, middle + step / 2.0f);
    game.wait(kGlanceSeconds);
  }
}

/// Declines whatever offers, notices and cut-scenes come first, and then taps the widget.
void tapPastInterruptions(Harness& game, const std::string& path) {
  for (int count = 0; count < kMostInterruptions; ++count) {
    game.wait(kGlanceSeconds);
    if (path.starts_with("missionItem") && game.isShown(path)) bringIntoView(game, path);
    if (game.canTap(path)) return game.tap(path);

    // The first victory insists that its gift of a troop be taken.
    if (game.isShown("ui_Settlement/teachPanel") && game.canTap("ui_Settlement/btn1"))
      game.tap("ui_Settlement/btn1");

    engine::Vec2 point{engine::screenSize().x / 2, engine::screenSize().y - 1};
    for (const char* dismissal : {"btn_ok", "btn_OK", "btn_close", "btn_cancel", "btn_later"}) {
      for (const engine::Node* button : findNodes(dismissal)) {
        try {
          point = tapPointOf(*button);
        } catch (const Failure&) {
          // It lies under another dialog, and its turn will come.
        }
      }
    }
    game.tapAt(point);
  }
  game.tap(path);
}

/// The main line in order, and then the extra missions.
std::vector<const LevelData*> missionsOf(Camp camp) {
  std::vector<const LevelData*> missions;
  for (const auto& [id, level] : GameData.levelsOf(camp)) missions.push_back(&level);
  std::ranges::stable_sort(missions, {}, &LevelData::m_realLevel);
  return missions;
}

/// The map takes no taps until it has slid into place, so a tap that came too early is repeated.
void openBriefing(Harness& game, const LevelData& level) {
  const std::string item = fmt::format("missionItem{}", level.mId + 1);
  for (int attempt = 0; attempt < kMostAttempts; ++attempt) {
    tapPastInterruptions(game, item);
    game.wait(kGlanceSeconds);
    if (game.isShown("briefing")) return;
  }
  throw Failure("the briefing of " + level.mPrefab + " does not open");
}

BattleReport playMission(Harness& game, const LevelData& level) {
  spendWinnings();
  openBriefing(game, level);
  tapPastInterruptions(game, "start");
  // Setting out without troops asks for a second thought.
  if (game.isShown("warning")) game.tap("start");
  game.waitFor("BattleView");
  const BattleReport report = playBattle(game);
  tapPastInterruptions(game, "btn_map");
  game.waitFor("ui_missionSelected");
  return report;
}

}  // namespace

void playCampaign(Harness& game, Camp camp, const std::function<void(const std::string&)>& report,
                  int missions) {
  game.launch();
  game.waitFor("ui_MainView");
  settleIn();
  skipBattleLessons();
  Global.isSkipBattleAnim = true;
  tapPastInterruptions(game, "btn_battle");
  tapPastInterruptions(game, camp == Camp::Camp_Axis ? "btn_axis" : "btn_alinex");
  game.waitFor("ui_missionSelected");

  int won = 0;
  for (const LevelData* level : missionsOf(camp)) {
    if (missions > 0 && won++ == missions) break;
    for (int attempt = 1;
         PlayerData.openedModes(camp).at(static_cast<std::size_t>(level->mId)) == 0; ++attempt) {
      if (attempt > kMostAttempts) throw Failure(level->mPrefab + " could not be won");
      const BattleReport battle = playMission(game, *level);
      report(fmt::format("{} {} all_stars={} money={}", level->mPrefab, battle.summary(),
                         PlayerData.getAllStarNum(camp), int{PlayerData.Money}));
    }
  }
}

}  // namespace tools
