// What happens to a reply before its caller sees it, and the fatal errors that it may end in.
#include "data/user_data_manager.h"
#include "engine/core/log.h"
#include "engine/io/http.h"
#include "engine/platform/device.h"
#include "net/connect_manager.h"
#include "net/connection_ui.h"
#include "net/server_settings.h"

namespace hexwatch {
namespace {

using ErrorCode = ConnectManager::ErrorCode;

constexpr ErrorText kNoticeTitle{6, EnumLocalize::Category::UI};

ErrorTexts TextsOf(ErrorCode code) {
  switch (code) {
    case ErrorCode::FATAL_ERROR:
      return kFatalErrorTexts;
    case ErrorCode::TOKEN_ERROR:
      return {{1}, {100000006}};
    case ErrorCode::CHANGE_MAIL_ADDRESS:
      return {{7}, {100000010}};
    case ErrorCode::MAINTENANCE:
      return kMaintenanceTexts;
    case ErrorCode::CHANGE_VERSION:
      return kChangeVersionTexts;
    case ErrorCode::CHANGE_ASSET_LOADS:
      return {{6}, {100000009}};
    case ErrorCode::CHANGE_MASTER:
      return kChangeMasterTexts;
    case ErrorCode::USER_CREATION_FAILED:
      return {{1}, {200010001}};
    case ErrorCode::BAN_ERROR:
      return {kNoticeTitle, {}};
    case ErrorCode::NETWORK_DISABLED:
      return {kNoticeTitle, {100000007}};
    case ErrorCode::CHANGE_VERSION_UNINSTALL:
      return {{3}, {100000011}};
  }
  return {};
}

// The catalogue version that a reply names, if any.
const ApiResponseAssetVersion* AssetVersionOf(const ApiResponseBase* res) {
  return res && res->status && res->status->versions.addressables ? &*res->status->versions.addressables : nullptr;
}

// The first state of the server or the account that a reply reports and that the game cannot go on in.
std::optional<ErrorCode> FindFatalState(const ApiResponseBase& res, std::string_view app_version) {
  const ApiResponseStatus status = res.status.value_or(ApiResponseStatus());
  if (status.maintenance == 1) return ErrorCode::MAINTENANCE;
  if (res.player && res.player->invalid != 0) return ErrorCode::BAN_ERROR;
  if (!status.versions.App.empty()) {
    if (status.request_uninstall) return ErrorCode::CHANGE_VERSION_UNINSTALL;
    if (status.versions.App != app_version) return ErrorCode::CHANGE_VERSION;
  }
  const std::string stored = UserDataManager::GetAssetLoadVersion();
  const ApiResponseAssetVersion* assets = AssetVersionOf(&res);
  if (assets && !stored.empty() && assets->version != stored) return ErrorCode::CHANGE_ASSET_LOADS;
  if (status.apierr == api_error::kBadToken) return ErrorCode::TOKEN_ERROR;
  if (status.apierr == api_error::kMailAddressChanged) return ErrorCode::CHANGE_MAIL_ADDRESS;
  return std::nullopt;
}

// Told by the request rather than by the address, which a deployment may share with the game server.
bool IsAccountCall(const ApiConnect& call) { return call.GetRequest<ApiLauncherLogin>() != nullptr; }

bool Reject(ErrorCode code) {
  ConnectManager::RaiseError(code);
  return false;
}

}  // namespace

void ConnectManager::ConnectComplete(ApiConnect& api_connect) {
  const ApiResponseBase* res = api_connect.response.get();
  if (res && res->player && !res->player->token.empty()) UserDataManager::SetToken(res->player->token);

  const bool succeeded = api_connect.request->Result() == HttpResult::Success;
  if (succeeded ? ScreenSuccess(api_connect) : ScreenFailure(api_connect)) api_connect.callback(api_connect);
}

bool ConnectManager::ScreenSuccess(const ApiConnect& call) {
  const ApiResponseBase* res = call.response.get();
  const ApiResponseAssetVersion* assets = AssetVersionOf(res);
  if (assets && UserDataManager::GetAssetLoadVersion().empty())
    UserDataManager::UpdateAssetLoadVersionDate(assets->version);

  if (IsAccountCall(call)) return true;
  if (!res) {
    LOG_WARNING("The reply to {} cannot be read", call.api_class->GetApi());
    return Reject(ErrorCode::FATAL_ERROR);
  }
  if (FirstErrorCheck(res)) return false;
  if (!call.GetRequest<ApiMaster>() && !call.GetRequest<ApiValidGachaHousing>()) UpdatePlayer(res->player);
  return true;
}

bool ConnectManager::ScreenFailure(const ApiConnect& call) {
  const ApiResponseBase* res = call.response.get();
  const std::string_view code = res ? res->ApiError() : std::string_view();
  LOG_WARNING("{} failed: {} {}", call.api_class->GetApi(), call.request->Error(), code);

  if (call.request->Result() == HttpResult::ConnectionError) return Reject(ErrorCode::NETWORK_DISABLED);
  if (call.GetRequest<ApiUserCheck>() || call.GetRequest<ApiCreate>()) return Reject(ErrorCode::USER_CREATION_FAILED);
  if (IsAccountCall(call)) return true;
  if (FirstErrorCheck(res)) return false;
  if (!code.empty() && code == call.api_class->PassThroughError()) return true;
  return Reject(ErrorCode::FATAL_ERROR);
}

bool ConnectManager::FirstErrorCheck(const ApiResponseBase* res) {
  const std::optional<ErrorCode> error = res ? FindFatalState(*res, app_version) : std::nullopt;
  if (!error) return false;
  RaiseError(*error, error == ErrorCode::BAN_ERROR ? res->player->msg : std::string());
  if (error == ErrorCode::CHANGE_ASSET_LOADS) {
    CacheClear();
    UserDataManager::UpdateAssetLoadVersionDate(AssetVersionOf(res)->version);
  }
  return true;
}

void ConnectManager::RaiseError(ErrorCode error_code, const std::string& info_str) {
  LOG_WARNING("Fatal error {}", EnumName(error_code));
  SetFatalError(true);
  ShowErrorDialog(error_code, info_str);
}

void ConnectManager::ShowErrorDialog(ErrorCode error_code, const std::string& info_str) {
  const ErrorTexts texts = TextsOf(error_code);
  if (error_code == ErrorCode::BAN_ERROR) {
    ShowConnectionError(texts.Title(), info_str, {&Self(), &ConnectManager::UIDialogBanActionListener});
  } else {
    ShowConnectionError(texts.Title(), texts.Message(), {&Self(), &ConnectManager::UIDialogActionListener});
  }
}

void ConnectManager::UIDialogActionListener() {
  Device::Quit();
  HideConnectionError();
  is_error_dialog_close_ = true;
}

void ConnectManager::UIDialogBanActionListener() {
  const std::string url = Shared<ServerSettings>().ContactUrl(UserDataManager::GetSettingData().language);
  ConnectionScreen::Instance().open_web_page(url);
  HideConnectionError();
  is_ban_error = true;
  ban_error_state = BanState::AwaitingPageOpen;
}

void ConnectManager::StepBanFlow() {
  if (!is_ban_error) return;
  const bool page_is_open = ConnectionScreen::Instance().is_web_page_open();
  if (ban_error_state == BanState::AwaitingPageOpen) {
    if (page_is_open) ban_error_state = BanState::AwaitingPageClose;
  } else if (!page_is_open) {
    ban_error_state = BanState::AwaitingPageOpen;
    is_error_dialog_close_ = true;
    is_ban_error = false;
    Device::Quit();
  }
}

}  // namespace hexwatch
