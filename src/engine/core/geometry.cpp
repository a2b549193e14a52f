/*
 * Converts between Euler angles in degrees, quaternions and viewing directions, and reads colours
 * from hex text. FromEuler turns about z first, then x, then y, and ToEuler takes the matrix apart
 * by that same order, so the two must change together.
 */
#include "engine/core/geometry.h"

#include <charconv>
#include <cmath>

#include "engine/core/numbers.h"

namespace hexwatch {

Quat FromEuler(Vec3 degrees) {
  const Vec3 radians = glm::radians(degrees);
  return glm::angleAxis(radians.y, Vec3(0, 1, 0)) * glm::angleAxis(radians.x, Vec3(1, 0, 0)) *
         glm::angleAxis(radians.z, Vec3(0, 0, 1));
}

Vec3 ToEuler(Quat rotation) {
  constexpr float kStraightUp = 0.999999f;
  const glm::mat3 axes = glm::mat3_cast(rotation);
  const float pitch_sine = glm::clamp(-axes[2].y, -1.0f, 1.0f);
  Vec3 radians(std::asin(pitch_sine), std::atan2(axes[2].x, axes[2].z), std::atan2(axes[0].y, axes[1].y));
  // Straight up or down, the y and z turns share one axis and the usual atan2 arguments shrink to
  // zero, so y takes the whole turn and z is 0.
  if (std::abs(pitch_sine) > kStraightUp) radians = {radians.x, std::atan2(-axes[0].z, axes[0].x), 0};
  const Vec3 degrees = glm::degrees(radians);
  return {Repeat(degrees.x, 360), Repeat(degrees.y, 360), Repeat(degrees.z, 360)};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
  const Vec3 z = Normalized(forward);
  if (z == Vec3(0)) return {1, 0, 0, 0};
  Vec3 x = Normalized(glm::cross(up, z));
  // An up that lies along forward has no cross product with it. Shifting its components, (0, 1, 0)
  // to (1, 0, 0), gives another direction to try.
  if (x == Vec3(0)) x = Normalized(glm::cross(Vec3(up.y, up.z, up.x), z));
  return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

std::optional<Color> Color::FromHex(std::string_view text) {
  if (!text.starts_with('#')) return std::nullopt;
  text.remove_prefix(1);
  std::uint32_t bits = 0;
  // A number too large for 32 bits also ends at the end of the text and passes here; the switch on
  // the size refuses it.
  if (std::from_chars(text.data(), text.data() + text.size(), bits, 16).ptr != text.data() + text.size())
    return std::nullopt;
  const auto byte = [&](int index) { return static_cast<int>(bits >> (8 * index) & 0xFF); };
  // Doubles a single digit into a byte: "#f80" gives 255, 136 and 0.
  const auto digit = [&](int index) { return static_cast<int>(bits >> (4 * index) & 0xF) * 0x11; };
  switch (text.size()) {
    case 3:
      return FromBytes(digit(2), digit(1), digit(0));
    case 6:
      return FromBytes(byte(2), byte(1), byte(0));
    case 8:
      return FromBytes(byte(3), byte(2), byte(1), byte(0));
    default:
      return std::nullopt;
  }
}

}  // namespace hexwatch
