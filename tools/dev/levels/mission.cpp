/*
 * Reads one camp's block of an outline into a Mission for one difficulty. The block is first
 * narrowed to that difficulty, then its lines are checked and the plain settings read, and after
 * that a chain of readers shares one MissionDraft, each picking out its own lines. The last checks
 * reject a mission that would end as soon as it starts.
 */
#include "tools/dev/levels/mission.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/game_data.h"
#include "tools/dev/levels/mission_draft.h"
#include "tools/dev/levels/roster.h"

namespace tools {
namespace {

using namespace cvn;

constexpr int kLargestNumber = 1'000'000;

Camp campOfBlock(const Line& block) {
  LineReader arguments(block);
  // A tutorial is played by the axis and takes no argument, so finish rejects a camp written after
  // it.
  const std::string name = block.keyword() == "tutorial" ? "axis" : arguments.word("a camp");
  arguments.finish();
  if (name != "axis" && name != "allies") block.fail("the camps are axis and allies");
  return name == "axis" ? Camp::Camp_Axis : Camp::Camp_Allies;
}

void readSetting(MissionDraft& draft, const Line& line) {
  Mission& mission = draft.mission;
  LineReader at(line);
  if (line.keyword() == "stock") {
    for (int* amount : {&mission.money, &mission.oil, &mission.steel}) {
      *amount = at.number(at.word("money, oil and steel"), 0, kLargestNumber);
    }
  } else if (line.keyword() == "opening") {
    mission.openingCinema = draft.cinema(at);
  } else if (line.keyword() == "enemy_techs") {
    for (const std::string& word : at.words("a tech's id")) {
      const int id = at.number(word, 0, kLargestNumber);
      if (!GameData.mTechDatas.contains(id)) at.fail(fmt::format("there is no tech {}", id));
      mission.enemyTechs.push_back(id);
    }
  } else if (line.keyword() == "task" || line.keyword() == "teach") {
    // Leaves before finish, because the arguments of these lines are still unread here and belong
    // to readTasks and readLessons.
    return;
  } else {
    line.fail(fmt::format("'{}' has no meaning in a mission", line.keyword()));
  }
  at.finish();
}

// Towns held by a Friend count, as they share the player's country; those of an Ally do not.
void requireStronghold(const Mission& mission, const Line& block) {
  const bool hasOne = std::ranges::any_of(mission.pieces, [](const PlannedPiece& piece) {
    return (piece.side == Side::Player || piece.side == Side::Friend) &&
           hasKind(kStrongholdKinds, piece.type->mType);
  });
  if (!hasOne) block.fail("the player holds no town or dock and would lose at once");
}

}  // namespace

// Player, Friend and Ally share the mission's camp, and the enemy gets the opposite one.
Camp Mission::campOf(Side side) const {
  if (side == Side::Nobody) return Camp::Camp_none;
  if (side != Side::Enemy) return camp;
  return camp == Camp::Camp_Axis ? Camp::Camp_Allies : Camp::Camp_Axis;
}

bool Mission::hasTroopSlots() const {
  return std::ranges::any_of(pieces, [](const PlannedPiece& p) { return p.troopSlot.has_value(); });
}

Mission readMission(const Battlefield& field, const Line& block, int difficulty) {
  const std::vector<Line> lines = forDifficulty(block.children, difficulty);
  MissionDraft draft(field, campOfBlock(block));
  for (const Line& line : lines) {
    // Lines of a side and of "on" may have children, but only one level of them. All other lines
    // go through readSetting, which also catches unknown keywords that the later readers would
    // pass over.
    if (sideNamed(line.keyword()) || line.keyword() == "on") {
      std::ranges::for_each(line.children, &Line::requireNoChildren);
    } else {
      readSetting(draft, line);
      line.requireNoChildren();
    }
  }
  readForces(draft, lines);
  readProduction(draft, lines);
  readTasks(draft, lines);
  readEvents(draft, lines);
  readLessons(draft, lines, block);

  requireStronghold(draft.mission, block);
  if (draft.mission.tasks.empty()) block.fail("the mission has no task and would be won at once");
  return std::move(draft.mission);
}

}  // namespace tools
