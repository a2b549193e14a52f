// hexwatch-server. docs/server.md describes it.
#include <fmt/core.h>
#include <poll.h>
#include <sodium.h>
#include <sys/resource.h>
#include <sys/signalfd.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <array>
#include <csignal>

#include "engine/core/string_utils.h"
#include "engine/platform/device.h"
#include "server/local_server.h"

namespace hexwatch {
namespace {

constexpr int kDefaultPort = 8600;
constexpr int kNoOwner = -1;
constexpr std::size_t kSecretBytes = 32;

int Fail(const std::string& reason) {
  fmt::print(stderr, "hexwatch-server: {}\n", reason);
  return 1;
}

// Answers a descriptor that becomes readable on SIGINT or SIGTERM. Threads started later leave those signals to it.
int CatchStopSignals() {
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGINT);
  sigaddset(&signals, SIGTERM);
  sigprocmask(SIG_BLOCK, &signals, nullptr);
  return signalfd(-1, &signals, SFD_CLOEXEC);
}

// The owner never writes, so its descriptor stirs only when the owner has gone, however that came about.
void WaitForStop(int stop_signals, int owner) {
  pollfd watched[] = {{stop_signals, POLLIN, 0}, {owner, POLLIN, 0}};
  while (poll(watched, std::size(watched), -1) < 0 && errno == EINTR) {
  }
}

// The game shows the owner's copy to a player who has no terminal.
int FailToOwner(const std::string& reason, int owner) {
  const std::string line = fmt::format("! {}\n", ReplaceAll(reason, "\n", " "));
  if (owner != kNoOwner && write(owner, line.data(), line.size()) < 0) {
    // The game has gone, and only the terminal is left.
  }
  return Fail(reason);
}

// Random, in hexadecimal.
std::string NewSecret() {
  std::array<unsigned char, kSecretBytes> bytes{};
  randombytes_buf(bytes.data(), bytes.size());
  std::array<char, 2 * kSecretBytes + 1> text{};
  return sodium_bin2hex(text.data(), text.size(), bytes.data(), bytes.size());
}

// Every connection takes a descriptor, and on loopback every client shares one address, so the server may hold as many
// as the system lets it rather than the soft limit's thousand.
void RaiseDescriptorLimit() {
  rlimit descriptors{};
  if (getrlimit(RLIMIT_NOFILE, &descriptors) != 0 || descriptors.rlim_cur == descriptors.rlim_max) return;
  descriptors.rlim_cur = descriptors.rlim_max;
  setrlimit(RLIMIT_NOFILE, &descriptors);
}

int Serve(ServerOptions options, int owner) {
  const int stop_signals = CatchStopSignals();
  RaiseDescriptorLimit();
  // The game and the server that it starts share this, and nobody else learns it.
  std::string secret;
  if (owner != kNoOwner) {
    if (sodium_init() < 0) return FailToOwner("no source of randomness", owner);
    options.owner_secret = secret = NewSecret();
  }
  const Result<std::unique_ptr<LocalServer>> started = LocalServer::Start(std::move(options));
  if (!started) return FailToOwner(started.error(), owner);
  LocalServer& server = **started;

  if (owner == kNoOwner) {
    fmt::print("Listening on {}\n", server.Url());
    std::fflush(stdout);
  } else {
    const Result<std::string> token = server.IssueLocalToken();
    if (!token) return FailToOwner(token.error(), owner);
    const std::string greeting = fmt::format("{} {} {}\n", server.Url(), *token, secret);
    if (write(owner, greeting.data(), greeting.size()) != std::ssize(greeting)) return Fail("the game has gone");
  }
  WaitForStop(stop_signals, owner);
  return 0;
}

}  // namespace
}  // namespace hexwatch

int main(int argc, char** argv) try {
  using namespace hexwatch;
  ServerOptions options{.data_folder = UserFolders::Standard("hexwatch").data / "server", .port = kDefaultPort};
  ServerSwitches& switches = options.switches;
  int owner = kNoOwner;
  int shift_seconds = 0;

  CLI::App app("The game, account, payment and content servers of Hexwatch, on this machine only.");
  app.set_version_flag("--version", HEXWATCH_VERSION);
  app.add_option("--port", options.port, "The port to listen on; 0 for any free one")
      ->check(CLI::Range(0, 65535))
      ->capture_default_str();
  app.add_option("--data-dir", options.data_folder, "The folder of the database");
  app.add_option(
      "--owner-fd", owner,
      "Used by the game: tell this descriptor the address, a token and the secret that every call must show, and "
      "end when it closes");

  CLI::App& tests = *app.add_option_group("For tests and developers");
  tests.add_flag("--debug-routes", switches.debug_routes, "Answer the debug/ routes, which grant items and units");
  tests.add_flag("--skip-tutorial", switches.skip_tutorial, "New players have already cleared the tutorial");
  tests.add_option("--shift-clock", shift_seconds, "Seconds to add to the time");
  tests.add_option("--seed", options.seed, "The seed of draws and drops");
  tests.add_flag("--maintenance", switches.maintenance, "Answer that the server is under maintenance");
  tests.add_option("--ban", switches.ban_message, "Bar every player, with this message");
  tests.add_option("--require-version", switches.required_app_version, "Require this version of the game");
  tests.add_flag("--request-uninstall", switches.request_uninstall,
                 "With --require-version: ask for a new installation");
  tests.add_option("--content-version", switches.content_version, "Name this version of the content");
  CLI11_PARSE(app, argc, argv);

  switches.clock_shift = std::chrono::seconds(shift_seconds);
  return Serve(std::move(options), owner);
} catch (const std::exception& error) {
  return hexwatch::Fail(error.what());
}
