// A Gaussian blur of 19 taps in each direction.
#pragma once

#include <array>

namespace hexwatch {

class Gpu;
class Texture;

// From the middle tap outwards.
using BlurWeights = std::array<float, 10>;

// Weights that keep the picture's brightness. A strength of 0 changes nothing, and 100 is a soft focus.
BlurWeights GaussianWeights(float strength);

// Blurs a render target in place, by way of a second one of its size. The taps lie `spacing` texels apart.
void Blur(Gpu& gpu, const Texture& picture, const Texture& scratch, float strength, float spacing = 1);

}  // namespace hexwatch
