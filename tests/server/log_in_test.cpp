// Log-ins by e-mail: a password's hash keeps no one else waiting, guessing is slowed down without locking anyone out
// for good, and accounts cannot be made in bulk.
#include <fmt/core.h>
#include <httplib.h>
#include <sodium.h>

#include <algorithm>
#include <array>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <map>
#include <mutex>
#include <thread>

#include "server/routes/call.h"
#include "server/server_test.h"
#include "server/service.h"
#include "server/state/store.h"

namespace hexwatch::server {
namespace {

using namespace std::chrono_literals;

// Under the address sanitizer a hash, and every call, takes some times longer.
#ifdef __SANITIZE_ADDRESS__
constexpr int kSlowdown = 4;
#else
constexpr int kSlowdown = 1;
#endif

std::string LogInBody(const std::string& email, const std::string& password = "open sesame") {
  return fmt::format(R"({{"email":"{}","password":"{}"}})", email, password);
}

httplib::Result Post(int port, const std::string& path, const std::string& body) {
  httplib::Client client("127.0.0.1", port);
  client.set_read_timeout(30s);
  return client.Post("/" + path, body, "application/json");
}

// A service called without a socket, from the test's thread: a reply that comes while `Answer` runs was given at once,
// before any hash.
class DirectService {
 public:
  DirectService(std::shared_ptr<const Masters> masters, const Path& database, Service::Clock clock)
      : service(std::move(masters), database, "http://127.0.0.1/", std::move(clock), 1) {}

  struct Tally {
    std::mutex mutex;
    std::condition_variable done;
    int answered = 0;
    int at_once = 0;
    std::map<int, int> statuses;
    std::vector<ServerReply> refused_at_once;
    // While set, a reply on a hashing thread waits, and so does the thread.
    bool hold_hashers = false;

    void ReleaseHashers() {
      {
        const std::scoped_lock lock(mutex);
        hold_hashers = false;
      }
      done.notify_all();
    }
  };

  void Answer(const std::string& body, const std::shared_ptr<Tally>& tally) {
    const std::thread::id caller = std::this_thread::get_id();
    service.Answer({.is_post = true, .path = "account/api/login", .body = body}, [tally, caller](ServerReply reply) {
      std::unique_lock lock(tally->mutex);
      tally->done.wait(lock, [&] { return std::this_thread::get_id() == caller || !tally->hold_hashers; });
      ++tally->answered;
      ++tally->statuses[reply.status];
      if (std::this_thread::get_id() == caller) {
        ++tally->at_once;
        if (reply.status != 200) tally->refused_at_once.push_back(std::move(reply));
      }
      tally->done.notify_all();
    });
  }
  static bool WaitFor(Tally& tally, int count) {
    std::unique_lock lock(tally.mutex);
    return tally.done.wait_for(lock, 60s * kSlowdown, [&] { return tally.answered >= count; });
  }
  int Status(const std::string& body) {
    return service.AnswerAndWait({.is_post = true, .path = "account/api/login", .body = body}).status;
  }

