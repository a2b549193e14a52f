/*
 * Hands the component types of the developer tools to the registry it is given, as template
 * arguments of Add. It creates no component and keeps no state of its own. A new tool component
 * needs its header included here and its type named in one of the calls, or this function leaves
 * it unregistered.
 */
#include "tools/components.h"

#include "engine/scene/component.h"
#include "engine/ui/button.h"
#include "engine/ui/color_picker.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "framework/common/indicators.h"
#include "tools/debug/debug_window.h"
#include "tools/debug/log_windows.h"
#include "tools/debug/ui_sound_test.h"
#include "tools/pixel_checker/pixel_checker.h"
#include "tools/testbed/asset_test.h"
#include "tools/tool_scene.h"
#include "tools/writers/csv_writer.h"
#include "tools/writers/writers_tool.h"

namespace hexwatch {

void RegisterToolComponents(ComponentRegistry& registry) {
  registry.Add<ToolScene, DebugWindowOpener, PixelCheckerLogView, PixelFileSelector, AnimationViewer, PixelImageLoader,
               BGColorButton>();
  registry.Add<DebugWindow, UISoundTest, DebugLogWindow, UITextLog, LogWindowsTool, csvWriter, WritersTool>();
  registry
      .Add<AssetLoadTest, WebviewTest, ScreenCapture, ImageLoader, PrefabHolder, SerializerTest, StageEditorScene>();
  registry.Add<compTest, AssetLoadRegisterTool, MasterDataCreator, ModelCustomizer, FavReactionMasterCreator,
               EnemyDataCreator>();
}

}  // namespace hexwatch
