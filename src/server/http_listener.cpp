#include "server/http_listener.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <fmt/core.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <charconv>
#include <condition_variable>
#include <deque>
#include <exception>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/core/string_utils.h"

namespace hexwatch::server {
namespace {

using Clock = std::chrono::steady_clock;

constexpr std::size_t kReadChunk = 16 << 10;
// When the process has no descriptor left, accepting waits this long before it tries again.
constexpr int kNoDescriptorMilliseconds = 100;

const char* ReasonOf(int status) {
  switch (status) {
    case 100:
      return "Continue";
    case 200:
      return "OK";
    case 400:
      return "Bad Request";
    case 401:
      return "Unauthorized";
    case 403:
      return "Forbidden";
    case 404:
      return "Not Found";
    case 405:
      return "Method Not Allowed";
    case 409:
      return "Conflict";
    case 413:
      return "Payload Too Large";
    case 429:
      return "Too Many Requests";
    case 431:
      return "Request Header Fields Too Large";
    case 501:
      return "Not Implemented";
    default:
      return status < 500 ? "Client Error" : "Server Error";
  }
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::string Decode(std::string_view text, bool plus_is_space) {
  std::string decoded;
  decoded.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '%' && i + 2 < text.size() && HexValue(text[i + 1]) >= 0 && HexValue(text[i + 2]) >= 0) {
      decoded += static_cast<char>(HexValue(text[i + 1]) * 16 + HexValue(text[i + 2]));
      i += 2;
    } else {
      decoded += plus_is_space && c == '+' ? ' ' : c;
    }
  }
  return decoded;
}

// A request as far as it has come in.
struct Connection {
  int socket = -1;
  std::string address;
  Clock::time_point deadline;
  std::string bytes;
  std::size_t head_bytes = 0;  // With the blank line; 0 until it has come.
  std::size_t body_bytes = 0;
  bool answered_continue = false;
  ServerRequest request;
};

// A reply that its client has not taken whole yet.
struct Sending {
  int socket = -1;
  std::string address;
  std::string bytes;
  std::size_t sent = 0;
  Clock::time_point stall_deadline;
};

// A request that has come whole, or the status of one that will never be answered otherwise.
struct Job {
  int socket = -1;
  std::string address;
  ServerRequest request;
  std::string body;
  int refusal = 0;
};

// A header's name is a token: a blank before its colon, say, would let another reader take it for another header.
bool IsHeaderName(std::string_view name) {
  constexpr std::string_view kMarks = "!#$%&'*+-.^_`|~";
  return !name.empty() && std::ranges::all_of(name, [&](char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
           kMarks.find(c) != std::string_view::npos;
  });
}

// Reads the request line and the headers. Answers 0, or the status that refuses the request.
int ParseHead(Connection& connection, const ListenerLimits& limits) {
  if (connection.head_bytes > limits.max_head_bytes) return 431;
  const std::string_view head = std::string_view(connection.bytes).substr(0, connection.head_bytes);
  std::vector<std::string_view> lines;
  for (std::size_t start = 0; start < head.size();) {
    std::size_t end = head.find('\n', start);
    if (end == std::string_view::npos) end = head.size();
    std::string_view line = head.substr(start, end - start);
    if (line.ends_with('\r')) line.remove_suffix(1);
    if (!line.empty()) lines.push_back(line);
    start = end + 1;
  }
  if (lines.empty()) return 400;

  const std::vector<std::string> words = Split(std::string(lines.front()), ' ');
  if (words.size() != 3 || !words[2].starts_with("HTTP/1.") || !words[1].starts_with('/')) return 400;
  ServerRequest& request = connection.request;
  if (words[0] == "POST") {
    request.is_post = true;
  } else if (words[0] != "GET") {
    return 405;
  }
  const std::string_view target = words[1];
  const std::size_t question = target.find('?');
  request.path = Decode(target.substr(1, question == std::string_view::npos ? target.npos : question - 1), false);
  if (question != std::string_view::npos) {
    for (const std::string& pair : Split(std::string(target.substr(question + 1)), '&')) {
      if (pair.empty()) continue;
      const std::size_t equals = pair.find('=');
      request.query.emplace(Decode(std::string_view(pair).substr(0, equals), true),
                            equals == std::string::npos ? "" : Decode(std::string_view(pair).substr(equals + 1), true));
    }
  }

  for (std::size_t i = 1; i < lines.size(); ++i) {
    const std::size_t colon = lines[i].find(':');
    if (colon == std::string_view::npos || !IsHeaderName(lines[i].substr(0, colon))) return 400;
    const std::string name = ToLower(lines[i].substr(0, colon));
    const std::string value(Trim(lines[i].substr(colon + 1)));
    const auto [place, is_new] = request.headers.emplace(name, value);
    if (!is_new && name == "content-length" && place->second != value) return 400;
  }
  if (!request.Header("transfer-encoding").empty()) return 501;
  if (const std::string length = request.Header("content-length"); !length.empty()) {
    const auto [end, error] = std::from_chars(length.data(), length.data() + length.size(), connection.body_bytes);
    if (error != std::errc() || end != length.data() + length.size()) return 400;
    if (connection.body_bytes > limits.max_body_bytes) return 413;
  }
  if (request.is_post || connection.body_bytes == 0) return 0;
  return 400;
}

enum class Sent { kAll, kBlocked, kFailed };

// Sends what the socket takes without waiting, from `sent` on, and moves `sent` past it.
Sent SendSome(int socket, std::string_view bytes, std::size_t& sent) {
  while (sent < bytes.size()) {
    const ssize_t written = send(socket, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
    if (written > 0) {
      sent += static_cast<std::size_t>(written);
    } else if (written < 0 && errno == EINTR) {
      continue;
    } else {
      return written < 0 && (errno == EAGAIN || errno == EWOULDBLOCK) ? Sent::kBlocked : Sent::kFailed;
    }
  }
  return Sent::kAll;
}

std::string ReplyBytes(const ServerReply& reply) {
  std::string head = fmt::format("HTTP/1.1 {} {}\r\nContent-Type: {}\r\nContent-Length: {}\r\n", reply.status,
                                 ReasonOf(reply.status), reply.content_type, reply.body.size());
  for (const auto& [name, value] : reply.headers) head += fmt::format("{}: {}\r\n", name, value);
  return head + "Connection: close\r\n\r\n" + reply.body;
}

}  // namespace

struct HttpListener::Workings {
  ListenerLimits limits;
  int listening = -1;
  int wake = -1;  // An event descriptor that stirs the reading thread.
  int port = 0;
  Answer answer;

