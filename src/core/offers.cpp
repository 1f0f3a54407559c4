// What the player has bought, and which gift to offer next.

#include <chrono>
#include <numeric>

#include "core/game_data.h"
#include "core/global.h"
#include "engine/io/log.h"
#include "engine/io/random.h"
#include "engine/system.h"
#include "profile/player_data.h"

namespace cvn {
namespace {

// Shop items.
constexpr int kMedalPack = 2;
constexpr int kLargeMedalPack = 3;
// Items below this number can be bought repeatedly and never count as owned.
constexpr int kFirstOneTimeItem = 8;
constexpr int kHeavyTank = 8;
constexpr int kVipCard = 13;
constexpr int kAxisStaffPack = 14;
constexpr int kAlliesStaffPack = 20;
constexpr int kAxisGeneralPack = 25;
constexpr int kAlliesGeneralPack = 26;

/// From this opened level on, a player counts as well into the campaign.
constexpr int kSeasonedLevel = 5;

/// The gifts that may be offered, each with its weight. What the player already has is left out.
class Lottery {
 public:
  // The VIP card has its own flag; the other items are looked up in the purchase bits. Both medal
  // packs are numbered below the first one-time item, so they are never left out.
  void add(int item, int weight) {
    if (item == kVipCard ? PlayerData.m_isVip : GlobalState::hasBought(item)) return;
    m_items.push_back(item);
    m_weights.push_back(weight);
  }

  int draw() {
    // Everything on offer may already be owned. Returning here also avoids the warning that
    // AverageRandom() logs for an empty list.
    if (m_items.empty()) return -1;
    const int drawn = GlobalState::AverageRandom(m_weights);
    return drawn < 0 ? -1 : m_items[static_cast<std::size_t>(drawn)];
  }

