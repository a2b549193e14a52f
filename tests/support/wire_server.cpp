/*
 * Accepts connections on a thread of its own and serves them one after another: read the whole
 * request, keep it, send the front answer, close. That thread and the test share the answers and
 * the kept requests, both guarded by mutex_. A request is kept before its answer goes out, so a
 * client that has received the answer will find the request in TakeRequests.
 */
#include "support/wire_server.h"

#include <arpa/inet.h>
#include <fmt/core.h>
#include <unistd.h>

#include <utility>

#include "engine/core/string_utils.h"

namespace hexwatch {
namespace {

constexpr std::string_view kEndOfHead = "\r\n\r\n";

std::string Format(const std::string& body, int status, const std::string& header) {
  return fmt::format("HTTP/1.1 {} X\r\nConnection: close\r\n{}Content-Length: {}\r\n\r\n{}", status,
                     header.empty() ? "" : header + "\r\n", body.size(), body);
}

bool ReadMore(int connection, std::string& received) {
  char buffer[4096];
  const ssize_t count = read(connection, buffer, sizeof buffer);
  if (count > 0) received.append(buffer, count);
  return count > 0;
}

}  // namespace

std::string WireRequest::Header(const std::string& name) const {
  for (const std::string& header : headers) {
    // The colon keeps a name from matching a longer one that begins with it. The first match wins.
    if (header.starts_with(name + ":")) return std::string(Trim(header.substr(name.size() + 1)));
  }
  return "(none)";
}

WireServer::WireServer() : socket_(socket(AF_INET, SOCK_STREAM, 0)) {
  sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  socklen_t size = sizeof address;
  auto* generic = reinterpret_cast<sockaddr*>(&address);
  // The port is left at zero, so bind picks a free one and getsockname writes it back into address
  // for the URL.
  if (bind(socket_, generic, size) != 0 || listen(socket_, SOMAXCONN) != 0 || getsockname(socket_, generic, &size) != 0)
    std::abort();
  url_ = fmt::format("http://127.0.0.1:{}/", ntohs(address.sin_port));
  thread_ = std::thread([this] {
    for (int connection; (connection = accept(socket_, nullptr, nullptr)) >= 0; close(connection)) Serve(connection);
  });
}

WireServer::~WireServer() {
  // The shutdown makes the blocked accept fail, which ends the loop. Closing comes after the join,
  // so that the thread never uses a closed descriptor.
  shutdown(socket_, SHUT_RDWR);
  thread_.join();
  close(socket_);
}

void WireServer::Answer(const std::string& body, int status, const std::string& header) {
  AnswerRaw(Format(body, status, header));
}

void WireServer::AnswerRaw(std::string bytes) {
  const std::scoped_lock lock(mutex_);
  answers_.push_back(std::move(bytes));
}

std::vector<WireRequest> WireServer::TakeRequests() {
  const std::scoped_lock lock(mutex_);
  return std::exchange(requests_, {});
}

void WireServer::Serve(int connection) {
  std::string received;
  while (!Contains(received, kEndOfHead)) {
    if (!ReadMore(connection, received)) return;
  }
  const std::size_t head_size = received.find(kEndOfHead);
  const std::vector<std::string> lines = Split(ReplaceAll(received.substr(0, head_size), "\r", ""), '\n');
  // Cutting at the last space drops the HTTP version. Bytes that came along with the head are the
  // beginning of the body.
  WireRequest request{lines[0].substr(0, lines[0].rfind(' ')),
                      {lines.begin() + 1, lines.end()},
                      received.substr(head_size + kEndOfHead.size())};
  // The body may arrive in several reads. Without a usable length it counts as zero bytes long.
  while (std::ssize(request.body) < ParseInt(request.Header("Content-Length")).value_or(0)) {
    if (!ReadMore(connection, request.body)) return;
  }

  const std::scoped_lock lock(mutex_);
  requests_.push_back(std::move(request));
  if (answers_.empty()) answers_.push_back(Format("{}", 200, ""));
  // An empty answer sends nothing, and the close that follows is all the client sees. MSG_NOSIGNAL
  // keeps a client that has already left from ending the test process with SIGPIPE.
  send(connection, answers_.front().data(), answers_.front().size(), MSG_NOSIGNAL);
  answers_.pop_front();
}

}  // namespace hexwatch
