// The panels that ask for a name. They report "Cancel", or "OK" with the parameter "text", refuse an empty name, and
// stay up until their scene hides them.
#pragma once

#include "framework/panel/ui_base.h"

namespace hexwatch {

class InputField;

// The length of its name is limited by the layout.
class UIChangeNameInput : public UIBase {
 public:
  enum class Action { Cancel, OK };

  void Init(std::string_view input_text);
  const std::string& GetInputText() const;

  Handle<InputField> input_field;
  DERIVED_FIELDS(UIBase, input_field)

 private:
  void uiAwake() override { Hide(); }
  void uiShow() override { UpdateLanguage(); }
  void uiButtonClick(Button& button) override;
};

class UINameInput : public UIChangeNameInput {
 public:
  // RENAME also shows how many of an item the player holds.
  enum class Mode { ENTRY, RENAME };

  void Init(Mode mode, std::string_view input_text, int item_num, int character_limit);
  void SetItemNum(int item_num);

  Handle<GameObject> item_panel_obj;
  Handle<RichText> item_num_text;
  Handle<GameObject> frame_rect_transform;
  float entry_height = 400;
  float rename_height = 550;
  DERIVED_FIELDS(UIChangeNameInput, item_panel_obj, item_num_text, frame_rect_transform, entry_height, rename_height)
};

}  // namespace hexwatch
