#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/io/clock.h"
#include "services/daily_reward.h"
#include "ui/base_ui.h"

namespace cvn {

/// The sign-in calendar. It collects the day's reward, if one is due, as soon as it has opened.
class SignInUnits : public BaseUI {
 public:
  /// Told whether a reward was collected.
  using DailyRewardExit = std::function<void(bool getrewarx)>;

  static constexpr int kVipDays = 7;

  static void describe(engine::Schema& schema);

  static SignInUnits& open(DailyRewardExit onExit = {});

  /// Whether a reward is due. Also renews the VIP card, and announces its gift unless the server's
  /// date is known, in which case the calendar does so when it closes.
  static bool canGetReward();
  static void FirstDailyRewards(RewardCalendar& firstDailyRewards);
  /// The midnight of "year,month,day", whose month counts from 0; none for any other text.
  static std::optional<engine::DateTime> StringToDate(std::string_view date);
  /// A whole day has passed since the last collection.
  static bool IsDayChanged(const engine::DateTime& currentDay);
  /// Announces the VIP card's gift.
  static void getVipReward();

  void keyExit();

  DailyRewardExit exitCallBack;
  /// A gift of the VIP card has been paid and not yet announced.
  static inline bool canGetVipGift = false;

 protected:
  void onStart() override;

 private:
  void fillCalendar(int lastMarked);
  engine::Node& cellOf(int day) const;
  void moveMarkerTo(const engine::Node& cell);
  void collect();
  void SignIn(std::string_view date);
  void Reward(int daykey);
  void presentReward(const engine::Node& cell);
  void shine();
  void showCloseButton();
  /// Shows a toast after `t` seconds.
  engine::Routine showToatDelay(std::string msg, float t);

  RewardCalendar firstDailyRewards;
  engine::Ref<engine::Node> m_root;
  engine::Ref<engine::Node> m_Content;
  bool getreward = false;
};

}  // namespace cvn
