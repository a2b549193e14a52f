/*
 * Checks the typed name on OK and fits one panel to two uses: RENAME shows the item count in a
 * taller frame, ENTRY hides it. Init belongs before Show, as it sets all of this.
 */
#include "scenes/outgame/title/ui_name_input.h"

#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rich_text.h"
#include "framework/common/common_scene.h"
#include "framework/localized_text.h"

namespace hexwatch {
namespace {

constexpr int kEmptyNameText = 1026;

}  // namespace

void UIChangeNameInput::Init(std::string_view input_text) { input_field->SetText(input_text); }

const std::string& UIChangeNameInput::GetInputText() const { return input_field->Text(); }

void UIChangeNameInput::uiButtonClick(Button& button) {
  if (button.name() == "CancelButton") return CallAction(Action::Cancel);
  if (button.name() != "OKButton") return;
  if (GetInputText().empty()) return CommonScene::ShowNotice(UiText(kEmptyNameText));
  CallAction(Action::OK, {{"text", GetInputText()}});
}

void UINameInput::Init(Mode mode, std::string_view input_text, int item_num, int character_limit) {
  // Set before the text, so that the text comes in under this call's limit and not an earlier one.
  input_field->character_limit = character_limit;
  UIChangeNameInput::Init(input_text);
  item_panel_obj->SetActive(mode == Mode::RENAME);
  SetItemNum(item_num);
  Transform& frame = frame_rect_transform->transform();
  // Only the height depends on the mode; the width is kept from the layout.
  frame.SetSize({frame.Size().x, mode == Mode::RENAME ? rename_height : entry_height});
}

// A negative count shows as 0.
void UINameInput::SetItemNum(int item_num) { item_num_text->SetText(std::to_string(std::max(item_num, 0))); }

}  // namespace hexwatch
