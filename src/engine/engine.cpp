#include "engine/engine.h"

#include "engine/audio/audio.h"
#include "engine/io/http.h"
#include "engine/motion/animator.h"
#include "engine/motion/components.h"
#include "engine/motion/particle_system.h"
#include "engine/motion/tween.h"
#include "engine/novel/components.h"
#include "engine/platform/input.h"
#include "engine/render/components.h"
#include "engine/render/renderer.h"
#include "engine/scene/world.h"
#include "engine/ui/base/ui_system.h"
#include "engine/ui/components.h"

namespace hexwatch {

void RegisterEngineComponents(ComponentRegistry& registry) {
  RegisterRenderComponents(registry);
  RegisterMotionComponents(registry);
  RegisterUiComponents(registry);
  RegisterNovelComponents(registry);
}

Engine::Engine() {
  RegisterEngineComponents(Shared<ComponentRegistry>());
  Resources::Mount(ContentFolder() / "resources");
}

// Objects go first, while everything that their hooks may use is still there.
Engine::~Engine() { World::Instance().Clear(); }

void Engine::Step() {
  World& world = World::Instance();
  Shared<Time>().BeginStep();
  Shared<HttpClient>().Poll();

  Shared<Input>().BeginStep();
  Shared<UiSystem>().DispatchEvents();

  world.RunStartHooks();
  world.RunFixedUpdates();
  world.RunUpdates();
  Shared<RoutineScheduler>().Step();

  Shared<Tweens>().Step(Time::Delta());
  Animator::StepAll(Time::Delta());
  ParticleSystem::StepAll(Time::Delta());

  world.RunLateUpdates();
  Shared<Audio>().Step(Time::UnscaledDelta());
  world.DestroyDoomed();
  world.AdvanceSceneOperations();
  UiSystem::Settle();
}

void Engine::Draw() { Renderer::Instance().Draw(); }

}  // namespace hexwatch
