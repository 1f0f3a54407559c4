#pragma once

// Which tabs a build panel opens and which kinds of unit each of them lists. The level builder
// asks the same questions, so that no building offers what the panel cannot show.

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "core/piece_kinds.h"
#include "core/records.h"
#include "units/unit_kinds.h"

namespace cvn {

inline constexpr int kBunkerId = 2;
inline constexpr int kFlakPositionId = 3;
/// What infantry can build.
inline constexpr std::array kStructureIds{kMineId, kBunkerId, kFlakPositionId};

/// The tabs of a build panel, in the order of their buttons.
enum class BuildTab { Infantry, Armour, Guns, Aircraft, Ships, Everything, Mines };
inline constexpr std::size_t kBuildTabCount = 7;

constexpr std::size_t indexOf(BuildTab tab) {
  return static_cast<std::size_t>(tab);
}

/// Whether the panel was given kinds of unit or the types themselves.
enum class OfferBy { Kind, Type };

/// The kinds whose types the tab lists.
KindMask kindsOnTab(BuildTab tab, OfferBy by);

/// The tab other than the one of everything that lists a type of this kind, offered by type; none
/// for a kind that only missions field.
std::optional<BuildTab> tabOf(pieces_type kind);

/// How a panel opens on an offer.
struct TabChoice {
  /// The tabs that the player can choose; the panel opens on the first.
  std::vector<BuildTab> open;
  /// The offer is of structures for infantry to build.
  bool isBuildForBing = false;
  /// It mixes aircraft and paratroopers.
  bool isAirport = false;
};

TabChoice chooseTabs(std::span<const piecesData* const> offer);

/// The types of a building's offer that none of the tabs that it opens lists.
std::vector<const piecesData*> unshownTypes(std::span<const piecesData* const> offer);

}  // namespace cvn
