#include <benchmark/benchmark.h>

#include "engine/platform/screen.h"
#include "engine/render/gpu/gpu.h"
#include "engine/render/gpu/quad_pass.h"
#include "support/drawing_test.h"

namespace hexwatch {
namespace {

// One blended, textured quad over the whole screen: the yardstick of all drawing.
void FullScreenLayer(benchmark::State& state) {
  const OffscreenContext context;
  const Vec2 size(kReferenceWidth, kReferenceHeight);
  const auto picture = Texture::FromBitmap(Bitmap(kReferenceWidth, kReferenceHeight, {40, 90, 160, 128}));
  QuadBatch batch;
  batch.Begin(View::Overlay(size));
  batch.AddRect({picture.get()}, {{}, size}, Color::White());

  Gpu gpu;
  QuadPass pass(gpu);
  const auto draw = [&] {
    gpu.BeginFrame({kReferenceWidth, kReferenceHeight}, 0);
    pass.Draw(batch, nullptr, false);
    gpu.Finish();
  };
  draw();  // Compiles the shader and uploads the picture.
  for ([[maybe_unused]] auto round : state) draw();
}
BENCHMARK(FullScreenLayer)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace hexwatch
