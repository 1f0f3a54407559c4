// The `produce` and `offer` lines.

#include <algorithm>
#include <numeric>

#include <fmt/format.h>

#include "ai/product_ai.h"
#include "battleui/build_tabs.h"
#include "core/game_data.h"
#include "engine/io/text.h"
#include "tools/dev/levels/mission_draft.h"
#include "tools/dev/levels/roster.h"

namespace tools {
namespace {

using cvn::piecesData;
using UnitTypes = std::vector<const piecesData*>;

constexpr int kFullWeight = 100;
constexpr int kLargestSetting = 99;

// Turns relative weights into shares that add up to exactly 100. Division rounds down, and the
// first entry takes the remainder: 1, 1, 1 becomes 33, 33, 33 and then 34, 33, 33. The list must
// not be empty and its sum must be above zero, which weights of at least 1 ensure.
void scaleToFullWeight(std::vector<int>& weights) {
  const int total = std::accumulate(weights.begin(), weights.end(), 0);
  for (int& weight : weights) weight = weight * kFullWeight / total;
  weights.front() += kFullWeight - std::accumulate(weights.begin(), weights.end(), 0);
}

/// Only a building that can build units has a production.
PlannedProduction& productionOf(MissionDraft& draft, const LineReader& at, PieceId id) {
  // readProduction fills this for every producer before it reads any line, so an empty value marks
  // a building that is no producer.
  std::optional<PlannedProduction>& production = draft.piece(id).production;
  if (!production) at.fail("that building cannot build units");
  return *production;
}

// Every listed building must be able to build every unit of the line. One that can build only some
// of them is an error, not a partial match.
std::vector<PieceId> listedBuildings(MissionDraft& draft, LineReader& at, const UnitTypes& units) {
  std::vector<PieceId> buildings;
  for (const std::string& place : at.words("a building")) {
    const PieceId id = buildings.emplace_back(draft.building(at, place));
    for (const piecesData* unit : units) {
      if (!canBuild(*draft.piece(id).type, *unit)) {
        at.fail(fmt::format("'{}' cannot build {}", place, keyOf(*unit)));
      }
    }
  }
  return buildings;
}

// Stands in for a list when a `produce` line has no `at`. It silently passes over buildings that
// lack one of the units, and fails only if none is left.
std::vector<PieceId> ableBuildings(MissionDraft& draft, const LineReader& at,
                                   const UnitTypes& units, Side side) {
  std::vector<PieceId> buildings;
  for (PieceId id = 0; id < draft.mission.pieces.size(); ++id) {
    const PlannedPiece& piece = draft.piece(id);
    const auto isAble = [&](const piecesData* unit) { return canBuild(*piece.type, *unit); };
    if (piece.side == side && std::ranges::all_of(units, isAble)) buildings.push_back(id);
  }
  if (buildings.empty()) at.fail("the side holds no building that can build all of these");
  return buildings;
}

// Reads the units with their weights, then the options, then the buildings, and gives the same
// choice to each building.
void readComputerProduction(MissionDraft& draft, LineReader& at, Side side) {
  if (side == Side::Player) at.fail("the player chooses what to build; use 'offer'");
  UnitTypes units;
  WeightedUnits choice;
  for (const std::string& word : at.words("a unit", "at")) {
    // A weight follows a star: `tank*3 truck` gives 3 and 1, which is scaled to 75 and 25.
    const auto parts = engine::split(word, '*');
    const piecesData& unit = draft.unitType(at, parts.front(), side);
    if (unit.isSanBing()) at.fail("the computer makes no airdrops");
    units.push_back(&unit);
    choice.ids.push_back(unit.mIdx);
    choice.weights.push_back(parts.size() > 1 ? at.number(parts[1], 1, kLargestSetting) : 1);
  }
  scaleToFullWeight(choice.weights);

  // Supplies the defaults, so they are kept in PlannedProduction alone.
  const PlannedProduction usual;
  const int everyTurns = at.numberOption("every", usual.everyTurns, 1, kLargestSetting);
  const int enemyCap = at.numberOption("cap", usual.enemyCap, 1, kLargestSetting);
  // skip() also consumes the marker, so listedBuildings starts at the first place.
  for (const PieceId id :
       at.skip("at") ? listedBuildings(draft, at, units) : ableBuildings(draft, at, units, side)) {
    // The enemy's choice and that of the other computer sides are kept apart, so one building can
    // hold both.
    PlannedProduction& production = productionOf(draft, at, id);
    (side == Side::Enemy ? production.enemy : production.friendly) = choice;
    production.everyTurns = everyTurns;
    production.enemyCap = enemyCap;
  }
}

// Replaces the usual offer of each listed building instead of adding to it. Here `at` is required,
// unlike for `produce`.
void readOffer(MissionDraft& draft, LineReader& at, Side side) {
  if (side != Side::Player) at.fail("only the player is offered units; use 'produce'");
  UnitTypes units;
  std::vector<int> ids;
  for (const std::string& key : at.words("a unit", "at")) {
    ids.push_back(units.emplace_back(&draft.unitType(at, key, side))->mIdx);
  }
  if (!at.skip("at")) at.fail("'offer' needs 'at' and a building");
  for (const PieceId id : listedBuildings(draft, at, units)) {
    PlannedProduction& production = productionOf(draft, at, id);
    production.offered = ids;
    // Also marks the offer as written by hand, so that requireShownOffer can blame this line.
    production.offerLine = at.lineNumber();
  }
}

/// The player chooses from the build panel, where the shop's types join the offer.
void requireShownOffer(const PlannedPiece& building, cvn::Camp camp) {
  const PlannedProduction& production = *building.production;
  // A copy, so the shop's types count for the check but do not enter the planned offer.
  std::vector<int> ids = production.offered;
  cvn::addShopTypes(ids, building.type->mType, camp);
  UnitTypes offer;
  for (const int id : ids) {
    if (const piecesData* type = cvn::GameData.mPiecesData.find(id)) offer.push_back(type);
  }
  const UnitTypes unshown = cvn::unshownTypes(offer);
  if (unshown.empty()) return;
  const std::string what(keyOf(*unshown.front()));
  // Zero or less means the usual offer is still in place. There is no `offer` line to name then,
  // so the error points to the building's line.
  if (production.offerLine > 0) {
    throw LevelError(production.offerLine,
                     fmt::format("no tab of the build panel that this offer opens shows {}", what));
  }
  throw LevelError(building.line,
                   fmt::format("the {} at {} would offer {}, which no tab of the build panel shows",
                               keyOf(*building.type), coordinatesOf(building.cell), what));
}

}  // namespace

// Works in three passes: every producer gets its usual offer, the `produce` and `offer` lines
// change that, and the results are checked. Owners must be set beforehand, because ableBuildings
// selects by side.
void readProduction(MissionDraft& draft, std::span<const Line> lines) {
  // The player may capture any building, so each has an offer for the player's camp.
  for (PlannedPiece& piece : draft.mission.pieces) {
    if (!isProducer(*piece.type)) continue;
    piece.production = PlannedProduction{};
    piece.production->offered = usualOffer(*piece.type, draft.mission.camp);
  }
  for (const Line& block : lines) {
    const auto side = sideNamed(block.keyword());
    if (!side) continue;
    for (const Line& line : block.children) {
      if (line.keyword() != "produce" && line.keyword() != "offer") continue;
      LineReader at(line);
      (line.keyword() == "produce" ? readComputerProduction : readOffer)(draft, at, *side);
      at.finish();
    }
  }
  // Runs last because an `offer` line may replace a usual offer that would have failed.
  for (const PlannedPiece& piece : draft.mission.pieces) {
    if (piece.production) requireShownOffer(piece, draft.mission.camp);
  }
}

}  // namespace tools
