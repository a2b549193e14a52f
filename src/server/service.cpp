#include "server/service.h"

#include <sodium.h>

#include <array>
#include <future>
#include <stdexcept>

#include "engine/core/log.h"
#include "net/server_settings.h"
#include "server/site.h"

namespace hexwatch::server {
namespace {

// A change of this makes every game wipe its download cache and end. New or changed content needs none, because the
// catalogue names files by their hash; raise it only when a running game could not go on with the new content.
constexpr const char* kContentVersion = "2026-01-01";

// Service Unavailable: for a request that the service dropped as it stopped.
constexpr int kStoppingStatus = 503;

// For a hashing thread, which nothing may end: not even a log line that fails.
void LogFailure(std::string_view what, const std::exception* failure = nullptr) noexcept {
  try {
    if (failure)
      LOG_ERROR("{}: {}", what, failure->what());
    else
      LOG_ERROR("{}", what);
  } catch (...) {
  }
}

}  // namespace

Service::Service(std::shared_ptr<const Masters> masters, const Path& database_file, std::string base_url, Clock clock,
                 std::uint64_t seed)
    : masters_(std::move(masters)),
      base_url_(std::move(base_url)),
      clock_(std::move(clock)),
      store_(database_file),
      random_(seed) {
  for (const auto add :
       {AddAccountRoutes, AddLoginRoutes, AddMasterRoutes, AddUnitRoutes, AddQuestRoutes, AddItemRoutes, AddGachaRoutes,
        AddFriendRoutes, AddMailRoutes, AddShopRoutes, AddDeveloperRoutes}) {
    add(router_);
  }
  for (int i = 0; i < kPasswordWorkAtOnce; ++i)
    hashers_.emplace_back([this](const std::stop_token& stop) { HashPasswords(stop); });
}

Service::~Service() {
  for (std::jthread& hasher : hashers_) hasher.request_stop();
  hashers_.clear();
  // The log-ins still pending go with `pending_`, their replies uncalled.
}

void Service::Answer(ServerRequest request, ReplyTo reply) {
  if (std::optional<ServerReply> answered = AnswerFirst(request, reply)) reply(std::move(*answered));
}

ServerReply Service::AnswerAndWait(ServerRequest request) {
  // Owned by the reply alone, so that a reply dropped uncalled breaks it.
  auto promise = std::make_shared<std::promise<ServerReply>>();
  std::future<ServerReply> answered = promise->get_future();
  Answer(std::move(request), [promise = std::move(promise)](ServerReply made) { promise->set_value(std::move(made)); });
  try {
    return answered.get();
  } catch (const std::future_error&) {
    Json refused = Json::Object();
    refused.Set("error", "the server is stopping");
    return {refused.Dump(), ServerReply::kJson, kStoppingStatus};
  }
}

std::optional<ServerReply> Service::AnswerFirst(ServerRequest& request, ReplyTo& reply) {
  // What a browser may open too: the content and the web pages, which answer no one in particular.
  if (std::optional<ServerReply> page = ServeSite(request, *masters_)) return page;

  std::vector<std::string> path_values;
  const Route* route = router_.Match(request, path_values);
  if (!IsFromOwner(request, route)) {
    Json refused = Json::Object();
    refused.Set("error", "this server answers only the game that started it");
    return ServerReply{refused.Dump(), ServerReply::kJson, static_cast<int>(Refusal::Status::Forbidden)};
  }

  LogInGuard::Hold hold(log_ins_);
  try {
    return AnswerLocked(request, route, path_values, nullptr, hold);
  } catch (PasswordWork& work) {
    // It runs again once the hash is made, on the thread that made it.
    {
      const std::scoped_lock lock(pending_mutex_);
      if (pending_.size() < kMostPending) {
        pending_.push_back(
            {std::move(request), route, std::move(path_values), std::move(work), std::move(reply), std::move(hold)});
        log_in_pending_.notify_one();
        return std::nullopt;
      }
    }
    Refusal refusal{Refusal::Status::ServiceUnavailable, refusal_code::kNotAllowed,
                    "too many log-ins at once: wait a moment and try again"};
    refusal.retry_after_seconds = 1;
    return Refused(request, refusal);
  }
}

void Service::HashPasswords(const std::stop_token& stop) {
  for (;;) {
    std::optional<PendingLogIn> log_in;
    {
      std::unique_lock lock(pending_mutex_);
      if (!log_in_pending_.wait(lock, stop, [this] { return !pending_.empty(); }) || stop.stop_requested()) return;
      log_in.emplace(std::move(pending_.front()));
      pending_.pop_front();
    }
    // Whatever goes wrong is this log-in's 500; the thread goes on to the next.
    std::optional<ServerReply> reply;
    try {
      reply = FinishLogIn(*log_in, stop);
      if (!reply) return;
    } catch (const std::exception& failure) {
      LogFailure("A log-in failed", &failure);
      reply = Failed(log_in->request);
    } catch (...) {
      LogFailure("A log-in failed");
      reply = Failed(log_in->request);
    }
    try {
      log_in->reply(std::move(*reply));
    } catch (const std::exception& failure) {
      LogFailure("A log-in's reply failed", &failure);
    } catch (...) {
      LogFailure("A log-in's reply failed");
    }
  }
}

std::optional<ServerReply> Service::FinishLogIn(PendingLogIn& log_in, const std::stop_token& stop) {
  // One whose account changed between its runs needs another hash.
  constexpr int kMostHashes = 2;
  for (int hashes = 1;; ++hashes) {
    // A hash that fails throws: HashPasswords answers it 500.
    PasswordOutcome outcome = DoPasswordWork(std::move(log_in.work));
    if (stop.stop_requested()) return std::nullopt;
    try {
      return AnswerLocked(log_in.request, log_in.route, log_in.path_values, &outcome, log_in.hold);
    } catch (PasswordWork& work) {
      if (hashes == kMostHashes) break;
      log_in.work = std::move(work);
    }
  }
  LOG_ERROR("A log-in found its account changing under it {} times", kMostHashes);
  return Failed(log_in.request);
}

ServerReply Service::Failed(const ServerRequest& request) noexcept {
  try {
    return Refused(request, {Refusal::Status::ServerError, refusal_code::kInternal, "the server failed"});
  } catch (...) {
    // Without the envelope, which is what failed; and, with no memory left, without a copy.
    static constexpr std::string_view kFailed = R"({"error":"the server failed"})";
    ServerReply reply;
    reply.status = static_cast<int>(Refusal::Status::ServerError);
    try {
      reply.body = kFailed;
    } catch (...) {
      reply.lasting_body = kFailed;
    }
    return reply;
  }
}

ServerReply Service::Refused(const ServerRequest& request, const Refusal& refusal) {
  const std::scoped_lock lock(mutex_);
  Call call = NewCall(request);
  return Envelope(call, &refusal);
}

void Service::RequireOwnerSecret(std::string secret) { owner_secret_ = std::move(secret); }

bool Service::IsFromOwner(const ServerRequest& request, const Route* route) const {
  if (owner_secret_.empty() || (route && route->access == Access::Browser)) return true;
  const std::string shown = request.Header(ToLower(kOwnerHeader));
  return shown.size() == owner_secret_.size() && sodium_memcmp(shown.data(), owner_secret_.data(), shown.size()) == 0;
}

PasswordOutcome Service::DoPasswordWork(PasswordWork work) {
  PasswordOutcome outcome{.work = std::move(work)};
  const std::string& password = outcome.work.password;
  if (outcome.work.stored_hash.empty()) {
    std::array<char, crypto_pwhash_argon2id_STRBYTES> hash{};
    if (crypto_pwhash_argon2id_str(hash.data(), password.data(), password.size(),
                                   crypto_pwhash_argon2id_OPSLIMIT_INTERACTIVE,
                                   crypto_pwhash_argon2id_MEMLIMIT_INTERACTIVE) != 0) {
      throw std::runtime_error("no memory to hash a password");
    }
    outcome.new_hash = hash.data();
  } else {
    outcome.matches =
        crypto_pwhash_argon2id_str_verify(outcome.work.stored_hash.c_str(), password.data(), password.size()) == 0;
  }
  return outcome;
}

ServerReply Service::AnswerLocked(const ServerRequest& request, const Route* route,
                                  std::vector<std::string> path_values, const PasswordOutcome* password_outcome,
                                  LogInGuard::Hold& hold) {
  const std::scoped_lock lock(mutex_);
  Call call = NewCall(request);
  call.path_values = std::move(path_values);
  call.password_outcome = password_outcome;
  call.log_in_hold = &hold;
  Refusal refusal{Refusal::Status::ServerError, refusal_code::kInternal, "the server failed"};
  try {
    Run(call, [&](Call&) { Dispatch(call, route); });
    return call.page ? std::move(*call.page) : Envelope(call, nullptr);
  } catch (Refusal& thrown) {
    refusal = std::move(thrown);
  } catch (const std::exception& failure) {
    LOG_ERROR("A request failed: {}", failure.what());
  }
  return Envelope(call, &refusal);
}

void Service::Administer(const std::function<void(Call&)>& work) {
  const std::scoped_lock lock(mutex_);
  const ServerRequest no_request;
  Call call = NewCall(no_request);
  Run(call, work);
}

void Service::ChangeSwitches(const std::function<void(ServerSwitches&)>& change) {
  const std::scoped_lock lock(mutex_);
  change(switches_);
}

Call Service::NewCall(const ServerRequest& request) {
  return {request, *masters_, switches_, base_url_, store_, random_, clock_() + switches_.clock_shift, log_ins_};
}

void Service::Run(Call& call, const std::function<void(Call&)>& work) {
  store_.InTransaction([&] {
    work(call);
    if (call.player) store_.SavePlayer(call.account, *call.player);
  });
}

void Service::Dispatch(Call& call, const Route* route) const {
  if (route && route->access == Access::Developer && !switches_.debug_routes) route = nullptr;
  const Access access = RequireFound(route, "route").access;
  // The flag in the status block is the whole answer. With an error status the game would take it for a failure.
  if (switches_.maintenance && access != Access::Account) return;
  if (access == Access::Player || access == Access::Developer) call.IdentifyByApiToken(call.path_values.at(0));
  route->handle(call);
}

ServerReply Service::Envelope(Call& call, const Refusal* refusal) const {
  ApiResponseBase head;
  ApiResponseStatus& status = head.status.emplace();
  status.status = refusal ? static_cast<int>(refusal->status) : call.status_code;
  status.servertime = ToUnixMilliseconds(call.Now());
  status.maintenance = switches_.maintenance;
  status.versions = {switches_.required_app_version,
                     {{"desktop", switches_.content_version.empty() ? kContentVersion : switches_.content_version}}};
  status.request_uninstall = switches_.request_uninstall;
  if (refusal) {
    status.error = refusal->reason;
    status.apierr = refusal->code;
  } else {
    status.error = call.status_error;
  }

  // After a refusal the player in the call may be half changed. A barred one is refused before anything happens.
  if (!call.api_token.empty() && (!refusal || switches_.ban_message)) {
    head.player = call.player->Block(call.api_token);
    head.player->invalid = switches_.ban_message.has_value();
    head.player->msg = switches_.ban_message.value_or("");
  }

  Json envelope = ToJson(head);
  if (refusal) {
    // Where the account service's caller looks for it.
    envelope.Set("error", refusal->reason);
    ServerReply reply{envelope.Dump(), ServerReply::kJson, status.status};
    if (refusal->retry_after_seconds > 0)
      reply.headers.emplace_back("Retry-After", std::to_string(refusal->retry_after_seconds));
    return reply;
  }
  for (Json::Member& member : call.members.members()) envelope.Set(member.first, std::move(member.second));
  return {envelope.Dump()};
}

}  // namespace hexwatch::server
