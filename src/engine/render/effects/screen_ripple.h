// A ring of waves that runs outwards over the picture once, as from a drop in water. Lengths are in screen heights.
#pragma once

#include <optional>

#include "engine/render/effects/image_effect.h"

namespace hexwatch {

class ScreenRipple : public ImageEffect {
 public:
  // `position` is in pixels from the bottom left. A ripple that is still running is replaced.
  void StartRipple(Vec2 position);

  bool HasEffect() const override { return age_.has_value(); }
  void Apply(Gpu& gpu, const Texture& source, const Texture* target) override;
  void OnUpdate() override;

  float wave_time = 2;        // Seconds until it has died away.
  float inner_radius = 0.4f;  // How far the waves trail behind the front.
  float outer_radius = 0.2f;  // How far they reach ahead of it.
  float wave_scale = 6;       // The largest shift, in two-hundredths.
  float wave_speed = 0.24f;   // Of the front, per second.
  float wave_frequency = 2;   // Crests in a fifth of the height.
  Vec2 circle_scale{1};       // Stretches the ring.
  FIELDS(wave_time, inner_radius, outer_radius, wave_scale, wave_speed, wave_frequency, circle_scale)

 private:
  Vec2 center_;
  std::optional<float> age_;
};

}  // namespace hexwatch