  std::atomic<bool> stopping = false;
  std::thread reader;
  std::vector<std::thread> workers;

  std::mutex mutex;  // Guards what follows.
  std::condition_variable has_job;
  std::deque<Job> jobs;
  std::vector<Sending> handed_back;  // By the workers, for the reading thread.
  std::size_t waiting_bytes = 0;     // Of the replies handed back and not yet sent.
  std::map<std::string, std::size_t> open_by_address;
  std::size_t open = 0;

  ~Workings() {
    for (const int descriptor : {listening, wake}) {
      if (descriptor >= 0) close(descriptor);
    }
  }

  void Release(int socket, const std::string& address) {
    close(socket);
    const std::scoped_lock lock(mutex);
    --open;
    if (--open_by_address[address] == 0) open_by_address.erase(address);
  }

  // Closes the connection of a reply that has gone whole, or that will never go.
  void Finish(const Sending& sending, Sent outcome) {
    if (outcome == Sent::kAll) shutdown(sending.socket, SHUT_WR);
    Release(sending.socket, sending.address);
  }

  // Hands a reply that the socket would not take at once to the reading thread, or drops it when the replies waiting
  // there already hold all that they may.
  void HandBack(Sending sending) {
    {
      const std::scoped_lock lock(mutex);
      const std::size_t left = sending.bytes.size() - sending.sent;
      if (waiting_bytes + left <= limits.waiting_reply_bytes) {
        waiting_bytes += left;
        sending.stall_deadline = Clock::now() + limits.write_stall;
        handed_back.push_back(std::move(sending));
        sending.socket = -1;
      }
    }
    if (sending.socket >= 0) {
      Finish(sending, Sent::kFailed);
      return;
    }
    const std::uint64_t one = 1;
    if (write(wake, &one, sizeof one) < 0) {
      // The counter is far from full; the reading thread looks at the handed-back replies on its next turn anyway.
    }
  }

  // Sends what a waiting reply's socket takes. False when the reply is done with: sent whole, failed or stalled.
  bool Continue(Sending& sending, bool writable, Clock::time_point now) {
    if (writable) {
      const std::size_t before = sending.sent;
      const Sent outcome = SendSome(sending.socket, sending.bytes, sending.sent);
      {
        const std::scoped_lock lock(mutex);
        waiting_bytes -= sending.sent - before;
        if (outcome != Sent::kBlocked) waiting_bytes -= sending.bytes.size() - sending.sent;
      }
      if (outcome != Sent::kBlocked) {
        Finish(sending, outcome);
        return false;
      }
      if (sending.sent > before) sending.stall_deadline = now + limits.write_stall;
    }
    if (now < sending.stall_deadline) return true;
    {
      const std::scoped_lock lock(mutex);
      waiting_bytes -= sending.bytes.size() - sending.sent;
    }
    Finish(sending, Sent::kFailed);
    return false;
  }

