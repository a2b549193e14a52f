// The servers without their socket: a request goes in and a reply comes out. Requests that touch a player are answered
// one at a time, each in one transaction, so a refused one changes nothing. Any thread may call.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <stop_token>
#include <string>
#include <thread>
#include <vector>

#include "server/routes/log_in_guard.h"
#include "server/routes/router.h"

namespace hexwatch::server {

class Service {
 public:
  using Clock = std::function<DateTime()>;

  // Throws when the database cannot be opened.
  Service(std::shared_ptr<const Masters> masters, const Path& database_file, std::string base_url, Clock clock,
          std::uint64_t seed);
  // Waits for the hashes that are being made, and drops every log-in still pending unanswered: its reply is destroyed
  // uncalled. No reply comes once this has returned.
  ~Service();
  Service(const Service&) = delete;
  Service& operator=(const Service&) = delete;

  // Answers through `reply`, at once or later on another thread: a log-in's password is hashed on threads of the
  // service's own, which then answer it, so the caller is never kept waiting for it.
  void Answer(ServerRequest request, ReplyTo reply);
  // The same, waiting for the reply: for tools and tests that call the service without a socket. A log-in that the
  // service drops as it goes is answered 503.
  ServerReply AnswerAndWait(ServerRequest request);

  // From then on every call must show this secret in the header kOwnerHeader, but for what a browser opens: the web
  // pages, the content and the pages of a web payment, which carry their own token. Before the first request only.
  void RequireOwnerSecret(std::string secret);

  // Runs `work` like the handler of a request, and saves the player that it leaves in the call.
  void Administer(const std::function<void(Call&)>& work);
  void ChangeSwitches(const std::function<void(ServerSwitches&)>& change);

 private:
  // A request that waits for its password's hash. What it holds of the guard goes back however it ends.
  struct PendingLogIn {
    ServerRequest request;
    const Route* route = nullptr;
    std::vector<std::string> path_values;
    PasswordWork work;
    ReplyTo reply;
    LogInGuard::Hold hold;
  };

  // None when the request waits for a hash: then it has been handed to the hashing threads with `reply`.
  std::optional<ServerReply> AnswerFirst(ServerRequest& request, ReplyTo& reply);
  ServerReply AnswerLocked(const ServerRequest& request, const Route* route, std::vector<std::string> path_values,
                           const PasswordOutcome* password_outcome, LogInGuard::Hold& hold);
  bool IsFromOwner(const ServerRequest& request, const Route* route) const;
  void HashPasswords(const std::stop_token& stop);
  // Answers the log-in once its hash is made; none when the service stopped meanwhile. Throws when it fails.
  std::optional<ServerReply> FinishLogIn(PendingLogIn& log_in, const std::stop_token& stop);
  static PasswordOutcome DoPasswordWork(PasswordWork work);
  // Never throws: a 500 with its reason.
  ServerReply Failed(const ServerRequest& request) noexcept;
  ServerReply Refused(const ServerRequest& request, const Refusal& refusal);
  Call NewCall(const ServerRequest& request);
  void Run(Call& call, const std::function<void(Call&)>& work);
  void Dispatch(Call& call, const Route* route) const;
  ServerReply Envelope(Call& call, const Refusal* refusal) const;

  const std::shared_ptr<const Masters> masters_;
  const std::string base_url_;
  const Clock clock_;
  Router router_;
  std::string owner_secret_;

  std::mutex mutex_;  // Guards what follows.
  Store store_;
  RandomSource random_;
  ServerSwitches switches_;
  LogInGuard log_ins_;

  std::mutex pending_mutex_;  // Guards the queue.
  std::condition_variable_any log_in_pending_;
  std::deque<PendingLogIn> pending_;
  // Beyond it a log-in is refused with 503 before its hash: a minute's worth of hashes.
  static constexpr std::size_t kMostPending = 256;
  // Each hash takes tens of megabytes while it is made. Last, to stop first.
  static constexpr int kPasswordWorkAtOnce = 4;
  std::vector<std::jthread> hashers_;
};

}  // namespace hexwatch::server
