// Kills the real server process at seeded random moments while a player draws, buys gems in the shop, buys stamina
// with them, clears a stage and gives presents. After each kill the server must start again on its folder, its database
// must be whole, and what it had answered must be there exactly once: the one call that it did not answer is there once
// or not at all.
#include <gtest/gtest.h>

#include <SQLiteCpp/SQLiteCpp.h>
#include <fmt/core.h>

#include <csignal>
#include <random>
#include <set>
#include <thread>

#include "app/server_process.h"
#include "faults/fault_support.h"
#include "server/local_server.h"

namespace hexwatch::faults {
namespace {

using State = std::map<std::string, std::int64_t>;

constexpr int kBattle = 1001001;
constexpr int kPresent = 30000;
constexpr int kFullAffection = 100;

// One call and what it changes when the server takes it. `noisy` are the values that it may also change by chance, such
// as the units of a draw or the drops of a battle.
struct Operation {
  std::string name;
  std::string path;
  std::string body;
  State change;
  std::set<std::string> noisy;
  bool paid = false;  // a payment, sent with a one-time token of the account
};

// What the server holds of the player, as far as the operations touch it.
std::optional<State> Observe(const ServerClient& client) {
  State state;
  const auto player = client.Send("api/player/" + client.uuid);
  const auto items = client.Send("~/item");
  const auto draws = client.Send("~/wgacha");
  const auto units = client.Send("~/unit");
  const auto quests = client.Send("~/quest");
  for (const auto* reply : {&player, &items, &draws, &units, &quests}) {
    if (reply->status != 200) return std::nullopt;
  }
  state["gems"] = player.json["player"]["swl"].AsInteger();
  state["stamina"] = player.json["player"]["stamina"].AsInteger();
  state["exp"] = player.json["player"]["exp"].AsInteger();
  state["presents"] = 0;
  for (const Json& lot : items.json["ret"]["items"].items()) {
    if (lot["item_id"].AsInteger() == kPresent) state["presents"] += lot["qty"].AsInteger();
  }
  state["draws"] = 0;
  for (const Json& record : draws.json["ret"]["gacha_infos"].items()) state["draws"] += record["count"].AsInteger();
  state["units"] = std::ssize(units.json["ret"]["units"].items());
  for (const Json& unit : units.json["ret"]["units"].items()) {
    state[fmt::format("like:{}", unit["id"].AsInteger())] = unit["like"].AsInteger();
  }
  for (const Json& quest : quests.json["ret"]["quests"].items()) {
    state[fmt::format("status:{}", quest["chapter_id"].AsInteger())] = quest["status"].AsInteger();
  }
  return state;
}

State Applied(State state, const Operation& operation) {
  for (const auto& [key, change] : operation.change) state[key] += change;
  return state;
}

bool IsNoisy(const std::set<std::string>& noisy, const std::string& key) {
  return noisy.contains(key) || (noisy.contains("like") && key.starts_with("like:"));
}

// The values in which `seen` is not `expected`, leaving out the noisy ones.
std::string Differences(const State& expected, const State& seen, const std::set<std::string>& noisy = {}) {
  std::set<std::string> keys;
  for (const auto& entry : expected) keys.insert(entry.first);
  for (const auto& entry : seen) keys.insert(entry.first);
  std::string text;
  for (const std::string& key : keys) {
    if (IsNoisy(noisy, key)) continue;
    const auto wanted = expected.contains(key) ? expected.at(key) : 0;
    const auto got = seen.contains(key) ? seen.at(key) : 0;
    if (wanted != got) text += fmt::format(" {} {} (expected {})", key, got, wanted);
  }
  return text;
}

// Empty when `seen` is `before` with the pending operation either taken whole and once, or not at all.
std::string Compare(const State& before, const State& seen, const Operation* pending) {
  const std::string untouched = Differences(before, seen);
  if (untouched.empty() || !pending) return untouched;
  const std::string taken = Differences(Applied(before, *pending), seen, pending->noisy);
  if (taken.empty()) return {};
  return fmt::format("neither untouched:{} nor {} once:{}", untouched, pending->name, taken);
}

class ServerKillTest : public testing::Test {
 protected:
  void StartServer() {
    Result<std::unique_ptr<ServerProcess>> started = ServerProcess::Start(
        folder.path(), {"--debug-routes", "--skip-tutorial", "--seed", "7"}, ProgramsFolder() / "hexwatch-server");
    ASSERT_TRUE(started) << started.error();
    server = std::move(*started);
    client.Reconnect(*server);
  }

