/*
 * Pays a daily reward from a calendar, shows it, and renews the VIP card along the way. onStart
 * fills the calendar and lets it drop in; after the drop, collect books the reward through SignIn,
 * starts the prize's flight and leaves the close button to the end of it. A reward needs both a
 * server date near the device's clock and a full day since PlayerData.LastDay. canGetReward can be
 * asked without an open calendar, and the static canGetVipGift carries the news of a paid gift
 * from there to keyExit.
 */
#include "services/sign_in.h"

#include <chrono>

#include <fmt/format.h>

#include "core/audio_manager.h"
#include "core/global.h"
#include "core/host_bridge.h"
#include "core/server_date.h"
#include "engine/io/settings.h"
#include "engine/scene/prefab.h"
#include "engine/scene/schema.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "profile/player_data.h"
#include "services/adverts.h"
#include "services/purchase.h"
#include "ui/advisor.h"
#include "ui/tr.h"

namespace cvn {

using namespace engine;

namespace {

constexpr std::chrono::hours kDay{24};
constexpr float kFlightSeconds = 0.5f;

/// The device's clock is trusted only while it is within a day of the server's midnight.
bool agreesWithClock(std::string_view serverDate) {
  const std::optional<DateTime> midnight = SignInUnits::StringToDate(serverDate);
  // For a server midnight of 5 March, clocks from 4 March 0:00 to 6 March 0:00 agree. A date that
  // cannot be read agrees with none.
  return midnight && std::chrono::abs(engine::clock().now() - *midnight) <= kDay;
}

/// The card counts renewals, not days of the calendar: a day that is skipped is not lost.
void renewVipCard() {
  const DateTime now = engine::clock().now();
  if (!PlayerData.m_isVip || now - PlayerData.m_vipDay < kDay) return;
  // The next day counts from now, so five idle days bring one renewal, not five.
  PlayerData.m_vipDay = now;
  // A count of 6 becomes 7 and still pays; the renewal after that reaches 8, ends the card and
  // pays nothing.
  if (++PlayerData.m_VipDayCount > SignInUnits::kVipDays) {
    PlayerData.m_isVip = false;
    PlayerData.m_VipDayCount = 0;
  } else {
    payVipGift();
    SignInUnits::canGetVipGift = true;
  }
  Global.m_flashGold = true;
  PlayerData.saveToFile();
}

// Global and the settings must hold the same values. The settings are not saved here; collect does
// that.
void resetDailyQuotas() {
  Global.mAdsCount = AdsScript::dailyQuota();
  Global.m_packageCount = 0;
  settings().setInt("AdsCount", Global.mAdsCount);
  settings().setInt("packageCount", 0);
}

void grantGeneral(int id) {
  if (!enlistGeneral(id)) return;
  // The lookup finds the general, because enlistGeneral has already refused an id that is not in
  // the table.
  const GeneralData& general = *GameData.mGeneralDatas.find(id);
  if (general.m_camp == toInt(Camp::Camp_Axis)) {
    androidMethd::onEvent("General_de_" + general.m_name);
  } else if (general.m_camp == toInt(Camp::Camp_Allies)) {
    androidMethd::onEvent("General_su_" + general.m_name);
  }
}

void spin(Node& node) {
  constexpr float kFullTurn = 360;
  tween::value(node, 0, kFullTurn, kFlightSeconds, [&node](float degrees) {
    node.setLocalRotation(degrees);
  }).ease(Ease::Linear);
}

}  // namespace

void SignInUnits::describe(Schema& schema) {
  BaseUI::describe(schema);
  schema.field("m_root", &SignInUnits::m_root)
      .field("m_Content", &SignInUnits::m_Content)
      .handler("keyExit", &SignInUnits::keyExit);
}

SignInUnits& SignInUnits::open(DailyRewardExit onExit) {
  auto& calendar = instantiate<SignInUnits>("Prefabs/uiPrefab/ui_daily");
  calendar.exitCallBack = std::move(onExit);
  return calendar;
}

bool SignInUnits::canGetReward() {
  // Runs before the date is looked at, so the card is renewed even when no daily reward is due.
  // Both onStart and collect come through here; the second call pays nothing more, because the
  // first has moved m_vipDay to now.
  renewVipCard();
  if (agreesWithClock(Global.m_timeData)) return IsDayChanged(engine::clock().now());
  if (canGetVipGift) getVipReward();
  return false;
}

std::optional<DateTime> SignInUnits::StringToDate(std::string_view date) {
  return parseServerDate(date);
}

bool SignInUnits::IsDayChanged(const DateTime& currentDay) {
  // Measures 24 hours, not a change of date: after a collection at 20:00 the next is due at 20:00
  // on the following day.
  return currentDay - PlayerData.LastDay >= kDay;
}

void SignInUnits::getVipReward() {
  // Cleared first, so that a gift is announced once.
  canGetVipGift = false;
  ncpPanel::say(vipGiftText());
}

void SignInUnits::onStart() {
  constexpr int kDaysInView = 14;
  constexpr float kFirstWeeksY = -70;
  constexpr float kTwoWeeksHeight = 200;
  BaseUI::onStart();
  FirstDailyRewards(firstDailyRewards);
  m_root->child("btn_OK").setActive(false);
  dropIn(*m_root).then(this, &SignInUnits::collect);

  const int day = nextRewardDay();
  const bool isDue = canGetReward();
  if (isDue) resetDailyQuotas();
  // With day 4 due, the cells 0 to 4 are marked as got before the reward is booked; when it is not
  // due, 0 to 3 are. For day 0 that is not due, the -1 marks nothing and leaves the marker alone.
  fillCalendar(isDue ? day : day - 1);
  // Days 0 to 13 use the fixed position; from day 14 on the content moves by 200 to bring the
  // later weeks into view.
  m_Content->setLocalY(day < kDaysInView ? kFirstWeeksY
                                         : m_Content->localPosition().y + kTwoWeeksHeight);
}

Node& SignInUnits::cellOf(int day) const {
  return m_Content->child(fmt::format("day{}", day + 1));
}

void SignInUnits::fillCalendar(int lastMarked) {
  for (int day = 0; const DailyReward& reward : firstDailyRewards) {
    Node& cell = cellOf(day);
    cell.at<Text>("Text").text = tr("key_daily_day", day + 1);
    for (int slot = 0; const std::string& picture : reward.m_icons) {
      cell.at<Image>(fmt::format("icon{}", slot + 1)).sprite = Sprite::load(picture);
      cell.at<Text>(fmt::format("txt_num{}", slot + 1)).text = reward.caption(slot, "x");
      ++slot;
    }
    cell.child("got").setActive(day <= lastMarked);
    if (day++ == lastMarked) moveMarkerTo(cell);
  }
}

void SignInUnits::moveMarkerTo(const Node& cell) {
  Node& marker = m_Content->child("selected");
  marker.setActive(true);
  marker.setLocalPosition(cell.localPosition());
  marker.setSize(cell.size());
}

void SignInUnits::collect() {
  if (!canGetReward()) {
    showCloseButton();
    return;
  }
  Global.m_rateNumInMission = 0;
  settings().setInt("rateNumInMission", 0);
  settings().save();

  // Looked up before SignIn, which moves the calendar on to the next day.
  const Node& cell = cellOf(nextRewardDay());
  SignIn(Global.m_timeData);
  getreward = true;
  moveMarkerTo(cell);
  presentReward(cell);
}

void SignInUnits::SignIn(std::string_view date) {
  const DateTime now = engine::clock().now();
  if (!agreesWithClock(date) || !IsDayChanged(now)) return;
  const int day = nextRewardDay();
  PlayerData.LastDay = now;
  Reward(day);
  // The last day of the calendar leads back to day 0.
  PlayerData.dayKey = (day + 1) % kCalendarDays;
  PlayerData.refreshDailyTask();
  // One save for all of it, so that no crash can leave a day paid and still due.
  PlayerData.saveToFile();
}

void SignInUnits::Reward(int daykey) {
  constexpr float kToastDelay = 0.5f;
  const DailyReward& reward = firstDailyRewards.at(static_cast<std::size_t>(daykey));
  std::vector<std::string> gains;
  for (int slot = 0; slot < reward.rewardTypeNum(); ++slot) {
    const std::string kind = reward.GetValue(slot);
    const int count = reward.GetCount(slot);
    if (kind == DailyReward::kMoney) {
      PlayerData.Money += count;
      gains.push_back(moneyText(count));
    } else if (kind == DailyReward::kMedals) {
      PlayerData.xuanzhang += count;
      gains.push_back(medalsText(count));
    } else if (kind == DailyReward::kGeneral) {
      // For a general, the count is his id and not an amount. He adds nothing to the toast.
      grantGeneral(count);
    }
  }
  startRoutine(showToatDelay(fmt::to_string(fmt::join(gains, ",")), kToastDelay));
}

// The text is taken by value because the coroutine outlives the call; a reference would dangle
// after the wait.
Routine SignInUnits::showToatDelay(std::string msg, float t) {
  constexpr int kFontSize = 24;
  co_await Seconds{t};
  ShowToast(canvasNode(), msg, kWhite, kToastPlate, kFontSize);
}

void SignInUnits::presentReward(const Node& cell) {
  constexpr float kShownScale = 1.5f;
  constexpr float kGrowSeconds = 0.6f;
  constexpr float kShownUntil = 2.5f;
  constexpr Vec2 kTowardsPurse{332, 230};

  Node& prize = clone(cell, m_root);
  prize.setName("prize");
  // The clone hangs under m_root, so it takes over the cell's position in the scene and starts its
  // flight from there.
  prize.setPosition(cell.position());
  for (const std::string_view part : {"Image", "Text", "got", "txt_num1", "txt_num2"}) {
    // A part that this cell does not have is passed over.
    if (Node* hidden = prize.find(part)) hidden->setActive(false);
  }
  prize.setLocalScale(0);
  tween::scale(prize, kShownScale, kGrowSeconds)
      .ease(Ease::OutBack)
      .then(this, &SignInUnits::shine);
  tween::moveLocal(prize, Vec2(0, 0), kFlightSeconds);
  spin(prize);

  // The prize rests in the middle until 2.5 seconds have passed and then flies for 0.5, so the
  // close button appears after about 3 seconds.
  callLater(kShownUntil, [this, &prize, kTowardsPurse] {
    tween::moveLocal(prize, kTowardsPurse, kFlightSeconds)
        .then(this, &SignInUnits::showCloseButton);
    tween::scale(prize, 0, kFlightSeconds);
    spin(prize);
  });
}

void SignInUnits::shine() {
  constexpr float kShineSeconds = 2;
  Node& light = m_root->child("light");
  light.setActive(true);
  // Doubles the scale it finds and then gives the light up for destruction, so this works once per
  // calendar.
  light.setLocalScale(light.localScale() * 2.0f);
  light.destroyAfter(kShineSeconds);
  AudioManager::playAudio("buy_success");
}

void SignInUnits::showCloseButton() {
  m_root->child("btn_OK").setActive(true);
}

void SignInUnits::keyExit() {
  // Lets one press through, so that the callback below cannot run twice.
  if (!beginClosing()) return;
  playClick();
  tween::moveLocalY(*m_root, m_root->localPosition().y + kDropHeight, kDropSeconds)
      .ease(Ease::InBack)
      .then(this, [this] {
        // The gift is announced here if canGetReward left it open. The node goes last, because the
        // callback and its argument are members of this object.
        if (canGetVipGift) getVipReward();
        if (exitCallBack) exitCallBack(getreward);
        node().destroy();
      });
}

}  // namespace cvn
