/*
 * Decides which tabs a build panel opens for an offer of unit types and which kinds each tab
 * lists. chooseTabs folds the offer into a bit mask and picks the tabs from it; unshownTypes runs
 * the same choice and returns the types that none of the open tabs would list.
 */
#include "battleui/build_tabs.h"

#include <algorithm>

namespace cvn {
namespace {

using enum pieces_type;

// One row of the table below. Rows are found by the tab's index, so their order must match
// BuildTab.
struct TabKinds {
  KindMask byKind;
  KindMask byType;
};

/// Towed and rocket artillery. Self-propelled guns are left to the missions: no tab lists them.
constexpr KindMask kGunKinds =
    maskOf(pieces_type_paobing, pieces_jianongpao, pieces_fangkongpao, pieces_huojianche);
constexpr KindMask kFootKinds =
    maskOf(pieces_type_bubing, pieces_type_qibing, pieces_type_tujibubing);

constexpr std::array<TabKinds, kBuildTabCount> kTabKinds{{
    {kInfantryKinds, kInfantryKinds},
    // Offered by its kind, a rocket launcher counts as a vehicle too.
    {kArmourKinds | kindBit(pieces_huojianche), kArmourKinds},
    {kGunKinds, kGunKinds},
    {kAircraftKinds, kAircraftKinds},
    {kShipKinds, kShipKinds},
    {kAllKinds, kAllKinds},
    {kindBit(piece_dilei), kindBit(piece_dilei)},
}};

bool isStructure(const piecesData* type) {
  return std::ranges::count(kStructureIds, type->mIdx) > 0;
}

}  // namespace

KindMask kindsOnTab(BuildTab tab, OfferBy by) {
  const TabKinds& kinds = kTabKinds[indexOf(tab)];
  return by == OfferBy::Kind ? kinds.byKind : kinds.byType;
}

std::optional<BuildTab> tabOf(pieces_type kind) {
  for (std::size_t tab = 0; tab < kBuildTabCount; ++tab) {
    const auto candidate = static_cast<BuildTab>(tab);
    // Everything is passed over because its broad mask would hide a kind's own tab, such as the
    // one for mines, which comes after it.
    if (candidate != BuildTab::Everything && hasKind(kindsOnTab(candidate, OfferBy::Type), kind)) {
      return candidate;
    }
  }
  return std::nullopt;
}

TabChoice chooseTabs(std::span<const piecesData* const> offer) {
  using enum BuildTab;
  KindMask kinds = 0;
  for (const piecesData* type : offer) {
    // Structures are kept out of the mask; a single one in the offer decides the tabs by itself.
    if (!isStructure(type)) kinds |= kindBit(type->mType);
  }
  TabChoice choice;
  choice.isBuildForBing = std::ranges::any_of(offer, isStructure);
  const bool hasPlanes = (kinds & kAircraftKinds) != 0;
  choice.isAirport = !choice.isBuildForBing && hasPlanes && (kinds & kFootKinds) != 0;

  if (choice.isBuildForBing) {
    choice.open = {Everything};
  } else if (choice.isAirport) {
    choice.open = {Aircraft, Infantry};
  } else if (hasPlanes) {
    choice.open = {Aircraft};
  } else if ((kinds & ~kShipKinds) == 0) {
    // An empty offer lands here too, as its mask is 0.
    choice.open = {Ships};
  } else {
    choice.open = {Infantry, Armour, Guns};
  }
  return choice;
}

std::vector<const piecesData*> unshownTypes(std::span<const piecesData* const> offer) {
  const TabChoice choice = chooseTabs(offer);
  std::vector<const piecesData*> unshown;
  for (const piecesData* type : offer) {
    const auto lists = [&](BuildTab tab) {
      return hasKind(kindsOnTab(tab, OfferBy::Type), type->mType);
    };
    // Ships offered beside infantry, without planes or structures, open the three land tabs, so
    // the ships end up in this list.
    if (std::ranges::none_of(choice.open, lists)) unshown.push_back(type);
  }
  return unshown;
}

}  // namespace cvn
