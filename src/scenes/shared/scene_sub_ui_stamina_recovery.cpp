/*
 * Sends the player's choice from the stamina window and holds further actions back until the
 * answer is in. ActionListener reads the choice, Start sends it and sets mIsEnable, and the
 * routine clears that flag after refreshing the window. The two static helpers hold no state, so
 * ShopStaminaFlow uses them too.
 */
#include "scenes/shared/scene_sub_ui_stamina_recovery.h"

#include "framework/s_audio.h"
#include "framework/scene/scene_base.h"
#include "framework/util/util.h"
#include "net/connect_manager.h"
#include "scenes/shared/ui_stamina_recovery.h"

namespace hexwatch {

void SceneSubUIStaminaRecovery::SendRecovery(int use_item, int use_num) {
  if (use_item == UIStaminaRecovery::kGemItemId) {
    ConnectManager::ConnectStaminaRecovery(use_num);
  } else {
    ConnectManager::ConnectItemUse(use_item, use_num, ApiItemUse::Mode::GET_ITEM);
  }
}

std::optional<std::pair<int, int>> SceneSubUIStaminaRecovery::ReadChoice(const Params& params) {
  const std::optional<int> item = ParseInt(params.Get("UseItemID"));
  const std::optional<int> count = ParseInt(params.Get("UseNum"));
  if (!item || !count) return std::nullopt;
  return std::pair(*item, *count);
}

SceneSubUIStaminaRecovery::SceneSubUIStaminaRecovery(SceneBase& owner)
    : mOwner(&owner), mUIStaminaRecovery(Util::FindChildComponentByName<UIStaminaRecovery>(owner.object())) {}

void SceneSubUIStaminaRecovery::ActionListener(UIBase&, std::string_view action_name, const Params& params) {
  // mIsEnable stays set slightly longer than the connection, until Main has refreshed the window.
  if (ConnectManager::IsApiConnecting() || action_name.empty() || mIsEnable || !mUIStaminaRecovery) return;
  if (action_name == EnumName(UIStaminaRecovery::Action::Close)) {
    mOnClose();
    mUIStaminaRecovery->Hide();
    SAudio::PlaySE("CANCEL");
  } else if (action_name == EnumName(UIStaminaRecovery::Action::OK)) {
    const auto choice = ReadChoice(params);
    if (!choice) return;
    Start(choice->first, choice->second);
    SAudio::PlaySE("DECIDE");
  }
}

void SceneSubUIStaminaRecovery::Start(int use_item, int use_num) {
  if (mIsEnable || !mOwner) return;
  SendRecovery(use_item, use_num);
  // Set before the routine starts, since Main clears it at its end. The request goes out earlier
  // still, so that Main has something to wait for.
  mIsEnable = true;
  mOwner->StartRoutine(Main());
}

Routine SceneSubUIStaminaRecovery::Main() {
  co_await WaitWhile([] { return ConnectManager::IsApiConnecting(); });
  // Tested again because the window may have gone during the wait.
  if (mUIStaminaRecovery) mUIStaminaRecovery->Init();
  mIsEnable = false;
}

}  // namespace hexwatch
