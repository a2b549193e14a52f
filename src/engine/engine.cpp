#include "engine/engine.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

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

namespace {

// glibc raises the size from which it maps a block of its own each time such a block is freed, until decoded pictures
// and loading buffers land on the heap, leave holes there when they go, and the process grows from one battle to the
// next. Held at its first value, big blocks go back to the system as soon as they are freed.
void KeepBigBlocksOffTheHeap() {
#ifdef __GLIBC__
  constexpr int kSmallestMappedBlock = 128 * 1024;
  mallopt(M_MMAP_THRESHOLD, kSmallestMappedBlock);
#endif
}

}  // namespace

Engine::Engine() {
  KeepBigBlocksOffTheHeap();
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
