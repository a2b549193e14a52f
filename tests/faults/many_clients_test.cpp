// Many clients of the real server at once: fifty who race for the same gems, one-time token and new account get exactly
// one of each, and fifty who play side by side all get their answers while an idle player's calls stay quick. The
// last prints the load figure of docs/performance.md.
#include <gtest/gtest.h>

#include <SQLiteCpp/SQLiteCpp.h>
#include <fmt/core.h>

#include <algorithm>
#include <atomic>
#include <thread>

#include "faults/fault_support.h"
#include "server/local_server.h"

namespace hexwatch::faults {
namespace {

using namespace std::chrono_literals;
using SteadyClock = std::chrono::steady_clock;

constexpr int kClients = 50;
constexpr const char* kDraw = R"({"data":{"housing_id":"standard","cost_item_no":1,"cost_qty":4}})";

class ManyClientsTest : public testing::Test {
 protected:
  void SetUp() override {
    auto started = ServerProcess::Start(folder.path(), {"--debug-routes", "--skip-tutorial"},
                                        ProgramsFolder() / "hexwatch-server");
    ASSERT_TRUE(started) << started.error();
    server = std::move(*started);
    player.Reconnect(*server);
    // A log-in waits for its password's hash as long as the game would: fifty at once take a while on a busy machine.
    player.read_timeout = std::chrono::seconds(60);
    ASSERT_TRUE(player.CreatePlayer(server->AccountToken()));
  }

  std::int64_t Gems() const { return player.Send("~").json["player"]["swl"].AsInteger(); }
  std::int64_t Draws() const {
    std::int64_t count = 0;
    const ServerClient::Reply draws = player.Send("~/wgacha");
    for (const Json& record : draws.json["ret"]["gacha_infos"].items()) count += record["count"].AsInteger();
    return count;
  }

