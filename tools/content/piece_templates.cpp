/*
 * Writes one small XML template for each row of the built pieces table. argumentsFor picks the
 * base from the row's kind and fills in its parameters, and buildPieceTemplates adds the
 * attributes of the piece's weapon, if it has one. Weapons are matched by the piece's key, and
 * both a second weapon for a piece and a weapon without a piece are errors.
 */
#include "tools/content/piece_templates.h"

#include <map>
#include <string>

#include <fmt/format.h>

#include "engine/io/files.h"
#include "engine/io/xml.h"
#include "tools/content/sources.h"
#include "units/unit_kinds.h"

namespace tools {
namespace {

using namespace cvn;
using enum pieces_type;

engine::XmlElement readXml(const std::filesystem::path& path) {
  const std::optional<std::string> text = engine::readTextFile(path);
  if (!text) throw engine::ContentError("cannot read " + path.string());
  return engine::parseXml(*text, path.string());
}

/// The decision tree of a unit that no level gives one, as when a town produces it.
std::string_view usualRole(pieces_type kind, bool moves) {
  // This comes before the kinds, so artillery that cannot move is "fixed" and not "artillery".
  if (!moves) return "fixed";
  if (hasKind(kInfantryKinds, kind)) return "capture";
  if (hasKind(kArtilleryKinds, kind)) return "artillery";
  if (hasKind(kAircraftKinds, kind)) return "air";
  return hasKind(kShipKinds, kind) ? "naval" : "assault";
}

/// The attributes that choose the base and fill in its parameters.
std::string argumentsFor(const engine::XmlElement& row, const std::string& key) {
  const auto kind = static_cast<pieces_type>(row.getInt("Type", -1));
  const auto use = [&](std::string_view base) {
    return fmt::format(R"(use="Prefabs/pieces/{}" type="{}")", base, row.require("id"));
  };
  // Terrain and pieces_troop return before the art is added, so their templates carry neither a
  // key nor a role.
  if (hasKind(kTerrainKinds, kind) || kind == pieces_troop) return use("terrain");
  const std::string art = fmt::format(R"( key="{}")", key);
  if (hasKind(kCapturableKinds, kind)) return use("building") + art;
  if (kind == piece_dilei) return use("mine") + art;
  // A row without MoveDistance counts as 0 and so gets the role "fixed".
  return use("unit") + art +
         fmt::format(R"( role="{}")", usualRole(kind, row.getInt("MoveDistance", 0) > 0));
}

}  // namespace

void buildPieceTemplates(const std::filesystem::path& content, const std::filesystem::path& out) {
  std::map<std::string, engine::XmlElement> weapons;
  for (const engine::XmlElement& weapon : readXml(content / "pieces/weapons.xml").children) {
    // emplace keeps the first weapon and reports the second, whose place in the file goes into the
    // error.
    if (!weapons.emplace(weapon.require("piece"), weapon).second) {
      throw engine::ContentError(weapon.origin, "this piece has a weapon already");
    }
  }

  // Read from the output folder, so the tables have to be built before this runs.
  for (const engine::XmlElement& row : readXml(out / "xmlData/en/pieces.xml").children) {
    const std::string& key = row.require("prefabs");
    std::string arguments = argumentsFor(row, key);
    // extract takes the weapon out of the map, so what is left after the loop belongs to no piece.
    if (const auto weapon = weapons.extract(key)) {
      for (const auto& [name, value, origin] : weapon.mapped().attributes) {
        // "piece" only served to find the row. The other attributes go to the base as they are.
        if (name != "piece") arguments += fmt::format(R"( {}="{}")", name, value);
      }
    }
    writeOutput(out / "mission_level" / (key + ".xml"),
                engine::asBytes(fmt::format("<node name=\"{}\" {}/>\n", key, arguments)));
  }
  // Catches a misspelt key in weapons.xml. The templates have been written by then, but the error
  // still fails the step.
  if (!weapons.empty()) {
    throw engine::ContentError(weapons.begin()->second.origin, "no piece has this key");
  }
}

}  // namespace tools
