/*
 * Works out what a type costs after the leader's discounts, finds the first resource that falls
 * short, and takes a price from the stock. The three steps match resources by position, so
 * priceOf, the messages and m_materials must keep one order. pay tests nothing: the stock goes
 * negative unless shortageOf returned null.
 */
#include "board/prices.h"

#include <algorithm>

#include "board/board_logic.h"

namespace cvn {

using enum GeneralSpecialSkillType;

Price priceOf(const BoardLogic& board, const piecesData& type) {
  const auto discount = [&](int cost, GeneralSpecialSkillType skill) {
    return static_cast<int>(board.getvalByGeneralSkill(nullptr, static_cast<float>(cost), skill));
  };
  const KindMask airborne = board.m_curSkillData.m_linkPieces;
  // A negative mask stands for all kinds.
  const bool isCheapDrop = type.isSanBing() && (airborne < 0 || hasKind(airborne, type.mType));

  Price price{type.mCoastMoney, type.mBuilCoatOil, type.mCostGongSteel};
  for (int& cost : price) {
    const int dropDiscount = isCheapDrop ? discount(cost, GENERAL_SPEICLSKILL_kongjiangjianshe) : 0;
    // Both discounts are taken from the full cost: 100 with discounts of 10 and 20 becomes 70.
    cost = std::max(0, cost - discount(cost, GENERAL_SPEICLSKILL_jianChan) - dropDiscount);
  }
  return price;
}

const char* shortageOf(const BoardLogic& board, const Price& price) {
  constexpr std::array kMessages{"key_trs_morefund", "key_trs_rlbz", "key_trs_gcbz"};
  for (std::size_t i = 0; i < price.size(); ++i) {
    if (board.m_trunData.m_playerData.m_materials[i] < price[i]) return kMessages[i];
  }
  return nullptr;
}

void pay(BoardLogic& board, const Price& price) {
  auto& stock = board.m_trunData.m_playerData.m_materials;
  std::ranges::transform(stock, price, stock.begin(), std::minus{});
}

}  // namespace cvn
