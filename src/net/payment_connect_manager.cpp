/*
 * Sends payment calls through the shared ApiPaymentRequest and keeps each in api_connect_list
 * until its reply has been handled. An operation either goes straight to Start by way of ApiCall,
 * or first fetches a one-time token and issues its real call from that reply's callback. Start
 * lists the call and runs the transport as a routine; Complete runs the callback and delists it.
 * The connecting indicator follows whether the list is empty. Error callbacks set up in OnStart
 * lead to RaiseError, which closes Start to later calls. OnCreate and OnStart must both have run
 * before the first call.
 */
#include "net/payment_connect_manager.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/platform/device.h"
#include "engine/scene/game_object.h"
#include "net/api_payment_request.h"
#include "net/connection_ui.h"
#include "net/server_settings.h"

namespace hexwatch {
namespace {

using ErrorCode = PaymentConnectManager::ErrorCode;

// There is no default label, so a compiler that checks enum switches can point out a new ErrorCode
// that has no texts here.
ErrorTexts TextsOf(ErrorCode code) {
  switch (code) {
    case ErrorCode::FATAL_ERROR:
      return kFatalErrorTexts;
    case ErrorCode::MAINTENANCE:
      return kMaintenanceTexts;
    case ErrorCode::CHANGE_VERSION:
      return kChangeVersionTexts;
    case ErrorCode::CHANGE_MASTER:
      return kChangeMasterTexts;
  }
  // Reached only by a value outside the enum. Both numbers are then -1, and the generic fallback
  // texts appear if that has no localize entry.
  return {};
}

// For operations whose caller already holds a one-time token: one call, with no token request
// before it. The reply is decoded as a plain ApiResponseBase, so the callback gets a status but no
// payload type of its own.
template <class Request, class... Arguments>
void SendCardOperation(std::string tolvar_token, std::string one_time_token, ApiPaymentConnectCallback callback,
                       Arguments&&... arguments) {
  auto request = std::make_unique<Request>();
  request->Init(std::move(tolvar_token), std::move(one_time_token));
  request->SetSendParamater(std::forward<Arguments>(arguments)...);
  PaymentConnectManager::ApiCall<ApiResponseBase>(std::move(request), std::move(callback));
}

}  // namespace

void PaymentConnectManager::OnCreate() {
  // The first manager keeps the slot; a later one destroys its object and leaves the slot and the
  // address untouched.
  if (Instance()) return object().Destroy();
  Slot<PaymentConnectManager>() = this;
  // The direction is the index into the address list, so the enum's order must match it: RELEASE
  // is 2, the third of three entries. The settings must be filled in before this runs.
  select_server_address = Shared<ServerSettings>().payment_servers.at(static_cast<int>(select_server_direction));
}

void PaymentConnectManager::OnStart() {
  // The transport must be in its slot by now, since Start uses the same slot without setting it
  // up.
  ApiPaymentRequest& transport = *Slot<ApiPaymentRequest>();
  transport.API_SRV_URL = select_server_address;
  transport.fatal_error_callback = {this, [this](const HttpTransfer& transfer) {
                                      // An empty error text means that the transfer itself worked
                                      // but its reply could not be decoded. The reply's content
                                      // stays out of the log.
                                      LOG_WARNING("A payment call failed: {}", transfer.Error().empty()
                                                                                   ? "its reply cannot be read"
                                                                                   : transfer.Error());
                                      RaiseError(ErrorCode::FATAL_ERROR);
                                    }};
  transport.maintenance_error_callback = {this, [this](const ApiResponseBase&) { RaiseError(ErrorCode::MAINTENANCE); }};
  transport.change_app_version_callback = {this,
                                           [this](const ApiResponseBase&) { RaiseError(ErrorCode::CHANGE_VERSION); }};
  // A changed asset version is accepted without any action, so unlike the three cases above it
  // does not block later payment calls.
  transport.change_asset_load_version_callback = {this, [](const ApiResponseBase&) {}};
}

template <class Envelope, class Request>
void PaymentConnectManager::CallWithFreshToken(std::string tolvar_token, Request request,
                                               ApiPaymentConnectCallback callback) {
  auto token_request = std::make_unique<ApiPurchaseGetOneTimeToken>();
  token_request->Init(std::move(tolvar_token));
  const auto send = [request = std::move(request), callback = std::move(callback)](ApiPaymentConnect& first) {
    // The handler is const, so the captured request cannot be moved out; each run sends a copy
    // that already carries its parameters.
    auto second = std::make_unique<Request>(request);
    // The player's token is read back from the first request after Start has called WipeSecrets on
    // it, so that wipe has to leave the token readable.
    second->Init(first.api_class->GetToken(), first.GetPayload<ApiResponsePurchaseOtt>().ott);
    ApiCall<Envelope>(std::move(second), callback);
  };
  ApiCall<ApiResponsePurchaseOtt>(std::move(token_request), {&Self(), send});
}

void PaymentConnectManager::ConnectGMOPurchaseStart(std::string tolvar_token, ApiPaymentConnectCallback callback) {
  CallWithFreshToken<ApiResponsePurchaseGetCard>(std::move(tolvar_token), ApiPurchaseGMOGetCardList(),
                                                 std::move(callback));
}

void PaymentConnectManager::ConnectGMOPurchaseExec(std::string tolvar_token, std::string one_time_token,
                                                   std::string_view card_no, std::string_view expire,
                                                   std::string_view security_code, std::string product_id,
                                                   std::string lang, bool register_card,
                                                   ApiPaymentConnectCallback callback) {
  SendCardOperation<ApiPurchaseGMOExecNumber>(std::move(tolvar_token), std::move(one_time_token), std::move(callback),
                                              card_no, expire, security_code, std::move(product_id), std::move(lang),
                                              register_card);
}

void PaymentConnectManager::ConnectGMOPurchaseExecSequence(std::string tolvar_token, std::string one_time_token,
                                                           std::string sequence_no, std::string product_id,
                                                           std::string lang, ApiPaymentConnectCallback callback) {
  SendCardOperation<ApiPurchaseGMOExecSeq>(std::move(tolvar_token), std::move(one_time_token), std::move(callback),
                                           std::move(sequence_no), std::move(product_id), std::move(lang));
}

void PaymentConnectManager::ConnectGMOPurchaseRemoveSequence(std::string tolvar_token, std::string one_time_token,
                                                             std::string sequence_no,
                                                             ApiPaymentConnectCallback callback) {
  SendCardOperation<ApiPurchaseGMORemoveSeq>(std::move(tolvar_token), std::move(one_time_token), std::move(callback),
                                             std::move(sequence_no));
}

void PaymentConnectManager::ConnectPaypalPurchase(std::string tolvar_token, std::string product_id, std::string lang,
                                                  ApiPaymentConnectCallback callback) {
  // The parameters are set before any token exists and travel with the copy made in
  // CallWithFreshToken. Init, which runs on that copy later, must therefore leave them alone.
  ApiPurchasePaypalExec request;
  request.SetSendParamater(std::move(product_id), std::move(lang));
  CallWithFreshToken<ApiResponsePayPal>(std::move(tolvar_token), std::move(request), std::move(callback));
}

void PaymentConnectManager::ConnectUnionPayPurchase(std::string tolvar_token, std::string product_id, std::string lang,
                                                    ApiPaymentConnectCallback callback) {
  ApiPurchaseUnionPayExec request;
  request.SetSendParamater(std::move(product_id), std::move(lang));
  CallWithFreshToken<ApiResponseUnionPay>(std::move(tolvar_token), std::move(request), std::move(callback));
}

ApiPaymentConnect* PaymentConnectManager::Start(std::unique_ptr<IApiPayment> api_class, ResponseType response_type,
                                                ApiPaymentConnectCallback callback) {
  // Copied before api_class is moved into the call, because the path is needed again for the
  // transport.
  const std::string path = api_class->GetApi();
  const auto is_same = [&](const auto& pending) { return pending->api_class->GetApi() == path; };
  // A refused call gets its secrets wiped here, as it will not reach the wipe at the end, and its
  // callback is not run. A call still counts as pending while its own callback runs, so that
  // callback cannot start the same path again.
  if (is_fatal_error_ || std::ranges::any_of(api_connect_list, is_same)) {
    api_class->WipeSecrets();
    return nullptr;
  }

  // Shared between the list and the response handler, so the call outlives its removal from the
  // list while the handler runs. The raw pointer that Start returns owns nothing.
  auto call = std::make_shared<ApiPaymentConnect>();
  call->api_class = std::move(api_class);
  call->callback = std::move(callback);
  if (api_connect_list.empty()) ShowConnecting(true);
  api_connect_list.push_back(call);

  const ApiPaymentRequest::OnResponse on_response{this, [this, call](std::unique_ptr<ApiResponseBase> response) {
                                                    call->response = std::move(response);
                                                    Complete(call);
                                                  }};
  IApiPayment& api = *call->api_class;
  ApiPaymentRequest& transport = *Slot<ApiPaymentRequest>();
  if (api.IsPost()) {
    StartRoutine(
        transport.Post(path, api.GetToken(), api.GetOTT(), api.GetParamAtJsonString(), response_type, on_response));
  } else {
    StartRoutine(transport.Get(path, api.GetToken(), api.GetOTT(), response_type, on_response));
  }
  // Must come after both branches, which read the tokens and the body from the request.
  api.WipeSecrets();
  return call.get();
}

// A PayPal purchase shows the order at work: the token call makes the list 1 long and shows the
// indicator, its callback adds the purchase (2), and the erase leaves 1, so nothing is hidden. The
// purchase's own completion brings it to 0 and hides the indicator.
void PaymentConnectManager::Complete(const std::shared_ptr<ApiPaymentConnect>& call) {
  // The callback comes first, so that the indicator stays on between the two calls of an operation.
  call->callback(*call);
  std::erase(api_connect_list, call);
  if (api_connect_list.empty()) ShowConnecting(false);
}

// Can be asked before a manager exists, unlike the functions that go straight to Self().
bool PaymentConnectManager::IsApiConnecting() { return Instance() && !Self().api_connect_list.empty(); }

void PaymentConnectManager::ClearApiConnectList() {
  // The routines are stopped before their calls are forgotten, so pending calls are abandoned
  // rather than completed.
  Self().StopAllRoutines();
  Self().api_connect_list.clear();
}

void PaymentConnectManager::RaiseError(ErrorCode error_code) {
  // Set before the dialog opens, and not cleared again by this class. ShowErrorDialog on its own
  // shows the texts without blocking calls.
  is_fatal_error_ = true;
  ShowErrorDialog(error_code);
}

void PaymentConnectManager::ShowErrorDialog(ErrorCode error_code) {
  const ErrorTexts texts = TextsOf(error_code);
  ShowConnectionError(texts.Title(), texts.Message(), {&Self(), &PaymentConnectManager::UIDialogActionListener});
}

void PaymentConnectManager::UIDialogActionListener() {
  Device::Quit();
  HideConnectionError();
  is_error_dialog_close_ = true;
}

std::int64_t PaymentConnectManager::GetServerTimeAtMilliseconds() { return Slot<ApiPaymentRequest>()->GetServerTime(); }
DateTime PaymentConnectManager::GetServerTimeAtDateTime_UTC() {
  return FromUnixMilliseconds(GetServerTimeAtMilliseconds());
}
DateTime PaymentConnectManager::GetServerTimeAtDateTime_Local() {
  // The server's instant shifted by the local offset: with an offset of +9 hours, 15:00 UTC
  // becomes 00:00 of the next day.
  return GetServerTimeAtDateTime_UTC() + WallClock::LocalOffset();
}

}  // namespace hexwatch
