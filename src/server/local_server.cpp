#include "server/local_server.h"

#include <fmt/core.h>
#include <httplib.h>

#include <random>
#include <thread>

#include "server/service.h"

namespace hexwatch {
namespace {

using server::AccountId, server::Call, server::Masters, server::Refusal, server::ServerReply, server::ServerRequest,
    server::Service, server::TokenKind;

constexpr const char* kHost = "127.0.0.1";
constexpr const char* kNameOfMadePlayer = "Tester";
constexpr std::size_t kMaxBodyBytes = 256 << 10;
constexpr std::size_t kThreads = 8;

class Listener : public httplib::Server {
 public:
  Listener() {
    new_task_queue = [] { return new httplib::ThreadPool(kThreads); };
    // A connection that stays open holds a thread, and on loopback a new one costs next to nothing.
    set_keep_alive_max_count(1);
    set_tcp_nodelay(true);
    set_payload_max_length(kMaxBodyBytes);
    // The library's default would let a second server share the port.
    set_socket_options([](socket_t socket) {
      const int on = 1;
      setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    });
  }
  // The library closes its socket only when it has run.
  ~Listener() override {
    if (svr_sock_ != INVALID_SOCKET) close(svr_sock_);
  }

  // Answers the port, or none when it is taken.
  std::optional<int> Bind(int port) {
    if (port == 0) {
      port = bind_to_any_port(kHost);
    } else if (!bind_to_port(kHost, port)) {
      port = -1;
    }
    if (port < 0) return std::nullopt;
    // The library's backlog is shorter than the game's ten parallel downloads, and a dropped connection waits a second.
    ::listen(svr_sock_, SOMAXCONN);
    return port;
  }
};

ServerRequest Translate(const httplib::Request& received) {
  ServerRequest request;
  request.is_post = received.method == "POST";
  request.path = received.path.substr(received.path.starts_with('/') ? 1 : 0);
  request.query = {received.params.begin(), received.params.end()};
  for (const auto& [name, value] : received.headers) request.headers[ToLower(name)] = value;
  request.body = received.body;
  return request;
}

// Runs work that may throw, as the inside of the server does.
template <class Work>
auto Attempt(const Work& work) -> Result<decltype(work())> {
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
  Listener listener;
  int port = 0;
  std::string url;
  std::unique_ptr<Service> service;
  std::thread thread;
};

Result<std::unique_ptr<LocalServer>> LocalServer::Start(ServerOptions options) {
  if (!options.masters) {
    Result<Masters> masters = Masters::Load(ContentFolder());
    if (!masters) return Failure{masters.error()};
    options.masters = std::make_shared<Masters>(std::move(*masters));
  }

  auto parts = std::make_unique<Parts>();
  const std::optional<int> port = parts->listener.Bind(options.port);
  if (!port) return Failure{fmt::format("cannot listen on port {}", options.port)};
  parts->port = *port;
  parts->url = fmt::format("http://{}:{}/", kHost, *port);

  auto service = Attempt([&] {
    return std::make_unique<Service>(options.masters, options.data_folder / kDatabaseFile, parts->url,
                                     options.clock ? options.clock : SystemTime,
                                     options.seed.value_or(std::random_device()()));
  });
  if (!service) return Failure{"cannot open the database: " + service.error()};
  parts->service = std::move(*service);
  parts->service->ChangeSwitches([&](ServerSwitches& switches) { switches = options.switches; });
  return std::unique_ptr<LocalServer>(new LocalServer(std::move(parts)));
}

LocalServer::LocalServer(std::unique_ptr<Parts> parts) : parts_(std::move(parts)) {
  Listener& listener = parts_->listener;
  const auto answer = [service = parts_->service.get()](const httplib::Request& request, httplib::Response& response) {
    ServerReply reply = service->Answer(Translate(request));
    response.status = reply.status;
    response.body = std::move(reply.body);
    response.set_header("Content-Type", reply.content_type);
  };
  listener.Get(".*", answer).Post(".*", answer);
  parts_->thread = std::thread([&listener] { listener.listen_after_bind(); });
  // Until then the library would ignore a stop.
  while (!listener.is_running()) std::this_thread::yield();
}

LocalServer::~LocalServer() {
  parts_->listener.stop();
  parts_->thread.join();
}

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
      uuid = call.player->uuid;
    });
    return uuid;
  });
}

}  // namespace hexwatch
