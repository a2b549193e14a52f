// What the fault tests share: the built programs, the number of kills to run, and a small client of the real server.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "app/server_process.h"
#include "engine/core/files.h"
#include "engine/core/json.h"

namespace hexwatch::faults {

// How many times slower the address sanitizer makes a call: time limits are stretched by it, and loads shrunk.
#ifdef __SANITIZE_ADDRESS__
inline constexpr int kSanitizerSlowdown = 4;
#else
inline constexpr int kSanitizerSlowdown = 1;
#endif

// The folder of the built programs: hexwatch, hexwatch-server and hexwatch-play.
Path ProgramsFolder();

// How many kills a test runs: HEXWATCH_KILLS when it is set, else `fallback`, a short run for every check.
int KillCount(int fallback);

// Writes rubbish over the head of the page on which `table` begins, once the database's log is in the file, so that
// every read of the table fails. Answers the file's bytes after the damage.
std::string DamagePage(const Path& database, const std::string& table);

// A player's calls to a running server. Nothing is retried: a call that gets no reply says so.
class ServerClient {
 public:
  struct Reply {
    int status = 0;  // 0 when nothing came back
    Json json;
  };

  explicit ServerClient(std::string url);
  // Shows the secret of a server that a game would have started.
  explicit ServerClient(const ServerProcess& server) { Reconnect(server); }

  using Headers = std::map<std::string, std::string>;

  // "~" at the start of a path stands for "api/player/UUID". Without a body the request is a GET. Without headers it
  // shows the player's token.
  Reply Send(std::string path, const std::string& body = "", const Headers& headers = {}) const;
  // Makes the local account's player and keeps its id and token.
  bool CreatePlayer(const std::string& account_token);
  void Reconnect(std::string url) { url_ = std::move(url); }
  void Reconnect(const ServerProcess& server) {
    url_ = server.Url();
    owner_secret = server.OwnerSecret();
  }

  std::string uuid;
  std::string token;
  std::string owner_secret;  // Sent with every call when set.
  // How long a call waits for its reply.
  std::chrono::seconds read_timeout{10};

 private:
  std::string url_;
};

// The slowest of `count` reads of "~/item" by `player`, `pause` apart, or an hour when one failed.
std::chrono::steady_clock::duration SlowestProbe(const ServerClient& player, int count,
                                                 std::chrono::milliseconds pause);

// The port of a server's address "http://127.0.0.1:PORT/".
int PortOf(const std::string& url);

// The largest file of the content catalogue, as a path on the server ("content/...").
struct ContentFile {
  std::string path;
  std::int64_t size = 0;
};
ContentFile LargestContentFile(const ServerClient& client);

// A plain TCP connection to 127.0.0.1, for the bytes that no well-behaved client sends. Closed when it goes.
class RawConnection {
 public:
  struct Reply {
    int status = 0;       // 0 when no status line came
    std::string head;     // up to the blank line
    std::string body;     // what followed it, whole once the server closed
    bool closed = false;  // the server closed the connection
  };

  explicit RawConnection(int port);
  ~RawConnection();
  RawConnection(RawConnection&& other) noexcept : socket_(std::exchange(other.socket_, -1)) {}
  RawConnection(const RawConnection&) = delete;
  RawConnection& operator=(const RawConnection&) = delete;

  bool IsOpen() const { return socket_ >= 0; }
  int Socket() const { return socket_; }
  bool Send(std::string_view bytes) const;
  // Reads until the server closes, or the reply's body is whole, or `time` has passed. `so_far` is what an earlier
  // look took of this reply.
  Reply Read(std::chrono::milliseconds time, std::string so_far = {}) const;
  // The first `count` bytes that come within `time`, and not a byte more, so that a client that never reads stays one.
  // Fewer when the time ran out or the server closed.
  std::string Take(std::size_t count, std::chrono::milliseconds time) const;
  // Whatever has come within `time`, without waiting for more.
  std::string Peek(std::chrono::milliseconds time) const;
  // True when the server has closed the connection within `time`; what came before is dropped.
  bool IsClosedWithin(std::chrono::milliseconds time) const;

 private:
  int socket_ = -1;
};

// Runs `work(i)` on `count` threads that start together.
template <class Work>
void AllAtOnce(int count, const Work& work) {
  std::atomic<int> ready = 0;
  std::vector<std::thread> threads;
  for (int i = 0; i < count; ++i) {
    threads.emplace_back([&, i] {
      ++ready;
      for (int spins = 0; ready < count && spins < 1'000'000; ++spins) std::this_thread::yield();
      work(i);
    });
  }
  for (std::thread& thread : threads) thread.join();
}

// Raises this process's limit of open files as far as it may go, for tests that hold hundreds of connections.
void AllowManyFiles();

}  // namespace hexwatch::faults
