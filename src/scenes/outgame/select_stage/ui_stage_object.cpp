/*
 * Places a field's symbol on the map and owns the list of lines that leave it. AddLine works out
 * length and direction once from the two symbols' positions, so both must be placed first, and a
 * symbol moved later does not take its lines along.
 */
#include "scenes/outgame/select_stage/ui_stage_object.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/ui/button.h"
#include "engine/ui/rich_text.h"

namespace hexwatch {

// The three switches skip an empty handle, so a partly filled line can be used without checks.
void UIStageObject::LineParam::StageObjectActive(bool active) const {
  if (stage_object) stage_object->object().SetActive(active);
}

void UIStageObject::LineParam::LinkStageObjectActive(bool active) const {
  if (link_stage_object) link_stage_object->object().SetActive(active);
}

void UIStageObject::LineParam::LineActive(bool active) const {
  if (line_rect_transform) line_rect_transform->SetActive(active);
}

// Every symbol gets the same anchors and the same shift by half the parent's size, so under one
// parent the shift cancels out when AddLine subtracts two positions. Without a parent the shift is
// zero.
void UIStageObject::SetScreenPosition(float x, float y) {
  Transform& own = transform();
  own.SetAnchors({0, 1}, {0, 1});
  const Vec2 parent_size = object().parent() ? object().parent()->transform().Size() : Vec2(0);
  own.SetAnchoredPosition({x - parent_size.x * 0.5f, y - parent_size.y * 0.5f});
}

Vec2 UIStageObject::GetPosition() const { return transform().AnchoredPosition(); }

void UIStageObject::AddLine(const GameObject& line_template, UIStageObject& link) {
  GameObject& line = line_template.Clone(line_parent_rect_transform.get());
  line.SetName(fmt::format("Line{:02}", link_line_param_list_.size()));
  line.SetActive(true);

  // For a link 300 to the right and 400 up, the line is 500 long and turned by about 53 degrees.
  const Vec2 d = link.GetPosition() - GetPosition();
  Transform& place = line.transform();
  place.SetSizeDelta({glm::length(d), place.SizeDelta().y});
  place.SetEulerAngles({0, 0, std::atan2(d.y, d.x) * 180 / 3.1415927f});
  // The pivot at the middle of the left edge keeps the start on this symbol, so turning or
  // lengthening the line moves only its far end.
  place.SetPivot({0, 0.5f});
  place.SetAnchoredPosition({0, 0});

  line.SetActive(false);
  link_line_param_list_.push_back(
      {Handle<UIStageObject>(this), Handle<UIStageObject>(&link), Handle<GameObject>(&line)});
}

// Answers nullopt, never an empty list, when no line leads to the field.
std::optional<std::vector<UIStageObject::LineParam>> UIStageObject::GetLineParamArray(int field_id) const {
  std::vector<LineParam> lines;
  for (const LineParam& line : link_line_param_list_) {
    if (line.link_stage_object && line.link_stage_object->GetFieldID() == field_id) lines.push_back(line);
  }
  if (lines.empty()) return std::nullopt;
  return lines;
}

// An index outside the list is ignored.
void UIStageObject::SetLineActive(int index, bool active) {
  if (index >= 0 && index < std::ssize(link_line_param_list_)) link_line_param_list_[index].LineActive(active);
}

void UIStageObject::SetStageName(std::string text) { stage_name_text->SetText(std::move(text)); }
void UIStageObject::SetNewVisible(bool visible) { new_image_object->SetActive(visible); }
void UIStageObject::SetStageNameFrameVisible(bool visible) { stage_name_frame_object->SetActive(visible); }

void UIStageObject::uiButtonClick(Button& button) {
  if (button.object().name() != "StageButton" || is_button_disabled_) return;
  CallAction("Select", {{"story_field_id", story_field_id_}});
}

}  // namespace hexwatch
