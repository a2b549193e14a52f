// One kind of particle and how it is given off, as a layout describes it. Lengths are in the local units of the
// particle system's object. Wherever a range is asked for, one number will do.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/codec.h"
#include "engine/render/quad_batch.h"

namespace hexwatch {

struct ParticleEmitter {
  // Where particles are born, and which way they set off.
  enum class Shape {
    Sphere,  // Inside it, outwards.
    Dome,    // Its upper half.
    Disc,    // Inside a circle on the ground, outwards; `tilt` lifts the way from the ground.
    Ring,    // The same on the circle's edge.
    Burst,   // Inside an upright circle in the x-y plane, outwards.
    Box,     // Inside it, upwards.
  };

  enum class Facing {
    Viewer,
    Ground,   // Lies in the object's x-z plane.
    Upright,  // Stands on its place and turns about y towards the viewer.
    Motion,   // Faces the viewer with its top in the direction of flight.
  };

  // Look.
  std::shared_ptr<Sprite> sprite;  // A plain square without one.
  Blend blend = Blend::Additive;
  Facing facing = Facing::Viewer;
  std::vector<Color> colors;  // Each particle takes a colour from this gradient. White without one.
  Vec2 size{1};               // The range of widths.
  float aspect = 1;           // Height over width.
  Vec2 rotation;              // The range of angles at birth.
  Vec2 spin;                  // The range of degrees a second.

  // Values spread evenly over a particle's life, which multiply what it was born with.
  std::vector<float> grow;
  std::vector<float> fade{1, 1, 0};
  std::vector<Color> tint;

  // Emission, in each pass of the system's duration.
  float delay = 0;
  int burst = 0;   // At once, after the delay.
  float rate = 0;  // In a second, from the delay on.
  Shape shape = Shape::Sphere;
  float radius = 0;
  Vec3 box;
  Vec3 offset;
  Vec2 tilt;          // The range of degrees.
  bool even = false;  // A burst is spread evenly round the circle.

  // Flight.
  Vec2 lifetime{1};  // The range of seconds.
  Vec2 speed;        // The range at birth.
  Vec3 drift;        // Added to every velocity at birth.
  float gravity = 0;
  float drag = 0;   // The share of its speed that a particle would lose in a second at this pace.
  float orbit = 0;  // Degrees a second about the upright axis through the offset.

  FIELDS(sprite, blend, facing, colors, size, aspect, rotation, spin, grow, fade, tint, delay, burst, rate, shape,
         radius, box, offset, tilt, even, lifetime, speed, drift, gravity, drag, orbit)
};

}  // namespace hexwatch
