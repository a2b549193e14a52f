/*
 * Turns calendar parts into a point in time and back, and builds the text forms on those two
 * conversions. FormatDate splits the time once, then replaces each run of a repeated letter in the
 * pattern. ParseDate goes the other way: TakePart eats separators and digits off the front of one
 * shared view, and the collected parts are checked before they become a DateTime.
 */
#include "engine/core/date_time.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/core/string_utils.h"

namespace hexwatch {
namespace {

namespace chrono = std::chrono;

chrono::year_month_day CalendarDay(const DateParts& parts) {
  return chrono::year(parts.year) / parts.month / parts.day;
}

std::optional<int> PartFor(char letter, std::size_t run, const DateParts& parts) {
  switch (letter) {
    case 'y':
      return run <= 2 ? parts.year % 100 : parts.year;
    case 'M':
      return parts.month;
    case 'd':
      return parts.day;
    case 'H':
      return parts.hour;
    case 'm':
      return parts.minute;
    case 's':
      return parts.second;
    case 'f':
      return parts.millisecond;
    default:
      return std::nullopt;
  }
}

// Takes one of `separators`, if there are any, and then a number of up to `max_digits`.
bool TakePart(std::string_view& text, std::string_view separators, std::size_t max_digits, int& part) {
  if (!separators.empty()) {
    if (text.empty() || !Contains(separators, text.substr(0, 1))) return false;
    text.remove_prefix(1);
  }
  const std::size_t digits = std::min(text.find_first_not_of("0123456789"), text.size());
  if (digits == 0 || digits > max_digits) return false;
  part = *ParseInt(text.substr(0, digits));
  text.remove_prefix(digits);
  return true;
}

}  // namespace

// Checks no ranges: hour 25 runs on into the next day, so ParseDate tests its parts before it
// calls this.
DateTime MakeDateTime(const DateParts& parts) {
  return chrono::sys_days(CalendarDay(parts)) + chrono::hours(parts.hour) + chrono::minutes(parts.minute) +
         chrono::seconds(parts.second) + Milliseconds(parts.millisecond);
}

DateParts SplitDateTime(DateTime time) {
  // Keeps the year between 1 and 9999, so "yyyy" always gives four digits and no sign. A time
  // outside that range becomes the nearer end.
  time = std::clamp(time, MakeDateTime({.year = 1}), MakeDateTime({9999, 12, 31, 23, 59, 59, 999}));
  // floor goes to the earlier midnight even before 1970, where a cast would round toward zero and
  // leave a negative time of day.
  const auto midnight = chrono::floor<chrono::days>(time);
  const chrono::year_month_day date(midnight);
  const chrono::hh_mm_ss clock(time - midnight);
  return {static_cast<int>(date.year()),
          static_cast<int>(static_cast<unsigned>(date.month())),
          static_cast<int>(static_cast<unsigned>(date.day())),
          static_cast<int>(clock.hours().count()),
          static_cast<int>(clock.minutes().count()),
          static_cast<int>(clock.seconds().count()),
          static_cast<int>(clock.subseconds().count())};
}

std::string FormatDate(DateTime time, std::string_view pattern) {
  const DateParts parts = SplitDateTime(time);
  std::string text;
  while (!pattern.empty()) {
    const std::size_t run = std::min(pattern.find_first_not_of(pattern.front()), pattern.size());
    const std::optional<int> part = PartFor(pattern.front(), run, parts);
    // A part wider than its run is not cut: month 12 under "M" gives "12", and month 5 under "MM"
    // gives "05".
    text += part ? fmt::format("{:0{}}", *part, run) : pattern.substr(0, run);
    pattern.remove_prefix(run);
  }
  return text;
}

std::optional<DateTime> ParseDate(std::string_view text) {
  text = Trim(text);
  DateParts parts;
  bool good =
      TakePart(text, "", 4, parts.year) && TakePart(text, "-/", 2, parts.month) && TakePart(text, "-/", 2, parts.day);
  // An hour needs its minutes, so "2024-05-01 12" fails here; a bare date skips both steps and
  // keeps midnight from the defaults.
  if (good && !text.empty()) good = TakePart(text, " T", 2, parts.hour) && TakePart(text, ":", 2, parts.minute);
  if (good && !text.empty()) good = TakePart(text, ":", 2, parts.second);
  good = good && text.empty() && parts.year > 0 && CalendarDay(parts).ok() && parts.hour < 24 && parts.minute < 60 &&
         parts.second < 60;
  return good ? std::optional(MakeDateTime(parts)) : std::nullopt;
}

}  // namespace hexwatch
