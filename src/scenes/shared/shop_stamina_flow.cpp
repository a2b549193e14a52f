/*
 * Runs the shop visit and the stamina recovery as two small state machines, each with a flag that
 * says it is running and a step that Update advances. Bind has to come first, since the steps use
 * the window and the callbacks it stores. IsBusy joins both flags with the connection state, and
 * the stamina listener obeys it like the owner's listeners.
 */
#include "scenes/shared/shop_stamina_flow.h"

#include "framework/panel/ui_header.h"
#include "framework/s_audio.h"
#include "framework/scene/fade_manager.h"
#include "framework/scene/scene_base.h"
#include "framework/scene/scene_manager.h"
#include "net/connect_manager.h"
#include "scenes/shared/scene_sub_ui_stamina_recovery.h"
#include "scenes/shared/ui_stamina_recovery.h"

namespace hexwatch {

void ShopStaminaFlow::Bind(SceneBase& owner, UIHeader& header, UIStaminaRecovery& window, Options options) {
  owner_ = &owner;
  header_ = &header;
  window_ = &window;
  options_ = std::move(options);
}

bool ShopStaminaFlow::IsBusy() const {
  return ConnectManager::IsApiConnecting() || is_shop || is_connect_stamina_recovery;
}

// Sets up the first step; the shop itself is added by a later Update, once the fade lets it.
void ShopStaminaFlow::StartShop(int init_tab) {
  FadeManager::Out();
  shop_sec = ShopStep::Fade;
  shop_init_tab = init_tab;
  is_shop = true;
}

void ShopStaminaFlow::Update() {
  if (is_connect_stamina_recovery) updateConnectStaminaRecovery();
  if (is_shop) updateShop();
}

void ShopStaminaFlow::updateShop() {
  switch (shop_sec) {
    case ShopStep::Fade: {
      // The scene is added after the fade, and until then each Update comes back to this step.
      if (FadeManager::IsOut()) return;
      Params params{{"TAB_INDEX", shop_init_tab}};
      if (options_.pass_exe_scene && owner_) params.Set("EXE_SCENE", owner_->GetName());
      SceneManager::AddScene(scene_name::kShop, std::move(params));
      shop_sec = ShopStep::AwaitOpen;
      return;
    }
    case ShopStep::AwaitOpen:
      // The add is queued, so the shop counts as active from now on; if the request was dropped, there is nothing
      // to wait for.
      shop_sec = ShopStep::AwaitClose;
      return;
    case ShopStep::AwaitClose:
      if (SceneManager::IsActiveScene(scene_name::kShop)) return;
      FadeManager::In();
      shop_sec = ShopStep::Done;
      return;
    // The callback runs while is_shop is still set, so IsBusy is true inside it and the owner's
    // listeners stay quiet until the music has been asked for.
    case ShopStep::Done:
      options_.on_shop_end();
      if (owner_) owner_->PlayBGM(true);
      is_shop = false;
      return;
  }
}

bool ShopStaminaFlow::OnHeader(std::string_view action) {
  if (action == EnumName(UIHeader::Action::StaminaPlus)) {
    window_->Init();
    window_->Show();
    return true;
  }
  if (action == EnumName(UIHeader::Action::SwlPlus)) {
    StartShop(options_.header_shop_tab);
    return true;
  }
  // False leaves the action to the caller, as with "Back".
  return false;
}

void ShopStaminaFlow::OnStaminaAction(UIBase&, std::string_view action, const Params& params) {
  if (IsBusy() || action.empty()) return;
  if (action == EnumName(UIStaminaRecovery::Action::Close)) {
    window_->Hide();
    SAudio::PlaySE("CANCEL");
  } else if (action == EnumName(UIStaminaRecovery::Action::OK)) {
    const auto choice = SceneSubUIStaminaRecovery::ReadChoice(params);
    // A choice that cannot be read sends nothing and plays no sound.
    if (!choice) return;
    startConnectStaminaRecovery(choice->first, choice->second);
    SAudio::PlaySE("DECIDE");
  }
}

void ShopStaminaFlow::startConnectStaminaRecovery(int use_item, int use_num) {
  if (is_connect_stamina_recovery) return;
  SceneSubUIStaminaRecovery::SendRecovery(use_item, use_num);
  connect_stamina_recovery_seq = RecoveryStep::AwaitAnswer;
  is_connect_stamina_recovery = true;
}

void ShopStaminaFlow::updateConnectStaminaRecovery() {
  if (connect_stamina_recovery_seq == RecoveryStep::AwaitAnswer) {
    // The refresh waits for the next Update: one call sees the connection end, the following one
    // fills the window again.
    if (!ConnectManager::IsApiConnecting()) connect_stamina_recovery_seq = RecoveryStep::Refresh;
    return;
  }
  window_->Init();
  // Cleared before the callback, unlike the shop's flag, so a recovery started from inside the
  // callback is not refused or wiped out afterwards.
  is_connect_stamina_recovery = false;
  options_.on_recovery_end();
}

}  // namespace hexwatch
