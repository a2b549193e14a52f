/*
 * Simulates particles in the object's local space and draws them as quads. Begin opens a pass;
 * Simulate then ages and moves the living particles before EmitBetween adds those due in the same
 * stretch of time, so a newborn first moves in the next step. Emit keeps `particles_` sorted by
 * emitter index, and Draw goes through it in that order. Emission may end long before the last
 * particle dies, and StepAll waits for both before it destroys an object.
 */
#include "engine/motion/particle_system.h"

#include <algorithm>
#include <numbers>

#include "engine/scene/roster.h"

namespace hexwatch {
namespace {

// For each system. Births beyond it are dropped, not put off.
constexpr std::size_t kMaxParticles = 1000;
constexpr float kFullTurn = 2 * std::numbers::pi_v<float>;

// Hands each system a seed of its own.
struct ParticleSeeds : RandomSource {};

// `values` are spread evenly from 0 to 1.
template <class T>
T Sample(const std::vector<T>& values, float at, T otherwise) {
  // Short lists must leave here, since size() - 2 would wrap round below. For {1, 1, 0} at 0.75
  // the place is 1.5, which gives 0.5. At 1 the cap on `from` keeps `from + 1` inside the list.
  if (values.size() < 2) return values.empty() ? otherwise : values.front();
  const float place = Clamp01(at) * static_cast<float>(values.size() - 1);
  const std::size_t from = std::min(ToInt<std::size_t>(place), values.size() - 2);
  return LerpUnclamped(values[from], values[from + 1], place - static_cast<float>(from));
}

struct Launch {
  Vec3 position;
  Vec3 direction;
};

// `bearing` is in radians round the circle. The result is relative to the emitter's offset, which
// Emit adds.
Launch LaunchFrom(const ParticleEmitter& emitter, float bearing, RandomSource& random) {
  using enum ParticleEmitter::Shape;
  const Vec3 up(0, 1, 0);
  const Vec3 outwards(std::cos(bearing), 0, std::sin(bearing));
  // The root spreads births evenly over a circle's area: a random 0.25 lands at half the radius,
  // which encloses a quarter of the area.
  const float inside = emitter.radius * std::sqrt(random.Value());
  switch (emitter.shape) {
    case Sphere:
    case Dome: {
      // Equal slices of height cover equal areas of a sphere, so an even choice of height favours
      // no direction. The root below keeps the direction at length 1.
      const float height = random.Range(emitter.shape == Dome ? 0.0f : -1.0f, 1.0f);
      const Vec3 direction = outwards * std::sqrt(1 - height * height) + up * height;
      return {direction * inside, direction};
    }
    case Disc:
    case Ring: {
      const float tilt = glm::radians(random.Range(emitter.tilt.x, emitter.tilt.y));
      return {outwards * (emitter.shape == Ring ? emitter.radius : inside),
              outwards * std::cos(tilt) + up * std::sin(tilt)};
    }
    case Burst: {
      // The level circle stood upright: its z becomes y.
      const Vec3 direction(outwards.x, outwards.z, 0);
      return {direction * inside, direction};
    }
    case Box:
      break;
  }
  return {(Vec3{random.Value(), random.Value(), random.Value()} - 0.5f) * emitter.box, up};
}

Vec3 TurnedAboutY(Vec3 vector, float radians) {
  const float cosine = std::cos(radians);
  const float sine = std::sin(radians);
  return {vector.x * cosine + vector.z * sine, vector.y, vector.z * cosine - vector.x * sine};
}

// The directions of a particle's width and height in the world.
struct Plane {
  Vec3 right;
  Vec3 up;
};

Plane PlaneOf(ParticleEmitter::Facing facing, const View& view, const Mat4& to_world, Vec3 velocity) {
  using enum ParticleEmitter::Facing;
  // The axes are normalized because Draw puts the object's scale into the width.
  if (facing == Ground) return {Normalized(Vec3(to_world[0])), Normalized(Vec3(to_world[2]))};
  if (facing == Upright) return {view.right, {0, 1, 0}};
  if (facing == Motion) {
    // The 0 in the vector keeps the object's position out of the velocity. The product is zero for
    // a particle that rests or flies straight along the view, and it then faces the viewer like
    // the others.
    const Vec3 right = Normalized(glm::cross(Vec3(to_world * Vec4(velocity, 0)), view.forward));
    if (right != Vec3(0)) return {right, glm::cross(view.forward, right)};
  }
  return {view.right, view.up};
}

Plane Turned(const Plane& plane, float degrees) {
  if (degrees == 0) return plane;
  const float cosine = std::cos(glm::radians(degrees));
  const float sine = std::sin(glm::radians(degrees));
  return {plane.right * cosine + plane.up * sine, plane.up * cosine - plane.right * sine};
}

void AddParticleQuad(QuadBatch& batch, const ParticleEmitter& emitter, Vec3 at, const Plane& plane, float width,
                     Color color) {
  const Sprite* sprite = emitter.sprite.get();
  const Vec2 size(width, width * emitter.aspect);
  // An upright particle has its lower edge at its position, the others have their centre there.
  Rect place = Rect::FromSize(-size * Vec2(0.5f, emitter.facing == ParticleEmitter::Facing::Upright ? 0 : 0.5f), size);
  if (sprite) place = sprite->VisiblePart(place);
  const UvRect uv = sprite ? sprite->Uv() : UvRect();
  const auto corner = [&](float x, float y, float u, float v) {
    return Vertex{at + plane.right * x + plane.up * y, {u, v}, color};
  };
  batch.AddQuad({sprite ? sprite->texture.get() : nullptr, emitter.blend},
                {corner(place.min.x, place.min.y, uv.bottom_left.x, uv.bottom_left.y),
                 corner(place.min.x, place.max.y, uv.bottom_left.x, uv.top_right.y),
                 corner(place.max.x, place.max.y, uv.top_right.x, uv.top_right.y),
                 corner(place.max.x, place.min.y, uv.top_right.x, uv.bottom_left.y)});
}

}  // namespace

ParticleSystem::ParticleSystem() : random_(Shared<ParticleSeeds>().Next()) { Roster<ParticleSystem>::Join(this); }

void ParticleSystem::Play() {
  // Inactive systems are left out; those with `play_on_enable` begin when they are enabled.
  for (ParticleSystem* system : object().GetComponentsInChildren<ParticleSystem>(IncludeInactive::No)) system->Begin();
}

void ParticleSystem::Stop() {
  for (ParticleSystem* system : object().GetComponentsInChildren<ParticleSystem>()) system->emitting_ = false;
}

void ParticleSystem::Clear() {
  for (ParticleSystem* system : object().GetComponentsInChildren<ParticleSystem>()) system->particles_.clear();
}

void ParticleSystem::SetStartColor(Color min, Color max) {
  // Living particles keep their colour, which was picked at birth.
  for (ParticleEmitter& emitter : emitters) emitter.colors = {min, max};
}

void ParticleSystem::SetAllSimulationSpeeds(float speed) {
  for (ParticleSystem* system : Roster<ParticleSystem>::Live()) system->simulation_speed = speed;
}

void ParticleSystem::StepAll(float seconds) {
  for (ParticleSystem* system : Roster<ParticleSystem>::Live()) {
    system->Simulate(seconds * system->simulation_speed);
    // Without `has_played_`, a system still waiting for its first Play would count as finished and
    // be destroyed.
    if (system->has_played_ && !system->IsAlive() && system->stop_action == StopAction::Destroy)
      system->object().Destroy();
  }
}

void ParticleSystem::OnEnable() {
  if (play_on_enable) Begin();
}

void ParticleSystem::OnDisable() {
  // `emitting_` must be off, or Begin would return early when the object is enabled again.
  emitting_ = has_played_ = false;
  particles_.clear();
}

void ParticleSystem::Begin() {
  constexpr float kPrewarmStep = 0.1f;
  if (emitting_) return;
  emitting_ = has_played_ = true;
  time_ = 0;
  // Whole steps, rounded up: a prewarm of 0.25 runs three steps, thus 0.3 seconds. Simulate emits
  // only while `emitting_` is set, so that comes first.
  for (int step = 0; step < CeilToInt(prewarm / kPrewarmStep); ++step) Simulate(kPrewarmStep);
}

void ParticleSystem::Simulate(float seconds) {
  if (!(seconds > 0)) return;
  // `emitters` is public and may have shrunk, so particles of a removed emitter go too. The loop
  // below indexes without a check.
  std::erase_if(particles_, [&](Particle& particle) {
    return (particle.age += seconds) >= particle.lifetime || particle.emitter >= emitters.size();
  });
  for (Particle& particle : particles_) {
    const ParticleEmitter& emitter = emitters[particle.emitter];
    particle.velocity.y -= emitter.gravity * seconds;
    // Dividing slows a particle without ever turning it back, however long the step. A drag of 2
    // over 0.1 seconds divides by 1.2.
    particle.velocity /= 1 + emitter.drag * seconds;
    particle.position += particle.velocity * seconds;
    particle.angle += particle.spin * seconds;
    if (emitter.orbit != 0) {
      const float turn = glm::radians(emitter.orbit * seconds);
      particle.position = emitter.offset + TurnedAboutY(particle.position - emitter.offset, turn);
      particle.velocity = TurnedAboutY(particle.velocity, turn);
    }
  }

  // The lower bound matters for looping: with a pass of 0, `left` would never shrink and the loop
  // would not end.
  const float pass = std::max(duration, kStepSeconds);
  // Splits the step where a pass ends. With a duration of 1, 0.3 seconds from 0.9 emit for 0.9 to
  // 1, and a looping system then emits for 0 to 0.2 of the next pass.
  for (float left = seconds; emitting_ && left > 0;) {
    const float until = time_ + left;
    EmitBetween(time_, std::min(until, pass));
    left = until - pass;
    time_ = left >= 0 ? 0 : until;
    emitting_ = left < 0 || looping;
  }
}

void ParticleSystem::EmitBetween(float from, float to) {
  for (std::size_t index = 0; index < emitters.size(); ++index) {
    const ParticleEmitter& emitter = emitters[index];
    // The start counts and the end does not, so a delay on the border of two steps gives one
    // burst, not two.
    if (from <= emitter.delay && emitter.delay < to) {
      for (int i = 0; i < emitter.burst; ++i) {
        Emit(index, emitter.even ? static_cast<float>(i) / static_cast<float>(emitter.burst) : random_.Value());
      }
    }
    // The difference of two running totals loses no fractions. At a rate of 10 without delay, the
    // first 0.25 seconds give 3 births and the next 0.25 give 2, together 5.
    const auto due_by = [&](float time) { return CeilToInt(std::max(time - emitter.delay, 0.0f) * emitter.rate); };
    for (int due = due_by(to) - due_by(from); due > 0; --due) Emit(index, random_.Value());
  }
}

void ParticleSystem::Emit(std::size_t index, float share_of_circle) {
  if (particles_.size() >= kMaxParticles) return;
  const ParticleEmitter& emitter = emitters[index];
  const Launch launch = LaunchFrom(emitter, share_of_circle * kFullTurn, random_);
  // Goes behind all particles of the same emitter, which keeps the list sorted and draws newer
  // ones later.
  particles_.insert(std::ranges::upper_bound(particles_, index, {}, &Particle::emitter),
                    {.emitter = index,
                     .position = launch.position + emitter.offset,
                     .velocity = launch.direction * Pick(emitter.speed) + emitter.drift,
                     .birthplace = transform().WorldPosition(),
                     .color = Sample(emitter.colors, random_.Value(), Color::White()),
                     .size = Pick(emitter.size),
                     .angle = Pick(emitter.rotation),
                     .spin = Pick(emitter.spin),
                     .lifetime = Pick(emitter.lifetime)});
}

void ParticleSystem::Draw(QuadBatch& batch) const {
  const Mat4& to_world = transform().WorldMatrix();
  // The length of the x axis stands for the whole scale, so stretching the object along y or z
  // does not resize its particles.
  const float scale = glm::length(Vec3(to_world[0]));
  for (const Particle& particle : particles_) {
    if (particle.emitter >= emitters.size()) continue;
    const ParticleEmitter& emitter = emitters[particle.emitter];
    const float life = particle.lifetime > 0 ? particle.age / particle.lifetime : 1;
    Vec3 at = TransformPoint(to_world, particle.position);
    // Takes back the object's movement since the birth: if it went from x = 2 to x = 5, this adds
    // -3. Its rotation and scale still act on the particle.
    if (world_space) at += particle.birthplace - transform().WorldPosition();
    Color shade = color * particle.color * Sample(emitter.tint, life, Color::White());
    shade.a *= Sample(emitter.fade, life, 1.0f);
    const Plane plane = Turned(PlaneOf(emitter.facing, batch.GetView(), to_world, particle.velocity), particle.angle);
    AddParticleQuad(batch, emitter, at, plane, particle.size * scale * Sample(emitter.grow, life, 1.0f), shade);
  }
}

}  // namespace hexwatch
