// The transport of the payment server. It sends one call, and either hands the reply to the caller or, for a failure
// and for maintenance, to the handler that the PaymentConnectManager has registered.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/routine.h"
#include "engine/io/http.h"
#include "engine/scene/component.h"
#include "net/api/response_type.h"

namespace hexwatch {

class ApiPaymentRequest : public Component {
 public:
  using OnResponse = Delegate<void(std::unique_ptr<ApiResponseBase>)>;
  using FatalError = Delegate<void(const HttpTransfer&)>;
  using AppError = Delegate<void(const ApiResponseBase&)>;

  static ApiPaymentRequest* Instance() { return Slot<ApiPaymentRequest>(); }

  Routine Post(const std::string& api, std::string token, std::string ott, std::string data, ResponseType response_type,
               OnResponse callback);
  Routine Get(const std::string& api, std::string token, std::string ott, ResponseType response_type,
              OnResponse callback);

  // The time of the last successful reply plus the frame time since.
  std::int64_t GetServerTime() const { return serverTime + update_delta_time; }

  FatalError fatal_error_callback;
  AppError maintenance_error_callback;
  // Registered for a reply that names another app or content version. Payment replies are not screened for these.
  AppError change_app_version_callback;
  AppError change_asset_load_version_callback;
  std::string API_SRV_URL;

 protected:
  void OnCreate() override;
  void OnUpdate() override;

 private:
  Routine Send(HttpRequest request, std::string token, std::string ott, ResponseType response_type,
               OnResponse callback);

  std::int64_t update_delta_time = 0;
  std::int64_t serverTime = 0;
};

}  // namespace hexwatch
