/*
 * Copies a texture into a shared target and blurs it there, with a second target to work in. The
 * distance between taps comes from the current instance.
 */
#include "battle/map/effects/blur_texture.h"

#include "engine/render/effects/blur.h"
#include "engine/render/renderer.h"

namespace hexwatch {
namespace {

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

std::shared_ptr<Texture> BlurTexture::GetBluredRenderTexture(const Texture& texture, float blurStrength) {
  if (!instance()) return nullptr;
  WorkTextures& work = Shared<WorkTextures>();
  // Both targets are made together, so testing one is enough. The division drops a remainder: 1281
  // by 720 gives 640 by 360.
  if (!work.renderTexture1) work = {HalfSizeTarget(texture, "BlurTex1(co)"), HalfSizeTarget(texture, "BlurTex2(co)")};
  Renderer* renderer = Renderer::IfDrawing();
  if (!renderer) return work.renderTexture1;

  Gpu& gpu = renderer->GetGpu();
  // A caller may pass the last answer back in to blur it further; it already lies in the target,
  // so there is nothing to copy.
  if (&texture != work.renderTexture1.get()) gpu.Copy(texture, work.renderTexture1.get());
  Blur(gpu, *work.renderTexture1, *work.renderTexture2, blurStrength, instance()->_offset);
  return work.renderTexture1;
}

}  // namespace hexwatch
