#pragma once

#include <array>

#include "core/enums.h"

namespace cvn {

/// The player's country and stock in a battle.
struct playerDataInGame {
  std::array<int, 3> m_materials{};  ///< Indexed by `materials`.
  int m_myCountry = 0;
  int m_myCountryCamp = 0;

  int& stock(materials kind) { return m_materials[static_cast<unsigned>(kind)]; }
  int stock(materials kind) const { return m_materials[static_cast<unsigned>(kind)]; }

  bool operator==(const playerDataInGame&) const = default;
};

/// The round state of a battle. `FileUtils::SerializeBinary` gives its stored form.
struct TurnData {
  int m_curRoundCountry = 0;
  int m_curRoundCounterCamp = 0;  ///< The camp of the country whose turn it is.
  playerDataInGame m_playerData;
  int m_firstRoundCountry = 0;
  int m_RoundCount = 0;  ///< The player's turns begun.

  bool operator==(const TurnData&) const = default;
};

}  // namespace cvn
