// What a game-server request must tell the transport, and the shapes that nearly all requests have. A request names its
// path once, as the pattern URL, and the server routes by the same pattern.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/core/codec.h"

namespace hexwatch {

class IApi {
 public:
  virtual ~IApi() = default;

  virtual bool IsPost() const = 0;
  // Relative to the base address, without a leading "/".
  virtual std::string GetApi() const = 0;
  // Empty for a request without a body.
  virtual std::string GetParamAtJsonString() const = 0;

  // The one error code that is the caller's to handle; any other ends the game.
  virtual std::string_view PassThroughError() const { return {}; }
  // Called once the body has been handed to the transport.
  virtual void WipeSecrets() {}
};

// Puts the values, percent-encoded, in place of "{0}" and "{1}".
std::string FillPath(std::string_view pattern, std::initializer_list<std::string_view> values);

// The record that a request posts, under either spelling.
const auto& BodyOf(const auto& request) requires requires { request.send_paramater; }
{ return request.send_paramater; }
const auto& BodyOf(const auto& request) requires requires { request.send_parameter; }
{ return request.send_parameter; }

template <class Request>
concept HasBody = requires(const Request& request) {
  BodyOf(request);
};

// The base of a request `Self`: a POST of its body record or, when it has none, a GET.
template <class Self, class Interface = IApi>
struct Api : Interface {
  bool IsPost() const override { return HasBody<Self>; }
  std::string GetApi() const override { return std::string(Self::URL); }
  std::string GetParamAtJsonString() const override {
    if constexpr (HasBody<Self>) {
      return ToJsonText(BodyOf(static_cast<const Self&>(*this)));
    } else {
      return {};
    }
  }
};

// A request whose path holds the player id as "{0}".
template <class Self>
struct PlayerApi : Api<Self> {
  static std::string GetURL(std::string_view player_uuid) { return FillPath(Self::URL, {player_uuid}); }

  void Init(std::string player_uuid) { uuid = std::move(player_uuid); }
  std::string GetApi() const override { return GetURL(uuid); }

  std::string uuid;
};

// A request whose path also holds, as "{1}", the server's record id of one of the player's units.
template <class Self>
struct UnitApi : Api<Self> {
  void Init(std::string player_uuid, std::string units_id) {
    uuid = std::move(player_uuid);
    cid = std::move(units_id);
  }
  std::string GetApi() const override { return FillPath(Self::URL, {uuid, cid}); }

  std::string uuid;
  std::string cid;
};

// A request that reads a resource of the player or, with a body, replaces it.
template <class Self>
struct ReadOrUpdateApi : PlayerApi<Self> {
  enum class Mode { GET_ALL, UPDATE };

  // NOLINTNEXTLINE(performance-unnecessary-value-param): it is moved in
  void Init(Mode set_mode, std::string player_uuid) {
    mode = set_mode;
    this->uuid = std::move(player_uuid);
  }
  bool IsPost() const override { return mode == Mode::UPDATE; }
  std::string GetParamAtJsonString() const override {
    return IsPost() ? PlayerApi<Self>::GetParamAtJsonString() : std::string();
  }

  Mode mode = Mode::GET_ALL;
};

// An item and a count, as many bodies carry them.
struct ApiItemCount {
  int item_id = 0;
  int qty = 0;
  FIELDS(item_id, qty)
};

// A body whose one key is "data".
template <class Data>
struct ApiDataBody {
  Data data;
  FIELDS(data)
};

}  // namespace hexwatch
