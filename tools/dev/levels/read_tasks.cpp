// The `task` lines.

#include <algorithm>
#include <map>
#include <vector>

#include <fmt/format.h>

#include "tools/dev/levels/mission_draft.h"

namespace tools {
namespace {

using Kind = cvn::BoardLogic::GameMianTask;
using enum cvn::BoardLogic::GameMianTask;

/// A limit of 1 would be reached before the first move.
constexpr int kShortestLimit = 2;
// The highest limit a task may have, itself included.
constexpr int kLongestLimit = 999;

Kind readKind(LineReader& at) {
  static const std::map<std::string, Kind> kinds{{"capture_all", GameMianTask_occupyAllCity},
                                                 {"destroy_all", GameMianTask_clearEnemy},
                                                 {"capture", GameMianTask_occupyTargets},
                                                 {"protect", GameMianTask_protectedTargets},
                                                 {"destroy", GameMianTask_clearTarget},
                                                 {"protect_any", GameMianTask_protectedTargetsAll}};
  const std::string name = at.word("a kind");
  const auto found = kinds.find(name);
  if (found == kinds.end()) at.fail(fmt::format("'{}' is no kind of task", name));
  return found->second;
}

bool protects(Kind kind) {
  return kind == GameMianTask_protectedTargets || kind == GameMianTask_protectedTargetsAll;
}

// Such a task has no turn at which it is fulfilled; it only has to hold while the others are
// pursued. A negative limit is the mark for none given.
bool isStandingOrder(const PlannedTask& task) {
  return protects(task.kind) && task.limit < 0;
}

// A capture target must be a building, while the other kinds accept whatever target() finds. The
// checks on ownership then depend on the kind.
PieceId readTarget(MissionDraft& draft, const LineReader& at, Kind kind, const std::string& text) {
  const PieceId id =
      kind == GameMianTask_occupyTargets ? draft.building(at, text) : draft.target(at, text);
  // Compares camps and not sides, so pieces of another side in the player's camp count as ours
  // too.
  const bool isOurs = draft.mission.campOf(draft.piece(id).side) == draft.mission.camp;
  if (protects(kind) && !isOurs) at.fail(fmt::format("'{}' is not the player's to protect", text));
  const bool isBuilding = hasKind(cvn::kCapturableKinds, draft.piece(id).type->mType);
  // A building in the player's camp may still be a target to destroy, but a unit may not.
  if (kind == GameMianTask_clearTarget && isOurs && !isBuilding) {
    at.fail(fmt::format("'{}' is on the player's own side", text));
  }
  return id;
}

/// The towns, cities and factories that the player must still take: the stops of the target tour.
/// The sides' holdings are read before the tasks, so the starting owners are known here.
std::vector<PieceId> townsToTake(const MissionDraft& draft) {
  const Mission& mission = draft.mission;
  std::vector<PieceId> towns;
  for (PieceId id = 0; id < mission.pieces.size(); ++id) {
    const PlannedPiece& piece = mission.pieces[id];
    if (piece.type->mType == cvn::pieces_type::pieces_type_town &&
        mission.campOf(piece.side) != mission.camp) {
      towns.push_back(id);
    }
  }
  return towns;
}

}  // namespace

// Reads the tasks in the order of the text and keeps that order, because it decides how they are
// judged. Pieces and owners must be in the draft already.
void readTasks(MissionDraft& draft, std::span<const Line> lines) {
  auto& tasks = draft.mission.tasks;
  // Remembered so that a fault of the whole list can be reported at its final task.
  const Line* last = nullptr;
  for (const Line& line : lines) {
    if (line.keyword() != "task") continue;
    LineReader at(line);
    PlannedTask task;
    task.kind = readKind(at);
    // The fallback of -1 lies below the shortest limit, so it cannot be confused with a written
    // one.
    task.limit = at.numberOption("limit", -1, kShortestLimit, kLongestLimit);
    // The two kinds that concern the whole board take no targets, so finish() rejects any word
    // after them.
    if (task.kind != GameMianTask_occupyAllCity && task.kind != GameMianTask_clearEnemy) {
      for (const std::string& text : at.words("a target")) {
        task.targets.push_back(readTarget(draft, at, task.kind, text));
      }
    }
    if (task.kind == GameMianTask_occupyAllCity) task.targets = townsToTake(draft);
    at.finish();
    // Tasks are judged in order and only up to the first unmet one.
    if (isStandingOrder(task) && !std::ranges::all_of(tasks, isStandingOrder)) {
      // At this point `tasks` holds only the earlier ones. An empty list passes, so protect then
      // capture is fine, while capture then protect fails.
      at.fail("a protect task without a limit must come first, or its loss goes unnoticed");
    }
    tasks.push_back(std::move(task));
    last = &line;
  }
  // A level without tasks skips this. The test of `last` is needed because all_of is true for an
  // empty list.
  if (last && std::ranges::all_of(tasks, isStandingOrder)) {
    last->fail("protecting without a limit or a further task would be won at once");
  }
}

}  // namespace tools
