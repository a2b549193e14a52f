// Clients that open connections and then send nothing, or a byte now and then, or that never take their replies,
// against the real server: another player is answered within a second all the while, each such connection is dropped
// once its time is up. No address is limited: on loopback every client may share one (loopback_test.cpp).
#include <gtest/gtest.h>
#include <sys/socket.h>

#include <atomic>
#include <thread>

#include "faults/fault_support.h"

namespace hexwatch::faults {
namespace {

using namespace std::chrono_literals;
using SteadyClock = std::chrono::steady_clock;

// The server's limits, as a client sees them.
constexpr auto kRequestDeadline = 10s;

class SlowClientTest : public testing::Test {
 protected:
  void SetUp() override {
    auto started = ServerProcess::Start(folder.path(), {}, ProgramsFolder() / "hexwatch-server");
    ASSERT_TRUE(started) << started.error();
    server = std::move(*started);
    client.Reconnect(*server);
    ASSERT_TRUE(client.CreatePlayer(server->AccountToken()));
    port = PortOf(server->Url());
  }

  // The slowest of `count` probes, or an hour when one failed.
  SteadyClock::duration SlowestProbe(int count) const { return faults::SlowestProbe(client, count, 50ms); }

  TemporaryFolder folder;
  std::unique_ptr<ServerProcess> server;
  ServerClient client{""};
  int port = 0;
  std::vector<RawConnection> sockets;
};

TEST_F(SlowClientTest, TricklingAndIdleConnectionsKeepNoOneWaitingAndAreDroppedInTime) {
  constexpr int kTrickling = 16;
  for (int i = 0; i < kTrickling + 64; ++i) sockets.emplace_back(port);
  ASSERT_EQ(std::ranges::count_if(sockets, &RawConnection::IsOpen), std::ssize(sockets));

  // One header byte on each trickling connection every two seconds, until the test is done or 20 s have passed.
  std::atomic<bool> done = false;
  std::thread trickle([&] {
    constexpr std::string_view kHead = "GET /api/player HTTP/1.1\r\nHost: x\r\n";
    for (std::size_t sent = 0; sent < 10 && !done; ++sent) {
      for (int i = 0; i < kTrickling; ++i) sockets[i].Send(kHead.substr(sent, 1));
      for (int wait = 0; wait < 20 && !done; ++wait) std::this_thread::sleep_for(100ms);
    }
  });
  const auto attack_began = SteadyClock::now();
  const SteadyClock::duration slowest = SlowestProbe(20);
  EXPECT_LT(slowest, 1s * kSanitizerSlowdown) << "with 16 trickling and 64 idle connections open";
  EXPECT_LT(SteadyClock::now() - attack_began, kRequestDeadline) << "the probes ran after the attack had been dropped";

  // Every slow connection is dropped once its request's time is up, trickling or not.
  const auto deadline = attack_began + kRequestDeadline + 3s;
  const auto still_open = std::ranges::count_if(sockets, [&](const RawConnection& socket) {
    return !socket.IsClosedWithin(std::chrono::duration_cast<std::chrono::milliseconds>(deadline - SteadyClock::now()) +
                                  1ms);
  });
  EXPECT_EQ(still_open, 0) << "of " << sockets.size();
  done = true;
  trickle.join();
}

// A reply larger than what the sockets buffer, to clients that take none of it, must not keep the workers from others.
TEST_F(SlowClientTest, ClientsThatNeverTakeTheirRepliesKeepNoOneWaiting) {
  const ContentFile largest = LargestContentFile(client);
  ASSERT_GT(largest.size, 4 << 20) << "no file outgrows the sockets' buffers";

  constexpr int kClients = 24;
  const std::string request = "GET /" + largest.path + " HTTP/1.1\r\nHost: x\r\n\r\n";
  for (int i = 0; i < kClients; ++i) {
    const RawConnection& socket = sockets.emplace_back(port);
    ASSERT_TRUE(socket.IsOpen());
    const int smallest = 1;
    setsockopt(socket.Socket(), SOL_SOCKET, SO_RCVBUF, &smallest, sizeof smallest);
    ASSERT_TRUE(socket.Send(request));
  }
  std::this_thread::sleep_for(200ms);
  EXPECT_LT(SlowestProbe(20), 1s * kSanitizerSlowdown) << "while 24 clients take none of their replies";

  // They hung on the file itself: each is being sent it, not refused.
  const auto being_sent = [](const RawConnection& socket) { return socket.Take(12, 5s) == "HTTP/1.1 200"; };
  EXPECT_EQ(std::ranges::count_if(sockets, being_sent), kClients);
}

}  // namespace
}  // namespace hexwatch::faults
