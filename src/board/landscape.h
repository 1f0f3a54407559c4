#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/node.h"

namespace cvn {

enum class Theatre { Summer, Autumn, Snow, Desert };
inline constexpr std::array<std::string_view, 4> kTheatreNames{"summer", "autumn", "snow",
                                                               "desert"};

/// What is drawn on a cell, as its letter in a level's map.
enum class Ground : char {
  Open = '.',
  Farmland = ':',
  Peaks = 'X',
  Forest = 'f',
  Mountains = 'm',
  Sand = 's',
  Road = '=',
  Bridge = 'b',
  River = 'r',
  Sea = '~',
  Town = 'T',
  City = 'C',
  Factory = 'F',
  Village = 'V',
  Airfield = 'A',
  Dock = 'D',
  OilField = 'O',
  IronMine = 'I',
};

/// Buildings are the capital letters.
constexpr bool isBuilding(Ground ground) {
  const auto letter = static_cast<char>(ground);
  return letter >= 'A' && letter <= 'Z' && ground != Ground::Peaks;
}

/// What the painter of a map's ground needs to know. Terrain pieces are invisible, so this is all
/// that a player sees of them. The node lies at the centre of the top left cell.
class Landscape : public engine::Component {
 public:
  static void describe(engine::Schema& schema);

  Theatre theatre = Theatre::Summer;
  /// One `Ground` letter for each cell, top row first. Odd rows are shifted and one cell shorter.
  std::vector<std::string> rows;
  /// From one column to the next and from one row down to the next, in world units.
  engine::Vec2 pitch;
};

}  // namespace cvn
