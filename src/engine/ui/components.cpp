/*
 * Makes the UI's component types known to a registry in one call. The lists are grouped by role:
 * canvases and what acts on a whole subtree, pictures and text, controls, layout, and ready-made
 * windows. A new component type is registered by naming it in one of them.
 */
#include "engine/ui/components.h"

#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/color_picker.h"
#include "engine/ui/diced_image.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/file_dialog.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"

namespace hexwatch {

void RegisterUiComponents(ComponentRegistry& registry) {
  registry.Add<Canvas, CanvasScaler, CanvasGroup, RectMask, CullsHidden>();
  registry.Add<Image, DicedImage, RawImage, RichText>();
  registry.Add<Button, EventTrigger, Toggle, ToggleGroup, Slider, ScrollView, ScrollBar, InputField>();
  registry.Add<LayoutGroup, LayoutIgnored, TextFitter, HeightFollower, TallPlacement>();
  registry.Add<FileDialog, ColorPicker>();
}

}  // namespace hexwatch
