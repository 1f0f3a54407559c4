/*
 * Holds the prizes of the 28-day sign-in calendar and turns them into DailyReward values. The
 * caller supplies a calendar and each day of the table is converted into its place; a general the
 * player already owns is swapped for medals, so the result depends on the profile at that moment.
 * A reward keeps its kinds in a map and its counts in an array, both addressed by slot, and a slot
 * counts as filled when the map has it.
 */
#include "services/daily_reward.h"

#include <algorithm>

#include <fmt/core.h>

#include "core/game_data.h"
#include "profile/player_data.h"
#include "services/sign_in.h"

namespace cvn {
namespace {

// What count means depends on kind: an amount for money and medals, an id for a general.
struct Prize {
  std::string_view kind;
  int count;
  std::string_view picture;
};

constexpr Prize money(int amount, std::string_view picture) {
  return {DailyReward::kMoney, amount, picture};
}
constexpr Prize medals(int amount, std::string_view picture) {
  return {DailyReward::kMedals, amount, picture};
}

constexpr std::string_view kCoins = "texture/UI/diary/daily_shop1";
constexpr std::string_view kPurse = "texture/UI/diary/daily_shop2";
constexpr std::string_view kChest = "texture/UI/diary/daily_shop3";
constexpr std::string_view kMedal = "texture/UI/diary/daily_shop4";
constexpr std::string_view kMedals = "texture/UI/diary/daily_shop5";
constexpr std::string_view kCase = "texture/UI/diary/daily_shop6";

// The 2 is the general's id, not a number of generals.
constexpr Prize kGiftGeneral{DailyReward::kGeneral, 2, "texture/UI/general_7"};
constexpr Prize kInsteadOfGeneral = medals(10, kMedals);

// clang-format off
constexpr std::array<Prize, kCalendarDays> kPrizes{
    money(1500, kCoins), medals(5, kMedal), kGiftGeneral, money(2000, kCoins),
        money(4000, kCoins), money(5000, kPurse), medals(12, kMedal),
    money(2000, kCoins), money(4000, kCoins), medals(12, kMedal), money(5000, kPurse),
        medals(15, kMedal), money(7000, kPurse), medals(18, kMedals),
    money(4000, kPurse), money(5000, kPurse), medals(12, kMedal), money(7000, kChest),
        medals(18, kMedals), money(9000, kChest), medals(20, kCase),
    money(7000, kChest), money(9000, kChest), medals(18, kMedals), money(10000, kChest),
        medals(20, kCase), money(13000, kChest), medals(25, kCase),
};
// clang-format on

DailyReward rewardOf(Prize prize) {
  // The third day offers general 2. If m_Generals already contains 2, the day pays 10 medals with
  // the kMedals picture instead. The prize is a copy, so the table keeps its entry.
  if (prize.kind == DailyReward::kGeneral && PlayerData.m_Generals.contains(prize.count)) {
    prize = kInsteadOfGeneral;
  }
  DailyReward reward;
  reward.SetValue(0, prize.kind, prize.count);
  reward.m_icons.emplace_back(prize.picture);
  return reward;
}

}  // namespace

std::string DailyReward::GetValue(int index) const {
  const auto slot = rewardType.find(index);
  return slot == rewardType.end() ? "" : slot->second;
}

int DailyReward::GetCount(int index) const {
  return rewardType.contains(index) ? rewardCount.at(static_cast<std::size_t>(index)) : 0;
}

void DailyReward::SetValue(int key, std::string_view value, int count) {
  // The checked access comes first: a key outside 0 to 2 throws before the map is touched, so a
  // kind can't be stored without its count.
  rewardCount.at(static_cast<std::size_t>(key)) = count;
  rewardType[key] = value;
}

// With the prefix "X ", 1500 of money gives "X 1500". For a general the prefix is left out, and an
// id missing from the game data gives an empty text.
std::string DailyReward::caption(int index, std::string_view prefix) const {
  const int count = GetCount(index);
  if (GetValue(index) != kGeneral) return count < 1 ? "" : fmt::format("{}{}", prefix, count);
  const GeneralData* general = GameData.mGeneralDatas.find(count);
  return general ? general->m_name : "";
}

// Days count from 0, so 27 is the last one; both 28 and -1 give 0.
int nextRewardDay() {
  return PlayerData.dayKey >= 0 && PlayerData.dayKey < kCalendarDays ? PlayerData.dayKey : 0;
}

void SignInUnits::FirstDailyRewards(RewardCalendar& firstDailyRewards) {
  // The calendar and the table are both kCalendarDays long, so the output can't run past its end.
  std::ranges::transform(kPrizes, firstDailyRewards.begin(), rewardOf);
}

}  // namespace cvn
