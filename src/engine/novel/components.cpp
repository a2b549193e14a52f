/*
 * Adds the component types of the novel player and its interface to the registry in one call; a
 * new type has to join this list to be registered with them.
 */
#include "engine/novel/components.h"

#include "engine/novel/novel_engine.h"
#include "engine/novel/novel_widgets.h"
#include "engine/scene/component_type.h"
#include "engine/ui/button.h"
#include "engine/ui/diced_image.h"
#include "engine/ui/image.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/scroll_view.h"

namespace hexwatch {

void RegisterNovelComponents(ComponentRegistry& registry) {
  registry.Add<NovelEngine, NovelFileManager, NovelLayer, NovelMessageWindow, NovelSelection, NovelBacklog,
               NovelBacklogRow>();
}

}  // namespace hexwatch
