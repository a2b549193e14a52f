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
//
// Each thread that allocates would also get a pool of its own (up to 64 MB of address space), which keeps what it
// freed for that thread alone: the renderer's workers and the network's threads allocate little and seldom, and
// their pools held 20 to 50 MB at the peak. One pool for all gives that back to whoever allocates next.
void KeepBigBlocksOffTheHeap() {
#ifdef __GLIBC__
  constexpr int kSmallestMappedBlock = 128 * 1024;
  mallopt(M_MMAP_THRESHOLD, kSmallestMappedBlock);
  mallopt(M_ARENA_MAX, 1);
#endif
}

// Before `main`, so that it holds before any thread has started, whatever the program starts first.
[[maybe_unused]] const bool kHeapIsSetUp = (KeepBigBlocksOffTheHeap(), true);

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
  // A scene that loads for many steps without a frame would otherwise hold the GPU's copies of the last one's pictures.
  if (Renderer* renderer = Renderer::IfDrawing()) renderer->DropUnusedTextures();
}

void Engine::Draw() { Renderer::Instance().Draw(); }

}  // namespace hexwatch
