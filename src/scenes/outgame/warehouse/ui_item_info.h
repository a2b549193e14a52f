// The window over the warehouse that tells about one item and, for an item that can be used, lets the player choose
// how many to use: plus and minus repeat while held, faster and faster, and Max and Min jump. OK reports "Use" with
// "UseItemID", "UseNum" and "HaveNum" and leaves the window open; the owner hides it once the use is done. "Mask" steps
// back one frame, and from the first it closes the window and reports "Close". The window sends nothing itself.
#pragma once

#include <string>

#include "engine/core/date_time.h"
#include "framework/panel/ui_base.h"

namespace hexwatch {

class Image;
class ScrollView;

class UIItemInfo : public UIBase {
 public:
  enum class Action { Close, Use };
  enum class Frame { MAIN, DETAIL, USE_NORMAL, USE_STAMINA };

  static constexpr int INTERVAL_MILLISECONDS = 500;
  static constexpr int kShortestIntervalMilliseconds = 50;

  void Init(int item_id);
  void SetEnabledButton(bool use_use_button, bool use_detail_button);
  void changeFrame(Frame frame);
  void UpdatePlusMinusButton(std::string_view btn_name);
  void UpdateLanguage() override;

  Frame CurrentFrame() const { return current_frame; }
  int UseNum() const { return use_num; }

  Handle<GameObject> main_frame_obj;
  OptionalHandle<GameObject> detail_frame_obj;
  Handle<GameObject> use_frame_obj;
  Handle<GameObject> use_frame_in_normal_obj;
  Handle<GameObject> use_frame_in_stamina_obj;
  Handle<Image> icon_image;
  Handle<RichText> item_name_text;
  Handle<RichText> item_num_text;
  Handle<RichText> item_info_text;
  Handle<ScrollView> info_scroll_rect;
  OptionalHandle<Button> detail_button;
  Handle<Button> use_button;
  Handle<Image> use_frame_in_icon_image;
  Handle<RichText> use_frame_in_have_num_text;
  Handle<RichText> use_frame_in_num_text;
  Handle<RichText> use_frame_in_info_text;
  Handle<RichText> use_frame_in_now_value_text;
  Handle<RichText> use_frame_in_now_max_value_text;
  Handle<RichText> use_frame_in_use_value_text;
  Handle<RichText> use_frame_in_use_max_value_text;
  Handle<Button> ok_button;
  DERIVED_FIELDS(UIBase, main_frame_obj, detail_frame_obj, use_frame_obj, use_frame_in_normal_obj,
                 use_frame_in_stamina_obj, icon_image, item_name_text, item_num_text, item_info_text, info_scroll_rect,
                 detail_button, use_button, use_frame_in_icon_image, use_frame_in_have_num_text, use_frame_in_num_text,
                 use_frame_in_info_text, use_frame_in_now_value_text, use_frame_in_now_max_value_text,
                 use_frame_in_use_value_text, use_frame_in_use_max_value_text, ok_button)

 private:
  void uiAwake() override;
  void uiUpdate() override;
  void uiButtonClick(Button& button) override;
  void uiButtonDown(Button& button, EventTrigger& trigger) override;
  void uiButtonUp(Button& button, EventTrigger& trigger) override;
  void uiButtonEnter(Button& button, EventTrigger& trigger) override;
  void uiButtonExit(Button& button, EventTrigger& trigger) override;

  int HeldNum() const;
  // After every change of the count: OK only with a whole step, and the texts anew.
  void AfterCountChange();
  void updateUseInfoText();
  void updateUseStaminaInfoText();

  int param_item_id = 0;
  int param_add_num = 1;
  int param_stamina = 0;
  Frame current_frame = Frame::MAIN;
  int use_num = 0;
  int use_max = 0;
  bool is_keep_down = false;
  bool is_keep_on_btn = false;
  DateTime keep_btn_time;
  int keep_btn_interval_ms = INTERVAL_MILLISECONDS;
  std::string keep_btn_name;
};

}  // namespace hexwatch
