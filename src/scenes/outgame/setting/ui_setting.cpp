/*
 * Keeps the settings panel in step with the saved setting data. Slider moves are written straight
 * into that shared data, while the action buttons only report a name and leave the work to the
 * listener. Tabs are handled entirely within the panel. UpdateLanguage rebuilds the composed texts
 * and is called at the start, after a language change and after a name has been sent.
 */
#include "scenes/outgame/setting/ui_setting.h"

#include "data/user_data_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/slider.h"
#include "framework/localized_text.h"
#include "framework/panel/localize_rich_text.h"
#include "framework/s_audio.h"

namespace hexwatch {
namespace {

using Language = UserSettingData::Language;

constexpr int kLanguageLabel = 1015;
constexpr int kJapanese = 27;
constexpr int kEnglish = 28;
constexpr int kChinese = 29;
constexpr int kNameLine = 1023;

// Positions in volume_slider_array, which the `volumes` list in uiAwake must follow as well.
constexpr int kMusic = 0;
constexpr int kEffects = 1;
constexpr int kVoice = 2;

}  // namespace

void UISetting::uiAwake() {
  tab_index = 0;
  SetTab(0);
  const UserSettingData& settings = UserDataManager::GetSettingData();
  const float volumes[] = {settings.bgm_volume, settings.se_volume, settings.voice_volume};
  for (int i = 0; i < std::ssize(volume_slider_array); ++i) {
    // The saved value is set silently and before the listener is added, so opening the panel does
    // not count as a volume change.
    volume_slider_array[i]->SetValue(volumes[i], Notify::No);
    volume_slider_array[i]->on_changed.Add({this, [this, i](float) { ChangeVolume(i); }});
  }
  UpdateLanguage();
}

// Shows one tab and hides the others without touching tab_index, which the caller must set. The
// frames decide the number of tabs: panel_object_array needs an entry for each frame, while the
// icon and text arrays may be shorter.
void UISetting::SetTab(int index) {
  for (int i = 0; i < std::ssize(tab_select_frame_array); ++i) {
    const bool selected = i == index;
    tab_select_frame_array[i]->SetActive(selected);
    panel_object_array[i]->SetActive(selected);
    const Color color = selected ? tab_on_color : tab_off_color;
    if (i < std::ssize(tab_icon_array)) tab_icon_array[i]->SetColor(color);
    if (i < std::ssize(tab_text_array)) tab_text_array[i]->SetColor(color);
  }
}

void UISetting::ChangeVolume(int index) {
  UserSettingData& settings = UserDataManager::GetSettingData();
  if (index == kMusic) {
    settings.bgm_volume = volume_slider_array[kMusic]->Value();
    SAudio::SetBGMVolume(settings.bgm_volume);
  } else if (index == kEffects) {
    settings.se_volume = volume_slider_array[kEffects]->Value();
    SAudio::SetSEVolume(settings.se_volume);
  } else if (index == kVoice) {
    settings.voice_volume = volume_slider_array[kVoice]->Value();
  }
}

void UISetting::UpdateLanguage() {
  const UserSettingData& settings = UserDataManager::GetSettingData();
  object().VisitTree([&](GameObject& node) {
    if (node.tag() != "PlatformInfo" && node.tag() != "TwitterInfo") return;
    // An empty account selects text 0, any other selects text 1.
    if (auto* text = node.GetComponent<LocalizeRichTextUI>())
      text->SetSelectTextIndex(settings.twitter_account.empty() ? 0 : 1);
  });
  const int language = settings.language == Language::JP   ? kJapanese
                       : settings.language == Language::CN ? kChinese
                                                           : kEnglish;
  localize_lang_info_text->SetText(UiText(kLanguageLabel) + UiText(language));
  // The names are composed here rather than in uiAwake alone, so that calling this method again is
  // enough to show a changed name.
  hero_name_info_text->SetText(UiText(kNameLine, UserDataManager::GetHeroName()));
  user_name_info_text->SetText(UiText(kNameLine, UserDataManager::GetPlayerName()));
  UIBase::UpdateLanguage();
}

void UISetting::uiButtonClick(Button& button) {
  static constexpr ButtonAction kActions[] = {
      {"TitleButton", "GoToTitle"},      {"LanguageButton", "Language"}, {"HeroNameButton", "HeroName"},
      {"UserNameButton", "UserName"},    {"SWLButton", "OpenSWL"},       {"TeamsOfServiceButton", "TeamsOfService"},
      {"PolicyButton", "PrivacyPolicy"}, {"SupportButton", "Support"},
  };
  // A button in the action table is finished here; only the rest are compared with the tab names.
  if (CallButtonAction(button, kActions)) return;
  static constexpr std::string_view kTabs[] = {"TabButton01", "TabButton02", "TabButton03"};
  for (int i = 0; i < std::ssize(kTabs); ++i) {
    // The position in the list is the tab index, so "TabButton02" opens tab 1. A press on the tab
    // already open changes nothing.
    if (button.name() == kTabs[i] && i != tab_index) {
      tab_index = i;
      SetTab(i);
    }
  }
}

}  // namespace hexwatch
