// The icons of items, as grids and lists across the game show them.
//
// ItemIconPanel is a plain component: its owner fills it with Init, and a tap on it reaches the owner's listener with
// the icon itself. The time-limit frame shows the whole days left of an entry that expires, counted on the server's
// clock. UIItemIcon is a panel with a count of items to use, which its icon raises and its minus button lowers.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/panel/ui_base.h"

namespace hexwatch {

class Button;
class Image;
class LocalizeRichTextUI;
class RichText;
struct Sprite;

class ItemIconPanel : public Component {
 public:
  using ClickListener = Delegate<void(ItemIconPanel&)>;

  // UI text with the days left as {0}.
  static constexpr int kLimitTextNo = 40;

  // An empty `expiring` means no limit.
  void Init(int item_id, bool use_name, bool use_num, bool use_button, const std::string& expiring);
  void SetImage();
  void SetName(std::string name);
  std::string GetName() const;
  void SetNameColor(Color color);
  void SetNum(int num);
  // 0 for a text that is not a number.
  int GetNum() const;
  void SetGetTextVisible(bool is_visible);
  int GetID() const { return id; }
  void SetClickListener(ClickListener listener) { click_listener = std::move(listener); }
  void IconClick();
  void UpdateLocalizeText();

  // The whole days from now on the server's clock to the UTC time, truncated toward zero.
  static int DaysLeft(const std::string& expiring);

  std::vector<Handle<LocalizeRichTextUI>> localize_text_array;
  Handle<Image> icon_image;
  Handle<RichText> name_text;
  Handle<GameObject> num_frame_obj;
  Handle<RichText> num_text;
  Handle<RichText> get_text;
  OptionalHandle<GameObject> get_mark_object;  // Shown with `get_text`: what marks the icon as received besides it.
  Handle<Button> button;
  Handle<GameObject> limit_frame_object;
  Handle<RichText> limit_text;
  FIELDS(localize_text_array, icon_image, name_text, num_frame_obj, num_text, get_text, get_mark_object, button,
         limit_frame_object, limit_text)

  ClickListener click_listener;

 private:
  void OnCreate() override;

  int id = 0;
};

class UIItemIcon : public UIBase {
 public:
  enum class Action { Plus, Minus };

  void Init(int item_id, int value, std::shared_ptr<Sprite> sprite);
  void SetValue(int value);
  int GetValue() const;
  void SetUseValue(int value);
  int GetUseValue() const;
  void AddUseValue(int num) { SetUseValue(GetUseValue() + num); }
  void ChangeSprite(std::shared_ptr<Sprite> sprite);

  Handle<Image> icon_img;
  Handle<RichText> use_value_text;
  Handle<RichText> value_text;
  Handle<Button> minus_button;
  DERIVED_FIELDS(UIBase, icon_img, use_value_text, value_text, minus_button)

  int ItemID = -1;

 private:
  void uiAwake() override;
  void uiButtonClick(Button& button) override;
};

}  // namespace hexwatch
