#pragma once

#include <vector>

namespace engine {
class BinaryReader;
class BinaryWriter;
}  // namespace engine

namespace cvn {

/// What a building can produce, as level files and saves store it. The lists hold type ids.
struct ProductionPlan {
  int m_maxEnemies = 20;           ///< The computer produces nothing while it has this many units.
  std::vector<int> m_productIdx;   ///< What the computer produces here.
  std::vector<int> m_rdms;         ///< The chance of each, out of 99.
  int m_RoundDelta = 1;            ///< Turns of rest between two units.
  std::vector<int> m_productIdx2;  ///< What the player may build here.
  std::vector<int> m_productIdxFriend;  ///< What it produces by itself for the player's side.
  std::vector<int> m_rdmsFriend;        ///< The chance of each, out of 99.
  int m_roundCount = 0;                 ///< Turns since the last unit.

  /// Throws `engine::FormatError`.
  static ProductionPlan read(engine::BinaryReader& reader);
  void saveToFile(engine::BinaryWriter& bw) const;

  bool operator==(const ProductionPlan&) const = default;
};

}  // namespace cvn
