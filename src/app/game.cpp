#include "app/game.h"

#include "app/components.h"
#include "engine/core/random.h"
#include "engine/scene/world.h"

namespace hexwatch {

Game::Game(const GameOptions& options) {
  Device::Instance().folders = options.folders;
  Device::Instance().language = options.device_language;
  Random::Seed(options.seed);
  RegisterGameComponents(Shared<ComponentRegistry>());
}

bool Game::Start() { return World::Instance().LoadScene("Common") != nullptr; }

}  // namespace hexwatch
