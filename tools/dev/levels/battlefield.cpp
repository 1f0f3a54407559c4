/*
 * Turns the outline lines of a level file into a `Battlefield`: rows of ground letters plus a
 * table of named cells. The map is read first and the `place` lines second, because a place is
 * resolved against the finished map. Cells travel as single integers that `hex::indexOf` packs
 * from row and column, and `locate` translates written places into them. Mistakes in the text are
 * reported with their line number, through `Line::fail` or `LevelError`.
 */
#include "tools/dev/levels/battlefield.h"

#include <algorithm>
#include <array>
#include <cctype>

#include <fmt/format.h>

#include "board/hex.h"
#include "engine/io/text.h"

namespace tools {
namespace {

using cvn::Ground;
namespace hex = cvn::hex;

struct LegendEntry {
  Ground ground;
  std::string_view pieceKey;
};

// Also the list of letters that a map accepts: `readRow` rejects ground without an entry. An empty
// key means that no piece stands for the ground, and a bridge shares the piece of a road.
constexpr std::array<LegendEntry, 18> kLegend{{
    {Ground::Open, ""},
    {Ground::Farmland, ""},
    {Ground::Peaks, ""},
    {Ground::Forest, "forest"},
    {Ground::Mountains, "mountain"},
    {Ground::Sand, "desert"},
    {Ground::Road, "road"},
    {Ground::Bridge, "road"},
    {Ground::River, "river"},
    {Ground::Sea, "sea"},
    {Ground::Town, "town"},
    {Ground::City, "city"},
    {Ground::Factory, "factory"},
    {Ground::Village, "village"},
    {Ground::Airfield, "airfield"},
    {Ground::Dock, "dock"},
    {Ground::OilField, "oil_field"},
    {Ground::IronMine, "iron_mine"},
}};

/// In the order of `hex::clockwise`.
constexpr std::array<std::string_view, hex::kSides> kSteps{"ne", "e", "se", "sw", "w", "nw"};

// Null for a letter that is no ground, which `readRow` uses as its validity test.
const LegendEntry* legendOf(Ground ground) {
  const auto* entry = std::ranges::find(kLegend, ground, &LegendEntry::ground);
  return entry == kLegend.end() ? nullptr : entry;
}

// "12,4" is column 12, row 4, and becomes `indexOf(4, 12)`. Empty for anything else.
std::optional<int> parseCoordinates(std::string_view text) {
  const auto parts = engine::split(text, ',');
  if (parts.size() != 2) return std::nullopt;
  const auto column = engine::parseInt(parts[0]);
  const auto row = engine::parseInt(parts[1]);
  if (!column || !row) return std::nullopt;
  // A column as large as the stride would spill into another row's indices, so both numbers are
  // bounded before they are packed.
  const auto fits = [](int n) { return n >= 0 && n < hex::kRowStride; };
  return fits(*column) && fits(*row) ? std::optional(hex::indexOf(*row, *column)) : std::nullopt;
}

// Gives the names after the bar to the buildings of the row just appended, from left to right. The
// counts must agree, so a missing name cannot silently shift the others.
void nameBuildings(Battlefield& field, const Line& line, std::span<const std::string> names) {
  const int row = field.height() - 1;
  std::vector<int> buildings;
  for (int column = 0; column < hex::rowLength(row, field.width()); ++column) {
    const int cell = hex::indexOf(row, column);
    if (cvn::isBuilding(field.groundAt(cell))) buildings.push_back(cell);
  }
  if (names.size() != buildings.size()) {
    line.fail(fmt::format("the row has {} buildings but {} names", buildings.size(), names.size()));
  }
  for (std::size_t i = 0; i < names.size(); ++i) {
    addName(field.places, names[i], buildings[i], line.number);
  }
}

void readRow(Battlefield& field, const Line& line) {
  const int row = field.height();
  // The number written in front must equal the count of rows read so far, which catches skipped,
  // doubled and misplaced rows.
  if (line.keyword() != std::to_string(row)) line.fail(fmt::format("expected row {}", row));

  // Without a bar this is the end of the tokens, so the loop below takes all that follow the row
  // number.
  const auto bar = std::ranges::find(line.tokens, "|");
  std::string& letters = field.rows.emplace_back();
  for (const std::string& token : std::span(line.tokens.begin() + 1, bar)) {
    if (token.size() != 1 || !legendOf(Ground{token.front()})) {
      line.fail(fmt::format("'{}' is no kind of ground", token));
    }
    letters += token;
  }
  // The width is the length of the first row, so row 0 is measured by itself and later rows
  // against it.
  if (field.width() < 2 || field.width() >= hex::kRowStride) {
    line.fail("a map is 2 to 999 cells wide");
  }
  if (const int expected = hex::rowLength(row, field.width()); std::ssize(letters) != expected) {
    line.fail(fmt::format("row {} has {} cells instead of {}", row, letters.size(), expected));
  }
  if (bar != line.tokens.end()) nameBuildings(field, line, {bar + 1, line.tokens.end()});
}

/// Rows may be indented unevenly to draw the grid, so every line under `map` is one.
void readRows(Battlefield& field, const Line& parent) {
  for (const Line& line : parent.children) {
    readRow(field, line);
    // Deeper lines follow their parent, which keeps the rows in the order of the text.
    readRows(field, line);
  }
}

cvn::Theatre readTheatre(const Line& line) {
  LineReader arguments(line);
  const std::string name = arguments.word("a name");
  arguments.finish();
  const auto* found = std::ranges::find(cvn::kTheatreNames, name);
  if (found == cvn::kTheatreNames.end()) {
    line.fail(fmt::format("the theatres are {}", fmt::join(cvn::kTheatreNames, ", ")));
  }
  // The position of the name is the enum's value, so `kTheatreNames` must stay in the order of
  // `cvn::Theatre`.
  return static_cast<cvn::Theatre>(found - cvn::kTheatreNames.begin());
}

void readPlace(Battlefield& field, const Line& line) {
  LineReader arguments(line);
  const std::string name = arguments.word("a name");
  // Resolved against the names known so far, so a place can build on an earlier one but not on a
  // later one.
  const int cell = field.locate(arguments.word("a place"), field.places, line.number);
  arguments.finish();
  addName(field.places, name, cell, line.number);
}

}  // namespace

bool Battlefield::contains(int cell) const {
  const int row = hex::rowOf(cell);
  // The row is tested before `width()` is called, because that reads the first row and needs one
  // to exist.
  return cell >= 0 && row < height() && hex::columnOf(cell) < hex::rowLength(row, width());
}

// Does no checking; the cell must satisfy `contains`.
Ground Battlefield::groundAt(int cell) const {
  return Ground{rows[std::size_t(hex::rowOf(cell))][std::size_t(hex::columnOf(cell))]};
}

std::vector<int> Battlefield::cells() const {
  std::vector<int> all;
  for (int row = 0; row < height(); ++row) {
    for (int column = 0; column < hex::rowLength(row, width()); ++column) {
      all.push_back(hex::indexOf(row, column));
    }
  }
  return all;
}

// Resolves the part before the first dot as a name, or else as coordinates, then walks the
// remaining steps. For `arden.ne.e` it looks up `arden`, takes neighbour 0 and from there
// neighbour 1. Each stop must lie on the map, so a path cannot leave it and come back.
int Battlefield::locate(std::string_view place, const PlaceNames& names, int line) const {
  const auto fail = [&](std::string_view problem) {
    throw LevelError(line, fmt::format("'{}' {}", place, problem));
  };
  const auto parts = engine::split(place, '.');
  const auto named = names.find(parts.front());
  auto cell = named != names.end() ? named->second : parseCoordinates(parts.front());
  if (!cell) fail("is neither a known name nor column,row");
  if (!contains(*cell)) fail("is off the map");

  for (const std::string_view step : std::span(parts).subspan(1)) {
    const auto* direction = std::ranges::find(kSteps, step);
    if (direction == kSteps.end()) fail("takes a step other than ne, e, se, sw, w and nw");
    cell = hex::clockwise(*cell)[std::size_t(direction - kSteps.begin())];
    if (!contains(*cell)) fail("is off the map");
  }
  return *cell;
}

Battlefield readBattlefield(std::span<const Line> lines) {
  Battlefield field;
  for (const Line& line : lines) {
    if (line.keyword() == "theatre") field.theatre = readTheatre(line);
    if (line.keyword() != "map") continue;
    if (!field.rows.empty()) line.fail("a file has one map");
    field.mapLine = line.number;
    readRows(field, line);
  }
  if (field.rows.empty()) throw LevelError(1, "the file has no map");
  // A second pass, so that a `place` line may stand above the map.
  for (const Line& line : lines) {
    if (line.keyword() == "place") readPlace(field, line);
  }
  return field;
}

void requirePlainName(const std::string& name, int line) {
  // Excluding dots and commas keeps names apart from the steps and coordinates that `locate`
  // splits at them. The parameter is unsigned because `std::isalnum` is undefined for negative
  // values.
  const auto isLetter = [](unsigned char c) { return std::isalnum(c) != 0 || c == '_'; };
  if (name.empty() || !std::ranges::all_of(name, isLetter)) {
    throw LevelError(line, fmt::format("the name '{}' is not letters, digits and _", name));
  }
}

void addName(PlaceNames& names, const std::string& name, int cell, int line) {
  requirePlainName(name, line);
  // `emplace` leaves an existing entry untouched, so a duplicate is reported and the first cell
  // stays.
  if (!names.emplace(name, cell).second) {
    throw LevelError(line, fmt::format("the name '{}' is taken", name));
  }
}

std::string_view pieceKeyOf(Ground ground) {
  // Needs a ground from the legend; the rows that `readRow` accepted hold no others.
  return legendOf(ground)->pieceKey;
}

std::string coordinatesOf(int cell) {
  return fmt::format("{},{}", hex::columnOf(cell), hex::rowOf(cell));
}

}  // namespace tools
