#include "engine/ui/base/ui_system.h"

#include "engine/platform/input.h"
#include "engine/scene/roster.h"
#include "engine/ui/canvas.h"
#include "engine/ui/hit_test.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/scroll_view.h"

namespace hexwatch {

void UiSystem::DispatchEvents() {
  // Keys first, and a press elsewhere ends the typing before it is heard, so that a button sees the finished text.
  for (const KeyboardInput& input : Input::Keyboard()) {
    if (InputField* field = InputField::Focused()) field->Receive(input);
  }
  const PointerState& pointer = Input::Pointer();
  InputField* field = InputField::Focused();
  if (field && pointer.pressed && TargetOf(HitAt(pointer.position), Gesture::Press) != &field->object()) field->Blur();
  router_.Step(pointer);
}

void UiSystem::Settle() {
  for (Canvas* canvas : Roster<Canvas>::Live()) canvas->FitToScreen();
  for (Arranger* arranger : Roster<Arranger>::Live()) {
    if (!arranger->IsArrangedByParent()) arranger->Arrange();
  }
  for (ScrollView* view : Roster<ScrollView>::Live()) view->Settle();
}

}  // namespace hexwatch
