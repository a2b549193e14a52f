// One call to the game server or the account service, from its queueing to its completion. A completion callback gets
// the finished call and reads the answer with GetResponse.
#pragma once

#include <memory>
#include <string>

#include "engine/core/delegate.h"
#include "net/api/request.h"
#include "net/api/response_type.h"

namespace hexwatch {

class HttpTransfer;
struct ApiConnect;

// Called once, after the screening. Never called for a call that was refused or that ended in a fatal error.
using ApiConnectCallback = Delegate<void(ApiConnect&)>;

// The decoded reply of a call to any of the servers.
struct ApiReply {
  // Null when there is no reply or it is of another class.
  template <class Envelope>
  Envelope* GetResponse() const {
    return dynamic_cast<Envelope*>(response.get());
  }

  // The reply's "ret"; an empty record when there is none.
  template <class Envelope>
  auto GetPayload() const {
    const Envelope* envelope = GetResponse<Envelope>();
    using Payload = typename decltype(envelope->ret)::value_type;
    return envelope && envelope->ret ? *envelope->ret : Payload{};
  }

  std::unique_ptr<ApiResponseBase> response;
};

struct ApiConnect : ApiReply {
  std::string GetURL() const;
  bool IsEndConnect() const { return is_done && !is_connecting; }

  template <class Request>
  const Request* GetRequest() const {
    return dynamic_cast<const Request*>(api_class.get());
  }

  std::string base_address;
  std::unique_ptr<IApi> api_class;
  ApiConnectCallback callback;
  std::shared_ptr<HttpTransfer> request;
  bool is_connecting = false;
  bool is_done = false;
  ResponseType response_type = nullptr;
};

}  // namespace hexwatch
