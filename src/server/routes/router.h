// The table of routes. A route takes its path and its body record from the request class that the game itself sends,
// and its handler's result becomes the reply's "ret":
//
//   ApiResponseItem ListItems(Call& call);
//   router.Get<ApiItem>(ListItems);
#pragma once

#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "server/routes/call.h"

namespace hexwatch::server {

// What a caller must show.
enum class Access {
  Player,     // The API token of the player in the path's first place.
  Developer,  // The same, and the developer routes must be switched on.
  Open,       // Nothing; the handler checks whatever it needs.
  Account,    // The same, for the account service, which also answers during maintenance.
  Browser,    // Nothing, like Open: a web browser opens it, with a token of its own in the address.
};

struct Route {
  bool is_post = false;
  std::vector<std::string> segments;  // "{0}" and "{1}" match any one segment.
  Access access = Access::Player;
  std::function<void(Call&)> handle;
};

class Router {
 public:
  // The routes added from now on lie below `prefix` and ask for `access`.
  void Begin(Access access, std::string_view prefix = {}) {
    access_ = access;
    prefix_ = prefix;
  }

  template <class Payload>
  void Get(std::string_view pattern, Payload (*handler)(Call&)) {
    Add(false, pattern, [handler](Call& call) { Answer(call, handler); });
  }
  template <class Payload, class Body>
  void Post(std::string_view pattern, Payload (*handler)(Call&, const Body&)) {
    Add(true, pattern, [handler](Call& call) { Answer(call, handler, call.Read<Body>()); });
  }

  template <class Request, class Payload>
  void Get(Payload (*handler)(Call&)) {
    Get(Request::URL, handler);
  }
  template <class Request, class Payload, class Body>
  void Post(Payload (*handler)(Call&, const Body&)) {
    Post(Request::URL, handler);
  }

  // Null when no route matches. `values` gets the segments that stand in the pattern's places.
  const Route* Match(const ServerRequest& request, std::vector<std::string>& values) const;

 private:
  template <class Handler, class... Body>
  static void Answer(Call& call, Handler handler, const Body&... body) {
    if constexpr (std::is_void_v<decltype(handler(call, body...))>) {
      handler(call, body...);
    } else {
      Json payload = ToJson(handler(call, body...));
      call.members.Set("ret", std::move(payload));
    }
  }

  void Add(bool is_post, std::string_view pattern, std::function<void(Call&)> handle);

  std::vector<Route> routes_;
  Access access_ = Access::Player;
  std::string prefix_;
};

void AddAccountRoutes(Router& router);
void AddLoginRoutes(Router& router);
void AddMasterRoutes(Router& router);
void AddUnitRoutes(Router& router);
void AddQuestRoutes(Router& router);
void AddItemRoutes(Router& router);
void AddGachaRoutes(Router& router);
void AddFriendRoutes(Router& router);
void AddMailRoutes(Router& router);
void AddShopRoutes(Router& router);
void AddDeveloperRoutes(Router& router);

}  // namespace hexwatch::server
