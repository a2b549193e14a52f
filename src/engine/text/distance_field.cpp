#include "engine/text/distance_field.h"

#include <algorithm>
#include <cmath>

namespace hexwatch {
namespace {

constexpr float kFar = 1e9f;

// The squared Euclidean distance transform of Felzenszwalb and Huttenlocher: each sample is the foot of a parabola,
// and the distance is the lower envelope of them all.
class SquaredDistanceTransform {
 public:
  explicit SquaredDistanceTransform(int longest_side)
      : feet_(longest_side), heights_(longest_side), starts_(longest_side + 1) {}

  // Transforms `count` samples, `stride` apart, in place.
  void Apply(float* samples, int count, int stride) {
    const int parabolas = BuildEnvelope(samples, count, stride);
    if (parabolas == 0) return;
    starts_[parabolas] = kFar;
    for (int i = 0, k = 0; i < count; ++i) {
      const auto x = static_cast<float>(i);
      while (starts_[k + 1] < x) ++k;
      samples[i * stride] = heights_[k] + (x - feet_[k]) * (x - feet_[k]);
    }
  }

 private:
  int BuildEnvelope(const float* samples, int count, int stride) {
    int size = 0;
    for (int i = 0; i < count; ++i) {
      const float height = samples[i * stride];
      if (height >= kFar) continue;
      const auto x = static_cast<float>(i);
      float start = -kFar;
      for (; size > 0; --size) {
        const float foot = feet_[size - 1];
        start = (height - heights_[size - 1] + x * x - foot * foot) / (2 * (x - foot));
        if (start > starts_[size - 1]) break;
      }
      feet_[size] = x;
      heights_[size] = height;
      starts_[size++] = start;
    }
    return size;
  }

  std::vector<float> feet_;
  std::vector<float> heights_;
  std::vector<float> starts_;  // Where each parabola becomes the lowest.
};

}  // namespace

GreyBitmap MakeDistanceField(const GreyBitmap& coverage, int spread) {
  const int width = coverage.width + 2 * spread;
  const int height = coverage.height + 2 * spread;
  const auto area = static_cast<size_t>(width) * height;
  std::vector<float> to_ink(area, kFar);
  std::vector<float> to_paper(area, 0.0f);

  // A partly covered pixel tells how far the edge lies from its centre, which keeps curves smooth when magnified.
  for (int y = 0; y < coverage.height; ++y) {
    for (int x = 0; x < coverage.width; ++x) {
      const uint8_t ink = coverage.pixels[y * coverage.width + x];
      if (ink == 0) continue;
      const int at = (y + spread) * width + x + spread;
      const float outside = 0.5f - static_cast<float>(ink) / UINT8_MAX;
      to_ink[at] = outside > 0 ? outside * outside : 0;
      to_paper[at] = ink == UINT8_MAX ? kFar : outside < 0 ? outside * outside : 0;
    }
  }

  SquaredDistanceTransform transform(std::max(width, height));
  for (int x = spread; x < width - spread; ++x) {
    transform.Apply(&to_ink[x], height, width);
    transform.Apply(&to_paper[x], height, width);
  }
  for (int y = 0; y < height; ++y) transform.Apply(&to_ink[y * width], width, 1);
  for (int y = spread; y < height - spread; ++y) transform.Apply(&to_paper[y * width], width, 1);

  GreyBitmap field{width, height, std::vector<uint8_t>(area)};
  const float per_pixel = 0.5f / static_cast<float>(spread);
  for (size_t i = 0; i < area; ++i) {
    const float inside = std::sqrt(to_paper[i]) - std::sqrt(to_ink[i]);
    // NOLINTNEXTLINE(bugprone-incorrect-roundings): never negative, and the built fonts stay as they are
    field.pixels[i] = static_cast<uint8_t>(std::clamp(0.5f + inside * per_pixel, 0.0f, 1.0f) * UINT8_MAX + 0.5f);
  }
  return field;
}

}  // namespace hexwatch
