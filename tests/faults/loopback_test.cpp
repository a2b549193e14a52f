// Every client of a server on loopback comes from 127.0.0.1, so no limit of the real server may treat that address as
// one client: another program's idle connections, many players logging in at once and the slowing of password guesses
// must each leave an honest player served. And files go out from disk, so clients that never read cost no memory.
#include <gtest/gtest.h>
#include <sodium.h>
#include <sys/socket.h>

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstring>
#include <fstream>
#include <iostream>
#include <map>
#include <thread>

#include "engine/core/string_utils.h"
#include "faults/fault_support.h"
#include "net/server_settings.h"
#include "server/local_server.h"
#include "server/routes/log_in_guard.h"
#include "server/state/store.h"

namespace hexwatch::faults {
namespace {

using namespace std::chrono_literals;
using SteadyClock = std::chrono::steady_clock;

constexpr const char* kPassword = "correct horse";

std::string Email(int i) { return fmt::format("player{}@example.org", i); }

std::string LogInBody(int i, const std::string& password = kPassword) {
  return fmt::format(R"({{"email":"{}","password":"{}"}})", Email(i), password);
}

// The peak of the process's resident memory, in MB, or -1.
int PeakMegabytes(pid_t process) {
  std::ifstream status(fmt::format("/proc/{}/status", process));
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("VmHWM:")) return ParseInt(Trim(line.substr(6, line.size() - 6 - 3))).value_or(-1) / 1024;
  }
  return -1;
}

double Percentile(std::vector<SteadyClock::duration> times, double share) {
  if (times.empty()) return 0;
  std::ranges::sort(times);
  const auto at = static_cast<std::size_t>(share * static_cast<double>(times.size() - 1));
  return std::chrono::duration<double, std::milli>(times[at]).count();
}

class LoopbackTest : public testing::Test {
 protected:
  void SetUp() override { AllowManyFiles(); }

  // Accounts 0 to count - 1, all with kPassword, made before the server starts: the server itself makes only so many
  // in a minute.
  void MakeAccounts(int count) {
    std::array<char, crypto_pwhash_argon2id_STRBYTES> hash{};
    ASSERT_EQ(crypto_pwhash_argon2id_str(hash.data(), kPassword, std::strlen(kPassword),
                                         crypto_pwhash_argon2id_OPSLIMIT_INTERACTIVE,
                                         crypto_pwhash_argon2id_MEMLIMIT_INTERACTIVE),
              0);
    server::Store store(folder.path() / LocalServer::kDatabaseFile);
    for (int i = 0; i < count; ++i) store.CreateAccount(Email(i), hash.data());
  }

  void StartServer() {
    auto started = ServerProcess::Start(folder.path(), {}, ProgramsFolder() / "hexwatch-server");
    ASSERT_TRUE(started) << started.error();
    server = std::move(*started);
    player.Reconnect(*server);
    ASSERT_TRUE(player.CreatePlayer(server->AccountToken()));
  }

  // Waits for its answer as long as the game does: two hundred hashes take a while on a busy machine.
  ServerClient::Reply LogIn(int i, const std::string& password = kPassword) const {
    ServerClient client(*server);
    client.read_timeout = std::chrono::seconds(60);
    return client.Send("account/api/login", LogInBody(i, password));
  }

  // The slowest of `count` reads by the player, or an hour when one failed.
  SteadyClock::duration SlowestProbe(int count) const { return faults::SlowestProbe(player, count, 20ms); }

  TemporaryFolder folder;
  std::unique_ptr<ServerProcess> server;
  ServerClient player{""};
};

TEST_F(LoopbackTest, AnotherProgramsIdleConnectionsLeaveThePlayerServed) {
  StartServer();
  std::vector<RawConnection> idle;
  for (int i = 0; i < 600; ++i) idle.emplace_back(PortOf(server->Url()));
  ASSERT_EQ(std::ranges::count_if(idle, &RawConnection::IsOpen), 600);
  std::this_thread::sleep_for(200ms);
  EXPECT_LT(SlowestProbe(10), 1s * kSanitizerSlowdown) << "with 600 idle connections from 127.0.0.1";
}

TEST_F(LoopbackTest, TwoHundredPlayersLoggingInAtOnceAllGetIn) {
  constexpr int kPlayers = 200;
  MakeAccounts(kPlayers);
  StartServer();
  std::vector<int> statuses(kPlayers);
  AllAtOnce(kPlayers, [&](int i) { statuses[i] = LogIn(i).status; });
  EXPECT_EQ(std::ranges::count(statuses, 200), kPlayers)
      << "resets: " << std::ranges::count(statuses, 0) << ", refusals: " << std::ranges::count(statuses, 429);
}

TEST_F(LoopbackTest, MistypedPasswordsSlowOnlyTheirOwnAccounts) {
  constexpr int kMistypers = 24;
  MakeAccounts(kMistypers + 1);
  StartServer();
  // Players mistype once each, as players do, more of them than any count of one address would let through.
  AllAtOnce(kMistypers, [&](int i) { EXPECT_EQ(LogIn(i, "wrong").status, 401); });
  EXPECT_EQ(LogIn(kMistypers).status, 200) << "another, who types it right";
  for (int i = 0; i < kMistypers; ++i) EXPECT_EQ(LogIn(i).status, 200) << "each of them, on a second try";
}

