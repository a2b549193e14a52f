// Clients that open connections and then send nothing, or a byte now and then, or that never take their replies,
// against the real server: another player is answered within a second all the while, each such connection is dropped
// once its time is up. No address is limited: on loopback every client may share one (loopback_test.cpp).
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <thread>

#include "engine/io/catalog.h"
#include "faults/fault_support.h"

namespace hexwatch::faults {
namespace {

using namespace std::chrono_literals;
using SteadyClock = std::chrono::steady_clock;

// The server's limits, as a client sees them.
constexpr auto kRequestDeadline = 10s;

// A connection from `from`, on loopback like everything here, or -1.
int Connect(int port, const char* from = "127.0.0.1") {
  const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in local{.sin_family = AF_INET};
  inet_pton(AF_INET, from, &local.sin_addr);
  sockaddr_in server{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port))};
  inet_pton(AF_INET, "127.0.0.1", &server.sin_addr);
  if (socket < 0 || bind(socket, reinterpret_cast<sockaddr*>(&local), sizeof local) != 0 ||
      connect(socket, reinterpret_cast<sockaddr*>(&server), sizeof server) != 0) {
    if (socket >= 0) close(socket);
    return -1;
  }
  return socket;
}

// True when the server has closed the connection within `time`.
bool IsClosedWithin(int socket, std::chrono::milliseconds time) {
  const auto end = SteadyClock::now() + time;
  for (;;) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - SteadyClock::now());
    pollfd watched{socket, POLLIN, 0};
    if (left.count() <= 0 || poll(&watched, 1, static_cast<int>(left.count())) <= 0) return false;
    char byte = 0;
    const ssize_t received = recv(socket, &byte, 1, MSG_DONTWAIT);
    if (received <= 0) return true;
  }
}

class SlowClientTest : public testing::Test {
 protected:
  void SetUp() override {
    auto started = ServerProcess::Start(folder.path(), {}, ProgramsFolder() / "hexwatch-server");
    ASSERT_TRUE(started) << started.error();
    server = std::move(*started);
    client.Reconnect(*server);
    ASSERT_TRUE(client.CreatePlayer(server->AccountToken()));
    port = std::stoi(server->Url().substr(server->Url().rfind(':') + 1));
  }
  void TearDown() override {
    for (const int socket : sockets) close(socket);
  }

  // The slowest of `count` probes, or an hour when one failed.
  SteadyClock::duration SlowestProbe(int count) const { return faults::SlowestProbe(client, count, 50ms); }

  TemporaryFolder folder;
  std::unique_ptr<ServerProcess> server;
  ServerClient client{""};
  int port = 0;
  std::vector<int> sockets;
};

TEST_F(SlowClientTest, TricklingAndIdleConnectionsKeepNoOneWaitingAndAreDroppedInTime) {
  std::vector<int> trickling;
  for (int i = 0; i < 16; ++i) trickling.push_back(sockets.emplace_back(Connect(port)));
  for (int i = 0; i < 64; ++i) sockets.push_back(Connect(port));
  ASSERT_EQ(std::ranges::count(sockets, -1), 0);

  // One header byte on each trickling connection every two seconds, until the test is done or 20 s have passed.
  std::atomic<bool> done = false;
  std::thread trickle([&] {
    constexpr std::string_view kHead = "GET /api/player HTTP/1.1\r\nHost: x\r\n";
    for (std::size_t sent = 0; sent < 10 && !done; ++sent) {
      for (const int socket : trickling) send(socket, &kHead[sent], 1, MSG_NOSIGNAL);
      for (int wait = 0; wait < 20 && !done; ++wait) std::this_thread::sleep_for(100ms);
    }
  });
  const auto attack_began = SteadyClock::now();
  const SteadyClock::duration slowest = SlowestProbe(20);
  EXPECT_LT(slowest, 1s * kSanitizerSlowdown) << "with 16 trickling and 64 idle connections open";
  EXPECT_LT(SteadyClock::now() - attack_began, kRequestDeadline) << "the probes ran after the attack had been dropped";

  // Every slow connection is dropped once its request's time is up, trickling or not.
  const auto deadline = attack_began + kRequestDeadline + 3s;
  const auto still_open = std::ranges::count_if(sockets, [&](int socket) {
    return !IsClosedWithin(socket,
                           std::chrono::duration_cast<std::chrono::milliseconds>(deadline - SteadyClock::now()) + 1ms);
  });
  EXPECT_EQ(still_open, 0) << "of " << sockets.size();
  done = true;
  trickle.join();
}

// A reply larger than what the sockets buffer, to clients that take none of it, must not keep the workers from others.
TEST_F(SlowClientTest, ClientsThatNeverTakeTheirRepliesKeepNoOneWaiting) {
  std::string largest;
  std::int64_t largest_size = 0;
  const ServerClient::Reply catalogue = client.Send("content/catalog.json");
  for (const Json& entry : catalogue.json["entries"].items()) {
    if (entry["size"].AsInteger() <= largest_size) continue;
    largest_size = entry["size"].AsInteger();
    largest = CatalogFilePath(entry["hash"].AsString());
  }
  ASSERT_GT(largest_size, 4 << 20) << "no file outgrows the sockets' buffers";

  const std::string request = "GET /content/" + largest + " HTTP/1.1\r\n\r\n";
  for (int i = 0; i < 24; ++i) {
    const int socket = sockets.emplace_back(Connect(port, i % 2 == 0 ? "127.0.0.2" : "127.0.0.3"));
    ASSERT_GE(socket, 0);
    const int smallest = 1;
    setsockopt(socket, SOL_SOCKET, SO_RCVBUF, &smallest, sizeof smallest);
    ASSERT_EQ(send(socket, request.data(), request.size(), MSG_NOSIGNAL), std::ssize(request));
  }
  std::this_thread::sleep_for(200ms);
  EXPECT_LT(SlowestProbe(20), 1s * kSanitizerSlowdown) << "while 24 clients take none of their replies";
}

}  // namespace
}  // namespace hexwatch::faults
