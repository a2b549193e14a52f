#include "battle/map/effects/blur_texture.h"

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

// Made once and kept for the whole run.
struct WorkTextures {
  std::shared_ptr<Texture> renderTexture1;
  std::shared_ptr<Texture> renderTexture2;
};

std::shared_ptr<Texture> HalfSizeTarget(const Texture& texture, const char* name) {
  auto target = Texture::Target(texture.Width() / 2, texture.Height() / 2);
  target->name = name;
  return target;
}

}  // namespace

BlurTexture::Weights BlurTexture::GaussianWeights(float blurStrength) {
  constexpr float kVariancePerStrength = 0.001f;
  const float variance = blurStrength * blurStrength * kVariancePerStrength;
  Weights weights{1};
  float sum = 1;
  for (std::size_t i = 1; i < weights.size() && variance > 0; ++i) {
    const auto distance = static_cast<float>(2 * i);
    weights[i] = std::exp(-0.5f * distance * distance / variance);
    sum += 2 * weights[i];
  }
  for (float& weight : weights) weight /= sum;
  return weights;
}

std::shared_ptr<Texture> BlurTexture::GetBluredRenderTexture(const Texture& texture, float blurStrength) {
  if (!instance()) return nullptr;
  WorkTextures& work = Shared<WorkTextures>();
  if (!work.renderTexture1) work = {HalfSizeTarget(texture, "BlurTex1(co)"), HalfSizeTarget(texture, "BlurTex2(co)")};
  Renderer* renderer = Renderer::IfDrawing();
  if (!renderer) return work.renderTexture1;

  Gpu& gpu = renderer->GetGpu();
  const Weights weights = GaussianWeights(blurStrength);
  const auto blur = [&](const Texture& from, const Texture& to, Vec2 direction) {
    gpu.Use(kBlur)
        .Set("source", from)
        .Set("_Weights", weights)
        .Set("_Offsets", Vec4(direction * instance()->_offset / from.Size(), 0, 0))
        .DrawTo(&to);
  };
  if (&texture != work.renderTexture1.get()) gpu.Copy(texture, work.renderTexture1.get());
  blur(*work.renderTexture1, *work.renderTexture2, {1, 0});
  blur(*work.renderTexture2, *work.renderTexture1, {0, 1});
  return work.renderTexture1;
}

}  // namespace hexwatch
