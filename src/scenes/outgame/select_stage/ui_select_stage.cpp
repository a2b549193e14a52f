/*
 * Shows a story's fields as symbols joined by lines on a scrolling map, and plays the opening of
 * new fields. Init builds the symbols and then the lines, and UpdateStageActive shows or hides
 * both by the player's field status. StartSymbolOpen collects the lines to play, and uiUpdate then
 * advances them one after another through updateStageOpen until a closing step refreshes the map.
 * Dragging and symbol taps are off meanwhile, and SymbolOpen and SymbolOpenEnd mark the span for
 * the listener. Field statuses are also written here, from OPEN_BEFORE to OPEN_NEW.
 */
#include "scenes/outgame/select_stage/ui_select_stage.h"

#include <cmath>
#include <numbers>

#include "data/master_data_manager.h"
#include "data/user_data_manager.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/platform/input.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/scroll_view.h"
#include "framework/common/common_scene.h"
#include "framework/util/util.h"

namespace hexwatch {
namespace {

using FieldStatus = UserStoryData::FieldStatus;

FieldStatus StatusOf(int field_id) { return UserDataManager::GetFieldStatus(field_id); }

const std::vector<StoryFieldData>& FieldsInUse() { return Common().keepStoryData.use_story_field_data_array; }

const StoryFieldData* FieldInUse(int field_id) {
  for (const StoryFieldData& field : FieldsInUse()) {
    if (field.StoryFieldID == field_id) return &field;
  }
  return nullptr;
}

// The first event tied to the story decides, even if a later one is open. A story without an event
// has no exchange.
bool IsExchangeOpen(int story_id) {
  for (const ApiResponseMasterEvent& event : MasterDataManager::GetEventDataArray()) {
    if (event.story_id != story_id) continue;
    return Util::IsOpenNow(event.exchanging_available_start, event.exchanging_available_end);
  }
  return false;
}

double SecondsSince(DateTime start) { return std::chrono::duration<double>(WallClock::UtcNow() - start).count(); }

// Fast at first and slow towards the end: 0.5 gives about 0.71, and 1 gives 1. The callers pass
// the elapsed seconds unscaled.
float EaseOut(double t) { return static_cast<float>(std::sin(t * std::numbers::pi / 2)); }

}  // namespace

void UISelectStage::uiAwake() {
  template_line_object->SetActive(false);
  HideExchange();
  field_scroll_rect->on_scrolled.Add({this, &UISelectStage::ScrollViewListener});
  Hide();
}

void UISelectStage::Init(const StoryData& story, int select_field_id) {
  param_story_data_ = story;
  select_field_id_ = select_field_id;

  HideExchange();
  if (IsExchangeOpen(story.StoryID)) ShowExchange();

  const std::shared_ptr<Sprite> background = MasterDataManager::GetFieldBackground(story.StoryID);
  field_background_image->SetSprite(background);
  // Without a background the content takes the screen's size, so the symbols still have an area to
  // stand on.
  const Vec2 map_size = background ? background->size : kScreenSize;
  field_scroll_rect->content->transform().SetSizeDelta(map_size);
  field_scroll_rect->SetEnabled(CanDrag());

  // The old symbols are destroyed first, so Init can be called again for another story.
  for (const Handle<UIStageObject>& symbol : stage_obj_list_) {
    if (symbol) symbol->object().Destroy();
  }
  stage_obj_list_.clear();
  for (const StoryFieldData& field : FieldsInUse()) {
    if (field.StoryID != story.StoryID) continue;
    const std::shared_ptr<Template> symbol_template = MasterDataManager::GetFieldSymbolObject(field.StoryFieldID);
    UIStageObject* symbol = symbol_template ? symbol_template->Instantiate<UIStageObject>(stage_parent.get()) : nullptr;
    if (!symbol) {
      LOG_WARNING("the field {} has no symbol", field.StoryFieldID);
      continue;
    }
    stage_obj_list_.emplace_back(symbol);
    symbol->Show();
    symbol->SetStoryFieldID(field.StoryFieldID);
    symbol->SetStageName(field.GetStageName());
    symbol->SetScreenPosition(field.PosX, field.PosY);
    symbol->SetUIActionCallListener({this, &UISelectStage::StageObjectActionListener});
  }

  // The lines need a second pass because both ends must exist already. A field 12 whose
  // LinkFieldID is 11 gives the symbol of 11 a line to the symbol of 12. A field that got no
  // symbol above gets no line either.
  for (const Handle<UIStageObject>& symbol : stage_obj_list_) {
    for (const StoryFieldData& field : FieldsInUse()) {
      if (field.StoryID != story.StoryID || field.LinkFieldID != symbol->GetFieldID()) continue;
      for (const Handle<UIStageObject>& link : stage_obj_list_) {
        if (link->GetFieldID() == field.StoryFieldID) symbol->AddLine(*template_line_object, *link);
      }
    }
  }
  UpdateStageActive();
}

void UISelectStage::UpdateStageActive() {
  for (const Handle<UIStageObject>& symbol : stage_obj_list_) {
    const FieldStatus status = StatusOf(symbol->GetFieldID());
    if (status <= FieldStatus::CLOSE) {
      symbol->object().SetActive(false);
      continue;
    }
    if (symbol->GetFieldID() == select_field_id_) SetContentPosition(GetScrollCenter(*symbol));
    const StoryFieldData* field = FieldInUse(symbol->GetFieldID());
    // A field waiting to be opened stays hidden if it is linked to another, since the performance
    // is to reveal it. One without a link is shown at once, but gets its NEW mark only when its
    // status is OPEN_NEW.
    if (status == FieldStatus::OPEN_BEFORE && field && field->LinkFieldID > 0) {
      symbol->object().SetActive(false);
      symbol->SetNewVisible(false);
    } else {
      symbol->object().SetActive(true);
      symbol->SetNewVisible(status == FieldStatus::OPEN_NEW);
    }
    const std::vector<UIStageObject::LineParam> lines = symbol->GetLinkLineParamArray();
    for (int i = 0; i < std::ssize(lines); ++i) {
      const bool reached =
          lines[i].link_stage_object && StatusOf(lines[i].link_stage_object->GetFieldID()) > FieldStatus::CLOSE;
      symbol->SetLineActive(i, reached);
    }
  }
}

Vec2 UISelectStage::GetScrollCenter(const UIStageObject& symbol) const {
  // Measured from the middle of the view, which is 1920 by 1080 only on a 16:9 screen: a taller or a wider one shows
  // more of the map and leaves it less room to move.
  const GameObject& content = *field_scroll_rect->content;
  const Vec2 view = content.parent()->transform().Size();
  // A map no larger than the view gives a limit of 0 and so stays in place.
  const Vec2 limit = glm::max(content.transform().SizeDelta() - view, Vec2(0));
  const Vec2 p = symbol.GetPosition();
  const Vec2 half = view / 2.0f;
  // The content moves against the symbol's position, and y is negative downwards. With a view of
  // 1920 by 1080 and a map of 3000 by 2000, the limit is 1080 by 920. A symbol at (1500, -900)
  // gives (-540, 360); one at x = 2800 would ask for -1840 and is held at -1080, the map's right
  // edge.
  const float x = p.x - half.x < 0 ? 0 : -std::min(p.x - half.x, limit.x);
  const float y = p.y + half.y > 0 ? 0 : std::min(-(p.y + half.y), limit.y);
  return {x, y};
}

void UISelectStage::SetContentPosition(Vec2 position) {
  // Stopped first, so that a scroll still under way does not carry the content off the new
  // position.
  field_scroll_rect->StopMovement();
  field_scroll_rect->content->transform().SetAnchoredPosition(position);
}

void UISelectStage::makeOpenFieldList() {
  open_field_list_.clear();
  for (const StoryFieldData& field : FieldsInUse()) {
    if (param_story_data_ && field.StoryID == param_story_data_->StoryID &&
        StatusOf(field.StoryFieldID) == FieldStatus::OPEN_BEFORE) {
      open_field_list_.push_back(field.StoryFieldID);
    }
  }
}

void UISelectStage::makePerformanceLineList() {
  stage_open_line_list_.clear();
  makeOpenFieldList();
  if (open_field_list_.empty()) return;
  for (const Handle<UIStageObject>& symbol : stage_obj_list_) {
    for (const int field_id : open_field_list_) {
      if (const auto lines = symbol->GetLineParamArray(field_id)) {
        stage_open_line_list_.insert(stage_open_line_list_.end(), lines->begin(), lines->end());
      } else if (StatusOf(field_id) == FieldStatus::OPEN_BEFORE) {
        UserDataManager::UpdateFieldStatus(field_id, FieldStatus::OPEN_NEW);
      }
    }
  }
}

void UISelectStage::StartSymbolOpen() {
  if (is_symbol_open_) return;
  makePerformanceLineList();
  // With no lines to play the map is only refreshed, and neither SymbolOpen nor SymbolOpenEnd is
  // reported.
  if (stage_open_line_list_.empty()) {
    UpdateStageActive();
    return;
  }
  stage_open_line_ended_count_ = 0;
  SetContentPosition(GetScrollCenter(*stage_open_line_list_.front().stage_object));
  // UpdateStageActive may have shown these lines already, so all are hidden before they are drawn
  // one by one.
  for (const UIStageObject::LineParam& line : stage_open_line_list_) line.LineActive(false);
  BeginLine(stage_open_line_list_.front());
  field_scroll_rect->SetEnabled(false);
  SetButtonsDisabled(true);
  CallAction(Action::SymbolOpen);
  is_symbol_open_ = true;
}

void UISelectStage::BeginLine(const UIStageObject::LineParam& line) {
  Transform& place = line.line_rect_transform->transform();
  // The full size is saved before the line is shrunk. There is one end_size_ and one start time
  // for all lines, so the next line may begin only when this one has its size back.
  end_size_ = place.SizeDelta();
  // The first line starts as a point, the others at their own thickness.
  place.SetSizeDelta({0, stage_open_line_ended_count_ > 0 ? end_size_.y : 0});
  line.StageObjectActive(true);
  line.LineActive(true);
  // The symbol at the far end stays hidden until the line has reached it.
  line.LinkStageObjectActive(false);
  stage_open_start_time_ = WallClock::UtcNow();
}

void UISelectStage::updateStageOpen() {
  if (stage_open_line_ended_count_ < std::ssize(stage_open_line_list_)) {
    const UIStageObject::LineParam& line = stage_open_line_list_[stage_open_line_ended_count_];
    const double t = SecondsSince(stage_open_start_time_);
    const Vec2 from = GetScrollCenter(*line.stage_object);
    const Vec2 to = GetScrollCenter(*line.link_stage_object);
    Transform& place = line.line_rect_transform->transform();
    if (t < STAGE_OPEN_TIME) {
      place.SetSizeDelta({end_size_.x * EaseOut(t), end_size_.y});
      SetContentPosition(from + (to - from) * EaseOut(t));
      return;
    }
    // The exact end values are set here, since the last step before the time limit may fall short
    // of them.
    place.SetSizeDelta(end_size_);
    line.LinkStageObjectActive(true);
    line.link_stage_object->Show();
    SetContentPosition(to);
    ++stage_open_line_ended_count_;
    if (stage_open_line_ended_count_ < std::ssize(stage_open_line_list_)) {
      BeginLine(stage_open_line_list_[stage_open_line_ended_count_]);
    }
    // Returns even after the last line, so the closing step below runs in the next update, when
    // the count equals the list's size.
    return;
  }

  // Cleared so that UpdateStageActive does not jump from the field just opened back to the one
  // chosen before.
  select_field_id_ = 0;
  // Has to come before UpdateStageActive, which would hide a linked start field that is still
  // OPEN_BEFORE.
  for (const UIStageObject::LineParam& line : stage_open_line_list_) {
    const int start_id = line.stage_object->GetFieldID();
    if (StatusOf(start_id) == FieldStatus::OPEN_BEFORE)
      UserDataManager::UpdateFieldStatus(start_id, FieldStatus::OPEN_NEW);
  }
  UpdateStageActive();
  field_scroll_rect->SetEnabled(CanDrag());
  SetButtonsDisabled(false);
  CallAction(Action::SymbolOpenEnd);
  is_symbol_open_ = false;
}

void UISelectStage::SetButtonsDisabled(bool disabled) {
  for (const Handle<UIStageObject>& symbol : stage_obj_list_) symbol->SetSelectDisabled(disabled);
}

// The story's category decides whether the map can be dragged; without a story or a known category
// it stays fixed. Init therefore stores the story before asking.
bool UISelectStage::CanDrag() const {
  if (!param_story_data_) return false;
  const StoryCategoryData* category = MasterDataManager::GetStoryCategoryData(param_story_data_->StoryCategoryID);
  return category && category->UseStoryBanner;
}

void UISelectStage::ShowExchange() { event_exchange_object->SetActive(true); }
void UISelectStage::HideExchange() { event_exchange_object->SetActive(false); }

void UISelectStage::SetExchangeTokenImage(std::shared_ptr<Sprite> sprite) {
  event_exchange_token_image->SetSprite(std::move(sprite));
}

void UISelectStage::SetExchangeTokenNum(int count) { event_exchange_token_num_text->SetText(std::to_string(count)); }

void UISelectStage::ScrollViewListener() {
  // Code moves the content too, so a scroll counts as the player's only while the pointer is down.
  // The flag merges several scroll events into one report per update.
  const PointerState& pointer = Input::Pointer();
  if (pointer.held || pointer.pressed) is_scroll_start_ = true;
}

void UISelectStage::uiUpdate() {
  if (is_symbol_open_) updateStageOpen();
  if (is_scroll_start_) {
    // A scroll during the performance is dropped, not reported later, because the flag is cleared
    // either way.
    if (!is_symbol_open_) CallAction(Action::ScrollStart);
    is_scroll_start_ = false;
  }
}

void UISelectStage::StageObjectActionListener(UIBase&, std::string_view action, const Params& params) {
  if (action != "Select") return;
  // Remembered so that a later UpdateStageActive centres the map on this field. Without an id in
  // the parameters the previous choice stands.
  select_field_id_ = params.GetInt("story_field_id", select_field_id_);
  CallAction(Action::SelectField, {{"FieldID", select_field_id_}});
}

void UISelectStage::uiButtonClick(Button& button) {
  if (button.object().name() == "ExchangeButton") CallAction(Action::Exchange);
}

}  // namespace hexwatch
