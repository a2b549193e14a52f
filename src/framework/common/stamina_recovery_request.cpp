/*
 * Sends one stamina recovery at a time and reports its end to whoever calls Update in each step.
 * OnWindowAction turns the window's OK into Start, and two flags then follow the request from sent
 * to answered to reported.
 */
#include "framework/common/stamina_recovery_request.h"

#include "data/master/master_constants.h"
#include "framework/panel/ui_base.h"
#include "framework/s_audio.h"
#include "net/connect_manager.h"

namespace hexwatch {

// A call while a request is under way is dropped, so a second press does not spend twice.
void StaminaRecoveryRequest::Start(int use_item, int use_count) {
  if (running_) return;
  if (use_item == MasterConstants::ITEM_SWL_FREE_ID) {
    ConnectManager::ConnectStaminaRecovery(use_count);
  } else {
    ConnectManager::ConnectItemUse(use_item, use_count, ApiItemUse::Mode::GET_ITEM);
  }
  running_ = true;
  answered_ = false;
}

void StaminaRecoveryRequest::OnWindowAction(UIBase& window, std::string_view action, const Params& params) {
  if (action == "Close") {
    window.Hide();
    SAudio::PlaySE("CANCEL");
  } else if (action == "OK" && params.Has("UseItemID")) {
    Start(params.GetInt("UseItemID"), params.GetInt("UseNum"));
    SAudio::PlaySE("DECIDE");
  }
}

// Answers true once for each request, one call after the connection was found idle. That tells
// only that the request has ended, not that it succeeded.
bool StaminaRecoveryRequest::Update() {
  if (!running_) return false;
  if (!answered_) {
    answered_ = !ConnectManager::IsApiConnecting();
    return false;
  }
  running_ = false;
  return true;
}

}  // namespace hexwatch
