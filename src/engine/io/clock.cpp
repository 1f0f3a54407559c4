/*
 * Converts between seconds since 1970, wall clock readings and patterned text. A `DateTime` holds
 * a single count of local seconds and works out its parts on demand, while parsing goes through
 * `DateTime::of`, which checks the ranges and the calendar. The two clocks differ in where the
 * seconds and the zone offset come from, and share `shifted` to apply that offset.
 */
#include "engine/io/clock.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <ctime>

#include <fmt/core.h>

namespace engine {
namespace chrono = std::chrono;
namespace {

constexpr int kLastYear = 9999;

/// The part of a date that a letter of a pattern stands for, or null.
int* partFor(char letter, DateTime::Parts& parts) {
  switch (letter) {
    case 'y':
      return &parts.year;
    case 'M':
      return &parts.month;
    case 'd':
      return &parts.day;
    case 'H':
      return &parts.hour;
    case 'm':
      return &parts.minute;
    case 's':
      return &parts.second;
    default:
      return nullptr;
  }
}

/// Takes the run of equal characters off the front.
std::string_view takeRun(std::string_view& pattern) {
  // The pattern must not be empty, because its front is read; both callers loop only while
  // something is left. If the rest is a single run, the search finds nothing and `substr` takes it
  // whole.
  const std::string_view run = pattern.substr(0, pattern.find_first_not_of(pattern.front()));
  pattern.remove_prefix(run.size());
  return run;
}

DateTime shifted(double utcSeconds, chrono::seconds zoneOffset) {
  // Rounding down, not towards zero, keeps moments before 1970 in their own second: -0.5 becomes
  // -1, which is 23:59:59 on the day before.
  const chrono::seconds sinceEpoch(static_cast<std::int64_t>(std::floor(utcSeconds)));
  return DateTime(chrono::local_seconds(sinceEpoch + zoneOffset));
}

}  // namespace

DateTime::DateTime() : m_time(chrono::local_days(chrono::year(1) / 1 / 1)) {}

std::optional<DateTime> DateTime::of(const Parts& parts) {
  const auto within = [](int value, int least, int most) {
    return value >= least && value <= most;
  };
  // Without this check an hour of 24 would roll silently into the next day when the durations are
  // added below.
  if (!within(parts.year, 1, kLastYear) || !within(parts.month, 1, 12) ||
      !within(parts.day, 1, 31) || !within(parts.hour, 0, 23) || !within(parts.minute, 0, 59) ||
      !within(parts.second, 0, 59)) {
    return std::nullopt;
  }
  const auto day = chrono::year(parts.year) / parts.month / parts.day;
  // Catches days that the month lacks, such as 29 February 2025.
  if (!day.ok()) return std::nullopt;
  return DateTime(chrono::local_days(day) + chrono::hours(parts.hour) +
                  chrono::minutes(parts.minute) + chrono::seconds(parts.second));
}

std::optional<DateTime> DateTime::parse(std::string_view text, std::string_view pattern) {
  Parts parts;
  while (!pattern.empty()) {
    const std::string_view run = takeRun(pattern);
    if (int* part = partFor(run.front(), parts)) {
      // The length of the run plays no part here, so the number takes every digit it meets.
      // Neighbouring numbers therefore need a separator: with yyyyMMdd, the year would swallow all
      // of 20250615 and the month would find nothing.
      const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), *part);
      if (error != std::errc{}) return std::nullopt;
      text.remove_prefix(static_cast<std::size_t>(stop - text.data()));
    } else if (text.starts_with(run)) {
      text.remove_prefix(run.size());
    } else {
      return std::nullopt;
    }
  }
  // Text left over fails the whole parse. Parts that the pattern does not name keep their
  // defaults, so HH:mm gives a time on the first day of year 1.
  return text.empty() ? of(parts) : std::nullopt;
}

std::string DateTime::format(std::string_view pattern) const {
  Parts own = parts();
  std::string text;
  while (!pattern.empty()) {
    const std::string_view run = takeRun(pattern);
    const int* part = partFor(run.front(), own);
    // The length of the run is the least width, not a limit: month 6 gives 06 for MM and 6 for M,
    // and a longer number is never cut.
    text += part ? fmt::format("{:0{}}", *part, run.size()) : std::string(run);
  }
  return text;
}

DateTime::Parts DateTime::parts() const {
  // `floor` goes to the earlier midnight even before 1970, so the time of day left over is never
  // negative.
  const auto midnight = chrono::floor<chrono::days>(m_time);
  const chrono::year_month_day day(midnight);
  const chrono::hh_mm_ss time(m_time - midnight);
  return {.year = static_cast<int>(day.year()),
          .month = static_cast<int>(static_cast<unsigned>(day.month())),
          .day = static_cast<int>(static_cast<unsigned>(day.day())),
          .hour = static_cast<int>(time.hours().count()),
          .minute = static_cast<int>(time.minutes().count()),
          .second = static_cast<int>(time.seconds().count())};
}

DateTime DateTime::date() const {
  return DateTime(chrono::floor<chrono::days>(m_time));
}

double SystemClock::utcSeconds() const {
  return chrono::duration<double>(chrono::system_clock::now().time_since_epoch()).count();
}

DateTime SystemClock::toLocal(double utcSeconds) const {
  const auto moment = static_cast<std::time_t>(utcSeconds);
  std::tm local{};
  // The offset is the one in force at this moment, so summer and winter dates each get their own.
  localtime_r(&moment, &local);
  return shifted(utcSeconds, chrono::seconds(local.tm_gmtoff));
}

DateTime VirtualClock::toLocal(double utcSeconds) const {
  return shifted(utcSeconds, zoneOffset);
}

}  // namespace engine
