/*
 * Fills two kinds of item icon and reports taps on them to their owners. Neither keeps its counts
 * in a field: the numbers live in the text on screen and are parsed back when asked for.
 * ItemIconPanel passes itself to its listener, while UIItemIcon changes its use count within the
 * limit of the held count and then raises an action.
 */
#include "scenes/shared/item_icon_panel.h"

#include "assets/resource_manager.h"
#include "data/master_data_manager.h"
#include "engine/core/string_utils.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rich_text.h"
#include "framework/localized_text.h"
#include "framework/panel/localize_rich_text.h"
#include "framework/util/util.h"
#include "net/connect_manager.h"

namespace hexwatch {

void ItemIconPanel::OnCreate() {
  if (button) button->on_click.Add({this, &ItemIconPanel::IconClick});
}

void ItemIconPanel::Init(int item_id, bool use_name, bool use_num, bool use_button, const std::string& expiring) {
  // Must be set before SetImage, which picks the sprite by this id.
  id = item_id;
  const ApiResponseMasterItemData* item = MasterDataManager::GetItemData(item_id);
  name_text->object().SetActive(use_name);
  num_frame_obj->SetActive(use_num);
  button->SetInteractable(use_button);
  SetImage();
  // An item that the master does not know shows an empty name.
  SetName(item ? item->Name() : std::string());
  if (expiring.empty()) {
    limit_frame_object->SetActive(false);
  } else {
    limit_frame_object->SetActive(true);
    limit_text->SetText(UiText(kLimitTextNo, DaysLeft(expiring)));
  }
  UpdateLocalizeText();
}

// An end 71 hours away gives 2, and one that passed 12 hours ago gives 0. A text that cannot be
// parsed gives 0 as well, so 0 alone does not tell these cases apart.
int ItemIconPanel::DaysLeft(const std::string& expiring) {
  const std::optional<DateTime> end = Util::ConvDateTimeParse_UTC(expiring);
  if (!end) return 0;
  const auto left = *end - ConnectManager::GetServerTimeAtDateTime_UTC();
  return static_cast<int>(std::chrono::duration_cast<std::chrono::days>(left).count());
}

void ItemIconPanel::SetImage() { icon_image->SetSprite(ResourceManager::Instance().GetItemIcon(id)); }

void ItemIconPanel::SetName(std::string name) { name_text->SetText(std::move(name)); }

std::string ItemIconPanel::GetName() const { return name_text->Text(); }

void ItemIconPanel::SetNameColor(Color color) { name_text->SetColor(color); }

void ItemIconPanel::SetNum(int num) { num_text->SetText(std::to_string(num)); }

int ItemIconPanel::GetNum() const { return ParseInt(num_text->Text()).value_or(0); }

void ItemIconPanel::SetGetTextVisible(bool is_visible) {
  get_text->object().SetActive(is_visible);
  if (get_mark_object) get_mark_object->SetActive(is_visible);
}

void ItemIconPanel::IconClick() { click_listener(*this); }

void ItemIconPanel::UpdateLocalizeText() {
  for (LocalizeRichTextUI* text : localize_text_array) {
    text->UpdateFont();
    text->UpdateLocalizeText();
  }
}

void UIItemIcon::uiAwake() {
  minus_button->object().SetActive(false);
  use_value_text->object().SetActive(false);
}

// The use count goes back to 0, which also hides its text and the minus button.
void UIItemIcon::Init(int item_id, int value, std::shared_ptr<Sprite> sprite) {
  ItemID = item_id;
  SetValue(value);
  SetUseValue(0);
  ChangeSprite(std::move(sprite));
}

void UIItemIcon::SetValue(int value) { value_text->SetText(std::to_string(value)); }

int UIItemIcon::GetValue() const { return ParseInt(value_text->Text()).value_or(0); }

// 3 is stored as "+3". Zero or less is stored as an empty text, so a negative count reads back as
// 0.
void UIItemIcon::SetUseValue(int value) {
  const bool shown = value > 0;
  use_value_text->SetText(shown ? "+" + std::to_string(value) : std::string());
  use_value_text->object().SetActive(shown);
  minus_button->object().SetActive(shown);
}

int UIItemIcon::GetUseValue() const {
  const std::string& text = use_value_text->Text();
  // Drops the leading plus that SetUseValue wrote; an empty text has none to drop.
  return text.empty() ? 0 : ParseInt(std::string_view(text).substr(1)).value_or(0);
}

void UIItemIcon::ChangeSprite(std::shared_ptr<Sprite> sprite) { icon_img->SetSprite(std::move(sprite)); }

void UIItemIcon::uiButtonClick(Button& button) {
  const std::string& name = button.object().name();
  // With 5 held the count stops at 5. It changes before the action is raised, so a listener that
  // calls GetUseValue reads the new count.
  if (name == "IconButton" && GetUseValue() < GetValue()) {
    AddUseValue(1);
    CallAction(Action::Plus);
  } else if (name == "MinusButton" && GetUseValue() > 0) {
    AddUseValue(-1);
    CallAction(Action::Minus);
  }
}

}  // namespace hexwatch
