#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace cvn {

/// What one day of the sign-in calendar pays.
class DailyReward {
 public:
  static constexpr std::string_view kMoney = "Money";
  static constexpr std::string_view kMedals = "XunZhang";
  /// Its count is the general's id.
  static constexpr std::string_view kGeneral = "General";

  /// The number of filled slots.
  int rewardTypeNum() const { return static_cast<int>(rewardType.size()); }
  /// A slot's kind; empty for an empty slot.
  std::string GetValue(int index) const;
  int GetCount(int index) const;
  void SetValue(int key, std::string_view value, int count);

  /// The general's name, or `prefix` and the amount; empty when there is nothing.
  std::string caption(int index, std::string_view prefix) const;

  /// A picture for each slot.
  std::vector<std::string> m_icons;

 private:
  std::map<int, std::string> rewardType;
  std::array<int, 3> rewardCount{};
};

inline constexpr int kCalendarDays = 28;
using RewardCalendar = std::array<DailyReward, kCalendarDays>;

/// `PlayerData.dayKey`, or the first day if that names none.
int nextRewardDay();

}  // namespace cvn
