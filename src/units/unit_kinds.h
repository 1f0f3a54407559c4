#pragma once

#include "core/piece_kinds.h"

// The groups of piece kinds that the rules of a battle tell apart.

namespace cvn {

inline constexpr KindMask kWaterKinds =
    maskOf(pieces_type::pieces_heliu, pieces_type::pieces_haiyang);
inline constexpr KindMask kDryTerrainKinds =
    maskOf(pieces_type::pieces_type_shandi, pieces_type::pieces_type_gonglu,
           pieces_type::pieces_type_senlin, pieces_type::pieces_huangmo);
inline constexpr KindMask kTerrainKinds = kDryTerrainKinds | kWaterKinds;

/// Towns, villages and docks: they produce, repair and resupply.
inline constexpr KindMask kSettlementKinds = maskOf(
    pieces_type::pieces_type_town, pieces_type::pieces_type_village, pieces_type::piece_chuanwu);
/// The player loses with the last of these.
inline constexpr KindMask kStrongholdKinds =
    maskOf(pieces_type::pieces_type_town, pieces_type::piece_chuanwu);
inline constexpr KindMask kResourceKinds =
    maskOf(pieces_type::pieces_type_youkuang, pieces_type::pieces_type_tiekuang);
inline constexpr KindMask kCapturableKinds = kSettlementKinds | kResourceKinds;
/// What a unit can stand on.
inline constexpr KindMask kGroundKinds = kTerrainKinds | kCapturableKinds;

/// What infantry can build, beside mines.
inline constexpr KindMask kFortificationKinds =
    maskOf(pieces_type::pieces_type_diaobao, pieces_type::pieces_type_fangkongzhengdi);
/// Infantry guns and field guns.
inline constexpr KindMask kFieldGunKinds =
    maskOf(pieces_type::pieces_type_paobing, pieces_type::pieces_jianongpao);
/// Guns that must be set up, and so cannot fire after a move.
inline constexpr KindMask kTowedGunKinds =
    kFieldGunKinds | kindBit(pieces_type::pieces_fangkongpao);
inline constexpr KindMask kSubmarineHunterKinds =
    kShipKinds | kindBit(pieces_type::pieces_hongzhaji);

// Rows of the pieces table with rules of their own.

inline constexpr int kAirfieldId = 49;
inline constexpr int kMineId = 92;

}  // namespace cvn
