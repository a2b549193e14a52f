// The transport of the game server and the account service: it sends one call, decodes the reply and keeps the server
// clock. It has no queue, retries nothing and shows no dialogs; that is the ConnectManager's work.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/date_time.h"
#include "engine/core/routine.h"
#include "engine/io/http.h"
#include "engine/scene/component.h"
#include "net/api_connect.h"

namespace hexwatch {

// A request with the headers that all three servers expect.
HttpRequest MakeJsonRequest(HttpMethod method, std::string url, std::string body);

class ApiRequest : public Component {
 public:
  using OnComplete = Delegate<void(ApiConnect&)>;

  static ApiRequest* Instance() { return Slot<ApiRequest>(); }

  Routine Post(std::shared_ptr<ApiConnect> api_connect, std::string data, ResponseType response_type,
               OnComplete complete_callback);
  Routine Get(std::shared_ptr<ApiConnect> api_connect, ResponseType response_type, OnComplete complete_callback);

  static bool IsNetworkEnabled();

  // The time of the last successful reply plus what the device's clock has run since. Until then, the device's time.
  static std::int64_t GetServerTime();

  // A call that has had no answer by then ends as one that found no network, so a server that has stopped answering
  // does not leave the game waiting behind its "Connecting" sign.
  int timeout_seconds = 60;

 protected:
  void OnCreate() override;

 private:
  static void SetRequestHeader(HttpRequest& request);

  Routine Send(std::shared_ptr<ApiConnect> call, HttpMethod method, std::string body, ResponseType response_type,
               OnComplete complete);
  void StoreReply(ApiConnect& call, ResponseType response_type);

  std::int64_t serverTime = 0;
  DateTime update_date_time;
};

}  // namespace hexwatch
