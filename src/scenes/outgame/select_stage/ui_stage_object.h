// One field's symbol on a story's map, made from the field's own symbol template. It knows the lines that start at it
// and lead to the fields reached through it, and reports a tap on its "StageButton" as "Select".
#pragma once

#include <optional>
#include <vector>

#include "framework/panel/ui_base.h"

namespace hexwatch {

class RichText;

class UIStageObject : public UIBase {
 public:
  // One line from the field at which it starts to a field reached through it.
  struct LineParam {
    Handle<UIStageObject> stage_object;
    Handle<UIStageObject> link_stage_object;
    Handle<GameObject> line_rect_transform;

    void StageObjectActive(bool active) const;
    void LinkStageObjectActive(bool active) const;
    void LineActive(bool active) const;
  };

  // Puts the symbol at a point measured from its parent's top left corner, with y negative downwards.
  void SetScreenPosition(float x, float y);
  Vec2 GetPosition() const;
  // Adds a line from this symbol to `link`, hidden until the map shows it.
  void AddLine(const GameObject& line_template, UIStageObject& link);
  std::vector<LineParam> GetLinkLineParamArray() const { return link_line_param_list_; }
  std::optional<std::vector<LineParam>> GetLineParamArray(int field_id) const;
  void SetLineActive(int index, bool active);

  void SetStoryFieldID(int id) { story_field_id_ = id; }
  int GetFieldID() const { return story_field_id_; }
  void SetStageName(std::string text);
  void SetSelectDisabled(bool disabled) { is_button_disabled_ = disabled; }
  void SetNewVisible(bool visible);
  void SetStageNameFrameVisible(bool visible);

  Handle<RichText> stage_name_text;
  Handle<GameObject> line_parent_rect_transform;
  Handle<GameObject> new_image_object;
  Handle<GameObject> stage_name_frame_object;
  DERIVED_FIELDS(UIBase, stage_name_text, line_parent_rect_transform, new_image_object, stage_name_frame_object)

 private:
  void uiShow() override { UpdateLanguage(); }
  void uiButtonClick(Button& button) override;

  int story_field_id_ = 0;
  std::vector<LineParam> link_line_param_list_;
  bool is_button_disabled_ = false;
};

}  // namespace hexwatch
