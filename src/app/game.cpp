#include "app/game.h"

#include "app/components.h"
#include "engine/core/random.h"
#include "engine/scene/world.h"
#include "framework/common/common_scene.h"

namespace hexwatch {

Game::Game(const GameOptions& options) {
  Device::Instance().folders = options.folders;
  Device::Instance().language = options.device_language;
  Random::Seed(options.seed);
  Shared<ServerSettings>() = options.servers;
  Shared<LaunchOptions>().token = options.account_token;
  RegisterGameComponents(Shared<ComponentRegistry>());
}

bool Game::Start() { return World::Instance().LoadScene("Common") != nullptr; }

}  // namespace hexwatch
