/*
 * Plays a started battle through to its end and sums it up. Each pass of the loop stands for one
 * turn of the player: the state is audited, the commander gives its orders unless the style is
 * passive, the state is audited again, and the turn is ended. The report is then read from the
 * global counters.
 */
#include "tools/dev/autoplay/autoplay.h"

#include <fmt/format.h>

#include "tools/dev/autoplay/commander.h"
#include "tools/dev/battles.h"
#include "units/audit.h"

namespace tools {
namespace {

using namespace cvn;

/// No mission is meant to last this long.
constexpr int kMostRounds = 60;

void checkBooks() {
  if (battle().isDecided()) return;
  const auto faults = auditBattle(battle());
  if (!faults.empty())
    throw Failure(fmt::format("round {}: {}", Global.m_roundInGame, fmt::join(faults, "; ")));
}

int starsEarned() {
  // The tasks of all difficulties lie in one list, and this takes the stretch that belongs to the
  // current one.
  const auto tasks =
      std::span(Global.currentLevel()->mTaskIds)
          .subspan(static_cast<std::size_t>(LevelData::starPlace(0, toInt(Global.m_diffMode))),
                   kStarTasksPerLevel);
  return static_cast<int>(std::ranges::count_if(
      tasks, [](int id) { return Global.achieves(GameData.mLevelTasks.at(id)); }));
}

}  // namespace

std::string BattleReport::summary() const {
  return fmt::format("result={} rounds={} stars={}", isVictory ? "victory" : "defeat", rounds,
                     stars);
}

BattleReport playBattle(Harness& game, const PlayStyle& style) {
  Controls controls(game);
  Commander commander(controls);
  for (awaitOrders(game); !battle().isDecided();) {
    const int round = battle().m_trunData.m_RoundCount;
    // Round 60 is still played; round 61 throws.
    if (round > kMostRounds)
      throw Failure(fmt::format("the battle is still open after {} rounds", kMostRounds));
    checkBooks();
    if (style.watch) style.watch(round);
    if (!style.passive) commander.playTurn();
    checkBooks();
    // The orders just given may have decided the battle, and then there is no turn left to end.
    if (!battle().isDecided()) controls.endTurn();
  }

  const bool isVictory = battle().outcome() == BoardLogic::Outcome::Won;
  BoardLogic::getNotOccupyCity();
  // A defeat earns no stars, whatever tasks were fulfilled.
  return {isVictory,           Global.m_roundInGame,   isVictory ? starsEarned() : 0,
          Global.m_lostInGame, Global.m_productInGame, Global.m_killedInGame,
          Global.m_leftCity,   Global.m_curEnemyNum};
}

}  // namespace tools
