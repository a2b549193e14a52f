// The hexwatch-server that the game starts for itself, on a free port. The two hold the ends of one private socket: the
// server sends its address, the local account's token and the secret that every call to it must show through it, and
// ends when the game's end closes, which also happens when the game is killed. A server that cannot start sends "!
// REASON" instead.
#pragma once

#include <sys/types.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/files.h"
#include "engine/core/result.h"

namespace hexwatch {

class ServerProcess {
 public:
  // Waits until the server is listening. `switches` go to the server as they stand; the program is the one beside the
  // game unless named.
  static Result<std::unique_ptr<ServerProcess>> Start(const Path& data_folder,
                                                      const std::vector<std::string>& switches = {}, Path program = {});

  // Waits until the server has ended.
  ~ServerProcess();
  ServerProcess(const ServerProcess&) = delete;
  ServerProcess& operator=(const ServerProcess&) = delete;

  const std::string& Url() const { return url_; }
  pid_t Id() const { return id_; }
  // A credential: never log it.
  const std::string& AccountToken() const { return account_token_; }
  // A credential too: the value of the header kOwnerHeader.
  const std::string& OwnerSecret() const { return owner_secret_; }

 private:
  ServerProcess(pid_t id, int socket) : id_(id), socket_(socket) {}

  // Answers the server's reason when it did not start, or nothing.
  std::optional<std::string> ReadGreeting();

  pid_t id_;
  int socket_;
  std::string url_;
  std::string account_token_;
  std::string owner_secret_;
};

}  // namespace hexwatch
