/*
 * Wires the settings panels to the scene and turns the actions they report into pages, fades,
 * server requests and stored names. readyScene connects the listeners; after that updateScene
 * advances a language change first and the shared stamina flow second. IsBusy joins the two, and
 * most listeners drop their action while it holds. The language change is a small state machine
 * that takes at most one step per update, so that slow loads and replies never block a frame.
 * Panels hold no results of their own here: the scene passes them data and keeps what a later
 * callback needs.
 */
#include "scenes/outgame/setting/setting_scene.h"

#include "assets/font_manager.h"
#include "data/master_data_manager.h"
#include "data/user_data_manager.h"
#include "framework/common/common_scene.h"
#include "framework/panel/ui_header.h"
#include "framework/panel/ui_text_window.h"
#include "framework/scene/fade_manager.h"
#include "framework/scene/scene_manager.h"
#include "net/connect_manager.h"
#include "net/server_settings.h"
#include "scenes/outgame/setting/ui_select_language.h"
#include "scenes/outgame/setting/ui_setting.h"
#include "scenes/outgame/setting/ui_swl_window.h"
#include "scenes/outgame/title/ui_name_input.h"
#include "scenes/shared/ui_stamina_recovery.h"

namespace hexwatch {
namespace {

using Language = UserSettingData::Language;
using enum SettingScene::ChangeLanguageStep;

// Any other name, an empty one included, gives no value, and the caller then picks the fallback.
std::optional<Language> ParseLanguage(const std::string& name) {
  if (name == "JP") return Language::JP;
  if (name == "EN") return Language::EN;
  if (name == "CN") return Language::CN;
  return std::nullopt;
}

// The pages come in Japanese, Chinese, and English for everyone else.
Language PageLanguage(Language language) {
  return language == Language::JP || language == Language::CN ? language : Language::EN;
}

}  // namespace

bool SettingScene::readyScene() {
  // Nothing is wired until connections are idle and the panels are ready, so a false return leaves
  // the scene untouched and the call can be repeated.
  if (ConnectManager::IsApiConnecting() || !ArePanelsReady()) return false;
  ui_header->SetUp({.back = true, .home = true, .counters = true}, {this, &SettingScene::UIHeaderActionListener});
  flow_.Bind(*this, *ui_header, *ui_stamina_recovery, {});
  ui_stamina_recovery->SetUIActionCallListener({this, &SettingScene::UIStaminaRecoveryActionListener});
  ui_stamina_recovery->Hide();
  ui_setting->SetUIActionCallListener({this, &SettingScene::UISettingActionListener});
  ui_swl_window->SetUIActionCallListener({this, &SettingScene::UISWLWindowActionListener});
  ui_select_language->SetUIActionCallListener({this, &SettingScene::UISelectLanguageActionListener});
  ui_change_name_input->SetUIActionCallListener({this, &SettingScene::UIChangeNameInputActionListener});
  ui_swl_window->SetSWL(UserDataManager::GetPlayerSWL(), UserDataManager::GetPlayerFreeSWL());
  if (!FadeManager::IsOn()) FadeManager::In();
  return true;
}

void SettingScene::updateScene() {
  UpdateChangeLanguage();
  flow_.Update();
}

bool SettingScene::endScene() {
  // The settings are written only once the fade-out is complete; until then each call returns
  // false without saving.
  if (!FadeManager::IsOff()) return false;
  UserDataManager::UpdateSettingData();
  return true;
}

// A running stamina flow and a running language change block input alike, so listeners need only
// this one test.
bool SettingScene::IsBusy() const { return flow_.IsBusy() || is_change_language; }

void SettingScene::OpenPage(const std::string& url) { SceneManager::AddScene(scene_name::kWebView, {{"URL", url}}); }

// The stamina window waits, like every other listener, while the language changes.
void SettingScene::UIStaminaRecoveryActionListener(UIBase& panel, std::string_view action, const Params& params) {
  if (IsBusy()) return;
  flow_.StaminaListener()(panel, action, params);
}

void SettingScene::UIHeaderActionListener(UIBase&, std::string_view action, const Params&) {
  // The flow sees the action first, and one that it handles goes no further. Only what it leaves
  // over is tested for Back and Home.
  if (IsBusy() || action.empty() || flow_.OnHeader(action)) return;
  if (action == "Back" || action == "Home") FadeToScene(scene_name::kHome);
}

void SettingScene::UISettingActionListener(UIBase&, std::string_view action, const Params&) {
  if (IsBusy() || action.empty()) return;
  const ServerSettings& pages = Shared<ServerSettings>();
  const Language language = PageLanguage(UserDataManager::GetSettingData().language);
  if (action == "OpenSWL") {
    // Gems spent on stamina or bought in the shop since the scene opened count too.
    ui_swl_window->SetSWL(UserDataManager::GetPlayerSWL(), UserDataManager::GetPlayerFreeSWL());
    ui_swl_window->Show();
  } else if (action == "TeamsOfService") {
    OpenPage(pages.TermsUrl(language));
  } else if (action == "Support") {
    OpenPage(pages.ContactUrl(language));
  } else if (action == "PrivacyPolicy") {
    OpenPage(pages.PrivacyUrl(language));
  } else if (action == "HeroName" || action == "UserName") {
    // Both names share one input panel. The flag remembers which of them OK must store, and the
    // old text lets OK recognise an unchanged name.
    param_is_user_name = action == "UserName";
    param_before_name = param_is_user_name ? UserDataManager::GetPlayerName() : UserDataManager::GetHeroName();
    ui_change_name_input->Init(param_before_name);
    ui_change_name_input->Show();
  } else if (action == "Language") {
    ui_select_language->Show();
  } else if (action == "GoToTitle") {
    FadeToScene(scene_name::kTitle);
  }
}

void SettingScene::UISWLWindowActionListener(UIBase&, std::string_view action, const Params&) {
  if (action == "OK") {
    ui_swl_window->Hide();
  } else if (action == "Detail") {
    // The detail window is not opened here but in ConnectGetSWLListCallback, once its rows have
    // been made from the reply.
    ConnectManager::ConnectGetSWLList({this, &SettingScene::ConnectGetSWLListCallback});
  } else if (action == "DetailOK") {
    ui_swl_window->DetailWindowVisible(false);
  }
}

void SettingScene::ConnectGetSWLListCallback(ApiConnect& connect) {
  const auto* response = connect.GetResponse<ApiResponsePaymentSwlBase>();
  if (response) ConnectManager::UpdatePlayer(response->player);
  // The previous reply is dropped first, so a missing response or one without `ret` leaves no
  // value. MakeSwlListItems then clears the old rows and the detail window opens empty rather than
  // with stale purchases.
  param_response_stones.reset();
  if (response && response->ret) param_response_stones = response->ret->stones;
  ui_swl_window->MakeSwlListItems(param_response_stones);
  ui_swl_window->DetailWindowVisible(true);
}

void SettingScene::UIChangeNameInputActionListener(UIBase&, std::string_view action, const Params&) {
  if (IsBusy()) return;
  if (action == "OK") {
    const std::string text = ui_change_name_input->GetInputText();
    if (text != param_before_name) {
      // The name is stored locally before the request starts; the request itself takes only the
      // callback, which redraws the names on the settings panel.
      param_is_user_name ? UserDataManager::SetPlayerName(text) : UserDataManager::SetHeroName(text);
      ConnectManager::ConnectUpdatePlayerInfo({this, &SettingScene::UpdatePlayerInfoCallback});
    }
  }
  // Reached for every action while not busy, so an unchanged name or an action other than OK
  // closes the panel without a request.
  ui_change_name_input->Hide();
}

void SettingScene::UpdatePlayerInfoCallback(ApiConnect&) { ui_setting->UpdateLanguage(); }

void SettingScene::UISelectLanguageActionListener(UIBase&, std::string_view action, const Params& params) {
  if (IsBusy() || action != "OK") return;
  select_language = ParseLanguage(params.Get("SelectLanguage")).value_or(Language::EN);
  // Choosing the current language ends here, without a fade, a reload or a request.
  if (select_language == UserDataManager::GetSettingData().language) return;
  // After an earlier change the state still holds FadeIn, so it must go back to the first step.
  // Otherwise a second change would only fade in and load nothing.
  change_language_state = FadeOutAndLoad;
  is_change_language = true;
}

// Runs the step that is current: start the fade and the loads, wait for them and refresh the
// texts, wait for the server, then show the screen again. A step whose condition is not met breaks
// out without changing the state and is tried again on the next update.
void SettingScene::UpdateChangeLanguage() {
  if (!is_change_language) return;
  switch (change_language_state) {
    case FadeOutAndLoad: {
      FadeManager::Out();
      FontManager::Instance().LoadFontAsset(select_language);
      UserSettingData& settings = UserDataManager::GetSettingData();
      // The settings still hold the old language here, which is what must be released. After the
      // assignment below, this would release the texts just loaded.
      MasterDataManager::ReleaseLocalizeMasters(settings.language);
      MasterDataManager::LoadLocalizeMasters(select_language);
      settings.language = select_language;
      UserDataManager::UpdateSettingData();
      change_language_state = AwaitLoad;
      break;
    }
    case AwaitLoad:
      // The texts change only when the screen is dark and both font and assets have arrived, so
      // the player does not see a half-translated panel.
      if (!FadeManager::IsOff() || FontManager::Instance().IsAssetLoading() || ConnectManager::IsAssetConnect()) break;
      ConnectManager::ClearDownloadProgress();
      CommonScene::UpdateLanguage();
      ui_setting->UpdateLanguage();
      ConnectManager::ConnectSetLanguage();
      // The parties that still have their default names are named anew in that language.
      ConnectManager::ConnectGetParty();
      change_language_state = AwaitServer;
      break;
    case AwaitServer:
      // Waits for the language request and the party request together, since either keeps the
      // connection busy.
      if (!ConnectManager::IsApiConnecting()) change_language_state = FadeIn;
      break;
    case FadeIn:
      // The fonts are cleared out last, after AwaitLoad has moved the texts to the new language.
      FontManager::Instance().RemoveNotUseAsset();
      FadeManager::In();
      // From here IsBusy no longer holds on account of the language, so the listeners answer
      // again.
      is_change_language = false;
      break;
  }
}

}  // namespace hexwatch