 private:
  // Parallel to m_weights: an index drawn from the weights selects the item at the same position.
  std::vector<int> m_items;
  std::vector<int> m_weights;
};

bool platformHasStore() {
  return engine::systemInfo().isMobile() || engine::systemInfo().isEditor();
}

bool isAndroid() {
  return engine::systemInfo().platform == engine::Platform::Android;
}

int staffPackOf(Camp camp) {
  return camp == Camp::Camp_Axis ? kAxisStaffPack : kAlliesStaffPack;
}

struct GiftWeights {
  int vipCard;
  int generalPack;
  int largeMedalPack;
  int medalPack;
  int staffPack = 30;
};

// Fills a lottery for the selected camp and draws from it; -1 means there is no gift to offer.
// Weights of owned items simply drop out, and AverageRandom() spreads the gap over those that
// remain.
int drawGift(const GlobalState& state, GiftWeights weights) {
  if (state.isChinese() && !isAndroid()) {
    weights.largeMedalPack = 25;
    weights.medalPack = 5;
    weights.staffPack = 25;
  }
  const Camp camp = state.m_curSelectedCamp;
  Lottery lottery;
  lottery.add(kVipCard, weights.vipCard);
  lottery.add(camp == Camp::Camp_Axis ? kAxisGeneralPack : kAlliesGeneralPack, weights.generalPack);
  // Without a store only the VIP card and the general pack compete. Weights of 20 and 10 then
  // leave 70 to share, which makes them 55 and 45.
  if (platformHasStore()) {
    lottery.add(kLargeMedalPack, weights.largeMedalPack);
    lottery.add(kMedalPack, weights.medalPack);
    lottery.add(staffPackOf(camp), weights.staffPack);
  }
  return lottery.draw();
}

bool isFrequentBuyer(Camp camp) {
  constexpr int kFewPurchases = 9;
  const bool hasCampaign = camp == Camp::Camp_Axis || camp == Camp::Camp_Allies;
  // The camp is checked first, so openLevel() is asked only about the two campaigns. Ten purchases
  // are the least that qualify.
  return hasCampaign && PlayerData.openLevel(camp) >= kSeasonedLevel &&
         PlayerData.m_payCount > kFewPurchases;
}

struct ProgressWeights {
  int vipCard;
  int medalPack;
  int largeMedalPack;
  int staffPack;
};

// Each set adds up to 95, which leaves 5 for the heavy tank that getShopIdx() adds. Change a
// weight here and another must make up for it to keep the total at 100.
ProgressWeights weightsByProgress(res_Location language) {
  using Weights = ProgressWeights;
  const bool seasoned = PlayerData.m_curOpenLevel >= kSeasonedLevel;
  if (isAndroid()) return seasoned ? Weights{25, 17, 18, 35} : Weights{35, 17, 18, 25};
  if (language == res_Location::res_Location_en) {
    return seasoned ? Weights{25, 18, 17, 35} : Weights{35, 18, 17, 25};
  }
  return seasoned ? Weights{30, 6, 24, 35} : Weights{35, 12, 18, 30};
}

}  // namespace

std::vector<int> GlobalState::getShopItemChild(int shopidx) {
  std::vector<int> types;
  for (const auto& [id, piece] : GameData.mPiecesData) {
    if (piece.m_unlockShopidx == shopidx) types.push_back(id);
  }
  return types;
}

bool GlobalState::hasBought(int shopidx) {
  constexpr int kMaskBits = 32;
  // Also keeps negative numbers away from the shift below.
  if (shopidx < kFirstOneTimeItem) return false;
  // Bit n records item n, so the VIP card's number 13 would be bit 13. The modulo keeps the shift
  // within the word, but items 32 apart share a bit.
  return ((static_cast<unsigned>(PlayerData.m_boughtShopItem) >> (shopidx % kMaskBits)) & 1U) != 0;
}

// Changes the caller's weights: a total below 100 is raised to 100 in place, while a larger one is
// left as it is.
int GlobalState::AverageRandom(std::vector<int>& weights) {
  constexpr int kTotal = 100;
  if (weights.empty()) {
    engine::logWarning("There are no weights to draw from");
    return -1;
  }
  const int count = static_cast<int>(weights.size());
  // Each weight gains an equal share and the last one also takes the remainder. For example 17,
  // 18, 5 and 35 are 25 short, so each gains 6 and the last 1 more: 23, 24, 11 and 42.
  if (const int shortfall = kTotal - std::reduce(weights.begin(), weights.end()); shortfall > 0) {
    for (int& weight : weights) weight += shortfall / count;
    weights.back() += shortfall % count;
  }

  const int roll = engine::random().nextInt(1, kTotal);
  int reached = 0;
  for (int index = 0; index < count; ++index) {
    // The first running total above the roll wins: with weights 30 and 70, a roll of 29 gives
    // index 0 and a roll of 30 gives index 1.
    reached += weights[static_cast<std::size_t>(index)];
    if (reached > roll) return index;
  }
  return -1;
}

int GlobalState::getPackageIdxByFirstIn() const {
  return drawGift(*this, {.vipCard = 20, .generalPack = 10, .largeMedalPack = 25, .medalPack = 15});
}

int GlobalState::getPackageIdxBySettlement() const {
  constexpr GiftWeights kFrequentBuyer{
      .vipCard = 20, .generalPack = 20, .largeMedalPack = 18, .medalPack = 12};
  // These add up to 90 with the default staff pack weight, so with all five items on offer each
  // gains 2.
  constexpr GiftWeights kAnyoneElse{
      .vipCard = 25, .generalPack = 5, .largeMedalPack = 15, .medalPack = 15};
  return drawGift(*this, isFrequentBuyer(m_curSelectedCamp) ? kFrequentBuyer : kAnyoneElse);
}

int GlobalState::getShopIdx() const {
  constexpr int kHeavyTankWeight = 5;
  // An opened level in either campaign is enough.
  const bool hasBegun = PlayerData.m_curOpenLevel > 0 || PlayerData.m_curOpenLevelAllines > 0;
  if (!hasBegun || !platformHasStore()) return -1;

  const ProgressWeights weights = weightsByProgress(resType);
  Lottery lottery;
  lottery.add(kVipCard, weights.vipCard);
  lottery.add(kMedalPack, weights.medalPack);
  lottery.add(kLargeMedalPack, weights.largeMedalPack);
  lottery.add(kHeavyTank, kHeavyTankWeight);
  lottery.add(staffPackOf(m_curSelectedCamp), weights.staffPack);
  return lottery.draw();
}

// Holds adverts back from new players: either more than a full day must have passed since the
// stored first sign-in, or level 3 must be open in one of the campaigns.
bool GlobalState::canShowInterstitial() {
  constexpr int kFirstLevelWithAdverts = 3;
  return engine::clock().now() - PlayerData.firstDaySignInLong > std::chrono::days(1) ||
         PlayerData.m_curOpenLevel >= kFirstLevelWithAdverts ||
         PlayerData.m_curOpenLevelAllines >= kFirstLevelWithAdverts;
}

}  // namespace cvn