  Service service;
};

// A refusal that comes before the hash still says why, and when to try again.
void ExpectReasonAndWait(const ServerReply& reply, int status, std::string_view reason) {
  EXPECT_EQ(reply.status, status);
  const Result<Json> body = Json::Parse(reply.body);
  ASSERT_TRUE(body) << reply.body;
  EXPECT_THAT((*body)["error"].AsString(), testing::HasSubstr(reason));
  const auto retry =
      std::ranges::find(reply.headers, std::string("Retry-After"), &std::pair<std::string, std::string>::first);
  ASSERT_NE(retry, reply.headers.end());
  EXPECT_GE(ParseInt(retry->second).value_or(0), 1);
}

class LogInTest : public ServerTest {
 protected:
  int Try(const std::string& email, const std::string& password = "open sesame") {
    return Send("account/api/login", LogInBody(email, password), {}).status;
  }
  httplib::Result TryForReply(const std::string& email, const std::string& password = "open sesame") {
    return Post(server->Port(), "account/api/login", LogInBody(email, password));
  }
  // A refusal for now is an answer with its reason and the seconds until the next try may pass.
  static void ExpectToWait(const httplib::Result& reply, std::string_view reason, const char* seconds) {
    ASSERT_TRUE(reply) << "no answer";
    EXPECT_EQ(reply->status, 429);
    const Result<Json> body = Json::Parse(reply->body);
    ASSERT_TRUE(body) << reply->body;
    EXPECT_THAT((*body)["error"].AsString(), testing::HasSubstr(reason));
    EXPECT_EQ(reply->get_header_value("Retry-After"), seconds);
  }
};

TEST_F(LogInTest, OtherPlayersAreAnsweredWhileLogInsHash) {
  constexpr int kClients = 8;
  for (int i = 0; i < kClients; ++i) LogIn(fmt::format("p{}@example.org", i));

  std::atomic<bool> done = false;
  std::vector<std::thread> clients;
  for (int i = 0; i < kClients; ++i) {
    clients.emplace_back([&, i] {
      for (int tries = 0; tries < 40 && !done; ++tries) EXPECT_EQ(Try(fmt::format("p{}@example.org", i)), 200);
    });
  }
  std::this_thread::sleep_for(100ms);
  auto slowest = std::chrono::steady_clock::duration::zero();
  for (int i = 0; i < 20; ++i) {
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(Send("~/item").status, 200);
    slowest = std::max(slowest, std::chrono::steady_clock::now() - start);
  }
  done = true;
  for (std::thread& client : clients) client.join();
  // Before, such reads waited for the hashes and took 1.6 to 2.5 s; a loaded machine may add a few hundred ms.
  EXPECT_LT(slowest, 1s * kSlowdown);
}

// On the server's own listener, whose sixteen workers hand each request to the service and go on to the next: a worker
// that waited for its reply would keep the requests behind it waiting.
TEST_F(LogInTest, OtherPlayersReadsStayQuickWhileSixtyFourLogIn) {
  const auto log_in = [&](const std::string& email) {
    const httplib::Result reply = TryForReply(email);
    return reply && reply->status == 200 ? (*Json::Parse(reply->body))["token"].AsString() : std::string();
  };
  const httplib::Result created = Post(server->Port(), "api/player/create",
                                       R"({"name":"Reader","tolvar_token":")" + log_in("reader@example.org") + "\"}");
  ASSERT_TRUE(created && created->status == 200);
  const Json player = (*Json::Parse(created->body))["player"];

  // Their accounts are made beforehand, so that each log-in checks a hash and none draws on the bucket of new ones.
  constexpr int kLogIns = 64;
  std::array<char, crypto_pwhash_argon2id_STRBYTES> hash{};
  ASSERT_EQ(crypto_pwhash_argon2id_str(hash.data(), "open sesame", std::strlen("open sesame"),
                                       crypto_pwhash_argon2id_OPSLIMIT_INTERACTIVE,
                                       crypto_pwhash_argon2id_MEMLIMIT_INTERACTIVE),
            0);
  {
    Store store(folder.path() / LocalServer::kDatabaseFile);
    for (int i = 0; i < kLogIns; ++i) store.CreateAccount(fmt::format("p{}@example.org", i), hash.data());
  }
  std::atomic<bool> done = false;
  std::atomic<int> failed = 0;
  std::vector<std::thread> clients;
  for (int i = 0; i < kLogIns; ++i) {
    clients.emplace_back([&, i] {
      const std::string email = fmt::format("p{}@example.org", i);
      while (!done) failed += log_in(email).empty();
    });
  }
  std::this_thread::sleep_for(300ms);
  httplib::Client reader("127.0.0.1", server->Port());
  reader.set_read_timeout(30s);
  std::vector<std::chrono::steady_clock::duration> times;
  while (times.size() < 40) {
    const auto start = std::chrono::steady_clock::now();
    const httplib::Result read =
        reader.Get("/api/player/" + player["uuid"].AsString() + "/item", {{"API-TOKEN", player["token"].AsString()}});
    times.push_back(std::chrono::steady_clock::now() - start);
    EXPECT_TRUE(read && read->status == 200);
    std::this_thread::sleep_for(20ms);
  }
  done = true;
  for (std::thread& client : clients) client.join();
  EXPECT_EQ(failed, 0);

