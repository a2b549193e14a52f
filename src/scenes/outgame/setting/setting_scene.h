// The settings: volumes, display language, the two names, the gems held, the information pages and the way back to
// the title. A change of language reloads the fonts and texts behind a fade and tells the server before the screen
// shows again. Volumes are saved when the scene ends.
#pragma once

#include <optional>

#include "data/player/records.h"
#include "framework/panel/ui_base.h"
#include "framework/scene/scene_base.h"
#include "net/api/responses.h"
#include "scenes/shared/shop_stamina_flow.h"

namespace hexwatch {

class UIChangeNameInput;
class UIHeader;
class UIStaminaRecovery;
class UISelectLanguage;
class UISetting;
class UISWLWindow;
class UITextWindow;
struct ApiConnect;

class SettingScene : public SceneBase {
 public:
  using Language = UserSettingData::Language;

  enum class ChangeLanguageStep { FadeOutAndLoad, AwaitLoad, AwaitServer, FadeIn };

  bool IsChangingLanguage() const { return is_change_language; }

  Handle<UIHeader> ui_header;
  Handle<UIStaminaRecovery> ui_stamina_recovery;
  Handle<UISetting> ui_setting;
  Handle<UISWLWindow> ui_swl_window;
  OptionalHandle<UITextWindow> ui_text_window;
  Handle<UISelectLanguage> ui_select_language;
  Handle<UIChangeNameInput> ui_change_name_input;
  FIELDS(ui_header, ui_stamina_recovery, ui_setting, ui_swl_window, ui_text_window, ui_select_language,
         ui_change_name_input)

 private:
  bool readyScene() override;
  void updateScene() override;
  bool endScene() override;
  std::string getBgmName() override { return "SETTING_BGM"; }

  bool IsBusy() const;
  void UpdateChangeLanguage();
  void OpenPage(const std::string& url);

  void UIStaminaRecoveryActionListener(UIBase& panel, std::string_view action, const Params& params);
  void UIHeaderActionListener(UIBase& panel, std::string_view action, const Params& params);
  void UISettingActionListener(UIBase& panel, std::string_view action, const Params& params);
  void UISWLWindowActionListener(UIBase& panel, std::string_view action, const Params& params);
  void UISelectLanguageActionListener(UIBase& panel, std::string_view action, const Params& params);
  void UIChangeNameInputActionListener(UIBase& panel, std::string_view action, const Params& params);
  void ConnectGetSWLListCallback(ApiConnect& connect);
  void UpdatePlayerInfoCallback(ApiConnect& connect);

  std::optional<ApiResponseStone> param_response_stones;
  bool is_change_language = false;
  ChangeLanguageStep change_language_state = ChangeLanguageStep::FadeOutAndLoad;
  Language select_language = Language::EN;
  bool param_is_user_name = false;
  std::string param_before_name;
  ShopStaminaFlow flow_;
};

}  // namespace hexwatch
