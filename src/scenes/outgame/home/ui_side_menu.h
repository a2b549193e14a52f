// The side menu in which the player arranges the home screen. Its position tab drags the partner's picture within
// fixed limits and scales it with a slider; its background tab picks one of the backgrounds held, with a "New" mark on
// those never picked. It edits the live picture; the home scene saves on "OK", restores on "Cancel", goes back to the
// default on "Reset" and shows a picked background on "SelectBG".
#pragma once

#include <string>
#include <vector>

#include "framework/panel/ui_base.h"

namespace hexwatch {

class EventTrigger;
class Image;
class RichText;
class ScrollView;
class Slider;
struct PointerEvent;

class UISideMenu : public UIBase {
 public:
  enum class Action { Cancel, OK, SelectBG, Reset };
  enum class Mode { None, CharacterPosition, Background };

  static constexpr float X_Min = -500;
  static constexpr float X_Max = 2500;
  static constexpr float Y_Min = -700;
  static constexpr float Y_Max = 1700;

  struct ScrollItem {
    int item_id = 0;
    Handle<GameObject> obj;
    Handle<GameObject> select_obj;
    Handle<GameObject> new_obj;
    Handle<Image> img;
    Handle<Button> btn;
  };

  static std::string PositionText(Vec2 pos);
  static std::string SizeText(float scale);
  static Vec2 ClampPosition(Vec2 pos);
  // The background items that the list offers: those held, and always the default.
  static std::vector<int> ListedBackgrounds();

  void Init(GameObject& character_image);
  void SetCharacterPos(Vec2 pos);
  void SetCharacterScale(float scale);
  void OnScaleSliderValueChange(float value);
  int GetSelectId() const { return select_item_id; }
  void InitBackground();
  Mode GetMode() const { return select_mode; }

  Handle<Button> char_btn;
  Handle<Button> bg_btn;
  Handle<GameObject> char_select_btn;
  Handle<GameObject> bg_select_btn;
  Handle<GameObject> position_panel_obj;
  Handle<GameObject> background_panel_obj;
  Handle<Slider> slider;
  Handle<RichText> position_text;
  Handle<RichText> size_text;
  Handle<ScrollView> scroll_rect;
  Handle<GameObject> template_scroll_item_obj;
  Handle<EventTrigger> drag_area;
  DERIVED_FIELDS(UIBase, char_btn, bg_btn, char_select_btn, bg_select_btn, position_panel_obj, background_panel_obj,
                 slider, position_text, size_text, scroll_rect, template_scroll_item_obj, drag_area)

 private:
  void uiAwake() override;
  void uiStart() override;
  bool uiReady() override;
  void uiButtonClick(Button& button) override;

  void OnBeginDrag(const PointerEvent& event);
  void OnDrag(const PointerEvent& event);
  void ChangeMode(Mode mode);
  void makeScrollItem();
  void ScrollItemButtonListener(int item_id);
  Vec2 CanvasPoint(Vec2 screen) const;

  std::vector<ScrollItem> scroll_item_list;
  Mode select_mode = Mode::None;
  Handle<GameObject> ref_character_image;
  int select_item_id = 0;
  Vec2 dragStartPosition{};
  Vec2 dragStartCharacterPosition{};
};

}  // namespace hexwatch
