/*
 * Runs one ripple at a time. StartRipple sets the age to zero, OnUpdate advances it and clears it
 * at the end, and Apply turns it into the ring's radius and strength. The age is also the switch,
 * since the effect counts as active only while it holds a value.
 */
#include "engine/render/effects/screen_ripple.h"

#include <numbers>

#include "engine/render/gpu/gpu.h"

namespace hexwatch {
namespace {

// The shift is damped within a twelfth of a height of the centre, where its direction changes
// abruptly.
constexpr Shader kRippleShader{"screen ripple", R"(
uniform sampler2D source;
uniform vec2 center;
uniform vec2 stretch;
uniform vec3 ring;  // The front's radius, and the reach behind and ahead of it.
uniform float wave_number;
uniform float amplitude;
void main() {
  vec2 away = (uv - center) * stretch;
  float radius = max(length(away), 0.0001);
  float ahead = radius - ring.x;
  float strength = 1.0 - smoothstep(0.0, 1.0, ahead < 0.0 ? -ahead / ring.y : ahead / ring.z);
  float shift = sin(ahead * wave_number) * strength * amplitude * min(radius * 12.0, 1.0);
  vec4 color = texture(source, uv + away / radius * shift / stretch);
  out_color = vec4(color.rgb * (1.0 + shift * 5.0), color.a);
})"};

}  // namespace

void ScreenRipple::StartRipple(Vec2 position) {
  center_ = position;
  age_ = 0;
}

void ScreenRipple::OnUpdate() {
  if (!age_) return;
  *age_ += Time::Delta();
  if (*age_ >= wave_time) age_.reset();
}

void ScreenRipple::Apply(Gpu& gpu, const Texture& source, const Texture* target) {
  constexpr float kShiftPerScale = 1.0f / 200;
  constexpr float kRadiansPerFrequency = 2 * std::numbers::pi_v<float> * 5;
  // The radii and the circle scale end up as divisors, so none may reach zero.
  constexpr float kSmallest = 0.001f;
  constexpr float kSwellSeconds = 0.15f;
  const float age = age_.value_or(0);
  // One factor fades the ripple in, the other out. With a wave_time of 2, an age of 0.075 gives
  // 0.5 * 0.9625, about 0.48.
  const float strength = InverseLerp(0, kSwellSeconds, age) * InverseLerp(wave_time, 0, age);
  gpu.Use(kRippleShader)
      .Set("source", source)
      .Set("center", center_ / source.Size())
      .Set("stretch", source.Size() / source.Size().y / glm::max(circle_scale, kSmallest))
      .Set("ring", glm::max(Vec3(wave_speed * age, inner_radius, outer_radius), kSmallest))
      .Set("wave_number", wave_frequency * kRadiansPerFrequency)
      .Set("amplitude", wave_scale * kShiftPerScale * strength)
      .DrawTo(target);
}

}  // namespace hexwatch
