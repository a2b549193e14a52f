/*
 * Shrinks the picture through a chain of ever smaller targets, blends each level back into the
 * next larger one, and adds the largest level to the target. The threshold applies only on the
 * first step down, so later steps work on what is already glow. The level textures stay in the
 * object between calls.
 */
#include "engine/render/effects/bloom.h"

#include "engine/render/gpu/gpu.h"

namespace hexwatch {
namespace {

constexpr int kFirstLevelDivisor = 4;
constexpr float kMostLevels = 6;
constexpr float kWidestDiffusion = 10;
constexpr float kGainPerIntensity = 0.35f;

// Four filtered taps on the diagonals; the same small blur serves on the way down and on the way up.
constexpr Shader kResampleShader{"bloom", R"(
uniform sampler2D source;
uniform float threshold;
uniform vec4 gain;  // a: how much of the target is replaced
vec3 Bright(vec2 at) {
  vec3 color = texture(source, at).rgb;
  float peak = max(max(color.r, color.g), max(color.b, 0.001));
  return color * max(peak - threshold, 0.0) / (peak * (1.0 - threshold));
}
void main() {
  vec2 texel = 1.0 / vec2(textureSize(source, 0));
  vec2 across = vec2(texel.x, -texel.y);
  vec3 sum = Bright(uv + texel) + Bright(uv - texel) + Bright(uv + across) + Bright(uv - across);
  out_color = vec4(sum * 0.25 * gain.rgb, gain.a);
})"};

// An alpha of 0 turns Compose::Over into plain addition and leaves the target's own alpha as it
// was.
constexpr Shader kAddShader{"bloom over the picture", R"(
uniform sampler2D glow;
uniform vec3 gain;
void main() { out_color = vec4(texture(glow, uv).rgb * gain, 0.0); })"};

}  // namespace

void Bloom::Apply(Gpu& gpu, const Texture& source, const Texture* target) {
  // The shader divides by 1 - threshold, so the cut-off must stay below 1.
  constexpr float kHighestThreshold = 0.99f;
  // The fraction fades the last level in, so that a changing diffusion does not jump.
  const float reach = Lerp(1.0f, kMostLevels, InverseLerp(1, kWidestDiffusion, diffusion));
  // A diffusion of 7 gives a reach of 4.33 and so five levels, the smallest of which counts for a
  // third.
  const int count = CeilToInt(reach);
  levels_.resize(ToInt(kMostLevels));

  const auto resample = [&](const Texture& from, const Texture& to, float cut_off, float share) {
    gpu.Use(kResampleShader)
        .Set("source", from)
        .Set("threshold", cut_off)
        .Set("gain", Vec4(share))
        .DrawTo(&to, share < 1 ? Compose::Over : Compose::Replace);
  };
  for (int level = 0; level < count; ++level) {
    const int divisor = kFirstLevelDivisor << level;
    const Texture& smaller = FitTarget(levels_[level], {source.Width() / divisor, source.Height() / divisor});
    resample(level == 0 ? source : *levels_[level - 1], smaller,
             level == 0 ? Clamp(threshold, 0.0f, kHighestThreshold) : 0, 1);
  }
  constexpr float kWiderShare = 0.7f;
  // Each larger level takes in the one below it before it is blended upwards itself, so the order
  // must run from small to large.
  for (int level = count - 1; level > 0; --level) {
    resample(*levels_[level], *levels_[level - 1], 0, kWiderShare * Clamp01(reach - static_cast<float>(level)));
  }
  gpu.Use(kAddShader)
      .Set("glow", *levels_.front())
      .Set("gain", Vec3(color.ToVec4()) * intensity * kGainPerIntensity)
      .DrawTo(target, Compose::Over);
}

}  // namespace hexwatch
