// The map of one story: its background in a scroll view, a symbol for each field in use and the lines that join a
// field to those reached through it. Fields that are not open are hidden and newly opened ones marked. A field that
// has just been reached is revealed by its line growing towards it while the view pans along, one second a line.
//
// It reports "SelectField" (with "FieldID"), "SymbolOpen" and "SymbolOpenEnd" around the reveal, "ScrollStart" when
// the player begins to drag the map, and "Exchange".
#pragma once

#include <optional>
#include <vector>

#include "data/master/story_masters.h"
#include "engine/core/date_time.h"
#include "engine/platform/screen.h"
#include "framework/panel/ui_base.h"
#include "scenes/outgame/select_stage/ui_stage_object.h"

namespace hexwatch {

class Image;
class RichText;
class ScrollView;
struct Sprite;

class UISelectStage : public UIBase {
 public:
  enum class Action { SelectField, SymbolOpen, SymbolOpenEnd, ScrollStart, Exchange };

  static constexpr double STAGE_OPEN_TIME = 1.0;
  static constexpr Vec2 kScreenSize{kReferenceWidth, kReferenceHeight};

  void Init(const StoryData& story, int select_field_id);
  void UpdateStageActive();
  void StartSymbolOpen();
  bool IsSymbolOpening() const { return is_symbol_open_; }
  void ShowExchange();
  void HideExchange();
  void SetExchangeTokenImage(std::shared_ptr<Sprite> sprite);
  void SetExchangeTokenNum(int count);
  // Bound to the scroll view's movement.
  void ScrollViewListener();

  // Where the content must be for the symbol to show in the middle of the view, without passing the map's edges.
  Vec2 GetScrollCenter(const UIStageObject& symbol) const;
  const std::vector<Handle<UIStageObject>>& Symbols() const { return stage_obj_list_; }

  Handle<ScrollView> field_scroll_rect;
  Handle<Image> field_background_image;
  Handle<GameObject> stage_parent;
  Handle<GameObject> template_line_object;
  Handle<GameObject> event_exchange_object;
  Handle<RichText> event_exchange_token_num_text;
  Handle<Image> event_exchange_token_image;
  DERIVED_FIELDS(UIBase, field_scroll_rect, field_background_image, stage_parent, template_line_object,
                 event_exchange_object, event_exchange_token_num_text, event_exchange_token_image)

 private:
  void uiAwake() override;
  void uiShow() override { UpdateLanguage(); }
  void uiUpdate() override;
  void uiButtonClick(Button& button) override;

  void StageObjectActionListener(UIBase& panel, std::string_view action, const Params& params);
  void makePerformanceLineList();
  void makeOpenFieldList();
  void updateStageOpen();
  void BeginLine(const UIStageObject::LineParam& line);
  void SetContentPosition(Vec2 position);
  void SetButtonsDisabled(bool disabled);
  bool CanDrag() const;

  std::optional<StoryData> param_story_data_;
  int select_field_id_ = 0;
  std::vector<Handle<UIStageObject>> stage_obj_list_;
  std::vector<int> open_field_list_;
  bool is_scroll_start_ = false;
  Vec2 end_size_{0};
  DateTime stage_open_start_time_{};  // The reveal keeps to the wall clock, however slow the steps.
  bool is_symbol_open_ = false;
  std::vector<UIStageObject::LineParam> stage_open_line_list_;
  int stage_open_line_ended_count_ = 0;
};

}  // namespace hexwatch
