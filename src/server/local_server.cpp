/*
 * Runs the whole server inside the calling process by joining a listener, which owns the socket
 * and threads, to a service, which answers the requests. Start brings them up in a fixed order:
 * masters, port, service, switches and secret, then the threads. From then on requests flow from
 * the listener's workers into the service, while the other methods reach the same service directly
 * from the caller's thread through Administer or ChangeSwitches.
 */
#include "server/local_server.h"

#include <fmt/core.h>

#include <random>

#include "server/http_listener.h"
#include "server/service.h"

namespace hexwatch {
namespace {

using server::AccountId, server::Call, server::Masters, server::Refusal, server::ServerRequest, server::Service,
    server::TokenKind;

constexpr const char* kHost = "127.0.0.1";
constexpr const char* kNameOfMadePlayer = "Tester";

// Runs work that may throw, as the inside of the server does.
template <class Work>
auto Attempt(const Work& work) -> Result<decltype(work())> {
  // Only Refusal and std::exception become a Failure; anything else thrown passes through to the
  // caller.
  try {
    return work();
  } catch (const Refusal& refusal) {
    return Failure{refusal.reason};
  } catch (const std::exception& failure) {
    return Failure{failure.what()};
  }
}

DateTime SystemTime() { return std::chrono::floor<Milliseconds>(std::chrono::system_clock::now()); }

}  // namespace

struct LocalServer::Parts {
  // Must stay declared above the listener: members are destroyed in reverse order, and the
  // listener's callback holds a bare pointer to the service.
  std::unique_ptr<server::Service> service;
  // Stops before the service goes.
  std::unique_ptr<server::HttpListener> listener;
  int port = 0;
  std::string url;
};

Result<std::unique_ptr<LocalServer>> LocalServer::Start(ServerOptions options) {
  if (!options.masters) {
    Result<Masters> masters = Masters::Load(ContentFolder());
    if (!masters) return Failure{masters.error()};
    options.masters = std::make_shared<Masters>(std::move(*masters));
  }

  auto parts = std::make_unique<Parts>();
  // Bound before the service is made, because the service is given the URL and with port 0 the
  // number is known only now. Clients that connect early wait until the listener starts.
  parts->listener = server::HttpListener::Bind(options.port);
  if (!parts->listener) return Failure{fmt::format("cannot listen on port {}", options.port)};
  parts->port = parts->listener->Port();
  parts->url = fmt::format("http://{}:{}/", kHost, parts->port);

  auto service = Attempt([&] {
    // value_or evaluates its argument first, so random_device is read even when a seed is set.
    return std::make_unique<Service>(options.masters, options.data_folder / kDatabaseFile, parts->url,
                                     options.clock ? options.clock : SystemTime,
                                     options.seed.value_or(std::random_device()()));
  });
  if (!service) return Failure{"cannot open the database: " + service.error()};
  parts->service = std::move(*service);
  // Replaces the switches as a whole, before any request can be answered.
  parts->service->ChangeSwitches([&](ServerSwitches& switches) { switches = options.switches; });
  parts->service->RequireOwnerSecret(std::move(options.owner_secret));
  const bool listening =
      parts->listener->Start([service = parts->service.get()](ServerRequest request, server::ReplyTo reply) {
        service->Answer(std::move(request), std::move(reply));
      });
  if (!listening) return Failure{"cannot start the server's threads"};
  // The constructor is private, so make_unique could not call it.
  return std::unique_ptr<LocalServer>(new LocalServer(std::move(parts)));
}

LocalServer::LocalServer(std::unique_ptr<Parts> parts) : parts_(std::move(parts)) {}

// Defined here because unique_ptr needs the complete Parts to delete it.
LocalServer::~LocalServer() = default;

const std::string& LocalServer::Url() const { return parts_->url; }
int LocalServer::Port() const { return parts_->port; }

Result<std::string> LocalServer::IssueLocalToken() {
  return Attempt([&] {
    std::string token;
    parts_->service->Administer(
        [&](Call& call) { token = call.store.IssueToken(TokenKind::Account, call.store.LocalAccount()); });
    return token;
  });
}

void LocalServer::ChangeSwitches(const std::function<void(ServerSwitches&)>& change) {
  parts_->service->ChangeSwitches(change);
}

bool LocalServer::HasPlayer() {
  bool found = false;
  // Not wrapped in Attempt, so an exception reaches the caller, unlike in EditPlayer.
  parts_->service->Administer([&](Call& call) { found = call.store.AccountOfNewestPlayer().has_value(); });
  return found;
}

Result<std::string> LocalServer::EditPlayer(const PlayerEdit& edit) {
  return Attempt([&] {
    std::string uuid;
    parts_->service->Administer([&](Call& call) {
      const std::optional<AccountId> newest = call.store.AccountOfNewestPlayer();
      call.LoadPlayer(newest ? *newest : call.store.LocalAccount());
      if (!call.player) call.CreatePlayer(kNameOfMadePlayer);
      edit(*call.player, call.masters);
      // Read after the edit, so an id that the edit changed is the one returned.
      uuid = call.player->uuid;
    });
    return uuid;
  });
}

}  // namespace hexwatch
