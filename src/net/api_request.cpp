/*
 * Sends one call over HTTP as a coroutine and leaves the outcome in its ApiConnect. Post and Get
 * both end in Send, which marks the call as connecting, waits for the transfer, then either
 * finishes a heartbeat itself or has StoreReply decode the answer before the completion callback
 * runs. A successful reply with a status also sets the server clock that GetServerTime reads and
 * OnCreate offers to the master data.
 */
#include "net/api_request.h"

#include "data/master/master_sources.h"
#include "data/user_data_manager.h"
#include "engine/core/clock.h"
#include "engine/io/url.h"
#include "engine/platform/device.h"
#include "net/api/requests.h"
#include "net/server_settings.h"

namespace hexwatch {

std::string ApiConnect::GetURL() const {
  std::string address = base_address + api_class->GetApi();
  if (!GetRequest<ApiHeartBeat>()) return address;
  const std::optional<Url> url = ParseWebUrl(address);
  if (!url) return address;
  // On this machine the default port belongs to some other program, which must not get the token.
  const std::string port = url->IsLoopback() && !url->port.empty() ? ":" + url->port : "";
  // Only scheme and host survive from the base address. A base with port 8443 and a path loses
  // both, while a loopback host keeps the port and loses the path.
  return url->scheme + "://" + url->host + port + "/" + api_class->GetApi();
}

HttpRequest MakeJsonRequest(HttpMethod method, std::string url, std::string body) {
  HttpRequest request;
  request.method = method;
  request.url = std::move(url);
  request.body = std::move(body);
  request.headers = {
      {"Accept", "application/json"},
      {"User-Agent", "QUORIN/" HEXWATCH_VERSION " " + Device::OperatingSystem() + " " + Device::Model()},
      {"Content-Type", "application/json"},
  };
  if (const std::string& secret = Shared<ServerSettings>().owner_secret; !secret.empty())
    request.headers.push_back({std::string(kOwnerHeader), secret});
  return request;
}

void ApiRequest::OnCreate() {
  // A second component leaves here, so it takes over neither the slot nor the master data's clock.
  if (Instance()) return;
  Slot<ApiRequest>() = this;
  MasterSources::Instance().server_time = {this, [] { return FromUnixMilliseconds(GetServerTime()); }};
}

Routine ApiRequest::Post(std::shared_ptr<ApiConnect> api_connect, std::string data, ResponseType response_type,
                         OnComplete complete_callback) {
  return Send(std::move(api_connect), HttpMethod::Post, std::move(data), response_type, std::move(complete_callback));
}

Routine ApiRequest::Get(std::shared_ptr<ApiConnect> api_connect, ResponseType response_type,
                        OnComplete complete_callback) {
  return Send(std::move(api_connect), HttpMethod::Get, {}, response_type, std::move(complete_callback));
}

void ApiRequest::SetRequestHeader(HttpRequest& request) {
  if (std::string token = UserDataManager::GetToken(); !token.empty()) {
    request.headers.push_back({"API-TOKEN", std::move(token)});
  }
}

Routine ApiRequest::Send(std::shared_ptr<ApiConnect> call, HttpMethod method, std::string body,
                         ResponseType response_type, OnComplete complete) {
  call->is_connecting = true;
  HttpRequest request = MakeJsonRequest(method, call->GetURL(), std::move(body));
  request.timeout_seconds = timeout_seconds;
  SetRequestHeader(request);
  call->request = Shared<HttpClient>().Send(std::move(request));
  // Comes after the URL and the request have been built and handed over, since GetURL still reads
  // api_class.
  call->api_class->WipeSecrets();

  co_await WaitUntil([&] { return call->request->IsDone(); });

  if (call->GetRequest<ApiHeartBeat>()) {
    // A heartbeat is not decoded and does not set the clock. Its callback reads the transfer
    // itself, and runs while IsEndConnect is still false.
    call->callback(*call);
    call->is_connecting = false;
    call->is_done = true;
  } else {
    StoreReply(*call, response_type);
    complete(*call);
  }
  // Released last, because the callbacks above may still look at the transfer.
  call->request.reset();
}

void ApiRequest::StoreReply(ApiConnect& call, ResponseType response_type) {
  // Error replies are decoded too: their status block says what went wrong.
  call.response = response_type(call.request->Body());
  call.is_connecting = false;
  call.is_done = true;
  if (call.request->Result() == HttpResult::Success && call.response && call.response->status) {
    serverTime = call.response->status->servertime;
    update_date_time = WallClock::UtcNow();
  }
}

bool ApiRequest::IsNetworkEnabled() { return Shared<HttpClient>().IsNetworkEnabled(); }

std::int64_t ApiRequest::GetServerTime() {
  const ApiRequest* self = Instance();
  if (!self) return ToUnixMilliseconds(WallClock::UtcNow());
  // Before the first reply both members hold their defaults, and the difference alone gives the
  // device's time.
  return self->serverTime + (WallClock::UtcNow() - self->update_date_time).count();
}

}  // namespace hexwatch
