/*
 * Formats and reads dates, finds the next change of the game day, tests whether a time lies in a
 * period, and converts unit ids to numbers and back. Local times are UTC plus the device's offset,
 * while the game day uses its own fixed offset.
 */
#include "data/util/record_util.h"

#include "engine/core/clock.h"

namespace hexwatch {

std::string RecordUtil::ConvDateTimeString_UTC(DateTime utc_date, std::string_view format) {
  return FormatDate(utc_date, format.empty() ? "yyyy/MM/dd H:mm:ss" : format);
}

std::string RecordUtil::ConvDateTimeString_Local(DateTime utc_date, std::string_view format) {
  return ConvDateTimeString_UTC(utc_date + WallClock::LocalOffset(), format);
}

std::optional<DateTime> RecordUtil::ConvDateTimeParse_Local(std::string_view utc_date_string) {
  const auto utc = ParseDate(utc_date_string);
  return utc ? std::optional(*utc + WallClock::LocalOffset()) : std::nullopt;
}

DateTime RecordUtil::GetGameChangeDate(DateTime utc_login_time) {
  using std::chrono::days;
  // Taking the day's start off first makes the hours before 4:00 count towards the previous day. A
  // log-in at 18:30 UTC on 1 May is 3:30 on 2 May, shifts to 23:30 on 1 May, and gives 2 May 4:00.
  // At exactly 4:00 the result is the next day's change.
  const auto game_day = std::chrono::floor<days>(utc_login_time + kGameClockOffset - kGameDayStart);
  return game_day + days(1) + kGameDayStart;
}

bool RecordUtil::IsOpenBound(std::string_view bound) { return bound.empty() || bound == "0000-00-00 00:00:00"; }

bool RecordUtil::CheckBetweenTime(std::string_view t, std::string_view start, std::string_view end) {
  const auto time = ParseDate(t);
  return time ? CheckBetweenTime(*time, start, end) : IsOpenBound(start) && IsOpenBound(end);
}

bool RecordUtil::CheckBetweenTime(DateTime t, std::string_view start, std::string_view end) {
  // Bounds name whole seconds, and the last one counts in full.
  const DateTime second = std::chrono::floor<std::chrono::seconds>(t);
  // An open bound becomes the tested second itself, so its comparison holds. Any other unreadable
  // bound stays empty and fails the test.
  const auto first = IsOpenBound(start) ? second : ParseDate(start);
  const auto last = IsOpenBound(end) ? second : ParseDate(end);
  return first && last && *first <= second && second <= *last;
}

std::vector<UnitID> RecordUtil::IntArrayToUnitIDs(const std::vector<int>& intarray) {
  std::vector<UnitID> units;
  units.reserve(intarray.size());
  for (const int id : intarray) units.push_back(UnitID{id});
  return units;
}

std::vector<int> RecordUtil::UnitIDsToIntArray(const std::vector<UnitID>& unitids) {
  std::vector<int> numbers;
  numbers.reserve(unitids.size());
  for (const UnitID id : unitids) numbers.push_back(static_cast<int>(id));
  return numbers;
}

}  // namespace hexwatch
