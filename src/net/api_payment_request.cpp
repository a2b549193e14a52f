/*
 * Sends payment calls as coroutines and passes each finished one to one of three callbacks: fatal
 * error, maintenance or the caller's own. Post and Get meet in Send, which adds the payment
 * headers and waits for the transfer. A status in an accepted reply restarts the server clock,
 * which OnUpdate carries on with frame time.
 */
#include "net/api_payment_request.h"

#include "engine/core/clock.h"
#include "engine/core/instances.h"
#include "net/api_request.h"
#include "net/server_settings.h"

namespace hexwatch {

void ApiPaymentRequest::OnCreate() {
  if (!Instance()) Slot<ApiPaymentRequest>() = this;
}

void ApiPaymentRequest::OnUpdate() {
  // Delta is in seconds and the cast drops fractions of a millisecond: a frame of 0.0167 s adds
  // 16.
  update_delta_time += std::chrono::duration_cast<Milliseconds>(std::chrono::duration<float>(Time::Delta())).count();
}

Routine ApiPaymentRequest::Post(const std::string& api, std::string token, std::string ott, std::string data,
                                ResponseType response_type, OnResponse callback) {
  return Send(MakeJsonRequest(HttpMethod::Post, API_SRV_URL + api, std::move(data)), std::move(token), std::move(ott),
              response_type, std::move(callback));
}

Routine ApiPaymentRequest::Get(const std::string& api, std::string token, std::string ott, ResponseType response_type,
                               OnResponse callback) {
  return Send(MakeJsonRequest(HttpMethod::Get, API_SRV_URL + api, {}), std::move(token), std::move(ott), response_type,
              std::move(callback));
}

Routine ApiPaymentRequest::Send(HttpRequest request, std::string token, std::string ott, ResponseType response_type,
                                OnResponse callback) {
  request.headers.push_back({"X-TOLVAR-APP-ID", Shared<ServerSettings>().payment_app_id});
  request.headers.push_back({"X-TOLVAR-TOKEN", std::move(token)});
  if (!ott.empty()) request.headers.push_back({"X-TOLVAR-PAYMENT-OTT", std::move(ott)});
  const std::shared_ptr<HttpTransfer> transfer = Shared<HttpClient>().Send(std::move(request));

  co_await WaitUntil([&] { return transfer->IsDone(); });

  std::unique_ptr<ApiResponseBase> response = response_type(transfer->Body());
  // A body that does not decode counts as a failure even when the transfer succeeded, so the
  // branches below can rely on a response.
  if (transfer->Result() != HttpResult::Success || !response) {
    fatal_error_callback(*transfer);
  } else if (response->status && response->status->maintenance == 1) {
    maintenance_error_callback(*response);
  } else {
    // Without a status the clock runs on unchanged, and the caller still gets its reply.
    if (response->status) {
      serverTime = response->status->servertime;
      update_delta_time = 0;
    }
    callback(std::move(response));
  }
}

}  // namespace hexwatch
