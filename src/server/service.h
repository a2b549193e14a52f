// The servers without their socket: a request goes in and a reply comes out. Requests that touch a player are answered
// one at a time, each in one transaction, so a refused one changes nothing. Any thread may call.
#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <semaphore>
#include <string>

#include "server/routes/log_in_guard.h"
#include "server/routes/router.h"

namespace hexwatch::server {

class Service {
 public:
  using Clock = std::function<DateTime()>;

  // Throws when the database cannot be opened.
  Service(std::shared_ptr<const Masters> masters, const Path& database_file, std::string base_url, Clock clock,
          std::uint64_t seed);

  // Answers through `reply`, at once or later on another thread: a log-in's password is hashed on threads of the
  // service's own, so the caller is never kept waiting for it.
  void Answer(ServerRequest request, ReplyTo reply);
  // The same, waiting for the reply: for tools and tests that call the service without a socket.
  ServerReply AnswerAndWait(ServerRequest request);

  // From then on every call must show this secret in the header kOwnerHeader, but for what a browser opens: the web
  // pages, the content and the pages of a web payment, which carry their own token. Before the first request only.
  void RequireOwnerSecret(std::string secret);

  // Runs `work` like the handler of a request, and saves the player that it leaves in the call.
  void Administer(const std::function<void(Call&)>& work);
  void ChangeSwitches(const std::function<void(ServerSwitches&)>& change);

 private:
  ServerReply AnswerNow(const ServerRequest& request);
  ServerReply AnswerLocked(const ServerRequest& request, const Route* route, std::vector<std::string> path_values,
                           const PasswordOutcome* password_outcome);
  bool IsFromOwner(const ServerRequest& request, const Route* route) const;
  PasswordOutcome DoPasswordWork(PasswordWork work);
  Call NewCall(const ServerRequest& request);
  void Run(Call& call, const std::function<void(Call&)>& work);
  void Dispatch(Call& call, const Route* route) const;
  ServerReply Envelope(Call& call, const Refusal* refusal) const;

  const std::shared_ptr<const Masters> masters_;
  const std::string base_url_;
  const Clock clock_;
  Router router_;
  std::string owner_secret_;
  // Each hash takes tens of megabytes while it is made.
  std::counting_semaphore<> password_work_{kPasswordWorkAtOnce};

  std::mutex mutex_;  // Guards what follows.
  Store store_;
  RandomSource random_;
  ServerSwitches switches_;
  LogInGuard log_ins_;

  static constexpr int kPasswordWorkAtOnce = 4;
};

}  // namespace hexwatch::server
