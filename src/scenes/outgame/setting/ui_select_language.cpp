/*
 * Switches on the toggle of the saved language when shown, and on OK reports the name of the
 * toggle that is on.
 */
#include "scenes/outgame/setting/ui_select_language.h"

#include "data/user_data_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/toggle.h"

namespace hexwatch {
namespace {

// Same order as toggle_array: with toggle 2 on, OK reports "CN".
constexpr const char* kLanguageNames[] = {"JP", "EN", "CN"};

}  // namespace

void UISelectLanguage::uiShow() {
  using enum UserSettingData::Language;
  const auto language = UserDataManager::GetSettingData().language;
  toggle_array[language == EN ? 1 : language == CN ? 2 : 0]->SetOn(true);
  UpdateLanguage();
}

void UISelectLanguage::uiButtonClick(Button& button) {
  if (button.name() != "OKButton") return;
  Params params;
  for (std::size_t i = 0; i < std::min(toggle_array.size(), std::size(kLanguageNames)); ++i) {
    // With no toggle on, the action still goes out, but without "SelectLanguage".
    if (!toggle_array[i]->IsOn()) continue;
    params.Set("SelectLanguage", kLanguageNames[i]);
    break;
  }
  CallAction(Action::OK, params);
  Hide();
}

}  // namespace hexwatch
