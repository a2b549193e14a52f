// The game's arithmetic helpers. Every conversion from a real to a whole number goes through ToInt, so none is
// undefined.
#pragma once

#include <cmath>
#include <concepts>
#include <limits>

namespace hexwatch {

// Cuts towards zero and saturates. NaN gives 0.
template <std::integral Whole = int, std::floating_point Real>
constexpr Whole ToInt(Real value) {
  using Limits = std::numeric_limits<Whole>;
  if (value != value) return 0;  // NOLINT(misc-redundant-expression): NaN, where std::isnan is not constexpr
  if (value <= static_cast<Real>(Limits::min())) return Limits::min();
  if (value >= static_cast<Real>(Limits::max())) return Limits::max();
  return static_cast<Whole>(value);
}

// Halves go to the even neighbour.
template <std::floating_point Real>
int RoundToInt(Real value) {
  return ToInt(std::nearbyint(value));
}

template <std::floating_point Real>
int FloorToInt(Real value) {
  return ToInt(std::floor(value));
}

template <std::floating_point Real>
int CeilToInt(Real value) {
  return ToInt(std::ceil(value));
}

// Unlike std::clamp this is defined when `min` exceeds `max`: `min` is tested first.
template <class T>
constexpr T Clamp(T value, T min, T max) {
  return value < min ? min : value > max ? max : value;
}

constexpr float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }

template <class T>
constexpr T LerpUnclamped(T from, T to, float t) {
  return from + (to - from) * t;
}

template <class T>
constexpr T Lerp(T from, T to, float t) {
  return LerpUnclamped(from, to, Clamp01(t));
}

// Where `value` lies between the two, from 0 to 1; 0 when they are equal.
constexpr float InverseLerp(float from, float to, float value) {
  return from == to ? 0 : Clamp01((value - from) / (to - from));
}

// Wraps into the range from 0 up to `length`.
inline float Repeat(float value, float length) {
  const float wrapped = value - std::floor(value / length) * length;
  return wrapped >= 0 && wrapped < length ? wrapped : 0;
}

constexpr float MoveTowards(float from, float to, float max_step) {
  return to - from > max_step ? from + max_step : from - to > max_step ? from - max_step : to;
}

// Whether `index` names an element of `list`.
template <class List>
constexpr bool InRange(long long index, const List& list) {
  return index >= 0 && static_cast<unsigned long long>(index) < list.size();
}

}  // namespace hexwatch
