#include <benchmark/benchmark.h>

#include "engine/platform/screen.h"
#include "engine/render/effects/bloom.h"
#include "engine/render/effects/screen_ripple.h"
#include "engine/render/gpu/gpu.h"
#include "support/drawing_test.h"

namespace hexwatch {
namespace {

// What one image effect on a screen camera adds to a frame: the copy of the screen and the effect's own passes.
template <typename Effect>
void ImageEffectCost(benchmark::State& state, void (*start)(Effect&)) {
  const OffscreenContext context;
  Gpu gpu;
  Effect effect;
  start(effect);
  std::shared_ptr<Texture> copy;
  const auto draw = [&] {
    gpu.BeginFrame({kReferenceWidth, kReferenceHeight}, 0);
    const Texture& source = FitTarget(copy, gpu.SizeOf(nullptr));
    gpu.Blit(nullptr, &source);
    effect.Apply(gpu, source, nullptr);
    gpu.Finish();
  };
  draw();  // Compiles the shaders and makes the targets.
  for ([[maybe_unused]] auto round : state) draw();
}

void BloomFlash(benchmark::State& state) {
  ImageEffectCost<Bloom>(state, [](Bloom& bloom) {
    bloom.intensity = 10;
    bloom.diffusion = 10;
  });
}
BENCHMARK(BloomFlash)->UseRealTime()->Unit(benchmark::kMillisecond);

void ScreenRippleRunning(benchmark::State& state) {
  ImageEffectCost<ScreenRipple>(state, [](ScreenRipple& ripple) {
    ripple.StartRipple({kReferenceWidth / 2.0f, kReferenceHeight / 2.0f});
  });
}
BENCHMARK(ScreenRippleRunning)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace hexwatch
