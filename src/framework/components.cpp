/*
 * Puts the framework's component types into one registry, after the asset and net folders have
 * added theirs. Types go in by template argument alone, so no component is created here. A new
 * framework component needs an entry in one of these lists before a layout can use it.
 */
#include "framework/components.h"

#include "assets/components.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/slider.h"
#include "framework/common/common_scene.h"
#include "framework/common/indicators.h"
#include "framework/input/input_manager.h"
#include "framework/input/touch_reaction.h"
#include "framework/panel/confirm_dialog.h"
#include "framework/panel/localize_rich_text.h"
#include "framework/panel/ui_dialog.h"
#include "framework/panel/ui_header.h"
#include "framework/panel/ui_side_notification.h"
#include "framework/panel/ui_text_input.h"
#include "framework/panel/ui_text_window.h"
#include "framework/screen/safe_area.h"
#include "framework/screen/ui_canvas_scaler.h"
#include "framework/util/custom_scroll_rect.h"
#include "framework/util/object_instance.h"
#include "framework/web/dialog_webview.h"
#include "net/components.h"

namespace hexwatch {

void RegisterBaseComponents(ComponentRegistry& registry) {
  RegisterAssetComponents(registry);
  RegisterNetComponents(registry);

  registry.Add<CommonScene, TemplateScene, SystemManager, ConnectProgress, LoadingIcon>();
  registry.Add<UITemplate, UIDialog, ConfirmDialog, UITextInput, UITextWindow, UISideNotification, UIHeader>();
  // The second type adds nothing to the first, but it is a type of its own and so needs its own
  // entry.
  registry.Add<LocalizeRichText, LocalizeRichTextUI>();
  // The last two are parts of the ripple, which TouchReactionManager reaches only through handles.
  registry.Add<InputManager, TouchReactionManager, TouchReactionObject, CircleAnimation>();
  registry.Add<SafeAreaInformationProvider, CanvasSafeAreaAdjuster, TransformScaleAdjuster, UICanvasScaler>();
  registry.Add<CustomScrollRect, ObjectInstance, DialogWebview>();
}

}  // namespace hexwatch
