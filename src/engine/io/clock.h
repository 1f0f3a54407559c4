#pragma once

#include <chrono>
#include <compare>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// A reading of a wall clock, to the second and without a zone. The default is the first moment of
/// year 1.
class DateTime {
 public:
  struct Parts {
    int year = 1;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
  };

  DateTime();
  explicit DateTime(std::chrono::local_seconds time) : m_time(time) {}
  /// None unless the parts name a real moment of the years 1 to 9999.
  static std::optional<DateTime> of(const Parts& parts);

  // A pattern is made of yyyy, MM, dd, HH, mm and ss, which are padded with zeros, M, d and H,
  // which are not, and other characters, which stand for themselves. Reading accepts numbers with
  // or without padding.

  static std::optional<DateTime> parse(std::string_view text, std::string_view pattern);
  std::string format(std::string_view pattern) const;

  Parts parts() const;
  /// The midnight at which its day began.
  DateTime date() const;
  DateTime operator+(std::chrono::seconds span) const { return DateTime(m_time + span); }
  std::chrono::seconds operator-(const DateTime& earlier) const { return m_time - earlier.m_time; }
  auto operator<=>(const DateTime&) const = default;

 private:
  std::chrono::local_seconds m_time;
};

/// The time of day, as opposed to the game's frames.
class Clock {
 public:
  virtual ~Clock() = default;

  /// Seconds since 1970 began in UTC.
  virtual double utcSeconds() const = 0;
  /// What the local wall clock reads at that moment.
  virtual DateTime toLocal(double utcSeconds) const = 0;

  DateTime now() const { return toLocal(utcSeconds()); }
  DateTime today() const { return now().date(); }
};

class SystemClock final : public Clock {
 public:
  double utcSeconds() const override;
  DateTime toLocal(double utcSeconds) const override;
};

/// Stands still until it is moved.
class VirtualClock final : public Clock {
 public:
  double utcSeconds() const override { return seconds; }
  DateTime toLocal(double utcSeconds) const override;

  /// Noon on 15 June 2025 at first.
  double seconds = 1'749'988'800;
  std::chrono::seconds zoneOffset{0};
};

Clock& clock();

}  // namespace engine
