// The settings panel: three tabs with the sound volumes, the language and the two names, and the pages and the way
// back to the title. Volumes take effect as the sliders move; they are saved when the scene ends. Everything else is
// reported to the scene by name.
#pragma once

#include <array>
#include <vector>

#include "framework/panel/ui_base.h"

namespace hexwatch {

class Graphic;
class Image;
class LocalizeRichTextUI;
class Slider;

class UISetting : public UIBase {
 public:
  enum class Action { GoToTitle, Language, HeroName, UserName, OpenSWL, TeamsOfService, PrivacyPolicy, Support };

  void SetTab(int index);
  void ChangeVolume(int index);
  void UpdateLanguage() override;
  int TabIndex() const { return tab_index; }

  std::vector<Handle<GameObject>> tab_select_frame_array;
  std::vector<Handle<Image>> tab_icon_array;
  std::vector<Handle<RichText>> tab_text_array;
  std::vector<Handle<GameObject>> panel_object_array;
  std::array<Handle<Slider>, 3> volume_slider_array;  // Music, effects, voice.
  Handle<LocalizeRichTextUI> localize_lang_info_text;
  Handle<RichText> hero_name_info_text;
  Handle<RichText> user_name_info_text;
  Color tab_on_color = Color::White();
  Color tab_off_color = Color::Black();
  DERIVED_FIELDS(UIBase, tab_select_frame_array, tab_icon_array, tab_text_array, panel_object_array,
                 volume_slider_array, localize_lang_info_text, hero_name_info_text, user_name_info_text, tab_on_color,
                 tab_off_color)

 private:
  void uiAwake() override;
  void uiButtonClick(Button& button) override;

  int tab_index = 0;
};

}  // namespace hexwatch
