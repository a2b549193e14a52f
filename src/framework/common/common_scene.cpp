/*
 * Boots the game and gives other code static methods that reach the scene through its slot.
 * awakeScene fills that slot, hooks up the connections and adds the first scene; readyScene then
 * waits for the dialog, and updateScene drives the clocks, the scene queue and the download bar.
 * One UIDialog serves all callers, so the fatal error flag and ConnectManager's state decide
 * whether an ordinary message may use it.
 */
#include "framework/common/common_scene.h"

#include "assets/master_resources.h"
#include "data/master_data_manager.h"
#include "data/user_data_manager.h"
#include "engine/platform/device.h"
#include "framework/common/indicators.h"
#include "framework/localized_text.h"
#include "framework/panel/localize_rich_text.h"
#include "framework/panel/ui_dialog.h"
#include "framework/scene/fade_manager.h"
#include "framework/scene/scene_manager.h"
#include "net/connect_manager.h"
#include "net/connection_ui.h"

namespace hexwatch {
namespace {

constexpr float kFadeSpeed = 5;

void OpenDialog(UIDialog::Mode mode, std::string title, std::string info, CommonScene::Listener listener,
                bool auto_close) {
  UIDialog& dialog = *Common().ui_dialog;
  dialog.Init(mode);
  dialog.SetTitle(std::move(title));
  dialog.SetInfo(std::move(info));
  dialog.SetUIActionCallListener(std::move(listener));
  dialog.SetAutoClose(auto_close);
  dialog.Show();
}

// The indicators are older than the texts, and outlive a change of language, so they look theirs up when they appear.
void ShowIndicator(GameObject& indicator) {
  // UpdateAssetDownloadProgress asks for its indicator in each step of a download, so one that is
  // already up returns before its texts are looked up again.
  if (indicator.IsActive()) return;
  indicator.SetActive(true);
  for (LocalizeRichText* text : indicator.GetComponentsInChildren<LocalizeRichText>()) text->UpdateIfLoaded();
}

// What the connections show through this scene, and where they open the web view. It all goes with the scene.
void ProvideConnectionScreen(CommonScene& common) {
  ConnectionScreen& screen = ConnectionScreen::Instance();
  screen.show_connecting = {&common, [](bool visible) {
                              if (visible) {
                                CommonScene::ShowConnecting();
                              } else {
                                CommonScene::HideConnecting();
                              }
                            }};
  screen.show_error = {&common, [&common](const std::string& title, const std::string& message, Callback on_ok) {
                         const auto listener = [on_ok = std::move(on_ok)](UIBase&, std::string_view action,
                                                                          const Params&) {
                           if (action == "OK") on_ok();
                         };
                         CommonScene::ShowFatalErrorDialog(title, message, {&common, listener});
                       }};
  screen.hide_error = {&common, [] {
                         CommonScene::HideFatalErrorDialog();
                         CommonScene::HideDebugWindow();
                       }};
  screen.open_web_page = {&common, [](const std::string& url) {
                            SceneManager::AddScene(scene_name::kWebView, Params{{"URL", url}});
                          }};
  screen.is_web_page_open = {&common, [] { return SceneManager::IsActiveScene(scene_name::kWebView); }};
  screen.note_login = {&common, [&common](DateTime utc) { common.login_time = utc; }};
}

}  // namespace

void CommonScene::awakeScene() {
  // Has to come first: the Hide calls below reach the scene through Common(), which dereferences
  // this slot.
  Slot<CommonScene>() = this;
  ProvideConnectionScreen(*this);
  ProvideMasterResources();
  tolvar_token = getIntentData();
  HideConnecting();
  HideLoading();
  HideProgress();

  SceneManager::Initialize();
  // An option that is set but empty still replaces the layout's name.
  first_scene_name = Shared<LaunchOptions>().first_scene_name.value_or(first_scene_name);
  if (!first_scene_name.empty()) SceneManager::AddScene(first_scene_name);

  FadeManager::Instance().Initialize(*fade_parent_rt, default_fade_prefab);
  FadeManager::Instance().SetSpeed(kFadeSpeed);
  FadeManager::Off();
}

std::string CommonScene::getIntentData() {
  const std::string token = EnvironmentVariable("HEXWATCH_TOKEN");
  // An empty variable counts as unset.
  return token.empty() ? Shared<LaunchOptions>().token : token;
}

bool CommonScene::readyScene() {
  if (!ui_dialog->IsReadied()) return false;
  // Leaves a fatal error that has come up in the meantime on the screen, as HideDialog passes over
  // a reserved dialog.
  HideDialog();
  return true;
}

void CommonScene::updateScene() {
  UIBase::DecSafeEnabledButtonCnt();
  UpdateStamina();
  SceneManager::Update();
  UpdateAssetDownloadProgress();
}

void CommonScene::destroyScene() { SceneManager::Release(); }

void CommonScene::SetUpdateStaminaEnabled(bool enable) { Common().is_update_stamina_enabled_ = enable; }
bool CommonScene::IsUpdateStaminaEnabled() { return Common().is_update_stamina_enabled_; }

// The maximum only decides whether the clock runs; what has accrued may overshoot it.
void CommonScene::UpdateStamina() {
  if (!IsUpdateStaminaEnabled()) return;
  const int level = UserDataCalculator::GetPlayerLevel(UserDataManager::GetPlayerExp());
  if (level < 0 || UserDataManager::GetStamina() >= MasterDataManager::GetUserStaminaMax(level)) return;

  constexpr std::int64_t kPeriod = MasterDataManager::STAMINA_RECOVERY_TIME;
  const std::int64_t counted_from = UserDataManager::GetStaminaRecoveryTime();
  // Whole periods only. If a period were 300000 ms and 700000 had passed, this would give 2; the
  // start then moves on by 600000, and the other 100000 count towards the next point. Moving the
  // start to the current time would lose them.
  const std::int64_t periods = (ConnectManager::GetServerTimeAtMilliseconds() - counted_from) / kPeriod;
  // Also covers a server time that lies before the start, which could otherwise take stamina away.
  if (periods <= 0) return;
  UserDataManager::AddStamina(static_cast<int>(periods));
  UserDataManager::SetStaminaRecoveryTime(counted_from + periods * kPeriod);
}

void CommonScene::UpdateAssetDownloadProgress() {
  std::int64_t downloaded = 0;
  std::int64_t total = 0;
  ConnectManager::GetDownloadProgress(downloaded, total);
  if (total < 1) return HideProgress();
  // The values are set before the bar is shown, so that it does not appear with those of an
  // earlier download.
  connect_progress->SetInfo(static_cast<float>(downloaded), static_cast<float>(total));
  ShowProgress();
}

// The flag lasts from ShowFatalErrorDialog to HideFatalErrorDialog. The connection's own state
// counts too, so a message cannot slip in while only one of the two is set.
bool CommonScene::IsDialogReserved() const { return shows_fatal_error_ || ConnectManager::IsFatalError(); }

void CommonScene::ShowDialog(std::string title, std::string info, Listener action_listener, bool use_auto_close) {
  // A message that is dropped here is not kept for later, and its listener never runs.
  if (Common().IsDialogReserved()) return;
  OpenDialog(UIDialog::Mode::OK_ONLY, std::move(title), std::move(info), std::move(action_listener), use_auto_close);
}

void CommonScene::ShowYesNoDialog(std::string title, std::string info, Listener action_listener, bool use_auto_close) {
  if (Common().IsDialogReserved()) return;
  OpenDialog(UIDialog::Mode::YES_NO, std::move(title), std::move(info), std::move(action_listener), use_auto_close);
}

void CommonScene::ShowNotice(std::string info) { ShowDialog(UiText(kNoticeTitleText), std::move(info)); }

void CommonScene::HideDialog() {
  if (!Common().IsDialogReserved()) Common().ui_dialog->Hide();
}

// Does not ask IsDialogReserved, so it takes the dialog over from a message on show, and a second
// error replaces the first.
void CommonScene::ShowFatalErrorDialog(std::string title, std::string info, Listener action_listener) {
  Common().shows_fatal_error_ = true;
  OpenDialog(UIDialog::Mode::OK_ONLY, std::move(title), std::move(info), std::move(action_listener),
             /*auto_close=*/false);
}

void CommonScene::HideFatalErrorDialog() {
  Common().shows_fatal_error_ = false;
  // Hidden directly, because HideDialog would do nothing while ConnectManager still reports the
  // error. A message that the error replaced does not come back.
  Common().ui_dialog->Hide();
}

void CommonScene::ShowDialogDebugButton(std::string btn_name) {
  Common().ui_dialog->ShowDebugButton(std::move(btn_name));
}
void CommonScene::HideDialogDebugButton() { Common().ui_dialog->HideDebugButton(); }
void CommonScene::UpdateLanguage() { Common().ui_dialog->UpdateLanguage(); }

void CommonScene::ShowConnecting() { ShowIndicator(*Common().connecting_text); }
void CommonScene::HideConnecting() { Common().connecting_text->SetActive(false); }
void CommonScene::ShowProgress() { ShowIndicator(Common().connect_progress->object()); }
void CommonScene::HideProgress() { Common().connect_progress->object().SetActive(false); }
void CommonScene::HideLoading() { Common().loading_text->SetActive(false); }

void CommonScene::ShowLoading() {
  ShowIndicator(*Common().loading_text);
  // The blink starts over with the text visible.
  Common().loading_timer_ = 0;
}

// Even intervals show the text and odd ones hide it: a timer of 0.2 gives 0.2 / 0.15, so 1, and
// hides it, while 0.32 gives 2 and shows it. A call after HideLoading could bring the text back,
// so the calls must end there.
void CommonScene::UpdateLoading(float dt) {
  Common().loading_timer_ += dt;
  Common().loading_text->SetActive(FloorToInt(Common().loading_timer_ / LOADING_INTERVAL) % 2 == 0);
}

void CommonScene::HideDebugWindow() {
  // The handle is optional, so there may be no window to hide.
  if (GameObject* window = Common().debug_window) window->SetActive(false);
}

}  // namespace hexwatch
