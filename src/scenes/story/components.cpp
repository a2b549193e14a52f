/*
 * Enters the component types of the story part in a registry, in one call that takes the registry
 * from the caller. The includes bring in the definitions of the types named in the lists.
 */
#include "scenes/story/components.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rich_text.h"
#include "framework/panel/confirm_dialog.h"
#include "framework/panel/ui_header.h"
#include "scenes/shared/ui_stamina_recovery.h"
#include "scenes/story/folio_scene.h"
#include "scenes/story/interact/interact_panels.h"
#include "scenes/story/interact/interact_present_scene.h"
#include "scenes/story/interact/interact_scene.h"
#include "scenes/story/interact/ui_interact_character_select.h"
#include "scenes/story/story_asset_file.h"
#include "scenes/story/story_engine_controller.h"
#include "scenes/story/story_message_window.h"
#include "scenes/story/story_receive_message.h"

namespace hexwatch {

void RegisterStoryComponents(ComponentRegistry& registry) {
  // The first list holds the types around FolioScene, which plays scenarios; the second holds the
  // interact scenes with their panels. Both go into the same registry.
  registry.Add<FolioScene, StoryEngineController, StoryEngineStarter, StoryAssetFileManager, StoryChapterLoader,
               quorinAdvMesWindow, quorinBacklog, advCursorAnimation, quorinReceiveMessage>();
  registry.Add<InteractScene, InteractPresentScene, UIInteract, MessagePanel, FavoriteControl, FavPresentPanel,
               StillPanel, UIInteractCharacterSelect, FavSelectPanel>();
}

}  // namespace hexwatch
