/*
 * Moves a field of water heights on by two steps and then draws the source picture, bent and
 * shaded by the slopes of the water. Two buffers hold successive states, and a step works out the
 * next state from both and puts it in place of the older. Apply runs in a fixed order: it checks
 * the shaders, fits the buffers to the screen, takes the two steps and draws the result.
 */
#include "battle/map/effects/ripple_image_effect.h"

#include "engine/platform/input.h"
#include "engine/platform/screen.h"
#include "engine/render/gpu/gpu.h"

namespace hexwatch {
namespace {

// In pixels of the screen; the shader multiplies it by `size`.
constexpr float kPointerRadius = 10;

// A height from -1 to 1 is kept in sixteen bits: the part above zero in r and g, the part below in b and a. So a
// buffer that is new, and all zero, is calm water.
constexpr Shader kSimulation{"Hidden/RippleImageEffect, simulation", R"(
uniform sampler2D bufferA;  // The water two steps ago.
uniform sampler2D bufferB;  // One step ago.
uniform vec4 mouseData;     // Position, whether it is held, radius.
uniform vec2 screen;
uniform float damping;
uniform float size;
float Height(sampler2D water, vec2 at) { return dot(texture(water, at), vec4(1.0, 1.0 / 255.0, -1.0, -1.0 / 255.0)); }
vec2 Split(float part) { return vec2(floor(part * 255.0) / 255.0, fract(part * 255.0)); }
void main() {
  vec3 step = vec3(1.0 / vec2(textureSize(bufferB, 0)), 0.0);
  float around = Height(bufferB, uv + step.xz) + Height(bufferB, uv - step.xz) + Height(bufferB, uv + step.zy) +
                 Height(bufferB, uv - step.zy);
  float height = (around / 2.0 - Height(bufferA, uv)) * (0.995 - damping);
  float touch = mouseData.z * (1.0 - smoothstep(0.0, mouseData.w * size, distance(uv * screen, mouseData.xy)));
  height = clamp(mix(height, -1.0, touch), -1.0, 1.0);
  out_color = vec4(Split(max(height, 0.0)), Split(max(-height, 0.0)));
})"};

// Height has to unpack the channels just as the simulation packs them. Calm water has no slope and
// leaves the picture unchanged. At an intensity of 2.5, a height difference of 0.1 along x makes a
// slope of 0.25: the lookup moves by 0.0075 of the width, and the colour is multiplied by 0.9.
constexpr Shader kComposite{"Hidden/RippleImageEffect, composite", R"(
uniform sampler2D source;
uniform sampler2D bufferB;
uniform float intensity;
float Height(vec2 at) { return dot(texture(bufferB, at), vec4(1.0, 1.0 / 255.0, -1.0, -1.0 / 255.0)); }
void main() {
  vec3 step = vec3(1.0 / vec2(textureSize(bufferB, 0)), 0.0);
  vec2 slope = intensity * vec2(Height(uv + step.xz) - Height(uv - step.xz), Height(uv + step.zy) - Height(uv - step.zy));
  vec4 color = texture(source, uv + slope * 0.03);
  out_color = vec4(color.rgb * (1.0 + (slope.y - slope.x) * 0.4), color.a);
})"};

}  // namespace

void RippleImageEffect::Apply(Gpu& gpu, const Texture& source, const Texture* target) {
  if (!gpu.Supports(kSimulation) || !gpu.Supports(kComposite)) return SetEnabled(false);
  // The value of the enum is the divisor itself: Medium turns 1920 by 1080 into 640 by 360. The
  // lower bound keeps a zero out of the division.
  const int divisor = std::max(static_cast<int>(quality), 1);
  // The caches are fitted along with the buffers, because a step makes the two change places.
  for (std::shared_ptr<Texture>* buffer : {&bufferA, &bufferACache, &bufferB, &bufferBCache}) {
    FitTarget(*buffer, {Screen::Width() / divisor, Screen::Height() / divisor});
  }
  // The order matters. With state 1 in bufferA and state 2 in bufferB, the first call puts state 3
  // in bufferA and the second puts state 4 in bufferB, which is why the composite reads bufferB.
  Simulate(gpu, bufferA, *bufferB, bufferACache);
  Simulate(gpu, bufferB, *bufferA, bufferBCache);
  gpu.Use(kComposite).Set("source", source).Set("bufferB", *bufferB).Set("intensity", intensity).DrawTo(target);
  ++frameCount;
}

// A pass cannot read what it draws into, so it draws into the cache, which then takes the buffer's place.
void RippleImageEffect::Simulate(Gpu& gpu, std::shared_ptr<Texture>& older, const Texture& newer,
                                 std::shared_ptr<Texture>& cache) const {
  const PointerState& pointer = Input::Pointer();
  gpu.Use(kSimulation)
      .Set("bufferA", *older)
      .Set("bufferB", newer)
      .Set("mouseData", Vec4(pointer.position, pointer.held ? 1 : 0, kPointerRadius))
      .Set("screen", Screen::Size())
      .Set("damping", damping)
      .Set("size", size)
      .DrawTo(cache.get());
  // This swaps pointers and copies no pixels. The outdated state becomes the cache that the next
  // step of this buffer draws over.
  std::swap(older, cache);
}

}  // namespace hexwatch
