// The window in which the player restores stamina at once, with recovery items or gems. It lists the recovery items
// held, those that expire first at the top, and gems last; the player picks one and a count, and the window reports
// "OK" with "UseItemID" and "UseNum", or "Close". The host sends the request and calls Init again once it is answered;
// ShopStaminaFlow does all of that for a scene with a header.
#pragma once

#include <string>
#include <vector>

#include "framework/panel/hold_repeat.h"
#include "framework/panel/ui_base.h"

namespace hexwatch {

class ItemIconPanel;
class RichText;
class ScrollView;
struct Template;
struct UserInventoryData;

class UIStaminaRecovery : public UIBase {
 public:
  enum class Action { Close, OK };

  static constexpr int kGemItemId = 1;
  static constexpr int kGemRecovery = 100;
  static constexpr int INTERVAL_MILLISECONDS = HoldRepeat::kFirstIntervalMs;
  // UI texts: the countdown with {0}, and the amount restored with {0}.
  static constexpr int kCountdownTextNo = 19001;
  static constexpr int kInfoTextNo = 19002;

  void Init();
  void SelectItem(int item_id);

  // What one use of the item restores.
  static int RecoveryValue(int item_id);
  // Whether `a` is listed before `b`.
  static bool Sort_LimitItem(const UserInventoryData& a, const UserInventoryData& b);
  // "m:ss" until the next point comes back by itself.
  static std::string CountdownText(std::int64_t recovery_time_ms, std::int64_t now_ms);

  Handle<GameObject> mask_object;
  Template item_template;
  Handle<ScrollView> scroll_rect;
  Handle<GameObject> select_frame_rect_transform;
  Handle<RichText> stamina_value_text;
  Handle<RichText> recovery_stamina_value_text;
  Handle<RichText> message_time_text;
  Handle<RichText> info_text;
  Handle<Button> ok_button;
  Handle<GameObject> use_number_object;
  Handle<RichText> use_num_text;
  // Where the selection frame sits on the chosen item.
  Vec2 select_frame_position{};
  DERIVED_FIELDS(UIBase, mask_object, item_template, scroll_rect, select_frame_rect_transform, stamina_value_text,
                 recovery_stamina_value_text, message_time_text, info_text, ok_button, use_number_object, use_num_text,
                 select_frame_position)

 private:
  void uiAwake() override;
  void uiUpdate() override;
  void uiShow() override { UpdateLanguage(); }
  void uiButtonClick(Button& button) override;
  void uiButtonDown(Button& button, EventTrigger& trigger) override;
  void uiButtonUp(Button& button, EventTrigger& trigger) override;
  void uiButtonEnter(Button& button, EventTrigger& trigger) override;
  void uiButtonExit(Button& button, EventTrigger& trigger) override;

  void makeItems();
  void AddEntry(int item_id, int amount, const std::string& expiring);
  void OnItemClick(ItemIconPanel& icon);
  void UpdatePlusMinusButton(std::string_view button_name);
  void UpdateValues();
  void updateAutoRecoveryMessage();

  std::vector<Handle<ItemIconPanel>> item_icon_list;
  int select_item_id = -1;
  int use_num_value = 0;
  int item_max = 0;
  int before_stamina_value = -1;
  HoldRepeat hold_;
};

}  // namespace hexwatch
