/*
 * Plays missions automatically and prints a line for each battle, or plays whole campaigns when
 * asked to. For single battles, run goes through every combination of the chosen levels, camps,
 * difficulties and seeds, and gives each a new Harness on its own temporary folder, so that no
 * saved files carry over. A Failure inside a battle is printed and the next battle goes on, while
 * one raised in choosing what to play ends the verb. GameData is global and is read only after a
 * Harness has loaded it.
 */
#include "tools/dev/autoplay/autoplay.h"

#include <fmt/format.h>

#include "core/game_data.h"
#include "core/global.h"
#include "engine/io/temp_folder.h"
#include "engine/io/text.h"
#include "tools/dev/autoplay/campaign.h"
#include "tools/dev/autoplay/career.h"
#include "tools/dev/battles.h"
#include "tools/dev/levels/level_builder.h"
#include "tools/dev/verb.h"

namespace tools {
namespace {

using namespace cvn;

// The place of a name in these two lists is cast to Camp and to game_DiffcultMode, so the order is
// part of the meaning: "allies" is 1 and "hard" is 2.
const std::vector<std::string> kCamps = {"axis", "allies"};
const std::vector<std::string> kDifficulties = {"easy", "normal", "hard"};

/// The place of the chosen name, or all places when none was chosen.
std::vector<int> choices(const std::vector<std::string>& names, const std::string& chosen) {
  // From the difficulties, "hard" gives {2} and no choice gives {0, 1, 2}. The comparison is
  // exact, so "Hard" throws. The result is never empty.
  std::vector<int> places;
  for (std::size_t place = 0; place < names.size(); ++place) {
    if (chosen.empty() || names[place] == chosen) places.push_back(static_cast<int>(place));
  }
  if (places.empty())
    throw Failure(fmt::format("\"{}\" is none of {}", chosen, fmt::join(names, ", ")));
  return places;
}

std::string tallies(const BattleReport& report) {
  return fmt::format("lost={} built={} killed={} buildings_left={} enemies_left={}", report.lost,
                     report.produced, report.killed, report.buildingsLeft, report.enemiesLeft);
}

class Autoplay final : public Verb {
 public:
  void declare(Arguments& arguments) override {
    arguments.option("--camp", m_camp, "axis or allies; both by default");
    arguments.option("--level", m_level, "A level's id or the name of its map; all by default");
    arguments.option("--difficulty", m_difficulty, "easy, normal or hard; all by default");
    arguments.option("--seed", m_seed, "The first seed");
    arguments.option("--seeds", m_seeds, "How many seeds to play each mission with");
    arguments.flag("--passive", m_style.passive, "Only end the turns");
    arguments.flag("--campaign", m_campaign, "Play the whole easy campaign through the menus");
    arguments.option("--missions", m_missions, "With --campaign, stop after winning this many");
    arguments.option(
        "--data-dir", m_dataFolder,
        "With --campaign, the player's files, kept afterwards (default: a new folder)");
    arguments.flag("--trace", m_trace, "Draw the whole board at the start of every turn");
  }

  bool run() override {
    // A campaign goes its own way, so the level, difficulty, seed count, passive and trace
    // arguments have no effect on it.
    if (m_campaign) return playCampaigns();
    if (m_trace)
      m_style.watch = [](int round) { fmt::print("Round {}\n{}\n", round, describeBattle()); };
    // Results are joined with &=, which does not short-circuit, so the battles after a failed one
    // are still played.
    bool isSound = true;
    for (const int level : chosenLevels()) {
      for (const int camp : choices(kCamps, m_camp)) {
        for (const int difficulty : choices(kDifficulties, m_difficulty)) {
          // With --seed 5 and --seeds 3 this plays 5, 6 and 7.
          for (int seed = m_seed; seed < m_seed + m_seeds; ++seed)
            isSound &= play(level, camp, difficulty, seed);
        }
      }
    }
    if (!m_lastResult.empty()) fmt::print("{}\n", m_lastResult);
    return isSound;
  }

 private:
  bool playCampaigns() const {
    for (const int camp : choices(kCamps, m_camp)) {
      // Declared before the Harness and so destroyed after it: the folder is still there while the
      // game shuts down. The other methods keep the same order.
      const engine::TempFolder scratch;
      const std::filesystem::path folder =
          m_dataFolder.empty() ? scratch.path() : std::filesystem::path(m_dataFolder);
      Harness game({.dataFolder = folder, .seed = static_cast<std::uint32_t>(m_seed)});
      playCampaign(
          game, static_cast<Camp>(camp), [](const std::string& line) { fmt::print("{}\n", line); },
          m_missions);
      // Ends as the program does, so that a kept folder has all its files.
      game.restart();
    }
    return true;
  }

  // Starts a game just to read the table of levels. It is gone again before the first battle
  // creates its own.
  std::vector<int> chosenLevels() const {
    const engine::TempFolder scratch;
    Harness game({.dataFolder = scratch.path()});
    game.loadData();
    std::vector<int> ids;
    for (const auto& [id, level] : GameData.mLevelDatas) {
      // A text that is no number parses to an empty optional, which equals no id, so it can match
      // only by map name. Levels that share a map are all taken.
      if (m_level.empty() || level.mPrefab == m_level || engine::parseInt(m_level) == id)
        ids.push_back(id);
    }
    if (ids.empty()) throw Failure(fmt::format("there is no level \"{}\"", m_level));
    return ids;
  }

  bool play(int level, int camp, int difficulty, int seed) {
    const engine::TempFolder scratch;
    Harness game({.dataFolder = scratch.path(), .seed = static_cast<std::uint32_t>(seed)});
    game.loadData();
    const std::string map = GameData.mLevelDatas.at(level).mPrefab;
    const std::string name = fmt::format("{} {} {} seed={}", map, kCamps[std::size_t(camp)],
                                         kDifficulties[std::size_t(difficulty)], seed);
    // Only a Failure counts as the result of a battle. Other exceptions, and whatever loading the
    // data throws above, leave the verb.
    try {
      // The mission is chosen first because the two calls that follow, which equip and start it,
      // are not told which one it is.
      chooseMission(map, static_cast<Camp>(camp), static_cast<game_DiffcultMode>(difficulty));
      equipForCurrentMission();
      Global.isSkipBattleAnim = true;
      startBattle(game);
      const BattleReport report = playBattle(game, m_style);
      // The answer is true whoever won: a battle is sound when it was played through without a
      // Failure.
      fmt::print("{} {} {}\n", name, report.summary(), tallies(report));
      // Only when every choice is narrowed down to one does run repeat the bare summary as its
      // last line. If several levels share the map, the last one's summary stands.
      const bool isOnlyBattle =
          !m_camp.empty() && !m_level.empty() && !m_difficulty.empty() && m_seeds == 1;
      if (isOnlyBattle) m_lastResult = report.summary();
      return true;
    } catch (const Failure& failure) {
      fmt::print("{} FAILED in round {}: {}\n", name, Global.m_roundInGame, failure.what());
      return false;
    }
  }

  std::string m_camp;
  std::string m_level;
  std::string m_difficulty;
  int m_seed = 1;
  int m_seeds = 1;
  PlayStyle m_style;
  bool m_campaign = false;
  int m_missions = 0;
  std::string m_dataFolder;
  bool m_trace = false;
  std::string m_lastResult;
};

// The constructor enters the verb in knownVerbs() during static initialisation, so it needs no
// mention elsewhere.
const VerbEntry<Autoplay> kVerb("autoplay", "Plays missions through the player's own taps");

}  // namespace
}  // namespace tools
