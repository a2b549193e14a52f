// One running engine: it owns every single instance, so destroying it resets the game. It knows the order of a step,
// and nothing about windows or real time; whoever owns it decides when to step and when to draw.
#pragma once

#include "engine/core/instances.h"

namespace hexwatch {

class ComponentRegistry;

void RegisterEngineComponents(ComponentRegistry& registry);

class Engine {
 public:
  // Registers the engine's own components and mounts the built-in resources.
  Engine();
  ~Engine();

  // One sixtieth of a second.
  void Step();
  // Into the current GL context, at the size of `Screen`. `Renderer` also takes screenshots.
  void Draw();

 private:
  Instances instances_;
};

}  // namespace hexwatch