  // False when the address or the server already holds all that it may.
  bool Admit(const std::string& address) {
    const std::scoped_lock lock(mutex);
    std::size_t& held = open_by_address[address];
    if (open >= limits.connections || held >= limits.connections_per_address) {
      if (held == 0) open_by_address.erase(address);
      return false;
    }
    ++held;
    ++open;
    return true;
  }

  void Hand(Connection& connection, int refusal) {
    Job job{connection.socket, std::move(connection.address), std::move(connection.request), {}, refusal};
    if (refusal == 0) job.body = connection.bytes.substr(connection.head_bytes, connection.body_bytes);
    {
      const std::scoped_lock lock(mutex);
      jobs.push_back(std::move(job));
    }
    has_job.notify_one();
  }

  void Accept(std::vector<Connection>& connections) {
    for (;;) {
      sockaddr_in peer{};
      socklen_t peer_size = sizeof peer;
      const int socket =
          accept4(listening, reinterpret_cast<sockaddr*>(&peer), &peer_size, SOCK_NONBLOCK | SOCK_CLOEXEC);
      if (socket < 0) {
        if (errno == EMFILE || errno == ENFILE || errno == ENOBUFS || errno == ENOMEM)
          std::this_thread::sleep_for(std::chrono::milliseconds(kNoDescriptorMilliseconds));
        return;
      }
      std::array<char, INET_ADDRSTRLEN> text{};
      inet_ntop(AF_INET, &peer.sin_addr, text.data(), text.size());
      std::string address = text.data();
      if (!Admit(address)) {
        close(socket);
        continue;
      }
      const int on = 1;
      setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
      connections.push_back(
          {.socket = socket, .address = std::move(address), .deadline = Clock::now() + limits.request_deadline});
    }
  }

