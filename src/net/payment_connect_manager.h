// The client of the payment server. Its calls are not queued: each starts at once, and only a second call with the same
// path is dropped. A callback comes when the last call of an operation has succeeded; a declined card counts as that,
// and shows in the reply's StatusCode(). Any failure is fatal, and from then on every payment call is refused.
//
// Card data passes through as the body of one call. It is never logged, and is wiped once it has been sent.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/date_time.h"
#include "engine/scene/component.h"
#include "net/api/payment_requests.h"
#include "net/api/payment_responses.h"
#include "net/api_connect.h"

namespace hexwatch {

struct ApiPaymentConnect;

using ApiPaymentConnectCallback = Delegate<void(ApiPaymentConnect&)>;

// One pending payment call.
struct ApiPaymentConnect : ApiReply {
  std::unique_ptr<IApiPayment> api_class;
  ApiPaymentConnectCallback callback;
};

class PaymentConnectManager : public Component {
 public:
  enum class APIServerDirection { DEVELOP, STAGING, RELEASE };
  enum class ErrorCode { FATAL_ERROR, MAINTENANCE, CHANGE_VERSION, CHANGE_MASTER };

  static PaymentConnectManager* Instance() { return Slot<PaymentConnectManager>(); }

  // Answers ApiResponsePurchaseGetCard: the stored cards, and the one-time token for one of the next three operations.
  static void ConnectGMOPurchaseStart(std::string tolvar_token, ApiPaymentConnectCallback callback);
  static void ConnectGMOPurchaseExec(std::string tolvar_token, std::string one_time_token, std::string_view card_no,
                                     std::string_view expire, std::string_view security_code, std::string product_id,
                                     std::string lang, bool register_card, ApiPaymentConnectCallback callback);
  static void ConnectGMOPurchaseExecSequence(std::string tolvar_token, std::string one_time_token,
                                             std::string sequence_no, std::string product_id, std::string lang,
                                             ApiPaymentConnectCallback callback);
  static void ConnectGMOPurchaseRemoveSequence(std::string tolvar_token, std::string one_time_token,
                                               std::string sequence_no, ApiPaymentConnectCallback callback);
  // These answer ApiResponsePayPal and ApiResponseUnionPay, whose PageUrl() is the page to open.
  static void ConnectPaypalPurchase(std::string tolvar_token, std::string product_id, std::string lang,
                                    ApiPaymentConnectCallback callback);
  static void ConnectUnionPayPurchase(std::string tolvar_token, std::string product_id, std::string lang,
                                      ApiPaymentConnectCallback callback);

  // Null when the call was refused.
  template <class Envelope>
  // NOLINTNEXTLINE(performance-unnecessary-value-param): it is moved on
  static ApiPaymentConnect* ApiCall(std::unique_ptr<IApiPayment> api_class, ApiPaymentConnectCallback callback) {
    return Self().Start(std::move(api_class), &DecodeResponse<Envelope>, std::move(callback));
  }
  static bool IsApiConnecting();
  static void ClearApiConnectList();
  static std::string GetServerAddress() { return Self().select_server_address; }

  static bool IsFatalError() { return Self().is_fatal_error_; }
  static bool IsErrorDialogClose() { return Self().is_error_dialog_close_; }
  static void ShowErrorDialog(ErrorCode error_code);

  // The payment server's own clock.
  static std::int64_t GetServerTimeAtMilliseconds();
  static DateTime GetServerTimeAtDateTime_UTC();
  static DateTime GetServerTimeAtDateTime_Local();

  FIELDS(select_server_direction)

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  static PaymentConnectManager& Self() { return *Slot<PaymentConnectManager>(); }

  // Fetches a one-time token and then sends `request` with it.
  template <class Envelope, class Request>
  static void CallWithFreshToken(std::string tolvar_token, Request request, ApiPaymentConnectCallback callback);

  ApiPaymentConnect* Start(std::unique_ptr<IApiPayment> api_class, ResponseType response_type,
                           ApiPaymentConnectCallback callback);
  void Complete(const std::shared_ptr<ApiPaymentConnect>& call);
  void RaiseError(ErrorCode error_code);
  void UIDialogActionListener();

  APIServerDirection select_server_direction = APIServerDirection::RELEASE;
  std::string select_server_address;
  bool is_fatal_error_ = false;
  bool is_error_dialog_close_ = false;
  std::vector<std::shared_ptr<ApiPaymentConnect>> api_connect_list;
};

}  // namespace hexwatch
