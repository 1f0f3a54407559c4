/*
 * Reduces save outcomes to one pending text key. `note` queues news only when the reason differs
 * from the last one told, and `takeNews` empties the queue. A success forgets the reason but
 * leaves news not yet taken.
 */
#include "core/save_alarm.h"

#include <utility>

namespace cvn {

void SaveAlarm::note(const engine::Written& outcome) {
  if (outcome) {
    s_told.reset();
    return;
  }
  const engine::WriteFault fault = outcome.fault();
  if (s_told == fault) return;
  s_told = fault;
  s_news = fault;
}

std::optional<std::string_view> SaveAlarm::takeNews() {
  const std::optional<engine::WriteFault> news = std::exchange(s_news, std::nullopt);
  if (!news) return std::nullopt;
  switch (*news) {
    case engine::WriteFault::DiskFull:
      return "key_save_failed_full";
    case engine::WriteFault::Refused:
      return "key_save_failed_refused";
    case engine::WriteFault::DiskError:
      break;
  }
  return "key_save_failed_error";
}

void SaveAlarm::reset() {
  s_told.reset();
  s_news.reset();
}

}  // namespace cvn