TEST_F(LoopbackTest, GuessesAtOtherAccountsNeverKeepAnHonestPlayerOut) {
  constexpr int kGuessers = 4;
  MakeAccounts(kGuessers + 1);
  StartServer();
  std::atomic<bool> done = false;
  std::atomic<int> refused = 0;
  std::atomic<int> unanswered = 0;
  std::vector<std::thread> guessers;
  for (int i = 0; i < kGuessers; ++i) {
    guessers.emplace_back([&, i] {
      for (int guess = 0; guess < 200 && !done; ++guess) {
        const int status = LogIn(i, fmt::format("guess {}", guess)).status;
        refused += status == 429;
        unanswered += status == 0;
      }
    });
  }
  std::vector<int> honest;
  for (int i = 0; i < 12; ++i) {
    std::this_thread::sleep_for(250ms);
    honest.push_back(LogIn(kGuessers).status);
  }
  done = true;
  for (std::thread& thread : guessers) thread.join();
  EXPECT_EQ(std::ranges::count(honest, 200), std::ssize(honest));
  EXPECT_GT(refused, 0) << "the guessers themselves are slowed";
  EXPECT_EQ(unanswered, 0) << "a refusal is an answer, never a reset";
}

// Guesses at one account that come together are refused before their hashes but for the few that could still pass,
// so they keep no one else's log-in waiting behind them. What a log-in takes is mostly its hash, which on a machine
// where other programs hash too takes several times as long as on a quiet one, so the honest log-in is measured
// against one alone, just before: it waits for a few hashes at most (1.5 to 4 times one alone, on a machine loaded
// past its cores). Guesses that were hashed before their refusal keep it waiting for as many rounds of the four hashing
// threads as the server read guesses before the first failures came back, which depends on the machine: from 1.1 to
// 15 times one alone. This bound catches that only now and then; LogInsThatCouldNotPassAreRefusedBeforeTheirHash, in
// the server's tests, every time.
TEST_F(LoopbackTest, GuessesThatComeTogetherKeepNoOtherLogInWaiting) {
  constexpr int kGuesses = 400;
  MakeAccounts(2);
  StartServer();
  auto alone = SteadyClock::duration::zero();
  for (int i = 0; i < 3; ++i) {
    const auto start = SteadyClock::now();
    EXPECT_EQ(LogIn(1).status, 200);
    alone = std::max(alone, SteadyClock::now() - start);
  }
  const int port = PortOf(server->Url());
  const auto request = [&](const std::string& body) {
    return fmt::format(
        "POST /account/api/login HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/json\r\n{}: {}\r\n"
        "Content-Length: {}\r\n\r\n{}",
        kOwnerHeader, server->OwnerSecret(), body.size(), body);
  };
  // All of them sent before the honest player's, and read by the server at once: each but for its last byte, which
  // goes once the server holds the rest.
  std::vector<RawConnection> guesses;
  std::vector<std::string> sent;
  for (int i = 0; i < kGuesses; ++i) {
    sent.push_back(request(LogInBody(0, fmt::format("guess {}", i))));
    ASSERT_TRUE(guesses.emplace_back(port).Send(std::string_view(sent.back()).substr(0, sent.back().size() - 1)));
  }
  std::this_thread::sleep_for(300ms);
  for (int i = 0; i < kGuesses; ++i) ASSERT_TRUE(guesses[i].Send(std::string_view(sent[i]).substr(sent[i].size() - 1)));
  const auto start = SteadyClock::now();
  EXPECT_EQ(LogIn(1).status, 200);
  const auto honest_took = SteadyClock::now() - start;
  const std::string figures = fmt::format("the honest log-in took {} ms, one alone {} ms",
                                          std::chrono::duration_cast<std::chrono::milliseconds>(honest_took).count(),
                                          std::chrono::duration_cast<std::chrono::milliseconds>(alone).count());
  std::cout << figures << "\n";
  EXPECT_LT(honest_took, 20 * alone + 200ms * kSanitizerSlowdown) << figures;

  std::map<int, int> statuses;
  for (const RawConnection& guess : guesses) ++statuses[guess.Read(60s).status];
  EXPECT_EQ(statuses[401] + statuses[429], kGuesses) << "unanswered: " << statuses[0];
  EXPECT_LE(statuses[401], server::LogInGuard::kFreeFailures);
}

TEST_F(LoopbackTest, RefusalsOfLogInsAreAlwaysAnswered) {
  MakeAccounts(1);
  StartServer();
  // Past the free failures an account must wait, and is told so.
  ServerClient::Reply reply;
  for (int i = 0; i < 6; ++i) reply = LogIn(0, "wrong");
  EXPECT_EQ(reply.status, 429);
  EXPECT_FALSE(reply.json["error"].AsString().empty()) << "with a reason";

  // Far more new accounts at once than the bucket holds: each is made or refused with an answer.
  constexpr int kNewcomers = 200;
  std::vector<int> statuses(kNewcomers);
  AllAtOnce(kNewcomers, [&](int i) { statuses[i] = LogIn(1000 + i).status; });
  EXPECT_EQ(std::ranges::count(statuses, 0), 0) << "unanswered";
  EXPECT_EQ(std::ranges::count(statuses, 200) + std::ranges::count(statuses, 429), kNewcomers);
  EXPECT_GT(std::ranges::count(statuses, 429), 0) << "the bucket was never empty";
}

