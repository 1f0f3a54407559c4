#pragma once

#include <array>

#include "core/records.h"

namespace cvn {

class BoardLogic;

/// The money that one round of ammunition costs. Fuel costs its own amount in oil.
inline constexpr int kMoneyPerRound = 20;

/// What the player pays for a unit or a structure, indexed by `materials`.
using Price = std::array<int, 3>;

/// The type's costs less the leader's discounts, and never below nothing.
Price priceOf(const BoardLogic& board, const piecesData& type);

/// The key of the message that names the first resource of which the stock is short, or null.
const char* shortageOf(const BoardLogic& board, const Price& price);

void pay(BoardLogic& board, const Price& price);

}  // namespace cvn
