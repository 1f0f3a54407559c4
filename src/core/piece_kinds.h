#pragma once

#include <cstdint>

#include "core/enums.h"

namespace cvn {

/// A set of piece kinds: bit n stands for the `pieces_type` numbered n.
using KindMask = std::int64_t;
inline constexpr KindMask kAllKinds = -1;

/// The set of one kind. The number is taken modulo 64.
constexpr KindMask kindBit(int kind) {
  return static_cast<KindMask>(std::uint64_t{1} << (static_cast<unsigned>(kind) % 64));
}
constexpr KindMask kindBit(pieces_type kind) {
  return kindBit(toInt(kind));
}

template <class... Kinds>
constexpr KindMask maskOf(Kinds... kinds) {
  return (kindBit(kinds) | ...);
}

constexpr bool hasKind(KindMask mask, pieces_type kind) {
  return (mask & kindBit(kind)) != 0;
}

// The five arms, as a general's abilities group them.
inline constexpr KindMask kInfantryKinds =
    maskOf(pieces_type::pieces_type_bubing, pieces_type::pieces_type_qibing,
           pieces_type::pieces_type_tujibubing, pieces_type::pieces_motuobing,
           pieces_type::pieces_fantankebing, pieces_type::pieces_huoyanbing);
inline constexpr KindMask kArmourKinds =
    maskOf(pieces_type::pieces_type_zhuangjiache, pieces_type::pieces_type_tangke,
           pieces_type::pieces_medium_tangke, pieces_type::pieces_zhontangke,
           pieces_type::pieces_yunbingche, pieces_type::pieces_tanjian);
inline constexpr KindMask kArtilleryKinds =
    maskOf(pieces_type::pieces_type_paobing, pieces_type::pieces_jianongpao,
           pieces_type::pieces_fangkongpao, pieces_type::pieces_huojianche,
           pieces_type::piece_zixinghuopao);
inline constexpr KindMask kAircraftKinds =
    maskOf(pieces_type::pieces_plane, pieces_type::pieces_hongzhaji);
inline constexpr KindMask kShipKinds =
    maskOf(pieces_type::pieces_qianting, pieces_type::pieces_quzujian,
           pieces_type::pieces_zhanliejian, pieces_type::pieces_yunshujian);

}  // namespace cvn
