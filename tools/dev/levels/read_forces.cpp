// The lines under `player`, `enemy`, `friend` and `ally` that put pieces on the board.

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "core/global.h"
#include "tools/dev/levels/mission_draft.h"
#include "tools/dev/levels/roster.h"

namespace tools {
namespace {

constexpr int kHighestLevel = 5;
constexpr int kMoraleLimit = 50;
// Labels run from 0 to 4, one for each guarded piece and not for each guard.
constexpr int kGuardLabels = 5;
constexpr std::array<std::string_view, 9> kRoles{
    "assault", "capture", "garrison", "artillery", "air", "naval", "escort", "fixed", "friendly"};

/// A guard whose charge may be written further down.
struct Escort {
  // Points into the lines given to readForces, so an Escort must not outlive that call.
  const Line* line;
  PieceId guard;
  std::string charge;
};

// The fallback passes through the same check as a written role. An empty result means that no role
// was chosen.
std::string readRole(LineReader& at, std::string_view option, std::string_view fallback) {
  std::string role = at.option(option).value_or(std::string(fallback));
  if (!role.empty() && std::ranges::count(kRoles, role) == 0) {
    at.fail(fmt::format("the roles are {}", fmt::join(kRoles, ", ")));
  }
  return role;
}

// Changes the owner of buildings already in the draft instead of adding pieces. A building is free
// only while its side is Nobody, so naming it twice fails even for the same side.
void readHoldings(MissionDraft& draft, LineReader& at, Side side) {
  for (const std::string& place : at.words("a building")) {
    PlannedPiece& building = draft.piece(draft.building(at, place));
    if (building.side != Side::Nobody) at.fail(fmt::format("'{}' is held twice", place));
    building.side = side;
  }
}

void readTroopSlots(MissionDraft& draft, LineReader& at, Side side) {
  if (side != Side::Player) at.fail("only the player has troops");
  if (draft.mission.hasTroopSlots()) at.fail("the troops are placed twice");

  PlannedPiece slot;
  slot.line = at.lineNumber();
  slot.type = findPiece("troop_slot");
  slot.side = side;
  if (!slot.type) at.fail("the pieces table lacks 'troop_slot'");
  // Each round takes one place and numbers the slot after its position in the text, so the first
  // place is slot 0. Too few places fail in word(), and surplus ones in finish().
  for (int number = 0; number < cvn::kTroopSlots; ++number) {
    slot.cell = draft.place(at, at.word("three places"));
    slot.troopSlot = number;
    draft.add(at, slot);
  }
}

// Fills one unit from the options and adds it once for each place, so all units of a line share
// level, morale and roles.
void readUnits(MissionDraft& draft, const Line& line, LineReader& at, Side side,
               std::vector<Escort>& escorts) {
  const auto charge = at.option("guards");
  PlannedPiece unit;
  unit.line = line.number;
  unit.type = &draft.unitType(at, line.keyword(), side);
  unit.side = side;
  unit.level = at.numberOption("level", 0, 0, kHighestLevel);
  unit.morale = at.numberOption("morale", 0, -kMoraleLimit, kMoraleLimit);
  unit.general = draft.general(at);
  // A unit with a charge defaults to the escort role, but a written `ai` still wins. This is why
  // `guards` is read first.
  unit.role = readRole(at, "ai", charge ? "escort" : "");
  unit.laterRole = readRole(at, "then", "");

  const auto name = at.option("name");
  const auto places = at.words("a place");
  if (places.size() > 1 && (name || unit.general.id >= 0)) {
    at.fail("a name or a general fits only one unit");
  }
  for (const std::string& place : places) {
    unit.cell = draft.place(at, place);
    const PieceId id = draft.add(at, unit);
    if (name) draft.name(at, *name, id);
    // Only the text is kept, because the charge may not have been added yet; pairEscorts resolves
    // it later.
    if (charge) escorts.push_back({&line, id, *charge});
  }
}

/// A guard finds its charge by a label that the two share.
void pairEscorts(MissionDraft& draft, std::span<const Escort> escorts) {
  int nextLabel = 0;
  for (const Escort& escort : escorts) {
    // Rebuilt from the guard's line so that an unknown charge is reported there.
    const LineReader at(*escort.line);
    PlannedPiece& charge = draft.piece(draft.target(at, escort.charge));
    // The first guard of a charge gives it a label, and later guards reuse it. Two guards of one
    // tank both get 0, and the guard of a second tank gets 1.
    if (charge.ownLabel < 0) {
      if (nextLabel == kGuardLabels) at.fail("a mission can have five guarded pieces");
      charge.ownLabel = nextLabel++;
    }
    draft.piece(escort.guard).guardedLabel = charge.ownLabel;
  }
}

}  // namespace

void readForces(MissionDraft& draft, std::span<const Line> lines) {
  std::vector<Escort> escorts;
  for (const Line& block : lines) {
    const auto side = sideNamed(block.keyword());
    if (!side) continue;
    // Fails if anything follows the side's keyword on its own line.
    LineReader(block).finish();
    for (const Line& line : block.children) {
      // These lines belong to readProduction, which needs the owners that are set here.
      if (line.keyword() == "produce" || line.keyword() == "offer") continue;
      LineReader at(line);
      if (line.keyword() == "hold") {
        readHoldings(draft, at, *side);
      } else if (line.keyword() == "troops") {
        readTroopSlots(draft, at, *side);
      } else {
        readUnits(draft, line, at, *side, escorts);
      }
      at.finish();
    }
  }
  // Has to wait until every block is read, since a guard may name a unit from a later one.
  pairEscorts(draft, escorts);
}

}  // namespace tools
