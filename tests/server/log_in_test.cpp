// Log-ins by e-mail: a password's hash keeps no one else waiting, guessing is slowed down without locking anyone out
// for good, and accounts cannot be made in bulk.
#include <fmt/core.h>

#include <thread>

#include "server/server_test.h"

namespace hexwatch::server {
namespace {

using namespace std::chrono_literals;

// Under the address sanitizer a hash, and every call, takes some times longer.
#ifdef __SANITIZE_ADDRESS__
constexpr int kSlowdown = 4;
#else
constexpr int kSlowdown = 1;
#endif

class LogInTest : public ServerTest {
 protected:
  int Try(const std::string& email, const std::string& password = "open sesame") {
    return Send("account/api/login", fmt::format(R"({{"email":"{}","password":"{}"}})", email, password), {}).status;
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
      {0ms, "guess", 401},       {0ms, "guess", 401},  // the fifth failure makes the account wait a second
      {0ms, "open sesame", 429}, {999ms, "guess", 429},    {1ms, "guess", 401},  // then two
      {1s, "open sesame", 429},  {1s, "open sesame", 200},                       // and a success forgives
      {0ms, "guess", 401},
  };
  for (std::size_t i = 0; i < steps.size(); ++i) {
    Advance(steps[i].wait);
    EXPECT_EQ(Try("Ann@example.org", steps[i].password), steps[i].status) << "step " << i;
    if (i == 6) {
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

TEST_F(LogInTest, ManyFailuresFromOneAddressSlowItDownForEveryAccount) {
  for (int i = 0; i < 4; ++i) LogIn(fmt::format("p{}@example.org", i));
  // Four failures on each account are free, and sixteen from one address.
  for (int i = 0; i < 16; ++i) EXPECT_EQ(Try(fmt::format("p{}@example.org", i % 4), "guess"), 401) << i;
  EXPECT_EQ(Try("p2@example.org"), 200);
  EXPECT_EQ(Try("p0@example.org", "guess"), 401);
  EXPECT_EQ(Try("p1@example.org"), 429);
  Advance(1s);
  EXPECT_EQ(Try("p1@example.org"), 200);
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
  EXPECT_EQ(Try("one-more@example.org"), 429);
  EXPECT_EQ(Try("new0.0@example.org"), 200) << "a known account still logs in";
  Advance(6s);
  EXPECT_EQ(Try("one-more@example.org"), 200);
  EXPECT_EQ(Try("one-too-many@example.org"), 429);
}

}  // namespace
}  // namespace hexwatch::server
