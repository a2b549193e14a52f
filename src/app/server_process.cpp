/*
 * Starts the server as a child process and keeps one end of a socket pair, whose other end the
 * child gets as descriptor 3. Start spawns the child, closes its own copy of the child's end and
 * blocks in ReadGreeting until one line has arrived, which fills the URL, the token and the
 * secret. The destructor shuts the sending side, waits for the child to close its end, kills it if
 * that takes too long, and reaps it.
 */
#include "app/server_process.h"

#include <poll.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <vector>

#include "engine/core/string_utils.h"

namespace hexwatch {
namespace {

constexpr int kOwnerDescriptor = 3;
// This limits the wait for each byte, not for the whole greeting, since ReadGreeting polls anew
// for every one.
constexpr int kStartMilliseconds = 60'000;
constexpr int kStopMilliseconds = 10'000;

// False when nothing came in time, or the other end has closed.
bool ReadByte(int socket, char& byte, int milliseconds) {
  pollfd watched{socket, POLLIN, 0};
  // A closed peer also wakes poll, and read then gives 0, so a server that dies early is noticed
  // without waiting out the time.
  return TEMP_FAILURE_RETRY(poll(&watched, 1, milliseconds)) > 0 && TEMP_FAILURE_RETRY(read(socket, &byte, 1)) == 1;
}

// Answers 0 or an error number.
int Spawn(std::vector<std::string> arguments, int owner_socket, pid_t& id) {
  std::vector<char*> argv;
  argv.reserve(arguments.size() + 1);
  for (std::string& argument : arguments) argv.push_back(argument.data());
  // The pointers lead into the strings of the by-value parameter, which must stay unchanged until
  // posix_spawn has returned; the null ends the list.
  argv.push_back(nullptr);

  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  // The copy at 3 stays open across exec, although the pair itself was made with SOCK_CLOEXEC.
  posix_spawn_file_actions_adddup2(&files, owner_socket, kOwnerDescriptor);
  // Closes everything from 4 up in the child, which leaves it the standard streams and the owner
  // socket.
  posix_spawn_file_actions_addclosefrom_np(&files, kOwnerDescriptor + 1);
  const int error = posix_spawn(&id, argv.front(), &files, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&files);
  return error;
}

}  // namespace

Result<std::unique_ptr<ServerProcess>> ServerProcess::Start(const Path& data_folder,
                                                            const std::vector<std::string>& switches, Path program) {
  if (program.empty()) program = ProgramFolder() / "hexwatch-server";
  const auto cannot_start = [&](int error) {
    return Failure{"Cannot start " + program.string() + ": " + std::strerror(error)};
  };

  int ends[2];
  if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) return cannot_start(errno);
  pid_t id = 0;
  std::vector<std::string> arguments{
      program, "--port", "0", "--data-dir", data_folder, "--owner-fd", std::to_string(kOwnerDescriptor)};
  arguments.insert(arguments.end(), switches.begin(), switches.end());
  const int error = Spawn(std::move(arguments), ends[1], id);
  // With this copy still open, the death of the server would not show as a closed socket, and
  // ReadGreeting would wait until its time ran out.
  close(ends[1]);
  if (error != 0) {
    close(ends[0]);
    return cannot_start(error);
  }

  // From here on the object owns the process and the socket, so a failed greeting also stops and
  // reaps the child as it returns.
  std::unique_ptr<ServerProcess> server(new ServerProcess(id, ends[0]));
  if (const std::optional<std::string> reason = server->ReadGreeting())
    return Failure{"The local server did not start: " + *reason};
  return server;
}

std::optional<std::string> ServerProcess::ReadGreeting() {
  std::string line;
  for (char byte = 0; ReadByte(socket_, byte, kStartMilliseconds); line += byte) {
    if (byte != '\n') continue;
    // "! port in use" gives the reason "port in use".
    if (line.starts_with("! ")) return line.substr(2);
    const std::vector<std::string> words = Split(line, ' ');
    // A good line is "URL TOKEN SECRET"; two or four words lead to the general message below, as
    // do silence and a closed socket.
    if (words.size() != 3) break;
    url_ = words[0];
    account_token_ = words[1];
    owner_secret_ = words[2];
    return std::nullopt;
  }
  return "it gave no address.";
}

ServerProcess::~ServerProcess() {
  // The server's end closes as it exits. One that is stuck may be killed, since every request is a transaction.
  shutdown(socket_, SHUT_WR);
  // POLLIN is left out, so bytes that the server still sends do not end the wait.
  pollfd closed{socket_, POLLRDHUP, 0};
  if (TEMP_FAILURE_RETRY(poll(&closed, 1, kStopMilliseconds)) <= 0) kill(id_, SIGKILL);
  close(socket_);
  TEMP_FAILURE_RETRY(waitpid(id_, nullptr, 0));
}

}  // namespace hexwatch
