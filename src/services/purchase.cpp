/*
 * Turns a shop item into changes of the player's profile, by two routes. A store purchase goes out
 * through startStorePurchase and comes back as text to completeStorePurchase, which has deliver
 * grant the item. A purchase for medals or money is settled at once by sell. Both look the item up
 * by its index in the tables below, and the grant helpers change PlayerData without saving it, so
 * the profile is saved after the last change. One-time items are remembered as bits in
 * m_boughtShopItem.
 */
#include "services/purchase.h"

#include <algorithm>
#include <array>
#include <vector>

#include "core/audio_manager.h"
#include "core/global.h"
#include "core/host_bridge.h"
#include "engine/io/log.h"
#include "engine/io/settings.h"
#include "engine/io/text.h"
#include "engine/system.h"
#include "profile/player_data.h"
#include "services/providers.h"
#include "ui/advisor.h"
#include "ui/tr.h"

namespace cvn {
namespace {

using enum Camp;
using enum pay_type;

using Toast = std::function<void(const std::string&)>;

constexpr std::string_view kAxisGeneralEvent = "General_de_";
constexpr std::string_view kAlliesGeneralEvent = "General_su_";

// In each row mainType is one of types. The name is kept as a key and translated when the troop is
// granted.
struct TroopGift {
  Camp camp;
  std::string_view nameKey;
  int badge;
  std::vector<int> types;
  int mainType;
};

/// A unit type, or a troop with its slot. These are sold for medals as well as in the store.
struct Unlock {
  int index;
  std::string storeEvent;
  std::string medalEvent;
  std::optional<TroopGift> troop;
};

struct GeneralPack {
  int index;
  std::vector<int> generals;
  std::string_view eventPrefix;
  std::string_view noticeKey;
  std::optional<TroopGift> troop;
  /// A general whom the player owns is made up for with his price in medals, divided by this.
  int refundDivisor = 2;
};

struct TopGeneral {
  int index;
  int general;
};

// The first number is the item's index in the shop table. Rows without event names, such as 9 and
// 16, report nothing, because sendEvent skips an empty key.
const std::array<Unlock, 12> kUnlocks{{
    {8, "unlock_tiger_usd", "unlock_tiger_medal"},
    {15, "unlock_IS2_usd", "unlock_IS2_medal"},
    {9},
    {16},
    {27},
    {28},
    {10, "unlock_grob_usd", "unlock_grob_medal",
     TroopGift{Camp_Axis, "key_trs_Wiking", 10, {70, 71, 72}, 70}},
    {11, "unlock_11th_usd", "unlock_11th_medal",
     TroopGift{Camp_Axis, "key_trs_Reich", 11, {67, 68, 69}, 67}},
    {17, "unlock_7th_usd", "unlock_7th_medal",
     TroopGift{Camp_Allies, "key_trs_Rats", 14, {133, 134, 135}, 133}},
    {18, "unlock_8th_usd", "unlock_8th_medal",
     TroopGift{Camp_Allies, "key_trs_wheels", 15, {130, 131, 132}, 130}},
    {shop_item::kAxisTopTroop, "Halbek", "Halbek",
     TroopGift{Camp_Axis, "key_trs_morvik", 17, {136, 137, 138}, 137}},
    {shop_item::kAlliesTopTroop, "unlock_22thGuards_medal", "unlock_22thGuards_medal",
     TroopGift{Camp_Allies, "key_trs_jianweijianji", 18, {139, 140, 141}, 140}},
}};

/// What the Axis' top troop fields at first when it is bought from the shop's own cell.
constexpr int kTopTroopTypeInShop = 138;

const std::array<GeneralPack, 6> kGeneralPacks{{
    {14, {11, 7, 5, 4, 3}, kAxisGeneralEvent, "key_trs_getliebao"},
    {20, {23, 33, 39, 41, 43}, kAlliesGeneralEvent, "key_trs_m10"},
    {21,
     {62},
     kAxisGeneralEvent,
     "key_trs_newDe",
     TroopGift{Camp_Axis, "key_trs_wheels", 15, {56}, 56}},
    {22,
     {65},
     kAlliesGeneralEvent,
     "key_trs_newSu",
     TroopGift{Camp_Allies, "key_trs_wheels", 15, {112}, 112}},
    {shop_item::kAxisChampion, {68}, kAxisGeneralEvent, "key_trs_Knight"},
    {shop_item::kAlliesChampion, {69}, kAxisGeneralEvent, "key_trs_Defender", std::nullopt, 1},
}};

constexpr std::array<TopGeneral, 2> kTopGenerals{{{29, 70}, {30, 71}}};

template <class Row, std::size_t Count>
const Row* rowOf(const std::array<Row, Count>& table, int index) {
  // The first row with the index wins. The pointer leads into the table itself, so the table must
  // outlive it; no row gives null.
  const auto* row = std::ranges::find(table, index, &Row::index);
  return row == table.end() ? nullptr : row;
}

int maskOf(int index) {
  constexpr unsigned kMaskBits = 32;
  // One bit per item: index 8 gives 256. Indices that differ by 32 share a bit, so 40 would count
  // as bought along with 8. Bit 31 makes the result negative, which is why isMarkedBought compares
  // with zero by "!=" and not by ">".
  return static_cast<int>(1U << (static_cast<unsigned>(index) % kMaskBits));
}

void markBought(int index) {
  PlayerData.m_boughtShopItem |= maskOf(index);
}

void sendEvent(const std::string& key) {
  if (!key.empty()) androidMethd::onEvent(key);
}

void addTroop(const TroopGift& gift) {
  PlayerData.addTroopSlotByCamp(gift.camp);
  troopData troop;
  // Taken before the push, so it equals the position the new troop gets in the list.
  troop.m_idx = static_cast<int>(PlayerData.m_troopDatas.size());
  troop.m_name = tr(gift.nameKey);
  troop.m_camp = toInt(gift.camp);
  troop.m_iconIdx = gift.badge;
  troop.m_piecesIdx = gift.mainType;
  troop.m_useablePiecesIdx = gift.types;
  // One level for each type, all starting at 0; the two lists must stay equally long.
  troop.m_PiecesLevel.assign(gift.types.size(), 0);
  PlayerData.m_troopDatas.push_back(std::move(troop));
}

const GeneralData* findGeneral(int id) {
  const GeneralData* general = GameData.mGeneralDatas.find(id);
  if (!general) engine::logWarning("General {} is not in the table and cannot be granted", id);
  return general;
}

/// Adds the general, or answers the medals that make up for him.
int enlistOrRefund(const GeneralData& general, int level, std::string_view eventPrefix) {
  // enlistGeneral also refuses a general who is not in the table, but the callers have looked him
  // up already, so a refusal here means that the player owns him. The full price is answered, and
  // the caller decides what share of it to pay.
  if (!enlistGeneral(general.m_idx, level)) return general.Price;
  androidMethd::onEvent(std::string(eventPrefix) + general.m_name);
  return 0;
}

// Each grant changes the profile and answers the notice that tells of it.

std::string grantUnlock(const Unlock& unlock) {
  markBought(unlock.index);
  if (!unlock.troop) return tr("key_trs_gsll");
  addTroop(*unlock.troop);
  return tr("key_trs_dqkj");
}

std::string grantMedalPack(const shopData& item) {
  PlayerData.xuanzhang += item.Xunzhang;
  return medalsText(item.Xunzhang);
}

std::string grantVipCard() {
  PlayerData.m_isVip = true;
  // The card counts from this moment, and its first gift is paid at once.
  PlayerData.m_vipDay = engine::clock().now();
  payVipGift();
  return vipGiftText();
}

std::string grantGeneralPack(const shopData& item, const GeneralPack& pack) {
  markBought(item.idx);
  // Medals are summed here before they are paid, so that the notice can name the total. A pack
  // with 100 medals and one owned general priced at 60, divided by 2, gives 130.
  int medals = item.Xunzhang;
  const int money = item.Money;
  for (const int id : pack.generals) {
    if (const GeneralData* general = findGeneral(id)) {
      // Each refund is divided on its own and rounded down: two owned generals at 25 give 12 + 12
      // = 24 medals. A general who is newly enlisted adds 0.
      medals += enlistOrRefund(*general, 0, pack.eventPrefix) / pack.refundDivisor;
    }
  }
  if (pack.troop) addTroop(*pack.troop);
  PlayerData.xuanzhang += medals;
  PlayerData.Money += money;
  return tr(pack.noticeKey, medals, money);
}

std::string grantTopGeneral(const shopData& item, int id) {
  markBought(item.idx);
  if (const GeneralData* general = findGeneral(id)) {
    // He joins at one below m_maxjunxian. If he is owned already, his whole price is paid back,
    // with no division.
    PlayerData.xuanzhang += enlistOrRefund(*general, general->m_maxjunxian - 1, kAxisGeneralEvent);
  }
  return tr("key_get_general", item.m_name);
}

/// The items that only the store sells; none for any other.
std::optional<std::string> grantStoreItem(const shopData& item) {
  // The medal packs are told by their range, so this test comes first; the other items are matched
  // one by one. An index that matches nothing answers no notice, and deliver then changes nothing.
  if (item.idx < shop_item::kFirstOneTime) return grantMedalPack(item);
  if (item.idx == shop_item::kVipCard) return grantVipCard();
  if (const auto* pack = rowOf(kGeneralPacks, item.idx)) return grantGeneralPack(item, *pack);
  if (const auto* top = rowOf(kTopGenerals, item.idx)) return grantTopGeneral(item, top->general);
  return std::nullopt;
}

// The grant has already changed the profile when this runs, so a single save covers both the goods
// and the amount paid.
void settle(std::string notice, int hundredthsPaid) {
  ncpPanel::say(std::move(notice));
  PlayerData.m_payCount += hundredthsPaid;
  PlayerData.saveToFile();
}

void deliver(const shopData& item) {
  if (const Unlock* unlock = rowOf(kUnlocks, item.idx)) {
    // For an unlock the store's price is Price2, since Price is what sell takes in medals or
    // money. The other items count with Price.
    settle(grantUnlock(*unlock), item.Price2);
    sendEvent(unlock->storeEvent);
  } else if (std::optional<std::string> notice = grantStoreItem(item)) {
    Global.m_flashGold = true;
    settle(std::move(*notice), item.Price);
  }
}

void notePayingPlayer() {
  // The exchange sets the flag and tells whether it was set before. So the settings are looked at
  // once per run at most while the flag stays set, and written only if the key is missing.
  if (std::exchange(Global.mBuySth, true) || engine::settings().has("mBuySth")) return;
  engine::settings().setInt("mBuySth", 1);
  engine::settings().save();
}

void recountArmy() {
  PlayerData.refreshAchievementData(AchievementType::TYPE_HAVE_MORE_TROOP);
}

/// The medals, the general and the money that the item's own row names.
void grantContents(const shopData& item, const Toast& toast) {
  if (item.Xunzhang > 0) toast(grantMedalPack(item));
  // A negative General means none. A general who is owned already is passed over without a toast
  // or a refund. The lookup below needs no null check, because enlistGeneral succeeds just for a
  // general in the table.
  if (item.General >= 0 && enlistGeneral(item.General)) {
    toast(GameData.mGeneralDatas.find(item.General)->m_name + " X 1");
  }
  if (item.Money > 0) {
    PlayerData.Money += item.Money;
    ncpPanel::say(moneyText(item.Money));
    toast(moneyText(item.Money));
  }
}

}  // namespace

bool shop_item::unlocksBuilding(int index) {
  constexpr std::array kItems{8, 9, 14, 15, 16, 20, 27, 28};
  return std::ranges::find(kItems, index) != kItems.end();
}

bool shop_item::isMarkedBought(int index) {
  return (PlayerData.m_boughtShopItem & maskOf(index)) != 0;
}

std::string storePriceText(int hundredths) {
  // Prices are whole hundredths, so 499 is formatted as 4.99.
  return (Global.isChinese() ? "¥ " : "$ ") +
         engine::formatFloat(static_cast<float>(hundredths) / 100);
}

std::string medalsText(int medals) {
  return tr("key_trs_medalx") + std::to_string(medals);
}

std::string moneyText(int money) {
  return tr("key_trs_money") + std::to_string(money);
}

void payVipGift() {
  PlayerData.Money += GlobalState::m_VipMoney;
  PlayerData.xuanzhang += GlobalState::m_VipMedal;
}

std::string vipGiftText() {
  return tr("key_trs_zhouka", GlobalState::m_VipMoney, GlobalState::m_VipMedal);
}

void startStorePurchase(const shopData& item, int hundredths, int medals) {
  // Nothing is granted here; the host gets the price in whole units, so 499 is sent as 4.99.
  androidMethd::Pauches(item.idx, item.m_gpKey, item.m_name, static_cast<float>(hundredths) / 100,
                        medals);
}

void startStorePurchase(const shopData& item) {
  startStorePurchase(item, item.Price, item.Xunzhang);
}

void completeStorePurchase(std::string_view state) {
  constexpr int kPaid = 1;
  const std::vector<std::string_view> fields = engine::split(state, ',');
  // The text is "index,state": "8,1" is a paid item 8, while "8,0", "8" and "8,x" are ignored. A
  // state that is not a number parses to an empty optional, which also differs from kPaid.
  if (fields.size() != 2 || engine::parseInt(fields[1]) != kPaid) return;
  const std::optional<int> index = engine::parseInt(fields[0]);
  const shopData* item = index ? GameData.m_shopDatas.find(*index) : nullptr;
  if (!item) return;

  // A store may report one purchase twice, and late: even after a restart.
  if (!GlobalState::hasBought(item->idx)) deliver(*item);

  // This part runs for a repeated report as well, so whoever waits for m_buySuccess is told
  // although nothing is granted twice.
  AudioManager::playAudio("buy_success");
  Global.m_curSuccessedBuyIdx = item->idx;
  Global.m_curRequestBuyIdx = -1;
  Global.m_buySuccess = true;
  notePayingPlayer();
  recountArmy();
}

bool sell(const shopData& item, Counter counter, const Toast& toast) {
  const bool costsMoney = item.m_payType == pay_type_money;
  // A reference, so that the check and the deduction work on the same purse in the profile.
  MaskedInt& purse = costsMoney ? PlayerData.Money : PlayerData.xuanzhang;
  // Having exactly the price is enough: 50 medals buy an item for 50 and leave 0. A refusal
  // changes nothing in the profile.
  if (purse < item.Price) {
    toast(tr(costsMoney ? "key_trs_morefund" : "key_trs_moreMedal"));
    return false;
  }
  const Unlock* unlock = rowOf(kUnlocks, item.idx);
  if (unlock && !costsMoney) sendEvent(unlock->medalEvent);
  purse -= item.Price;

  // An unlock bought for medals from an offer brings just the unlock. In the shop, or when paid
  // with money, the medals, general and money of its row come too.
  const bool bringsUnlockAlone = unlock && counter == Counter::Offer && !costsMoney;
  if (!bringsUnlockAlone) grantContents(item, toast);
  if (unlock) ncpPanel::say(grantUnlock(*unlock));
  if (item.idx == shop_item::kAxisTopTroop && counter == Counter::Shop) {
    // grantUnlock has just added this troop at the end of the list, so back() is the new one. Its
    // main type changes from 137 to 138, which is among its types. This has to come before the
    // save.
    PlayerData.m_troopDatas.back().m_piecesIdx = kTopTroopTypeInShop;
  }
  recountArmy();
  PlayerData.saveToFile();
  return true;
}

bool enlistGeneral(int id, int level) {
  // Ownership is checked first, so an owned general keeps his level and causes no warning. An
  // unknown id is logged and refused.
  if (PlayerData.m_Generals.contains(id) || !findGeneral(id)) return false;
  OwnedGeneral general(id);
  general.Level = level;
  PlayerData.m_Generals[id] = general;
  return true;
}

bool showsAdvertHint() {
  // One campaign beyond level 1 is enough: levels 1 and 2 show the hint, 1 and 1 do not. After a
  // store purchase it is gone.
  return !Global.mBuySth &&
         std::max(PlayerData.m_curOpenLevel, PlayerData.m_curOpenLevelAllines) > 1;
}

bool isStoreFree() {
  const engine::SystemInfo& system = engine::systemInfo();
  // The editor counts as free on its own; elsewhere both the Android platform and the provider's
  // flag are needed.
  return system.isEditor() ||
         (system.platform == engine::Platform::Android && providers.hasFreeStore);
}

}  // namespace cvn
