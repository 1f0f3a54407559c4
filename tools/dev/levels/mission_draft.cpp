/*
 * Holds a mission while it is being read and resolves the names, places and types that its lines
 * mention. The constructor gives each cell whose ground has a piece key a ground piece, so these
 * take the first PieceIds, and add appends everything else. Three layers map cells to PieceIds,
 * for ground, units and mines, so a cell holds at most one piece of each. Look-ups that find
 * nothing fail on the line being read.
 */
#include "tools/dev/levels/mission_draft.h"

#include <algorithm>
#include <limits>

#include <fmt/format.h>

#include "core/game_data.h"
#include "engine/io/text.h"
#include "tools/dev/levels/roster.h"

namespace tools {
namespace {

using namespace cvn;

constexpr int kHighestRank = 10;

// The order of the tests matters: ships are settled first, then planes and troop slots, so that
// the rules below them concern land pieces only. On open sea just a mine passes, a piece that
// cannot move needs ground without a building, and a mobile one is refused where its m_moveLimit
// lists the kind of the ground piece.
bool canStandOn(const piecesData& unit, Ground ground, const piecesData* groundPiece) {
  if (ground == Ground::Peaks) return false;
  const bool isBerth = ground == Ground::Sea || ground == Ground::Dock;
  if (unit.isSeaForce()) return isBerth;
  // A troop may be a ship or a plane, so its slot can lie anywhere.
  if (unit.isAirForce() || unit.mType == pieces_type::pieces_troop) return true;
  if (ground == Ground::Sea) return unit.mType == pieces_type::piece_dilei;
  if (unit.mMoveDistance <= 0) return !isBuilding(ground);
  return !groundPiece || std::ranges::count(unit.m_moveLimit, toInt(groundPiece->mType)) == 0;
}

}  // namespace

std::optional<Side> sideNamed(std::string_view word) {
  if (word == "player") return Side::Player;
  if (word == "enemy") return Side::Enemy;
  if (word == "friend") return Side::Friend;
  if (word == "ally") return Side::Ally;
  return std::nullopt;
}

// The place names are copied, so names given to units stay within this mission and the battlefield
// remains unchanged.
MissionDraft::MissionDraft(const Battlefield& field, Camp camp)
    : m_field(field), m_places(field.places) {
  mission.camp = camp;
  std::map<std::string_view, const piecesData*> types;
  for (const int cell : field.cells()) {
    const std::string_view key = pieceKeyOf(field.groundAt(cell));
    if (key.empty()) continue;
    // Each key is looked up in the table once and then shared by all cells of that kind.
    const piecesData*& type = types[key];
    if (!type) type = findPiece(key);
    if (!type) throw LevelError(field.mapLine, fmt::format("the pieces table lacks '{}'", key));

    // The size before the append is the id of the piece about to be added.
    m_ground[cell] = mission.pieces.size();
    PlannedPiece& ground = mission.pieces.emplace_back();
    ground.line = field.mapLine;
    ground.type = type;
    ground.cell = cell;
  }
}

std::optional<PieceId> MissionDraft::pieceOn(const Layer& layer, int cell) {
  const auto found = layer.find(cell);
  return found == layer.end() ? std::nullopt : std::optional(found->second);
}

std::optional<PieceId> MissionDraft::unitNamed(std::string_view name) const {
  const auto found = m_unitNames.find(name);
  return found == m_unitNames.end() ? std::nullopt : std::optional(found->second);
}

int MissionDraft::place(const LineReader& at, std::string_view text) const {
  return m_field.locate(text, m_places, at.lineNumber());
}

// Tries the most specific reading first: a unit's name, then a building's name from the map, then
// whatever lies on the place, with a unit before a building and a building before a mine. A town's
// own name thus means the town even if a tank stands on it, while its coordinates mean the tank.
PieceId MissionDraft::target(const LineReader& at, std::string_view text) const {
  if (const auto unit = unitNamed(text)) return *unit;
  const int cell = place(at, text);
  const bool hasBuilding = isBuilding(m_field.groundAt(cell));
  // Looks in the field's names and not in m_places, which also holds the names of units.
  if (hasBuilding && m_field.places.contains(text)) return *groundOn(cell);

  if (const auto unit = unitOn(cell)) {
    if (mission.pieces[*unit].troopSlot) at.fail("a troop slot cannot be a target");
    return *unit;
  }
  if (hasBuilding) return *groundOn(cell);
  if (const auto mine = mineOn(cell)) return *mine;
  at.fail(fmt::format("no unit or building is at '{}'", text));
}

PieceId MissionDraft::building(const LineReader& at, std::string_view text) const {
  const int cell = place(at, text);
  if (!isBuilding(m_field.groundAt(cell))) at.fail(fmt::format("no building is at '{}'", text));
  return *groundOn(cell);
}

// Terrain, towns and other capturable kinds are refused because they come from the map, where the
// constructor has already made pieces of them.
const piecesData& MissionDraft::unitType(const LineReader& at, std::string_view key,
                                         Side side) const {
  const piecesData* type = findPiece(key, mission.campOf(side));
  if (!type) at.fail(fmt::format("'{}' is no unit of the pieces table", key));
  if (hasKind(kTerrainKinds | kCapturableKinds, type->mType)) {
    at.fail(fmt::format("'{}' belongs in the map", key));
  }
  if (type->mType == pieces_type::pieces_troop) at.fail("troop slots are placed with 'troops'");
  return *type;
}

// Without the option the result is the default, id -1. The rank may be left out: "key:3" gives
// level 3 and "key" alone level 0.
PlannedGeneral MissionDraft::general(LineReader& at) const {
  const auto text = at.option("general");
  if (!text) return {};
  const auto parts = engine::split(*text, ':');
  const GeneralData* row = findGeneral(parts.front());
  if (!row) at.fail(fmt::format("'{}' is no general", parts.front()));
  return {row->m_idx, parts.size() > 1 ? at.number(parts[1], 0, kHighestRank) : 0};
}

int MissionDraft::cinema(LineReader& at) const {
  const int id = at.number(at.word("a cut-scene's id"), 0, std::numeric_limits<int>::max());
  if (!GameData.mCiname.contains(id)) at.fail(fmt::format("there is no cut-scene {}", id));
  return id;
}

void MissionDraft::requireFooting(const LineReader& at, const piecesData& type, int cell) const {
  const auto ground = groundOn(cell);
  if (!canStandOn(type, m_field.groundAt(cell), ground ? mission.pieces[*ground].type : nullptr)) {
    at.fail(fmt::format("{} cannot stand on the '{}' at {}", keyOf(type),
                        static_cast<char>(m_field.groundAt(cell)), coordinatesOf(cell)));
  }
}

// Checks the footing first, then claims the cell in the layer of mines or of units. The returned
// id stays valid for good, but references from piece() do not, as the append may move the pieces.
PieceId MissionDraft::add(const LineReader& at, const PlannedPiece& piece) {
  requireFooting(at, *piece.type, piece.cell);
  Layer& layer = piece.type->mType == pieces_type::piece_dilei ? m_mines : m_units;
  // A taken cell is left as it was, and entry then points at the earlier piece, whose line the
  // message names.
  const auto [entry, isFree] = layer.emplace(piece.cell, mission.pieces.size());
  if (!isFree) {
    at.fail(fmt::format("{} is taken by the piece of line {}", coordinatesOf(piece.cell),
                        mission.pieces[entry->second].line));
  }
  mission.pieces.push_back(piece);
  return entry->second;
}

// The name goes into two tables: m_places lets place() find the cell, and m_unitNames lets
// target() find the unit itself, even if something else shares the cell.
void MissionDraft::name(const LineReader& at, const std::string& name, PieceId id) {
  addName(m_places, name, piece(id).cell, at.lineNumber());
  m_unitNames[name] = id;
}

}  // namespace tools