// The player makes 200 reads, 10 ms apart, while 64 players log in again and again. Reads that wait behind the hashes
// are slow by the dozen and take seconds: with a worker that waited for its reply, 3 s at the median and 4 to 6 s at
// worst. A busy machine stalls one now and then (a single read of 545 ms once, right after a build had written
// gigabytes), and even on a machine loaded past its cores the 95th percentile of healthy reads stays near 100 ms. So
// the median and the 95th percentile are bounded close, and the slowest, which a few stalled reads decide, loosely:
// below what a read that waits for a hash takes.
TEST_F(LoopbackTest, ReadsStayQuickWhileSixtyFourPlayersLogIn) {
  constexpr int kPlayers = 64;
  constexpr std::size_t kReads = 200;
  constexpr double kMedianMs = 100.0 * kSanitizerSlowdown;
  constexpr double kHighMs = 500.0 * kSanitizerSlowdown;
  constexpr double kSlowestMs = 2000.0 * kSanitizerSlowdown;
  MakeAccounts(kPlayers);
  StartServer();
  std::atomic<bool> done = false;
  std::atomic<int> log_ins = 0;
  std::atomic<int> let_in = 0;
  std::vector<std::thread> players;
  for (int i = 0; i < kPlayers; ++i) {
    players.emplace_back([&, i] {
      while (!done) {
        let_in += LogIn(i).status == 200;
        ++log_ins;
      }
    });
  }
  // Once the first hashes are made, the log-ins keep the server hashing for every read.
  const auto patience = SteadyClock::now() + 60s;
  while (log_ins == 0 && SteadyClock::now() < patience) std::this_thread::sleep_for(10ms);
  std::vector<SteadyClock::duration> reads;
  const auto end = SteadyClock::now() + 20s * kSanitizerSlowdown;
  while (reads.size() < kReads && SteadyClock::now() < end) {
    const auto start = SteadyClock::now();
    EXPECT_EQ(player.Send("~/item").status, 200);
    reads.push_back(SteadyClock::now() - start);
    std::this_thread::sleep_for(10ms);
  }
  const int log_ins_by_then = log_ins;
  done = true;
  for (std::thread& thread : players) thread.join();
  EXPECT_EQ(let_in, log_ins) << "log-ins refused or unanswered";
  EXPECT_GT(log_ins, log_ins_by_then) << "no log-in was still being hashed when the reads ended";

  const std::string figures =
      fmt::format("{} reads: median {:.1f} ms, 95th percentile {:.1f} ms, slowest {:.1f} ms", reads.size(),
                  Percentile(reads, 0.5), Percentile(reads, 0.95), Percentile(reads, 1.0));
  std::cout << figures << " with " << log_ins << " log-ins\n";
  EXPECT_EQ(reads.size(), kReads) << figures;
  EXPECT_LT(Percentile(reads, 0.5), kMedianMs) << figures;
  EXPECT_LT(Percentile(reads, 0.95), kHighMs) << figures;
  EXPECT_LT(Percentile(reads, 1.0), kSlowestMs) << figures;
}

TEST_F(LoopbackTest, ClientsThatNeverReadALargeFileCostTheServerNoCopies) {
#ifdef __SANITIZE_ADDRESS__
  GTEST_SKIP() << "the address sanitizer's own bookkeeping outweighs what this measures";
#endif
  StartServer();
  const ContentFile largest = LargestContentFile(player);
  ASSERT_GT(largest.size, 4 << 20);

  constexpr int kClients = 512;
  const std::string request = "GET /" + largest.path + " HTTP/1.1\r\nHost: x\r\n\r\n";
  std::vector<RawConnection> clients;
  for (int i = 0; i < kClients; ++i) {
    const RawConnection& client = clients.emplace_back(PortOf(server->Url()));
    const int smallest = 1;
    setsockopt(client.Socket(), SOL_SOCKET, SO_RCVBUF, &smallest, sizeof smallest);
    client.Send(request);
  }
  std::this_thread::sleep_for(2s);
  const int peak = PeakMegabytes(server->Id());
  ASSERT_GT(peak, 0);
  EXPECT_LT(peak, 300) << "MB at its peak, with " << kClients << " clients of a " << (largest.size >> 20)
                       << " MB file that read nothing";
  EXPECT_LT(SlowestProbe(5), 1s * kSanitizerSlowdown) << "meanwhile";

  // And each of them is being sent the file, not refused.
  const auto starts_well = [](const RawConnection& client) { return client.Take(12, 5s) == "HTTP/1.1 200"; };
  EXPECT_EQ(std::ranges::count_if(clients, starts_well), kClients);
}

}  // namespace
}  // namespace hexwatch::faults
