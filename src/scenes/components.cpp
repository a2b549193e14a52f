#include "scenes/components.h"

#include "scenes/gacha_shop/components.h"
#include "scenes/outgame/components.h"

namespace hexwatch {

void RegisterSceneComponents(ComponentRegistry& registry) {
  RegisterOutgameComponents(registry);
  RegisterGachaShopComponents(registry);
}

}  // namespace hexwatch
