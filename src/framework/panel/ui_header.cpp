/*
 * Fills the header from the player's data and reports its clicks. SetUp clears everything through
 * Init and then shows the chosen parts, while ChangeMode shows a fixed set of parts instead.
 * Giving a counter its kind lays it out and stores its index, and uiUpdate uses the stored indices
 * to rewrite values that have changed. The player's plate is not followed in this way: its texts
 * change only when UpdatePlayerInfo runs.
 */
#include "framework/panel/ui_header.h"

#include "data/master_data_manager.h"
#include "data/user_data_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/slider.h"

namespace hexwatch {
namespace {

// The maximum depends on the level, which is worked out from the experience, so it can change
// while the header is up.
int StaminaMax() {
  return MasterDataManager::GetUserStaminaMax(UserDataCalculator::GetPlayerLevel(UserDataManager::GetPlayerExp()));
}

}  // namespace

void UIHeader::SetUp(Parts parts, UIActionCall listener) {
  // Has to come first, as it would undo the parts and the counter kinds set below.
  Init();
  SetUIActionCallListener(std::move(listener));
  ShowLeftButtons(parts.back, parts.home);
  if (parts.player_info) ShowPlayerInfo(true);
  if (parts.counters) {
    ShowRightParams(true, true, true);
    ChangeRightParamMode_SetDoller(0, UserDataManager::GetDoller());
    ChangeRightParamMode_SetStamina(1, UserDataManager::GetStamina(), StaminaMax());
    ChangeRightParamMode_SetSWL(2, UserDataManager::GetPlayerTotalSWL());
  }
  Show();
}

void UIHeader::Init() {
  ChangeMode(Mode::None);
  doller_param_index_ = stamina_param_index_ = swl_param_index_ = kNoCounter;
}

// Normal shows the left buttons and the counters, Minimum the buttons alone, Home the plate and
// the counters, and None nothing. The counters' kinds stay as they were.
void UIHeader::ChangeMode(Mode mode) {
  select_mode_ = mode;
  const bool has_buttons = mode == Mode::Normal || mode == Mode::Minimum;
  const bool has_counters = mode == Mode::Normal || mode == Mode::Home;
  player_info_parent->SetActive(mode == Mode::Home);
  ShowLeftButtons(has_buttons, has_buttons);
  ShowRightParams(has_counters, has_counters, has_counters);
  if (!has_counters) return;
  ShowPlus(0, true);
  ShowPlus(1, true);
}

// The plate's texts are refreshed when it is hidden, too.
void UIHeader::ShowPlayerInfo(bool visible) {
  player_info_parent->SetActive(visible);
  UpdatePlayerInfo();
}

void UIHeader::UpdatePlayerInfo() {
  const std::int64_t exp = UserDataManager::GetPlayerExp();
  player_level_text->SetText(std::to_string(UserDataCalculator::GetPlayerLevel(exp)));
  player_id_text->SetText("ID:" + UserDataManager::GetUUID());
  player_name_text->SetText(UserDataManager::GetPlayerName());

  // The bar runs from the level's start to the next one's, as the battle result's does. The top level has no next
  // one, and shows a full bar.
  const std::int64_t lo = UserDataCalculator::GetPlayerBeforeExp(exp);
  const std::int64_t hi = UserDataCalculator::GetPlayerNextExp(exp);
  // Leaving here also keeps hi - lo from being zero in the division below.
  if (hi <= lo) {
    exp_slider->SetRange(0, 1);
    exp_slider->SetValue(1);
    exp_percent_text->SetText("100%");
    return;
  }
  exp_slider->SetRange(static_cast<float>(lo), static_cast<float>(hi));
  exp_slider->SetValue(static_cast<float>(exp));
  // Whole-number division rounds down. For a level from 100 to 300, an experience of 150 gives
  // 5000 / 200 = 25%, and 299 gives 19900 / 200 = 99%, so 100% does not appear before the next
  // level is reached.
  exp_percent_text->SetText(fmt::format("{}%", (exp - lo) * 100 / (hi - lo)));
}

void UIHeader::ShowLeftButtons(bool show_back, bool show_home) {
  // The parent stays on as long as either button needs it.
  left_buttons_parent->SetActive(show_back || show_home);
  back_button->object().SetActive(show_back);
  home_button->object().SetActive(show_home);
}

void UIHeader::SetLeftButtonsInteractable(bool interactable) {
  back_button->SetInteractable(interactable);
  home_button->SetInteractable(interactable);
}

void UIHeader::BackButtonEnabled() { back_button->SetInteractable(true); }

void UIHeader::ShowRightParams(bool show_param1, bool show_param2, bool show_param3) {
  right_param_parent->SetActive(show_param1 || show_param2 || show_param3);
  counters[0].frame->object().SetActive(show_param1);
  counters[1].frame->object().SetActive(show_param2);
  counters[2].frame->object().SetActive(show_param3);
}

// The frame itself is the button, so a counter without its plus takes no clicks either.
void UIHeader::ShowPlus(int index, bool shown) {
  counters[index].frame->SetInteractable(shown);
  counters[index].plus_icon->object().SetActive(shown);
}

void UIHeader::ChangeRightParamMode(int index, bool use_max, bool use_plus_button) {
  if (!InRange(index, counters)) return;
  const Counter& counter = counters[index];
  counter.slash_text->object().SetActive(use_max);
  counter.max_value_text->object().SetActive(use_max);
  ShowPlus(index, use_plus_button);
  // The maximum takes precedence: stamina has both a maximum and a plus, and stands at
  // value_x_with_max.
  const float x = use_max ? value_x_with_max : use_plus_button ? value_x_with_plus : value_x_alone;
  counter.value_text->transform().SetAnchoredPosition({x, 0});
}

void UIHeader::ChangeRightParamValue(int index, std::int64_t value, std::int64_t max_value) {
  if (!InRange(index, counters)) return;
  counters[index].value_text->SetText(std::to_string(value));
  // Written even where ChangeRightParamMode has hidden the text; the kinds without a maximum pass
  // 0.
  counters[index].max_value_text->SetText(std::to_string(max_value));
}

void UIHeader::ChangeRightParamMode_SetDoller(int index, int initial_value) {
  if (!InRange(index, counters)) return;
  ChangeRightParamMode(index, /*use_max=*/false, /*use_plus_button=*/false);
  ChangeRightParamValue(index, initial_value, 0);
  counters[index].icon->SetSprite(doller_icon);
  counters[index].icon->SetColor(doller_icon_color);
  // From here on uiUpdate keeps this counter current. An index turned away above leaves the
  // earlier one in place.
  doller_param_index_ = index;
}

void UIHeader::ChangeRightParamMode_SetStamina(int index, int initial_value, int initial_max_value) {
  if (!InRange(index, counters)) return;
  ChangeRightParamMode(index, /*use_max=*/true, /*use_plus_button=*/true);
  ChangeRightParamValue(index, initial_value, initial_max_value);
  counters[index].icon->SetSprite(stamina_icon);
  counters[index].icon->SetColor(stamina_icon_color);
  stamina_param_index_ = index;
}

void UIHeader::ChangeRightParamMode_SetSWL(int index, std::int64_t initial_value) {
  if (!InRange(index, counters)) return;
  ChangeRightParamMode(index, /*use_max=*/false, /*use_plus_button=*/true);
  ChangeRightParamValue(index, initial_value, 0);
  counters[index].icon->SetSprite(swl_icon);
  swl_param_index_ = index;
}

// Only the stamina counter has a maximum to follow, so two kinds given the same frame leave the stamina's maximum be.
void UIHeader::uiUpdate() {
  // Compares first, so that an unchanged value does not set the text again every step.
  const auto follow = [](const Handle<RichText>& text, std::int64_t value) {
    if (text->Text() != std::to_string(value)) text->SetText(std::to_string(value));
  };
  // kNoCounter is -1 and so outside the array, which skips a kind that no counter has been given.
  if (InRange(doller_param_index_, counters))
    follow(counters[doller_param_index_].value_text, UserDataManager::GetDoller());
  if (InRange(stamina_param_index_, counters)) {
    follow(counters[stamina_param_index_].value_text, UserDataManager::GetStamina());
    follow(counters[stamina_param_index_].max_value_text, StaminaMax());
  }
  if (InRange(swl_param_index_, counters)) {
    follow(counters[swl_param_index_].value_text, UserDataManager::GetPlayerTotalSWL());
  }
}

void UIHeader::uiButtonClick(Button& button) {
  // The left-hand names are those of the button objects, and a click on one that is not listed
  // reports nothing.
  static constexpr ButtonAction kActions[] = {
      {"BackButton", "Back"}, {"HomeButton", "Home"}, {"ParamFrame02", "StaminaPlus"}, {"ParamFrame03", "SwlPlus"}};
  CallButtonAction(button, kActions);
}

}  // namespace hexwatch