  std::ranges::sort(times);
  const auto median = times[times.size() / 2];
  const auto slowest = times.back();
  fmt::print("reads while {} log in: median {} ms, slowest {} ms\n", kLogIns,
             std::chrono::duration_cast<std::chrono::milliseconds>(median).count(),
             std::chrono::duration_cast<std::chrono::milliseconds>(slowest).count());
  // Before, the workers waited for the hashes: 1.5 to 2.6 s at the median and 1.8 to 3 s at worst. On a machine loaded
  // past its cores a read now and then waits for a processor beside the four hashing threads: 620 to 830 ms at worst,
  // with the database in memory too.
  EXPECT_LT(median, 100ms * kSlowdown);
  EXPECT_LT(slowest, 1500ms * kSlowdown);
}

TEST_F(LogInTest, ALogInIsAnsweredLaterAndAServiceThatGoesDropsWhatWaits) {
  const Service::Clock clock = [] { return MakeDateTime({2026, 4, 1, 12}); };
  auto service = std::make_unique<Service>(masters, folder.path() / "other.sqlite", "http://127.0.0.1/", clock, 1);
  // Each request's reply is called or dropped once, and never after the service has gone.
  struct Outcomes {
    std::atomic<int> replied = 0;
    std::atomic<int> dropped = 0;
    std::atomic<int> late = 0;
    std::atomic<bool> gone = false;
  };
  struct Tracker {
    explicit Tracker(Outcomes& outcomes) : outcomes(outcomes) {}
    ~Tracker() { outcomes.dropped += !replied; }
    Outcomes& outcomes;
    bool replied = false;
  };
  Outcomes outcomes;
  constexpr int kLogIns = 32;
  for (int i = 0; i < kLogIns; ++i) {
    ServerRequest request{.is_post = true, .path = "account/api/login", .body = LogInBody(fmt::format("p{}@x.org", i))};
    service->Answer(std::move(request), [tracker = std::make_shared<Tracker>(outcomes)](const ServerReply& reply) {
      tracker->outcomes.late += tracker->outcomes.gone.load();
      tracker->replied = true;
      tracker->outcomes.replied += 1;
      EXPECT_EQ(reply.status, 200) << reply.body;
    });
  }
  EXPECT_LT(outcomes.replied, kLogIns / 2) << "the caller waited for the hashes";

  const auto start = std::chrono::steady_clock::now();
  service.reset();
  outcomes.gone = true;
  EXPECT_LT(std::chrono::steady_clock::now() - start, 1s * kSlowdown) << "no more than the hashes being made";
  EXPECT_GT(outcomes.dropped, 0);
  EXPECT_EQ(outcomes.replied + outcomes.dropped, kLogIns);
  EXPECT_EQ(outcomes.late, 0);
}

TEST_F(LogInTest, RepeatedFailuresWaitLongerEachTimeAndAreForgiven) {
  LogIn("ann@example.org");
  LogIn("bob@example.org");
  // Each step: the wait before it, the password, the status.
  struct Step {
    std::chrono::milliseconds wait;
    const char* password;
    int status;
  };
  const std::vector<Step> steps{
      {0ms, "guess", 401},       {0ms, "guess", 401},      {0ms, "guess", 401},
      {0ms, "guess", 401},  // the fourth failure makes the account wait a second
      {0ms, "open sesame", 429}, {999ms, "guess", 429},    {1ms, "guess", 401},  // then two
      {1s, "open sesame", 429},  {1s, "open sesame", 200},                       // and a success forgives
      {0ms, "guess", 401},
  };
  for (std::size_t i = 0; i < steps.size(); ++i) {
    Advance(steps[i].wait);
    EXPECT_EQ(Try("Ann@example.org", steps[i].password), steps[i].status) << "step " << i;
    if (i == 5) {
      EXPECT_EQ(Try("bob@example.org"), 200) << "another account does not wait";
    }
  }

  // However often someone guesses, a minute later the right password opens.
  for (int i = 0; i < 12; ++i) {
    Try("ann@example.org", "guess");
    Advance(1min);
  }
  EXPECT_EQ(Try("ann@example.org"), 200);
}

TEST_F(LogInTest, FailuresOnSomeAccountsLockOutNoOther) {
  // Every player of a server on this machine comes from one address.
  LogIn("honest@example.org");
  std::vector<std::thread> guessers;
  for (int i = 0; i < 4; ++i) {
    LogIn(fmt::format("guessed{}@example.org", i));
    guessers.emplace_back([&, i] {
      for (int tries = 0; tries < 8; ++tries) Try(fmt::format("guessed{}@example.org", i), "guess");
    });
  }
  for (std::thread& guesser : guessers) guesser.join();
  EXPECT_EQ(Try("guessed0@example.org"), 429) << "an account that was guessed at waits";
  for (int i = 0; i < 3; ++i) EXPECT_EQ(Try("honest@example.org"), 200) << i;
  EXPECT_EQ(Try("new@example.org"), 200);
}

TEST_F(LogInTest, PlayersWhoMistypeOnceLockOutNobody) {
  constexpr int kPlayers = 16;
  for (int i = 0; i <= kPlayers; ++i) LogIn(fmt::format("p{}@example.org", i));
  std::vector<std::thread> players;
  for (int i = 0; i < kPlayers; ++i) {
    players.emplace_back([&, i] { EXPECT_EQ(Try(fmt::format("p{}@example.org", i), "typo"), 401); });
  }
  for (std::thread& player : players) player.join();
  const std::string seventeenth = fmt::format("p{}@example.org", kPlayers);
  EXPECT_EQ(Try(seventeenth, "typo"), 401);
  EXPECT_EQ(Try(seventeenth), 200);
  for (int i = 0; i < kPlayers; ++i) EXPECT_EQ(Try(fmt::format("p{}@example.org", i)), 200) << i;
}

TEST_F(LogInTest, ATryInsideTheWaitIsAnsweredWithWhenToTryAgain) {
  LogIn("ann@example.org");
  for (int i = 0; i < 4; ++i) EXPECT_EQ(Try("ann@example.org", "guess"), 401);
  ExpectToWait(TryForReply("ann@example.org"), "too many failed log-ins", "1");
  Advance(1s);
  EXPECT_EQ(Try("ann@example.org", "guess"), 401);
  Advance(1500ms);
  ExpectToWait(TryForReply("ann@example.org"), "too many failed log-ins", "1");
  Advance(500ms);
  EXPECT_EQ(Try("ann@example.org"), 200);
}

TEST_F(LogInTest, NewAccountsAreMadeAtABoundedRate) {
  constexpr int kAtOnce = 60;
  std::atomic<int> made = 0;
  std::vector<std::thread> clients;
  for (int client = 0; client < 6; ++client) {
    clients.emplace_back([&, client] {
      for (int i = 0; i < kAtOnce / 6; ++i) made += Try(fmt::format("new{}.{}@example.org", client, i)) == 200;
    });
  }
  for (std::thread& client : clients) client.join();
  EXPECT_EQ(made, kAtOnce);
  ExpectToWait(TryForReply("one-more@example.org"), "too many new accounts", "6");
  EXPECT_EQ(Try("new0.0@example.org"), 200) << "a known account still logs in";
  Advance(6s);
  EXPECT_EQ(Try("one-more@example.org"), 200);
  Advance(2s);
  ExpectToWait(TryForReply("one-too-many@example.org"), "too many new accounts", "4");
}

TEST_F(LogInTest, LogInsThatCouldNotPassAreRefusedBeforeTheirHash) {
  DirectService direct(masters, folder.path() / "direct.sqlite", [] { return MakeDateTime({2026, 4, 1, 12}); });
  ASSERT_EQ(direct.Status(LogInBody("ann@example.org")), 200);

  // Wrong guesses at once at one account: no more are hashed than could be let through.
  constexpr int kGuesses = 400;
  const auto guesses = std::make_shared<DirectService::Tally>();
  for (int i = 0; i < kGuesses; ++i) direct.Answer(LogInBody("ann@example.org", fmt::format("guess {}", i)), guesses);
  EXPECT_GE(guesses->at_once, kGuesses - LogInGuard::kFreeFailures) << "were hashed";
  ASSERT_FALSE(guesses->refused_at_once.empty());
  ExpectReasonAndWait(guesses->refused_at_once.front(), 429, "too many log-ins to this account at once");
  ASSERT_TRUE(DirectService::WaitFor(*guesses, kGuesses));
  EXPECT_LE(guesses->statuses[401], LogInGuard::kFreeFailures);
  EXPECT_EQ(guesses->statuses[401] + guesses->statuses[429], kGuesses);

  // Newcomers at once: only those that the bucket holds are hashed, and all of them are made.
  constexpr int kNewcomers = 200;
  const int room = LogInGuard::kNewAccountsAtOnce - 1;
  const auto newcomers = std::make_shared<DirectService::Tally>();
  for (int i = 0; i < kNewcomers; ++i) direct.Answer(LogInBody(fmt::format("new{}@example.org", i)), newcomers);
  EXPECT_EQ(newcomers->at_once, kNewcomers - room) << "were hashed";
  ASSERT_FALSE(newcomers->refused_at_once.empty());
  ExpectReasonAndWait(newcomers->refused_at_once.front(), 429, "too many new accounts");
  ASSERT_TRUE(DirectService::WaitFor(*newcomers, kNewcomers));
  EXPECT_EQ(newcomers->statuses[200], room);
  EXPECT_EQ(newcomers->statuses[429], kNewcomers - room);
}

TEST_F(LogInTest, LogInsBeyondTheQueueAreRefusedWithWhenToTryAgain) {
  DirectService direct(masters, folder.path() / "direct.sqlite", [] { return MakeDateTime({2026, 4, 1, 12}); });
  ASSERT_EQ(direct.Status(LogInBody("ann@example.org")), 200);
  constexpr int kAccounts = 320;
  direct.service.Administer([&](server::Call& call) {
    const std::string hash = call.store.FindAccount("ann@example.org")->password_hash;
    for (int i = 0; i < kAccounts; ++i) call.store.CreateAccount(fmt::format("p{}@example.org", i), hash);
  });

  // Each hashing thread stops at its first reply, so that the queue only grows.
  const auto log_ins = std::make_shared<DirectService::Tally>();
  log_ins->hold_hashers = true;
  for (int i = 0; i < kAccounts; ++i) direct.Answer(LogInBody(fmt::format("p{}@example.org", i), "wrong"), log_ins);
  log_ins->ReleaseHashers();
  EXPECT_GE(log_ins->at_once, kAccounts - 256 - 4);
  EXPECT_FALSE(log_ins->refused_at_once.empty());
  for (const ServerReply& reply : log_ins->refused_at_once) ExpectReasonAndWait(reply, 503, "too many log-ins at once");
}

TEST_F(LogInTest, AFailureAfterTheHashIsA500AndTheHashingGoesOn) {
  // The clock fails the service on the hashing threads alone, after the hash: in the request and in its envelope.
  std::atomic<bool> failing = true;
  const std::thread::id caller = std::this_thread::get_id();
  DirectService direct(masters, folder.path() / "direct.sqlite", [&] {
    if (failing && std::this_thread::get_id() != caller) throw std::runtime_error("the clock broke");
    return MakeDateTime({2026, 4, 1, 12});
  });
  // More than there are hashing threads, all at one account, which each gives back its try.
  for (int i = 0; i < 8; ++i) {
    const ServerReply reply =
        direct.service.AnswerAndWait({.is_post = true, .path = "account/api/login", .body = LogInBody("ann@x.org")});
    EXPECT_EQ(reply.status, 500);
    EXPECT_THAT(reply.body, testing::HasSubstr("the server failed"));
  }
  failing = false;
  EXPECT_EQ(direct.Status(LogInBody("ann@x.org")), 200);
}

TEST(LogInGuardTest, WhatARequestHoldsGoesBackUnlessSettled) {
  LogInGuard guard;
  const DateTime now = MakeDateTime({2026, 4, 1, 12});
  int guesses = 0;
  const auto try_at = [&](LogInGuard::Hold& hold, std::string password = {}) {
    try {
      guard.BeginTry("ann@x.org", password.empty() ? fmt::format("guess {}", ++guesses) : password, now, hold);
      return true;
    } catch (const Refusal&) {
      return false;
    }
  };
  {
    std::deque<LogInGuard::Hold> tries;
    for (int i = 0; i < LogInGuard::kFreeFailures; ++i) EXPECT_TRUE(try_at(tries.emplace_back(guard)));
    LogInGuard::Hold one_more(guard);
    EXPECT_FALSE(try_at(one_more));
    {
      LogInGuard::Hold same_again(guard);
      EXPECT_TRUE(try_at(same_again, "guess 1")) << "a password already in flight is no new guess";
    }
    guard.NoteSuccess("ann@x.org", tries[0]);
    EXPECT_TRUE(try_at(one_more)) << "a success settles its try";
    guard.NoteFailure("ann@x.org", now, tries[1]);
    LogInGuard::Hold last(guard);
    EXPECT_FALSE(try_at(last)) << "a failure counts in place of its try";
  }
  LogInGuard::Hold after(guard);
  EXPECT_TRUE(try_at(after)) << "tries that went unsettled were given back";

  std::deque<LogInGuard::Hold> creations;
  for (int i = 0; i < LogInGuard::kNewAccountsAtOnce; ++i) guard.TakeNewAccount(now, creations.emplace_back(guard));
  LogInGuard::Hold one_more(guard);
  EXPECT_THROW(guard.TakeNewAccount(now, one_more), Refusal);
  guard.NoteAccountMade(creations[0]);
  creations.pop_front();
  EXPECT_THROW(guard.TakeNewAccount(now, one_more), Refusal) << "a made account keeps its place";
  creations.pop_back();
  EXPECT_NO_THROW(guard.TakeNewAccount(now, one_more)) << "one that was not made gives it back";
}

}  // namespace
}  // namespace hexwatch::server
