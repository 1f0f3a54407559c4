/*
 * Plays a series of battles in one process and fails the run when resident memory grows past a
 * limit between the first and the last reading. The maps are picked once from the Axis levels,
 * then each round chooses a mission, equips for it, starts the battle and plays it out. Game data
 * has to be loaded before the levels are listed, and the chosen mission must be set before
 * equipping.
 */
#include <fstream>
#include <string>

#include <fmt/format.h>
#include <unistd.h>

#include "core/game_data.h"
#include "core/global.h"
#include "engine/io/temp_folder.h"
#include "tools/dev/autoplay/autoplay.h"
#include "tools/dev/autoplay/career.h"
#include "tools/dev/battles.h"
#include "tools/dev/verb.h"

namespace tools {
namespace {

using namespace cvn;

#ifdef __SANITIZE_ADDRESS__
// Freed memory waits in a quarantine, so the size grows until that is full; leaks are told apart
// at exit instead.
constexpr bool kSizeTells = false;
#else
constexpr bool kSizeTells = true;
#endif

/// The resident size of this process, in KiB.
long residentKiB() {
  // The file counts in pages, total size first and resident size second, so the first number is
  // read only to get past it. With pages of 4096 bytes, 5000 resident pages give 5000 * 4 = 20000
  // KiB.
  std::ifstream statm("/proc/self/statm");
  long pages = 0;
  long resident = 0;
  statm >> pages >> resident;
  return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

/// Plays battle after battle in one process, and watches whether memory keeps growing.
class Soak final : public Verb {
 public:
  void declare(Arguments& arguments) override {
    arguments.option("--map", m_map, "The map of every battle (default: the first mission's)");
    arguments.flag("--all-maps", m_allMaps,
                   "Each battle on the next map; only reports, as each new map fills the caches");
    arguments.option("--battles", m_battles, "How many battles to play");
    arguments.option("--every", m_every, "Battles between two readings of the resident size");
    arguments.option("--growth", m_mostGrowthKiB,
                     "KiB that the size may grow from the first reading to the last");
    arguments.game(m_options);
  }

  bool run() override {
    const engine::TempFolder scratch;
    if (m_options.dataFolder.empty()) m_options.dataFolder = scratch.path();
    Harness game(m_options);
    game.loadData();
    std::vector<std::string> maps;
    for (const auto& [id, level] : GameData.levelsOf(Camp::Camp_Axis)) {
      // With neither option given, the second half holds only while the list is empty, so just the
      // first level's map gets in. A named map enters once for each level that uses it.
      if (m_allMaps || level.mPrefab == m_map || (m_map.empty() && maps.empty()))
        maps.push_back(level.mPrefab);
    }
    if (maps.empty()) throw Failure(fmt::format("no mission is fought on \"{}\"", m_map));

    long first = 0;
    long last = 0;
    for (int battle = 1; battle <= m_battles; ++battle) {
      // Battles count from 1 and the list from 0. With three maps, battle 3 takes index 2 and
      // battle 4 starts again at index 0.
      const std::string& map = maps[static_cast<std::size_t>(battle - 1) % maps.size()];
      chooseMission(map);
      equipForCurrentMission();
      Global.isSkipBattleAnim = true;
      startBattle(game);
      const BattleReport report = playBattle(game);
      // With the defaults, readings fall after battles 5, 10 and so on to 30. The first becomes
      // the baseline, so what the earliest battles load and keep does not count as growth.
      if (battle % m_every != 0) continue;
      last = residentKiB();
      if (first == 0) first = last;
      fmt::print("battle {} {} {}: resident {} KiB\n", battle, map, report.summary(), last);
    }
    const long growth = last - first;
    fmt::print("grew by {} KiB from the first reading to the last\n", growth);
    // Growth equal to the limit still passes: 2048 KiB is fine by default, 2049 is not. The size
    // decides nothing when every map is played or when the sanitizer holds freed memory back.
    return m_allMaps || !kSizeTells || growth <= m_mostGrowthKiB;
  }

 private:
  HarnessOptions m_options;
  std::string m_map;
  int m_battles = 30;
  int m_every = 5;
  bool m_allMaps = false;
  int m_mostGrowthKiB = 2 * 1024;
};

const VerbEntry<Soak> kVerb("soak", "Plays battles in one process and watches its memory");

}  // namespace
}  // namespace tools
