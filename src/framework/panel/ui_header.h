// The bar at the top of the screens outside battle: back and home buttons or the player's plate on the left, three
// counters on the right. A counter that has been given a kind follows the player's data from then on. It reports
// "Back", "Home", "StaminaPlus" and "SwlPlus". Scenes place the layout "common/header" and call SetUp when they become
// ready.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "framework/panel/ui_base.h"

namespace hexwatch {

class Image;
class Slider;
struct Sprite;

class UIHeader : public UIBase {
 public:
  enum class Mode { None, Home, Minimum, Normal };
  enum class Action { Back, Home, StaminaPlus, SwlPlus };

  static constexpr int kCounterCount = 3;

  struct Parts {
    bool back = false;
    bool home = false;
    bool player_info = false;
    bool counters = false;  // Coins, stamina and gems, in that order.
  };

  static std::string_view GetActionName(Action action) { return EnumName(action); }

  // The usual set-up in one call: SetUp({.back = true, .home = true, .counters = true}, {this, &MyScene::OnHeader}).
  void SetUp(Parts parts, UIActionCall listener);

  // Hides every part and takes the counters' kinds away.
  void Init();
  void ChangeMode(Mode mode);
  // The mode that ChangeMode set last.
  Mode SelectMode() const { return select_mode_; }

  void ShowPlayerInfo(bool visible);
  void UpdatePlayerInfo();

  void ShowLeftButtons(bool show_back, bool show_home);
  void ButtonsEnabled() { SetLeftButtonsInteractable(true); }
  void ButtonsDisabled() { SetLeftButtonsInteractable(false); }
  void BackButtonEnabled();

  // An index outside the counters is ignored.
  void ShowRightParams(bool show_param1, bool show_param2, bool show_param3);
  void ChangeRightParamMode(int index, bool use_max, bool use_plus_button);
  void ChangeRightParamValue(int index, std::int64_t value, std::int64_t max_value);
  void ChangeRightParamMode_SetDoller(int index, int initial_value);
  void ChangeRightParamMode_SetStamina(int index, int initial_value, int initial_max_value);
  void ChangeRightParamMode_SetSWL(int index, std::int64_t initial_value);

  struct Counter {
    Handle<Button> frame;
    Handle<Image> icon;
    Handle<RichText> value_text;
    Handle<RichText> slash_text;
    Handle<RichText> max_value_text;
    Handle<Image> plus_icon;
    FIELDS(frame, icon, value_text, slash_text, max_value_text, plus_icon)
  };

  std::shared_ptr<Sprite> doller_icon;
  std::shared_ptr<Sprite> stamina_icon;
  std::shared_ptr<Sprite> swl_icon;
  Color doller_icon_color;
  Color stamina_icon_color;
  Handle<GameObject> player_info_parent;
  Handle<RichText> player_level_text;
  Handle<RichText> player_name_text;
  Handle<RichText> player_id_text;
  Handle<Slider> exp_slider;
  Handle<RichText> exp_percent_text;
  Handle<GameObject> left_buttons_parent;
  Handle<Button> back_button;
  Handle<Button> home_button;
  Handle<GameObject> right_param_parent;
  std::array<Counter, kCounterCount> counters;
  // Where a counter's value stands, by what it has to make room for.
  float value_x_with_max = 0;
  float value_x_with_plus = 0;
  float value_x_alone = 0;
  DERIVED_FIELDS(UIBase, doller_icon, stamina_icon, swl_icon, doller_icon_color, stamina_icon_color, player_info_parent,
                 player_level_text, player_name_text, player_id_text, exp_slider, exp_percent_text, left_buttons_parent,
                 back_button, home_button, right_param_parent, counters, value_x_with_max, value_x_with_plus,
                 value_x_alone)

 private:
  static constexpr int kNoCounter = -1;

  void uiAwake() override { Init(); }
  void uiUpdate() override;
  void uiShow() override { UpdateLanguage(); }
  void uiButtonClick(Button& button) override;

  void SetLeftButtonsInteractable(bool interactable);
  void ShowPlus(int index, bool shown);

  Mode select_mode_ = Mode::None;
  int doller_param_index_ = kNoCounter;
  int stamina_param_index_ = kNoCounter;
  int swl_param_index_ = kNoCounter;
};

}  // namespace hexwatch
