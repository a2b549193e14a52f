/*
 * Blurs a target with a Gaussian split into a horizontal and a vertical pass, which takes 19 reads
 * per pixel in each instead of 361 in one.
 */
#include "engine/render/effects/blur.h"

#include "engine/render/renderer.h"

namespace hexwatch {
namespace {

constexpr Shader kBlur{"blur", R"(
uniform sampler2D source;
uniform float _Weights[10];
uniform vec4 _Offsets;
void main() {
  out_color = texture(source, uv) * _Weights[0];
  for (int i = 1; i < 10; ++i) {
    vec2 away = _Offsets.xy * float(i);
    out_color += (texture(source, uv + away) + texture(source, uv - away)) * _Weights[i];
  }
})"};

}  // namespace

BlurWeights GaussianWeights(float strength) {
  constexpr float kVariancePerStrength = 0.001f;
  const float variance = strength * strength * kVariancePerStrength;
  BlurWeights weights{1};
  float sum = 1;
  // A strength of 0 skips the loop, which would divide by zero, and leaves all the weight on the
  // middle tap. A strength of 100 gives a variance of 10, so the first outer tap weighs exp(-0.2),
  // about 0.82, before scaling.
  for (std::size_t i = 1; i < weights.size() && variance > 0; ++i) {
    const auto distance = static_cast<float>(2 * i);
    weights[i] = std::exp(-0.5f * distance * distance / variance);
    // Counted twice because the shader reads each outer tap on both sides.
    sum += 2 * weights[i];
  }
  for (float& weight : weights) weight /= sum;
  return weights;
}

void Blur(Gpu& gpu, const Texture& picture, const Texture& scratch, float strength, float spacing) {
  const BlurWeights weights = GaussianWeights(strength);
  const auto pass = [&](const Texture& from, const Texture& to, Vec2 direction) {
    gpu.Use(kBlur)
        .Set("source", from)
        .Set("_Weights", weights)
        .Set("_Offsets", Vec4(direction * spacing / from.Size(), 0, 0))
        .DrawTo(&to);
  };
  pass(picture, scratch, {1, 0});
  pass(scratch, picture, {0, 1});
}

}  // namespace hexwatch