  // False when the connection is done with here: handed on, or closed.
  bool Read(Connection& connection) {
    std::array<char, kReadChunk> chunk;
    for (;;) {
      const ssize_t received = recv(connection.socket, chunk.data(), chunk.size(), 0);
      if (received < 0 && errno == EINTR) continue;
      if (received < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return true;
      if (received <= 0) {
        Release(connection.socket, connection.address);
        return false;
      }
      connection.bytes.append(chunk.data(), static_cast<std::size_t>(received));
      if (connection.head_bytes == 0) {
        const std::size_t end = connection.bytes.find("\r\n\r\n");
        if (end == std::string::npos) {
          if (connection.bytes.size() <= limits.max_head_bytes) continue;
          Hand(connection, 431);
          return false;
        }
        connection.head_bytes = end + 4;
        if (const int refusal = ParseHead(connection, limits); refusal != 0) {
          Hand(connection, refusal);
          return false;
        }
        if (!connection.answered_continue && ToLower(connection.request.Header("expect")) == "100-continue" &&
            connection.bytes.size() < connection.head_bytes + connection.body_bytes) {
          connection.answered_continue = true;
          constexpr std::string_view kContinue = "HTTP/1.1 100 Continue\r\n\r\n";
          if (send(connection.socket, kContinue.data(), kContinue.size(), MSG_NOSIGNAL) < 0) {
            // Nothing to do: the client will send its body anyway, or its deadline will pass.
          }
        }
      }
      if (connection.bytes.size() >= connection.head_bytes + connection.body_bytes) {
        Hand(connection, 0);
        return false;
      }
    }
  }

  void ReadAll() {
    std::vector<Connection> connections;
    std::vector<Sending> sendings;
    std::vector<pollfd> watched;
    while (!stopping) {
      watched.clear();
      watched.push_back({wake, POLLIN, 0});
      watched.push_back({listening, POLLIN, 0});
      Clock::time_point next = Clock::now() + limits.request_deadline;
      for (const Connection& connection : connections) {
        watched.push_back({connection.socket, POLLIN, 0});
        next = std::min(next, connection.deadline);
      }
      for (const Sending& sending : sendings) {
        watched.push_back({sending.socket, POLLOUT, 0});
        next = std::min(next, sending.stall_deadline);
      }
      const auto wait = std::chrono::ceil<std::chrono::milliseconds>(next - Clock::now());
      const int ready = poll(watched.data(), watched.size(), static_cast<int>(std::max<std::int64_t>(wait.count(), 0)));
      if (ready < 0 && errno != EINTR) break;

      std::vector<Connection> kept;
      kept.reserve(connections.size());
      const Clock::time_point now = Clock::now();
      for (std::size_t i = 0; i < connections.size(); ++i) {
        Connection& connection = connections[i];
        const short events = ready > 0 ? watched[i + 2].revents : 0;
        if (events != 0 && !Read(connection)) continue;
        if (now >= connection.deadline) {
          Release(connection.socket, connection.address);
          continue;
        }
        kept.push_back(std::move(connection));
      }
      std::vector<Sending> still_sending;
      still_sending.reserve(sendings.size());
      for (std::size_t i = 0; i < sendings.size(); ++i) {
        const short events = ready > 0 ? watched[i + 2 + connections.size()].revents : 0;
        if (Continue(sendings[i], events != 0, now)) still_sending.push_back(std::move(sendings[i]));
      }
      connections = std::move(kept);
      sendings = std::move(still_sending);
      if (ready > 0 && (watched[0].revents & POLLIN)) {
        std::uint64_t count = 0;
        if (read(wake, &count, sizeof count) < 0) {
          // Another turn has read it already.
        }
        const std::scoped_lock lock(mutex);
        for (Sending& sending : handed_back) sendings.push_back(std::move(sending));
        handed_back.clear();
      }
      if (ready > 0 && (watched[1].revents & POLLIN)) Accept(connections);
    }
    for (const Connection& connection : connections) Release(connection.socket, connection.address);
    for (const Sending& sending : sendings) Release(sending.socket, sending.address);
  }

  void Work() {
    for (;;) {
      Job job;
      {
        std::unique_lock lock(mutex);
        has_job.wait(lock, [&] { return stopping || !jobs.empty(); });
        if (jobs.empty()) return;
        job = std::move(jobs.front());
        jobs.pop_front();
      }
      ServerReply reply{.content_type = "text/plain", .status = job.refusal};
      if (job.refusal == 0 && !stopping) {
        job.request.body = job.body;
        job.request.address = job.address;
        try {
          reply = answer(job.request);
        } catch (const std::exception&) {
          // The service logs its own failures; a worker must outlive any.
          reply = {.content_type = "text/plain", .status = 500};
        }
      } else if (job.refusal == 0) {
        reply.status = 503;
      }
      Sending sending{.socket = job.socket, .address = std::move(job.address), .bytes = ReplyBytes(reply)};
      const Sent outcome = SendSome(sending.socket, sending.bytes, sending.sent);
      if (outcome == Sent::kBlocked) {
        HandBack(std::move(sending));
      } else {
        Finish(sending, outcome);
      }
    }
  }
};

std::unique_ptr<HttpListener> HttpListener::Bind(int port, ListenerLimits limits) {
  auto workings = std::make_unique<Workings>();
  workings->limits = limits;
  workings->listening = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  workings->wake = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
  if (workings->listening < 0 || workings->wake < 0) return nullptr;
  // Lets a restarted server take its port back while old connections linger; it shares no port that is listened on.
  const int on = 1;
  setsockopt(workings->listening, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<std::uint16_t>(port));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (bind(workings->listening, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) return nullptr;
  // The game downloads ten files side by side, and a dropped connection waits a second before it tries again.
  if (listen(workings->listening, SOMAXCONN) != 0) return nullptr;
  socklen_t size = sizeof address;
  getsockname(workings->listening, reinterpret_cast<sockaddr*>(&address), &size);
  workings->port = ntohs(address.sin_port);
  return std::unique_ptr<HttpListener>(new HttpListener(std::move(workings)));
}

HttpListener::HttpListener(std::unique_ptr<Workings> workings) : workings_(std::move(workings)) {}

HttpListener::~HttpListener() {
  Workings& workings = *workings_;
  {
    const std::scoped_lock lock(workings.mutex);
    workings.stopping = true;
  }
  workings.has_job.notify_all();
  const std::uint64_t one = 1;
  if (write(workings.wake, &one, sizeof one) < 0) {
    // It is a counter, which cannot be full after a single write.
  }
  if (workings.reader.joinable()) workings.reader.join();
  for (std::thread& worker : workings.workers) worker.join();
  // Handed on by the reader after the last worker had gone, or back by a worker after the reader had.
  for (const Job& job : workings.jobs) close(job.socket);
  for (const Sending& sending : workings.handed_back) close(sending.socket);
}

int HttpListener::Port() const { return workings_->port; }

void HttpListener::Start(Answer answer) {
  Workings& workings = *workings_;
  workings.answer = std::move(answer);
  for (std::size_t i = 0; i < workings.limits.workers; ++i)
    workings.workers.emplace_back([&workings] { workings.Work(); });
  workings.reader = std::thread([&workings] { workings.ReadAll(); });
}

}  // namespace hexwatch::server