  void CheckDatabase() {
    SQLite::Database database((folder.path() / LocalServer::kDatabaseFile).string());
    EXPECT_EQ(database.execAndGet("PRAGMA integrity_check").getString(), "ok");
  }

  Operation Present(const State& state) const {
    std::string record;
    std::int64_t lowest = kFullAffection - 1;
    for (const auto& [key, like] : state) {
      if (key.starts_with("like:") && like < lowest) {
        record = key.substr(5);
        lowest = like;
      }
    }
    if (record.empty()) return {};
    return {"present",
            "~/unit/" + record + "/enhance_likability",
            fmt::format(R"({{"data":{{"use_items":[{{"item_id":{},"qty":1}}]}}}})", kPresent),
            {{"presents", -1}, {"like:" + record, 1}}};
  }

  // The headers of a payment; empty when the one-time token did not come.
  ServerClient::Headers PaymentHeaders() const {
    ServerClient::Headers headers{{"x-tolvar-app-id", "hexwatch"}, {"x-tolvar-token", server->AccountToken()}};
    const ServerClient::Reply token = client.Send("pay/ott", "", headers);
    if (token.status != 200) return {};
    headers["x-tolvar-payment-ott"] = token.json["ret"]["ott"].AsString();
    return headers;
  }

  // The operations that are due in the state, in turn.
  Operation Next(const State& state, int turn) const {
    switch (turn % 6) {
      case 0:
        return {"draw",
                "~/wgacha/execute",
                R"({"data":{"housing_id":"standard","cost_item_no":1,"cost_qty":4}})",
                {{"gems", -4}, {"draws", 1}},
                {"units", "like"}};
      case 1:
        return {"purchase", "~/stamina_recover", R"({"qty":1})", {{"gems", -1}, {"stamina", 100}}};
      case 2:
        return {
            "battle start", "~/quest/start",
            fmt::format(
                R"({{"data":{{"chapter_id":{},"party_num":999,"supporter_player_uuid":"","supporter_unit_id":0,"star4_challenge":0}}}})",
                kBattle)};
      case 3:
        // A clear pays the stage's player experience; its drops are chance, and may be gems.
        return {
            "clear",
            "~/quest/finish",
            fmt::format(
                R"({{"data":{{"chapter_id":{},"win_flag":1,"damage_flag":0,"dead_flag":0,"party_num":999,"item_id":0}}}})",
                kBattle),
            {{"exp", 50},
             {fmt::format("status:{}", kBattle), state.contains(fmt::format("status:{}", kBattle)) ? 0 : 6}},
            {"gems", "presents", "stamina", "units", "like"}};
      case 4:
        return Present(state);
      default:
        return {
            "shop purchase",
            "pay/payment/card/exec/number",
            R"({"card_no":"4242424242424242","expire":"1230","security_code":"123","product_id":"101","lang":"en","register":false})",
            {{"gems", 4}},
            {},
            true};
    }
  }

