#include "scenes/outgame/components.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rich_text.h"
#include "scenes/outgame/disclaimer_scene.h"
#include "scenes/outgame/title/title_scene.h"
#include "scenes/outgame/title/ui_login.h"
#include "scenes/outgame/title/ui_name_input.h"

namespace hexwatch {

void RegisterOutgameComponents(ComponentRegistry& registry) {
  registry.Add<DisclaimerScene, TitleScene, UILogin, UINameInput, UIChangeNameInput>();
}

}  // namespace hexwatch
