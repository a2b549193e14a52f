/*
 * Puts the options into shared instances and registers the components in the constructor, so that
 * all of it stands before Start loads the first scene.
 */
#include "app/game.h"

#include "app/components.h"
#include "engine/core/random.h"
#include "engine/scene/world.h"
#include "framework/common/common_scene.h"
#include "tools/tool_list.h"

namespace hexwatch {

Game::Game(const GameOptions& options) {
  Device::Instance().folders = options.folders;
  Device::Instance().language = options.device_language;
  Random::Seed(options.seed);
  Shared<ServerSettings>() = options.servers;
  Shared<LaunchOptions>().token = options.account_token;
  RegisterGameComponents(Shared<ComponentRegistry>());
  // When FindTool finds nothing for the name, no tool is set to open.
  if (const ToolEntry* tool = FindTool(options.tool)) OpenAtStart(*tool);
}

bool Game::Start() { return World::Instance().LoadScene("Common") != nullptr; }

}  // namespace hexwatch
