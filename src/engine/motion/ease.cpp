#include "engine/motion/ease.h"

#include <array>
#include <cmath>
#include <numbers>

namespace hexwatch {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

float Sine(float t) { return 1 - std::cos(t * kPi / 2); }
float Quad(float t) { return t * t; }
float Cubic(float t) { return t * t * t; }
float Quart(float t) { return t * t * t * t; }
float Quint(float t) { return t * t * t * t * t; }
float Expo(float t) { return std::exp2(10 * (t - 1)); }
float Circ(float t) { return 1 - std::sqrt(1 - t * t); }

float Back(float t) {
  constexpr float kOvershoot = 1.70158f;  // A tenth of the way.
  return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

float Elastic(float t) {
  constexpr float kPeriod = 0.3f;
  return Expo(t) * std::cos((t - 1) * 2 * kPi / kPeriod);
}

// Parabolas, each twice as wide and four times as high as the one before; the last ends at its peak.
float Bounce(float t) {
  constexpr float kSpan = 2.75f;
  float left = t * kSpan;
  float half_width = 0.125f;
  while (left > 2 * half_width) {
    left -= 2 * half_width;
    half_width *= 2;
  }
  return left * (2 * half_width - left);
}

// The slow-start curve of each family, in the order of the enumeration.
constexpr std::array kFamilies{Sine, Quad, Cubic, Quart, Quint, Expo, Circ, Back, Elastic, Bounce};

enum class Slow { Start, End, Both, Count };

}  // namespace

float Eased(Ease ease, float time) {
  if (!(time > 0)) return 0;
  if (time >= 1) return 1;
  if (ease == Ease::Linear) return time;
  if (ease == Ease::Hold) return 0;
  const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
  const auto curve = kFamilies.at(index / static_cast<int>(Slow::Count));
  const auto slow = static_cast<Slow>(index % static_cast<int>(Slow::Count));
  if (slow == Slow::Start) return curve(time);
  if (slow == Slow::End) return 1 - curve(1 - time);
  return time < 0.5f ? curve(2 * time) / 2 : 1 - curve(2 - 2 * time) / 2;
}

}  // namespace hexwatch
