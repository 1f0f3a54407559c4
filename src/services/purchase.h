#pragma once

// Paying for shop items and handing them over.

#include <functional>
#include <string>
#include <string_view>

#include "core/records.h"

namespace cvn {

/// The pictures of the two currencies.
inline constexpr std::string_view kMedalPicture = "texture/UI/troop/bg_9";
inline constexpr std::string_view kMoneyPicture = "texture/UI/troop/troop_money";

/// The shop items that the code knows by their index.
namespace shop_item {
/// Below this lie the packs of medals and money, which can be bought again and again.
inline constexpr int kFirstOneTime = 8;
inline constexpr int kVipCard = 13;
inline constexpr int kAxisTopTroop = 23;
inline constexpr int kAlliesTopTroop = 24;
inline constexpr int kAxisChampion = 25;
inline constexpr int kAlliesChampion = 26;

/// The item lets the player build a new type of unit in battle.
bool unlocksBuilding(int index);
/// The item's bit is set in the profile. Unlike `Global.hasBought`, it asks that of any item.
bool isMarkedBought(int index);
}  // namespace shop_item

/// A price in hundredths as the store's currency: "$ 4.99".
std::string storePriceText(int hundredths);

/// These two tell the player of a gain.
std::string medalsText(int medals);
std::string moneyText(int money);

/// One day's money and medals of the VIP card, and the words for them.
void payVipGift();
std::string vipGiftText();

/// Hands the purchase to the host. `medals` is what the host is told that the item carries.
void startStorePurchase(const shopData& item, int hundredths, int medals);
/// At the item's own price.
void startStorePurchase(const shopData& item);

/// Takes the host's "index,status": grants the item, saves and raises the purchase flags.
void completeStorePurchase(std::string_view state);

/// The two places that sell for medals or money. They differ in what some items bring.
enum class Counter { Shop, Offer };

/// Takes the price in medals or money, grants the item and saves. When the player has too little,
/// it says so through `toast`, changes nothing and answers false.
bool sell(const shopData& item, Counter counter,
          const std::function<void(const std::string&)>& toast);

/// Adds a general whom the player lacks. False when he is owned, or not in the table.
bool enlistGeneral(int id, int level = 0);

/// The hint that any purchase ends the adverts is of use to this player.
bool showsAdvertHint();
/// Store purchases on this machine complete at once and cost nothing.
bool isStoreFree();

}  // namespace cvn
