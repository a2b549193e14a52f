// Dates and times, to the millisecond. A DateTime carries no zone: it is UTC unless its name says otherwise, and adding
// an offset (`+ std::chrono::hours(9)`) gives the time on another zone's clocks.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace hexwatch {

using Milliseconds = std::chrono::milliseconds;
using DateTime = std::chrono::sys_time<Milliseconds>;

struct DateParts {
  int year = 1970;
  int month = 1;
  int day = 1;
  int hour = 0;
  int minute = 0;
  int second = 0;
  int millisecond = 0;
};

DateTime MakeDateTime(const DateParts& parts);
DateParts SplitDateTime(DateTime time);

constexpr DateTime FromUnixMilliseconds(std::int64_t count) { return DateTime(Milliseconds(count)); }
constexpr std::int64_t ToUnixMilliseconds(DateTime time) { return time.time_since_epoch().count(); }

// Runs of y, M, d, H, m, s and f stand for the parts, padded to the run's length ("yy" is the year's last two digits).
std::string FormatDate(DateTime time, std::string_view pattern = "yyyy-MM-dd HH:mm:ss");

// Reads "2024-05-01" or "2024/5/1", optionally followed by " 12:30" or " 12:30:59" (or with a T between). Nothing for
// any other text and for a date that does not exist, such as "0000-00-00 00:00:00".
std::optional<DateTime> ParseDate(std::string_view text);

}  // namespace hexwatch
