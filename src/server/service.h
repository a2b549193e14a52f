// The servers without their socket: a request goes in and a reply comes out. Requests that touch a player are answered
// one at a time, each in one transaction, so a refused one changes nothing. Any thread may call.
#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "server/routes/router.h"

namespace hexwatch::server {

class Service {
 public:
  using Clock = std::function<DateTime()>;

  // Throws when the database cannot be opened.
  Service(std::shared_ptr<const Masters> masters, const Path& database_file, std::string base_url, Clock clock,
          std::uint64_t seed);

  ServerReply Answer(const ServerRequest& request);

  // Runs `work` like the handler of a request, and saves the player that it leaves in the call.
  void Administer(const std::function<void(Call&)>& work);
  void ChangeSwitches(const std::function<void(ServerSwitches&)>& change);

 private:
  Call NewCall(const ServerRequest& request);
  void Run(Call& call, const std::function<void(Call&)>& work);
  void Dispatch(Call& call, const Route* route) const;
  ServerReply Envelope(Call& call, const Refusal* refusal) const;

  const std::shared_ptr<const Masters> masters_;
  const std::string base_url_;
  const Clock clock_;
  Router router_;

  std::mutex mutex_;  // Guards what follows.
  Store store_;
  RandomSource random_;
  ServerSwitches switches_;
};

}  // namespace hexwatch::server
