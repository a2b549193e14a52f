// The helpers that the player's records, the connection and the server share: the game's clock and the open periods
// of its masters, and unit ids as the plain numbers in which they travel. Util, which the screens use, offers them
// under the same names.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/unit_id.h"
#include "engine/core/date_time.h"

namespace hexwatch {

class RecordUtil {
 public:
  // --- Dates

  // The game's clock is this far ahead of UTC, and its day changes at this hour.
  static constexpr std::chrono::hours kGameClockOffset{9};
  static constexpr std::chrono::hours kGameDayStart{4};

  // The empty format gives "2024/05/01 9:30:00".
  static std::string ConvDateTimeString_UTC(DateTime utc_date, std::string_view format = {});
  static std::string ConvDateTimeString_Local(DateTime utc_date, std::string_view format = {});
  // Nothing for a text that is not a date, such as an open bound.
  static std::optional<DateTime> ConvDateTimeParse_UTC(std::string_view utc_date_string) {
    return ParseDate(utc_date_string);
  }
  static std::optional<DateTime> ConvDateTimeParse_Local(std::string_view utc_date_string);
  static DateTime ConvUnixTimestampToDateTime(std::int64_t unix_timestamp) {
    return FromUnixMilliseconds(unix_timestamp);
  }
  // The next change of the game day, on the game's clock.
  static DateTime GetGameChangeDate(DateTime utc_login_time);

  // Whether a bound is empty or "0000-00-00 00:00:00", which leaves its side of a period open.
  static bool IsOpenBound(std::string_view bound);
  // Both bounds belong to the period. A time or a bound that cannot be read gives false.
  static bool CheckBetweenTime(std::string_view t, std::string_view start, std::string_view end);
  static bool CheckBetweenTime(DateTime t, std::string_view start, std::string_view end);

  // --- Records

  static std::vector<UnitID> IntArrayToUnitIDs(const std::vector<int>& intarray);
  static std::vector<int> UnitIDsToIntArray(const std::vector<UnitID>& unitids);
};

}  // namespace hexwatch
