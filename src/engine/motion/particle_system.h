// Gives off particles from a list of emitters, for one duration or over and over. The particles move with the object
// unless `world_space` is set. They use a source of chance of their own, so they never change how the game goes.
#pragma once

#include <vector>

#include "engine/core/random.h"
#include "engine/motion/particle_emitter.h"
#include "engine/render/drawable.h"

namespace hexwatch {

class ParticleSystem : public Drawable {
 public:
  enum class StopAction { None, Destroy };

  ParticleSystem();

  // These three also reach the systems below this one. Playing while it emits changes nothing.
  void Play();
  // Ends the emission; the particles live on.
  void Stop();
  // Removes the particles.
  void Clear();

  // Emitting, or some particle still lives.
  bool IsAlive() const { return emitting_ || !particles_.empty(); }
  int ParticleCount() const { return static_cast<int>(particles_.size()); }
  // Every emitter's particles then take a colour between the two.
  void SetStartColor(Color min, Color max);

  // Of every system that is active now.
  static void SetAllSimulationSpeeds(float speed);
  static void StepAll(float seconds);

  void OnEnable() override;
  void OnDisable() override;
  void Draw(QuadBatch& batch) const override;

  std::vector<ParticleEmitter> emitters;
  float duration = 1;
  bool looping = false;
  bool play_on_enable = true;
  float prewarm = 0;  // Seconds that have already passed when it starts.
  float simulation_speed = 1;
  bool world_space = false;
  StopAction stop_action = StopAction::None;  // What becomes of the object once nothing is alive.
  Color color;                                // Multiplies all particles.
  DERIVED_FIELDS(Drawable, emitters, duration, looping, play_on_enable, prewarm, simulation_speed, world_space,
                 stop_action, color)

 private:
  struct Particle {
    std::size_t emitter = 0;
    Vec3 position;
    Vec3 velocity;
    Vec3 birthplace;  // Where the object was in the world.
    Color color;
    float size = 0;
    float angle = 0;
    float spin = 0;
    float age = 0;
    float lifetime = 0;
  };

  void Begin();
  void Simulate(float seconds);
  void EmitBetween(float from, float to);
  void Emit(std::size_t emitter, float share_of_circle);
  float Pick(Vec2 range) { return random_.Range(range.x, range.y); }

  std::vector<Particle> particles_;  // By emitter, so that a later emitter covers an earlier one.
  RandomSource random_;
  float time_ = 0;  // In the present pass.
  bool emitting_ = false;
  bool has_played_ = false;
};

}  // namespace hexwatch
