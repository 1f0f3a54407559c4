#pragma once

namespace cvn {

/// The money that one round of ammunition costs. Fuel costs its own amount in oil.
inline constexpr int kMoneyPerRound = 20;

}  // namespace cvn