  TemporaryFolder folder;
  std::unique_ptr<ServerProcess> server;
  ServerClient client{""};
};

TEST_F(ServerKillTest, WhatWasAnsweredSurvivesAKillOnceAndWhatWasNotIsWholeOrAbsent) {
  StartServer();
  ASSERT_TRUE(client.CreatePlayer(server->AccountToken()));
  ASSERT_EQ(client.Send("api/join", R"({"uuid":")" + client.uuid + R"(","lang":"en"})").status, 200);
  for (const auto& [item, qty] : {std::pair{1, 1'000'000}, {5, 100'000}, {kPresent, 100'000}}) {
    ASSERT_EQ(
        client.Send("debug/player/" + client.uuid + "/item/add", fmt::format(R"({{"item_id":{},"qty":{}}})", item, qty))
            .status,
        200);
  }
  std::optional<State> known = Observe(client);
  ASSERT_TRUE(known);

  std::mt19937 random(17);
  std::uniform_int_distribution<int> moment_microseconds(0, 150'000);
  const int kills = KillCount(5);
  int turn = 0;
  int answered = 0;
  int taken_unanswered = 0;
  std::string last = "the start";  // what the last kill cut short
  for (int kill = 0; kill < kills; ++kill) {
    SCOPED_TRACE(fmt::format("kill {}", kill));
    const pid_t id = server->Id();
    std::jthread killer([id, wait = std::chrono::microseconds(moment_microseconds(random))] {
      std::this_thread::sleep_for(wait);
      ::kill(id, SIGKILL);
    });

    // Calls until one goes unanswered. An answered one must be there at the next look, unless that look is cut short.
    std::optional<Operation> pending;
    std::set<std::string> unknown;
    for (;; ++turn) {
      const Operation operation = Next(*known, turn);
      if (operation.path.empty()) continue;
      ServerClient::Headers headers;
      if (operation.paid && (headers = PaymentHeaders()).empty()) {
        pending = Operation{"the one-time token of a payment"};
        break;
      }
      const ServerClient::Reply reply = client.Send(operation.path, operation.body, headers);
      if (reply.status == 0) {
        pending = operation;
        break;
      }
      ASSERT_EQ(reply.status, 200) << operation.name << " after " << last << ": " << reply.json.Dump();
      ++answered;
      const std::optional<State> seen = Observe(client);
      if (!seen) {
        // Answered, so it must be there after the restart, whatever became of the look.
        known = Applied(*known, operation);
        unknown = operation.noisy;
        pending.reset();
        ++turn;
        break;
      }
      ASSERT_EQ(Differences(Applied(*known, operation), *seen, operation.noisy), "") << operation.name;
      known = seen;
    }
    killer.join();
    server.reset();
    // A battle that may have ended, or not begun, is begun again.
    if (pending && pending->path.starts_with("~/quest/")) turn += (8 - turn % 6) % 6;
    CheckDatabase();

    StartServer();
    const std::optional<State> seen = Observe(client);
    ASSERT_TRUE(seen) << "the restarted server does not answer";
    // What chance changed in an answered call that was not looked at is taken as it is now.
    State before = *known;
    for (const auto& [key, value] : *seen) {
      if (IsNoisy(unknown, key)) before[key] = value;
    }
    unknown.clear();
    const std::string wrong = Compare(before, *seen, pending ? &*pending : nullptr);
    ASSERT_EQ(wrong, "") << (pending ? pending->name : "an answered call");
    const bool taken = pending && Compare(before, *seen, nullptr) != "";
    taken_unanswered += taken;
    last = pending ? fmt::format("an unanswered {}, {}", pending->name, taken ? "taken" : "not taken")
                   : "a look after an answered call";
    known = seen;
  }
  RecordProperty("answered", answered);
  RecordProperty("taken_unanswered", taken_unanswered);
  std::printf("%d kills, %d calls answered, %d unanswered calls taken\n", kills, answered, taken_unanswered);
}

// Several players draw at once, each on a connection of its own, while the server is killed. Each keeps every draw that
// it was answered, the one that it was not answered is there once or not at all, and the gems match the draws.
TEST_F(ServerKillTest, EachOfSeveralPlayersWritingAtOnceKeepsWhatWasAnswered) {
  constexpr int kPlayers = 4;
  constexpr int kGemsOfADraw = 4;
  constexpr int kMostCallsBeforeAKill = 5000;
  const std::string draw = R"({"data":{"housing_id":"standard","cost_item_no":1,"cost_qty":4}})";
  StartServer();
  std::vector<ServerClient> players(kPlayers, ServerClient(*server));
  for (int i = 0; i < kPlayers; ++i) {
    const ServerClient::Reply account = players[i].Send(
        "account/api/login", fmt::format(R"({{"email":"player{}@example.org","password":"open sesame"}})", i));
    ASSERT_EQ(account.status, 200);
    ASSERT_TRUE(players[i].CreatePlayer(account.json["token"].AsString()));
    ASSERT_EQ(players[i].Send("api/join", R"({"uuid":")" + players[i].uuid + R"(","lang":"en"})").status, 200);
    ASSERT_EQ(players[i].Send("debug/player/" + players[i].uuid + "/item/add", R"({"item_id":1,"qty":100000})").status,
              200);
  }
  // Each player's gems and draws, as the server tells them.
  const auto observe = [&](int i) -> std::optional<std::pair<std::int64_t, std::int64_t>> {
    const auto player = players[i].Send("api/player/" + players[i].uuid);
    const auto draws = players[i].Send("~/wgacha");
    if (player.status != 200 || draws.status != 200) return std::nullopt;
    std::int64_t count = 0;
    for (const Json& record : draws.json["ret"]["gacha_infos"].items()) count += record["count"].AsInteger();
    return std::pair(player.json["player"]["swl"].AsInteger(), count);
  };
  std::vector<std::int64_t> worth(kPlayers);  // Gems held and spent, which no draw changes.
  std::vector<std::int64_t> known(kPlayers);  // Draws.
  for (int i = 0; i < kPlayers; ++i) {
    const auto seen = observe(i);
    ASSERT_TRUE(seen);
    known[i] = seen->second;
    worth[i] = seen->first + kGemsOfADraw * seen->second;
  }

  std::mt19937 random(23);
  std::uniform_int_distribution<int> moment_microseconds(20'000, 300'000);
  const int kills = KillCount(4);
  std::int64_t total_answered = 0;
  std::int64_t taken_unanswered = 0;
  for (int kill = 0; kill < kills; ++kill) {
    SCOPED_TRACE(fmt::format("kill {}", kill));
    std::vector<int> answered(kPlayers, 0);
    std::vector<int> unanswered(kPlayers, 0);
    std::vector<int> refused(kPlayers, 0);  // The status of a call that was refused.
    {
      const pid_t id = server->Id();
      std::jthread killer([id, wait = std::chrono::microseconds(moment_microseconds(random))] {
        std::this_thread::sleep_for(wait);
        ::kill(id, SIGKILL);
      });
      std::vector<std::jthread> writers;
      for (int i = 0; i < kPlayers; ++i) {
        writers.emplace_back([&, i] {
          for (int call = 0; call < kMostCallsBeforeAKill; ++call) {
            const int status = players[i].Send("~/wgacha/execute", draw).status;
            if (status == 0) {
              unanswered[i] = 1;
              return;
            }
            if (status != 200) {
              refused[i] = status;
              return;
            }
            ++answered[i];
          }
        });
      }
    }
    server.reset();
    CheckDatabase();
    StartServer();
    for (int i = 0; i < kPlayers; ++i) {
      SCOPED_TRACE(fmt::format("player {}", i));
      players[i].Reconnect(*server);
      EXPECT_EQ(refused[i], 0);
      const auto seen = observe(i);
      ASSERT_TRUE(seen) << "the restarted server does not answer";
      EXPECT_EQ(seen->first + kGemsOfADraw * seen->second, worth[i]) << "gems were lost or made";
      EXPECT_GE(seen->second, known[i] + answered[i]) << "an answered draw was lost";
      EXPECT_LE(seen->second, known[i] + answered[i] + unanswered[i]) << "a draw was taken twice";
      taken_unanswered += seen->second - known[i] - answered[i];
      known[i] = seen->second;
      total_answered += answered[i];
    }
  }
  std::printf("%d kills of %d players drawing at once, %lld draws answered, %lld unanswered ones taken\n", kills,
              kPlayers, static_cast<long long>(total_answered), static_cast<long long>(taken_unanswered));
}

}  // namespace
}  // namespace hexwatch::faults
