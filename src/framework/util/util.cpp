// The helpers that work on plain values. util_objects.cpp has those that work on objects.
#include "framework/util/util.h"

#include <algorithm>
#include <bit>

#include "engine/core/random.h"

namespace hexwatch {

// The percentage runs from 0 to 100: a draw of 0.25 passes at 25 and fails at 24.
bool Util::Probability(float fPercentage) { return fPercentage >= Random::Value() * 100; }

Color Util::GetComplementaryColor(Color col) {
  // Subtracting from this sum swaps the largest and smallest channels: (1, 0.5, 0) has the sum 1
  // and becomes (0, 0.5, 1), while a grey keeps its colour.
  const float sum = GetMaxValueColorRGB(col) + GetMinValueColorRGB(col);
  return {sum - col.r, sum - col.g, sum - col.b, 0};
}

float Util::GetMaxValueColorRGB(Color col) { return std::max({col.r, col.g, col.b}); }
float Util::GetMinValueColorRGB(Color col) { return std::min({col.r, col.g, col.b}); }

bool Util::IsPositionInRange(Vec2 posA, Vec2 posB, float rangeX, float rangeY) {
  return std::abs(posA.x - posB.x) <= rangeX && std::abs(posA.y - posB.y) <= rangeY;
}

float Util::LimitEulerAngle180(float angle) {
  // 270 becomes -90 and -180 becomes 180, but 600 only comes down to 240.
  if (angle > 180) return angle - 360;
  return angle <= -180 ? angle + 360 : angle;
}

bool Util::IsBetween(float target, float valueA, float valueB) {
  return std::min(valueA, valueB) <= target && target <= std::max(valueA, valueB);
}

float Util::GetVec2EulerRotation(Vec2 vec) {
  // The arc cosine covers just half a turn, so a vector pointing down takes 360 minus it: (0, -1)
  // gives 270, then 90 - 270 = -180, which wraps to 180.
  const float from_left = glm::degrees(std::acos(-vec.x / glm::length(vec)));
  return LimitEulerAngle180(90 - (vec.y < 0 ? 360 - from_left : from_left));
}

std::vector<int> Util::GetBitFlagList(std::uint32_t bitFlag) {
  std::vector<int> indices;
  // The step clears the lowest set bit, so 0b1010 yields 1, then 3, and 0 yields an empty list.
  for (; bitFlag != 0; bitFlag &= bitFlag - 1) indices.push_back(std::countr_zero(bitFlag));
  return indices;
}

}  // namespace hexwatch
