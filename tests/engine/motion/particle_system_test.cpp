/*
 * Builds particle systems from short field lists, steps them frame by frame and checks how many
 * particles live or where the first one is drawn. At 60 frames a second the counts follow from
 * burst times, rates and lifetimes.
 */
#include "engine/motion/particle_system.h"

#include "support/engine_test.h"

namespace hexwatch {
namespace {

class ParticleSystemTest : public EngineTest {
 protected:
  // The doubled braces come out as single ones around the fields. The handle turns false once the
  // object is destroyed, which the one-shot test relies on.
  static Handle<ParticleSystem> Make(std::string_view fields) {
    return Build(fmt::format("{{ParticleSystem: {{{}}}}}", fields)).GetComponent<ParticleSystem>();
  }

  // Of the first particle, as it is drawn.
  static Vec2 Center(const ParticleSystem& system) {
    QuadBatch batch;
    batch.Begin(View::Overlay({200, 200}));
    system.Draw(batch);
    // Vertices 0 and 2 are opposite corners, so their mean is the centre. Clip space from -1 to 1
    // becomes 0 to 200, as in the view: 0.1 gives 110.
    return (Vec2(batch.Vertices().at(0).clip_position + batch.Vertices().at(2).clip_position) / 2.0f + 1.0f) * 100.0f;
  }
};

TEST_F(ParticleSystemTest, AOneShotRemovesItselfWithItsLastParticle) {
  const auto system =
      Make("duration: 0.5, stop_action: destroy, emitters: [{burst: 5, lifetime: 0.2}, {rate: 20, lifetime: 1}]");
  Step();
  EXPECT_EQ(system->ParticleCount(), 6);
  // After 41 frames the burst has died, and the other emitter has made 20 per second for 0.5 s,
  // which is 10.
  Step(40);
  EXPECT_EQ(system->ParticleCount(), 10);
  Step(40);
  EXPECT_TRUE(system);
  // 91 frames are about 1.52 s. The last particle was born before 0.5 s and lived for one second.
  Step(10);
  EXPECT_FALSE(system);
}

TEST_F(ParticleSystemTest, ALoopRunsUntilStoppedAndFollowsTheSimulationSpeed) {
  const auto system =
      Make("duration: 0.5, looping: true, play_on_enable: false, emitters: [{burst: 1, lifetime: 100}]");
  Step(10);
  EXPECT_FALSE(system->IsAlive());
  system->Play();
  // About 1.17 s, with bursts at 0, 0.5 and 1 s.
  Step(70);
  EXPECT_EQ(system->ParticleCount(), 3);
  ParticleSystem::SetAllSimulationSpeeds(0);
  Step(70);
  EXPECT_EQ(system->ParticleCount(), 3);
  system->simulation_speed = 2;
  // One more second of simulated time at double speed reaches about 2.17 s and adds the bursts at
  // 1.5 and 2 s.
  Step(30);
  EXPECT_EQ(system->ParticleCount(), 5);
  system->Stop();
  Step(70);
  EXPECT_EQ(system->ParticleCount(), 5);
}

TEST_F(ParticleSystemTest, ParticlesFlyInScaledLocalSpaceOrStayBehindInTheWorld) {
  const std::string emitter =
      "emitters: [{burst: 1, size: 4, lifetime: 9, offset: [10, 40, 0], drift: [20, 0, 0], gravity: 20}]";
  const auto local = Make(emitter);
  const auto left_behind = Make("world_space: true, " + emitter);
  // After about a second the particle has drifted from x 10 to 30 and fallen from y 40 to 30.
  Step(61);
  local->transform().SetScale(2);
  for (const auto& system : {local, left_behind}) system->transform().SetPosition({50, 0, 0});
  // Scaled by 2 and moved by 50, (30, 30) becomes (110, 60). In world space it stays at (30, 30).
  EXPECT_LT(glm::distance(Center(*local), Vec2(110, 60)), 0.5f);
  EXPECT_LT(glm::distance(Center(*left_behind), Vec2(30, 30)), 0.5f);
}

}  // namespace
}  // namespace hexwatch