  TemporaryFolder folder;
  std::unique_ptr<ServerProcess> server;
  ServerClient player{""};
};

TEST_F(ManyClientsTest, FiftyRacingClientsGetEachThingExactlyOnce) {
  // Gems for twenty draws, and fifty who try at once.
  const std::int64_t start = Gems();
  const std::int64_t wanted = 80 - start % 4;
  ASSERT_EQ(player.Send("debug/player/" + player.uuid + "/item/add", fmt::format(R"({{"item_id":1,"qty":{}}})", wanted))
                .status,
            200);
  const std::int64_t draws_before = Draws();
  std::atomic<int> drawn = 0;
  AllAtOnce(kClients, [&](int) { drawn += player.Send("~/wgacha/execute", kDraw).status == 200; });
  EXPECT_EQ(drawn, (start + wanted) / 4);
  EXPECT_EQ(Gems(), start + wanted - 4 * drawn);
  EXPECT_EQ(Draws(), draws_before + drawn);

  // One one-time token, fifty payments with it.
  ServerClient::Headers headers{{"x-tolvar-app-id", "hexwatch"}, {"x-tolvar-token", server->AccountToken()}};
  const ServerClient::Reply token = player.Send("pay/ott", "", headers);
  ASSERT_EQ(token.status, 200);
  headers["x-tolvar-payment-ott"] = token.json["ret"]["ott"].AsString();
  const std::int64_t before_paying = Gems();
  AllAtOnce(kClients, [&](int) {
    player.Send("pay/payment/card/exec/number",
                R"({"card_no":"4242424242424242","expire":"1230","security_code":"123","product_id":"101",)"
                R"("lang":"en","register":false})",
                headers);
  });
  EXPECT_EQ(Gems(), before_paying + 4) << "paid once";

  // Fifty first log-ins with one new address make one account, and each of them is let in.
  std::atomic<int> let_in = 0;
  AllAtOnce(kClients, [&](int) {
    let_in +=
        player.Send("account/api/login", R"({"email":"new@example.org","password":"open sesame"})", {}).status == 200;
  });
  EXPECT_EQ(let_in, kClients);
  SQLite::Database database((folder.path() / LocalServer::kDatabaseFile).string());
  EXPECT_EQ(database.execAndGet("SELECT count(*) FROM accounts WHERE email = 'new@example.org'").getInt(), 1);
}

// Fifty players each make 200 calls of a day's play, while an idle player calls now and then. Under the sanitizer,
// which says nothing of speed, fewer.
TEST_F(ManyClientsTest, FiftyPlayersAreAllAnsweredAndAnIdleOneStaysQuick) {
  constexpr int kCallsEach = 200 / kSanitizerSlowdown / kSanitizerSlowdown;
  std::vector<ServerClient> players(kClients, ServerClient(*server));
  for (ServerClient& each : players) each.read_timeout = player.read_timeout;
  AllAtOnce(kClients, [&](int i) {
    const auto logged_in = players[i].Send(
        "account/api/login", fmt::format(R"({{"email":"p{}@example.org","password":"open sesame"}})", i), {});
    EXPECT_TRUE(players[i].CreatePlayer(logged_in.json["token"].AsString())) << i;
  });
  const char* const paths[] = {"~", "~/item", "~/unit", "~/quest", "~/party", "~/supporter/recommendation"};

  std::vector<std::vector<double>> latencies(kClients);
  std::atomic<int> failed = 0;
  std::atomic<bool> done = false;
  std::vector<double> probe;
  std::thread idle([&] {
    for (int i = 0; i < 600 && !done; ++i) {
      const auto start = SteadyClock::now();
      if (player.Send("~/item").status != 200) ++failed;
      probe.push_back(std::chrono::duration<double, std::milli>(SteadyClock::now() - start).count());
      std::this_thread::sleep_for(100ms);
    }
  });
  const auto began = SteadyClock::now();
  AllAtOnce(kClients, [&](int i) {
    for (int call = 0; call < kCallsEach; ++call) {
      const auto start = SteadyClock::now();
      const bool is_write = call % 10 == 9;
      const auto reply = is_write ? players[i].Send("~/lang", call % 20 == 9 ? R"({"lang":"en"})" : R"({"lang":"ja"})")
                                  : players[i].Send(paths[call % std::size(paths)]);
      if (reply.status != 200) ++failed;
      latencies[i].push_back(std::chrono::duration<double, std::milli>(SteadyClock::now() - start).count());
    }
  });
  const double seconds = std::chrono::duration<double>(SteadyClock::now() - began).count();
  done = true;
  idle.join();

  std::vector<double> all;
  for (const auto& each : latencies) all.insert(all.end(), each.begin(), each.end());
  const auto percentile = [](std::vector<double> values, double share) {
    if (values.empty()) return 0.0;
    std::ranges::sort(values);
    return values[std::min(values.size() - 1, static_cast<std::size_t>(share * static_cast<double>(values.size())))];
  };
  fmt::print(
      "{} calls by {} players in {:.2f} s: {:.0f} a second; latency p50 {:.1f} ms, p90 {:.1f} ms, p99 {:.1f} ms, "
      "max {:.1f} ms; idle probe ({} calls) p50 {:.1f} ms, max {:.1f} ms\n",
      all.size(), kClients, seconds, static_cast<double>(all.size()) / seconds, percentile(all, 0.5),
      percentile(all, 0.9), percentile(all, 0.99), percentile(all, 1), probe.size(), percentile(probe, 0.5),
      percentile(probe, 1));
  EXPECT_EQ(failed, 0);
  EXPECT_EQ(all.size(), std::size_t{kClients * kCallsEach});
  // The idle player waits for none of the busy ones. Every call, idle or busy, waits in one queue for the server's one
  // lock, which a write holds while the disk takes it, so on a machine loaded past its cores and writing builds a stall
  // holds them all alike: the idle one's slowest call took 1.0 s and 1.9 s where the busy players' slowest took 1.7 s
  // and 2.1 s. So it waits less than a second, or no longer than the slowest busy call.
  if (kSanitizerSlowdown == 1) {
    EXPECT_LT(percentile(probe, 1), std::max(1000.0, percentile(all, 1))) << "the idle player waited";
  }
}

}  // namespace
}  // namespace hexwatch::faults
