// The helpers that work on plain values. util_objects.cpp has those that work on objects.
#include "framework/util/util.h"

#include <algorithm>
#include <bit>

#include "engine/core/random.h"

namespace hexwatch {

std::string Util::ConvDateTimeString_UTC(DateTime utc_date, std::string_view format) {
  return FormatDate(utc_date, format.empty() ? "yyyy/MM/dd H:mm:ss" : format);
}

std::string Util::ConvDateTimeString_Local(DateTime utc_date, std::string_view format) {
  return ConvDateTimeString_UTC(utc_date + WallClock::LocalOffset(), format);
}

std::optional<DateTime> Util::ConvDateTimeParse_Local(std::string_view utc_date_string) {
  const auto utc = ParseDate(utc_date_string);
  return utc ? std::optional(*utc + WallClock::LocalOffset()) : std::nullopt;
}

DateTime Util::GetGameChangeDate(DateTime utc_login_time) {
  using std::chrono::days;
  const auto game_day = std::chrono::floor<days>(utc_login_time + kGameClockOffset - kGameDayStart);
  return game_day + days(1) + kGameDayStart;
}

bool Util::IsOpenBound(std::string_view bound) { return bound.empty() || bound == "0000-00-00 00:00:00"; }

bool Util::CheckBetweenTime(std::string_view t, std::string_view start, std::string_view end) {
  const auto time = ParseDate(t);
  return time ? CheckBetweenTime(*time, start, end) : IsOpenBound(start) && IsOpenBound(end);
}

bool Util::CheckBetweenTime(DateTime t, std::string_view start, std::string_view end) {
  // Bounds name whole seconds, and the last one counts in full.
  const DateTime second = std::chrono::floor<std::chrono::seconds>(t);
  const auto first = IsOpenBound(start) ? second : ParseDate(start);
  const auto last = IsOpenBound(end) ? second : ParseDate(end);
  return first && last && *first <= second && second <= *last;
}

std::vector<UnitID> Util::IntArrayToUnitIDs(const std::vector<int>& intarray) {
  std::vector<UnitID> units;
  units.reserve(intarray.size());
  for (const int id : intarray) units.push_back(UnitID{id});
  return units;
}

std::vector<int> Util::UnitIDsToIntArray(const std::vector<UnitID>& unitids) {
  std::vector<int> numbers;
  numbers.reserve(unitids.size());
  for (const UnitID id : unitids) numbers.push_back(static_cast<int>(id));
  return numbers;
}

bool Util::Probability(float fPercentage) { return fPercentage >= Random::Value() * 100; }

Color Util::GetComplementaryColor(Color col) {
  const float sum = GetMaxValueColorRGB(col) + GetMinValueColorRGB(col);
  return {sum - col.r, sum - col.g, sum - col.b, 0};
}

float Util::GetMaxValueColorRGB(Color col) { return std::max({col.r, col.g, col.b}); }
float Util::GetMinValueColorRGB(Color col) { return std::min({col.r, col.g, col.b}); }

bool Util::IsPositionInRange(Vec2 posA, Vec2 posB, float rangeX, float rangeY) {
  return std::abs(posA.x - posB.x) <= rangeX && std::abs(posA.y - posB.y) <= rangeY;
}

float Util::LimitEulerAngle180(float angle) {
  if (angle > 180) return angle - 360;
  return angle <= -180 ? angle + 360 : angle;
}

bool Util::IsBetween(float target, float valueA, float valueB) {
  return std::min(valueA, valueB) <= target && target <= std::max(valueA, valueB);
}

float Util::GetVec2EulerRotation(Vec2 vec) {
  const float from_left = glm::degrees(std::acos(-vec.x / glm::length(vec)));
  return LimitEulerAngle180(90 - (vec.y < 0 ? 360 - from_left : from_left));
}

std::vector<int> Util::GetBitFlagList(std::uint32_t bitFlag) {
  std::vector<int> indices;
  for (; bitFlag != 0; bitFlag &= bitFlag - 1) indices.push_back(std::countr_zero(bitFlag));
  return indices;
}

}  // namespace hexwatch
