// The socket, on loopback against a listener whose answer echoes what it was handed: framing that could be read two
// ways is refused with a reason, handlers that fail or answer late still answer, slow clients hold nothing, files go
// out without copies, and what a request takes goes back however it ends. Raw bytes where no client would send them,
// the HTTP client library where a request is well formed.
#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <new>
#include <stdexcept>
#include <thread>

#include "engine/core/files.h"
#include "server/http_listener.h"
#include "server/refusal.h"

namespace hexwatch::server {
namespace {

using namespace std::chrono_literals;
using SteadyClock = std::chrono::steady_clock;

int Connect(int port) {
  const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in server{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port))};
  inet_pton(AF_INET, "127.0.0.1", &server.sin_addr);
  if (connect(socket, reinterpret_cast<sockaddr*>(&server), sizeof server) != 0) {
    close(socket);
    return -1;
  }
  return socket;
}

// All that comes back until the server closes, or until `time` has passed; or, given `until`, once that has come.
std::string ReadAll(int socket, std::chrono::milliseconds time = 5s, std::string_view until = {}) {
  std::string bytes;
  const auto end = SteadyClock::now() + time;
  for (;;) {
    if (!until.empty() && bytes.find(until) != std::string::npos) return bytes;
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - SteadyClock::now()).count();
    pollfd watched{socket, POLLIN, 0};
    if (left <= 0 || poll(&watched, 1, static_cast<int>(left)) <= 0) return bytes + "<no end>";
    char chunk[4096];
    const ssize_t received = recv(socket, chunk, sizeof chunk, 0);
    if (received <= 0) return bytes;
    bytes.append(chunk, static_cast<std::size_t>(received));
  }
}

// Whether `done` comes true before `time` has passed.
template <typename Done>
bool Within(std::chrono::milliseconds time, const Done& done) {
  for (const auto end = SteadyClock::now() + time; !done();) {
    if (SteadyClock::now() > end) return false;
    std::this_thread::sleep_for(1ms);
  }
  return true;
}

struct Response {
  int status = 0;
  std::string head;
  std::string body;
};

Response Parse(const std::string& bytes) {
  Response response;
  const std::size_t end = bytes.find("\r\n\r\n");
  response.head = bytes.substr(0, end);
  if (end != std::string::npos) response.body = bytes.substr(end + 4);
  if (bytes.starts_with("HTTP/1.1 ")) response.status = std::stoi(bytes.substr(9, 3));
  return response;
}

class HttpListenerTest : public testing::Test {
 protected:
  void Start(ListenerLimits limits = {.request_deadline = 1500ms, .stall = 2s},
             std::function<void(HttpListener::Step)> fault = {}) {
    listener = HttpListener::Bind(0, limits);
    ASSERT_TRUE(listener);
    if (fault) listener->SetFaultForTests(std::move(fault));
    ASSERT_TRUE(listener->Start([this](ServerRequest request, ReplyTo reply) { Answer(request, std::move(reply)); }));
  }
  void SetUp() override { Start(); }

  // Echoes the request, or does what its path says.
  void Answer(const ServerRequest& request, ReplyTo reply) {
    ++answered;
    if (request.path == "refusal") throw Refusal{Refusal::Status::Conflict, "E-1", "refused"};
    if (request.path == "exception") throw std::runtime_error("failed");
    if (request.path == "number") throw 7;
    if (request.path == "dropped") return;
    if (request.path == "held") {
      const std::scoped_lock lock(held_mutex);
      held.push_back(std::move(reply));
      return;
    }
    if (request.path == "file") return reply({.content_type = "application/octet-stream", .file = file.string()});
    if (request.path == "later") {
      std::thread([reply = std::move(reply)] {
        std::this_thread::sleep_for(300ms);
        reply({.body = "late", .content_type = "text/plain"});
      }).detach();
      return;
    }
    std::string echo = (request.is_post ? "POST " : "GET ") + request.path + "\n";
    for (const auto& [name, value] : request.query) echo += "?" + name + "=" + value + "\n";
    for (const auto& [name, value] : request.headers) echo += name + ": " + value + "\n";
    reply({.body = echo + "body: " + request.body, .content_type = "text/plain"});
  }

  httplib::Client Client() const {
    httplib::Client client("127.0.0.1", listener->Port());
    client.set_read_timeout(5s);
    return client;
  }
  httplib::Result Get(const std::string& path) const { return Client().Get(path); }
  httplib::Result Post(const std::string& path, const std::string& body) const {
    return Client().Post(path, body, "application/json");
  }

  // Posts again until the answer has `status`, for what the listener settles on threads of its own, for a few seconds
  // at most; the last reply.
  httplib::Result PostUntil(int status, const std::string& path, const std::string& body) const {
    const auto end = SteadyClock::now() + 3s;
    for (;;) {
      httplib::Result reply = Post(path, body);
      if ((reply && reply->status == status) || SteadyClock::now() > end) return reply;
      std::this_thread::sleep_for(20ms);
    }
  }

  // Whether the handler has been called `count` times before `within` has passed.
  bool AnsweredWithin(int count, std::chrono::milliseconds within) const {
    return Within(within, [&] { return answered >= count; });
  }

  // For what only raw bytes can say.
  Response Exchange(const std::string& request) {
    const int socket = Connect(listener->Port());
    EXPECT_GE(socket, 0);
    send(socket, request.data(), request.size(), MSG_NOSIGNAL);
    const Response response = Parse(ReadAll(socket));
    close(socket);
    return response;
  }

  std::unique_ptr<HttpListener> listener;
  std::atomic<int> answered = 0;
  std::mutex held_mutex;
  std::vector<ReplyTo> held;  // Of requests to "held", which wait for the test.
  TemporaryFolder folder;
  Path file = folder.path() / "file";
};

TEST_F(HttpListenerTest, FramingThatCouldBeReadTwoWaysIsRefusedWithAReason) {
  struct Case {
    const char* what;
    std::string request;
    int status;
  };
  const std::string post = "POST /echo HTTP/1.1\r\nHost: a\r\n";
  const std::vector<Case> cases = {
      {"a blank coding with a length", post + "Transfer-Encoding: \r\nContent-Length: 2\r\n\r\n{}", 400},
      {"a blank coding, then chunked",
       post + "Transfer-Encoding: \r\nTransfer-Encoding: chunked\r\n\r\n2\r\n{}\r\n0\r\n\r\n", 400},
      {"chunked with a length", post + "Transfer-Encoding: chunked\r\nContent-Length: 2\r\n\r\n{}", 501},
      {"chunked", post + "Transfer-Encoding: chunked\r\n\r\n2\r\n{}\r\n0\r\n\r\n", 501},
      {"two lengths that differ", post + "Content-Length: 2\r\nContent-Length: 3\r\n\r\n{}x", 400},
      {"no Host", "GET /echo HTTP/1.1\r\n\r\n", 400},
      {"two Hosts", "GET /echo HTTP/1.1\r\nHost: a\r\nHost: b\r\n\r\n", 400},
      {"a bare CR in a value", "GET /echo HTTP/1.1\r\nHost: a\r\nX-A: b\rc\r\n\r\n", 400},
      {"a blank before a colon", "GET /echo HTTP/1.1\r\nHost: a\r\nX-A : b\r\n\r\n", 400},
      {"a head over 16 KB", "GET /echo HTTP/1.1\r\nHost: a\r\nX-A: " + std::string(17 << 10, 'b') + "\r\n\r\n", 431},
      {"a body over the limit", post + "Content-Length: 300000\r\n\r\n", 413},
      {"a GET with a body", "GET /echo HTTP/1.1\r\nHost: a\r\nContent-Length: 2\r\n\r\nab", 400},
      {"another method", "PUT /echo HTTP/1.1\r\nHost: a\r\n\r\n", 405},
  };
  for (const Case& each : cases) {
    const Response response = Exchange(each.request);
    EXPECT_EQ(response.status, each.status) << each.what << "\n" << response.head;
    EXPECT_THAT(response.body, testing::Not(testing::IsEmpty())) << each.what;
    EXPECT_THAT(response.body, testing::Not(testing::HasSubstr("POST /echo"))) << each.what;
  }
  EXPECT_EQ(answered, 0);
}

TEST_F(HttpListenerTest, WhatTheRulesAllowIsAnsweredAsTheRulesSay) {
  // A blank line ends the head however its lines end, and what follows it is body, never a header.
  Response response = Exchange("GET /echo HTTP/1.1\r\nHost: a\n\nAPI-TOKEN: x\r\n\r\n");
  EXPECT_EQ(response.status, 200) << response.head;
  EXPECT_THAT(response.body, testing::Not(testing::HasSubstr("api-token")));
  response = Exchange("GET /echo HTTP/1.1\nHost: a\nX-A: b\n\n");
  EXPECT_EQ(response.status, 200) << response.head;
  EXPECT_THAT(response.body, testing::HasSubstr("x-a: b\n"));
  // The library ends a value at a NUL, so none reaches a handler, nor what followed it on its line.
  response = Exchange(std::string("GET /echo HTTP/1.1\r\nHost: a\r\nX-A: b\0c\r\n\r\n", 41));
  EXPECT_THAT(response.body, testing::HasSubstr("x-a: b\n"));

  // A newer HTTP/1 is answered as 1.1; 1.0 needs no Host.
  EXPECT_EQ(Exchange("GET /echo HTTP/1.9\r\nHost: a\r\n\r\n").status, 200);
  EXPECT_EQ(Exchange("GET /echo HTTP/1.0\r\n\r\n").status, 200);

  // Repeated lengths that agree are one; the path and the query are decoded.
  response =
      Exchange("POST /a%20b?x=1+2&y=%26 HTTP/1.1\r\nHost: a\r\nContent-Length: 2\r\nContent-Length: 2\r\n\r\n{}");
  EXPECT_EQ(response.status, 200) << response.head;
  EXPECT_THAT(response.body, testing::StartsWith("POST a b\n?x=1 2\n?y=&\n"));
  EXPECT_THAT(response.body, testing::EndsWith("body: {}"));
  EXPECT_THAT(response.head, testing::HasSubstr("Connection: close"));
}

TEST_F(HttpListenerTest, HttpOneZeroGetsNoContinue) {
  for (const char* version : {"1.0", "1.1"}) {
    const int socket = Connect(listener->Port());
    const std::string head =
        fmt::format("POST /echo HTTP/{}\r\nHost: a\r\nExpect: 100-continue\r\nContent-Length: 2\r\n\r\n", version);
    send(socket, head.data(), head.size(), MSG_NOSIGNAL);
    std::this_thread::sleep_for(200ms);
    send(socket, "{}", 2, MSG_NOSIGNAL);
    const std::string bytes = ReadAll(socket);
    close(socket);
    EXPECT_EQ(bytes.starts_with("HTTP/1.1 100 Continue"), std::string_view(version) == "1.1") << bytes;
    EXPECT_THAT(bytes, testing::HasSubstr("body: {}"));
  }
}

TEST_F(HttpListenerTest, AnyFailureOfAHandlerIsA500WithABodyAndTheListenerGoesOn) {
  for (const char* path : {"refusal", "exception", "number", "dropped"}) {
    const httplib::Result response = Get(fmt::format("/{}", path));
    ASSERT_TRUE(response) << path;
    EXPECT_EQ(response->status, 500) << path;
    EXPECT_THAT(response->body, testing::Not(testing::IsEmpty())) << path;
  }
  const httplib::Result echo = Get("/echo");
  ASSERT_TRUE(echo);
  EXPECT_EQ(echo->status, 200);
}

// A server started again by hand takes its port back, while a second one cannot share it.
TEST_F(HttpListenerTest, AStoppedListenerLeavesItsPortAndARunningOneKeepsIt) {
  const int port = listener->Port();
  EXPECT_FALSE(HttpListener::Bind(port));
  listener.reset();
  listener = HttpListener::Bind(port);
  ASSERT_TRUE(listener);
  ASSERT_TRUE(listener->Start([](ServerRequest, ReplyTo reply) { reply({.body = "again"}); }));
  const httplib::Result again = Get("/");
  ASSERT_TRUE(again);
  EXPECT_EQ(again->body, "again");
}

TEST_F(HttpListenerTest, LateRepliesIdleAndTricklingClientsHoldNoWorker) {
  Start({.workers = 1, .request_deadline = 1500ms, .stall = 2s});
  std::vector<int> held;
  // Idle, trickling, and waiting for late replies, far more than the one worker.
  for (int i = 0; i < 200; ++i) held.push_back(Connect(listener->Port()));
  std::vector<int> trickling(held.begin(), held.begin() + 20);
  std::vector<std::string> late_bodies(20);
  std::vector<std::thread> late;
  for (std::string& body : late_bodies) {
    late.emplace_back([&] {
      if (const httplib::Result reply = Get("/later")) body = reply->body;
    });
  }
  std::atomic<bool> done = false;
  std::thread trickle([&] {
    constexpr std::string_view kHead = "GET /echo HTTP/1.1\r\nHost: a\r\n";
    for (std::size_t sent = 0; sent < kHead.size() && !done; ++sent) {
      for (const int socket : trickling) send(socket, &kHead[sent], 1, MSG_NOSIGNAL);
      std::this_thread::sleep_for(100ms);
    }
  });
  // All 20 wait for their late replies at once; a worker that waited with each would take them 300 ms apart.
  EXPECT_TRUE(AnsweredWithin(20, 2s)) << answered << " of the late requests taken";
  const auto start = SteadyClock::now();
  const httplib::Result echo = Get("/echo");
  EXPECT_LT(SteadyClock::now() - start, 250ms);
  ASSERT_TRUE(echo);
  EXPECT_EQ(echo->status, 200);
  for (std::thread& client : late) client.join();
  EXPECT_THAT(late_bodies, testing::Each(std::string("late")));
  // Every held connection is dropped once the deadline of its request has passed, trickling or not.
  for (const int socket : held) {
    EXPECT_THAT(ReadAll(socket, 3s), testing::Not(testing::HasSubstr("<no end>")));
    close(socket);
  }
  EXPECT_LT(SteadyClock::now() - start, 3s);
  done = true;
  trickle.join();
}

// Requests whose last bytes come together while the reading thread is busy are all read as soon as it is free, however
// many there are: a reading loop that takes their news in batches must not wait for more news once it has a batch.
// Each round, `count` connections send all of their request but its body's one byte and are read that far; a further
// connection's head holds the reading thread for a moment, and meanwhile the last bytes go out on all of them.
TEST_F(HttpListenerTest, RequestsThatCompleteTogetherAreAllAnsweredAtOnceWhateverTheirNumber) {
  // Shared with the listener's thread, which may outlive the test's body.
  struct Hold {
    std::atomic<int> heads = 0;
    std::atomic<bool> next = false;
    std::atomic<bool> holding = false;
  };
  const auto hold = std::make_shared<Hold>();
  // Long enough that a batch left unread is never answered within the bound below.
  Start({.reading_threads = 1, .request_deadline = 15s, .stall = 10s}, [hold](HttpListener::Step step) {
    if (step != HttpListener::Step::MakeExchange) return;
    ++hold->heads;
    if (!hold->next.exchange(false)) return;
    hold->holding = true;
    std::this_thread::sleep_for(150ms);
  });
  constexpr std::string_view kRequest = "POST /echo HTTP/1.1\r\nHost: a\r\nContent-Length: 1\r\n\r\nx";
  // Around the sizes of batch that such a loop is likely to take.
  for (int count = 120; count <= 136; ++count) {
    const int before = hold->heads;
    std::vector<int> sockets;
    for (int i = 0; i < count; ++i) {
      sockets.push_back(Connect(listener->Port()));
      send(sockets.back(), kRequest.data(), kRequest.size() - 1, MSG_NOSIGNAL);
    }
    ASSERT_TRUE(Within(3s, [&] { return hold->heads >= before + count; })) << count;
    hold->holding = false;
    hold->next = true;
    const int holder = Connect(listener->Port());
    send(holder, kRequest.data(), kRequest.size() - 1, MSG_NOSIGNAL);
    ASSERT_TRUE(Within(3s, [&] { return hold->holding.load(); })) << count;
    for (const int socket : sockets) send(socket, &kRequest.back(), 1, MSG_NOSIGNAL);
    const auto sent = SteadyClock::now();
    int answered_now = 0;
    for (const int socket : sockets) {
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(sent + 5s - SteadyClock::now());
      answered_now += Parse(ReadAll(socket, std::max(left, 1ms))).status == 200;
      close(socket);
    }
    close(holder);
    EXPECT_EQ(answered_now, count) << "of " << count << " requests answered, in "
                                   << std::chrono::duration_cast<std::chrono::milliseconds>(SteadyClock::now() - sent);
  }
}

TEST_F(HttpListenerTest, FilesGoOutFromDiskToClientsThatNeverRead) {
  constexpr std::size_t kFileBytes = 8 << 20;
  std::string bytes(kFileBytes, '\0');
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 7 % 251);
  ASSERT_TRUE(WriteFile(file, bytes));

  const auto peak = [] {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
      if (line.starts_with("VmHWM:")) return std::stoll(line.substr(6)) << 10;
    }
    return 0LL;
  };
  const long long before = peak();
  std::vector<int> sockets;
  for (int i = 0; i < 64; ++i) {
    sockets.push_back(Connect(listener->Port()));
    const int smallest = 1;
    setsockopt(sockets.back(), SOL_SOCKET, SO_RCVBUF, &smallest, sizeof smallest);
    send(sockets.back(), "GET /file HTTP/1.1\r\nHost: a\r\n\r\n", 32, MSG_NOSIGNAL);
  }
  std::this_thread::sleep_for(500ms);
  EXPECT_LT(peak() - before, 64 << 20) << "64 clients of an 8 MB file";
  const httplib::Result whole = Get("/file");
  ASSERT_TRUE(whole);
  EXPECT_EQ(whole->status, 200);
  EXPECT_TRUE(whole->body == bytes) << whole->body.size();
  for (const int socket : sockets) close(socket);
}

// A refusal that passes with time says when to come back: one for the bodies in hand, and one as the listener ends with
// a request still being answered.
TEST_F(HttpListenerTest, EveryRefusalForNowSaysWhenToComeBack) {
  const auto expect_come_back = [](const httplib::Result& reply, std::string_view reason) {
    ASSERT_TRUE(reply) << reason;
    EXPECT_EQ(reply->status, 503) << reason;
    EXPECT_THAT(reply->body, testing::HasSubstr(reason));
    EXPECT_EQ(reply->get_header_value("Retry-After"), "1") << reason;
  };
  Start({.request_deadline = 10s, .stall = 10s, .body_bytes_at_once = 1000});
  const std::string body(600, 'b');
  // A head whose body never comes holds its share until its connection ends, which the test does long before its
  // deadline or a stall would. Its 100 Continue says that the head has been taken, and its share with it: a request
  // sent before that could take the share first and have the head refused.
  const int holding = Connect(listener->Port());
  const std::string head = "POST /echo HTTP/1.1\r\nHost: a\r\nExpect: 100-continue\r\nContent-Length: 600\r\n\r\n";
  send(holding, head.data(), head.size(), MSG_NOSIGNAL);
  ASSERT_THAT(ReadAll(holding, 10s, "\r\n\r\n"), testing::StartsWith("HTTP/1.1 100 Continue"));
  expect_come_back(Post("/echo", body), "too much at once");
  close(holding);
  const httplib::Result taken = PostUntil(200, "/echo", body);
  ASSERT_TRUE(taken);
  EXPECT_EQ(taken->status, 200);
  EXPECT_TRUE(taken->body.ends_with("body: " + body));

  // The reply comes only after the listener has gone, and is dropped.
  answered = 0;
  std::optional<httplib::Result> stopping;
  std::thread client([&] { stopping.emplace(Get("/held")); });
  EXPECT_TRUE(AnsweredWithin(1, 2s)) << "the held request was never taken";
  listener.reset();
  client.join();
  expect_come_back(*stopping, "stopping");
  const std::scoped_lock lock(held_mutex);
  for (ReplyTo& reply : held) reply({.body = "late"});
}

// Memory that runs out at any step of a request drops its connection, and whatever the request took goes back.
TEST_F(HttpListenerTest, ARequestWhoseStepFailsGivesBackWhatItTook) {
  const auto failing = std::make_shared<std::atomic<bool>>();
  for (const HttpListener::Step step : {HttpListener::Step::MakeExchange, HttpListener::Step::HandOver}) {
    const int at = static_cast<int>(step);
    *failing = true;
    answered = 0;
    Start({.request_deadline = 1500ms, .stall = 2s, .body_bytes_at_once = 1000},
          [failing, step](HttpListener::Step now) {
            if (now == step && failing->exchange(false)) throw std::bad_alloc();
          });
    // Each takes the whole of what the bodies in hand may hold: the second is refused while the first keeps its share.
    const std::string body(1000, 'b');
    EXPECT_FALSE(Post("/echo", body)) << "answered at step " << at;
    const httplib::Result next = PostUntil(200, "/echo", body);
    ASSERT_TRUE(next) << "step " << at;
    EXPECT_EQ(next->status, 200) << "step " << at << ": " << next->body;
    EXPECT_TRUE(next->body.ends_with("body: " + body)) << "step " << at;
    EXPECT_EQ(answered, 1) << "step " << at;
  }
}

// Memory that runs out once a request is in hand, as a worker makes its reply ready or as a file's reply is made, is
// the listener's own 500, made without memory, and the listener goes on. A file that has gone is another 500, and says
// so.
TEST_F(HttpListenerTest, MemoryThatRunsOutAsARequestIsAnsweredIsA500AndTheListenerGoesOn) {
  ASSERT_TRUE(WriteFile(file, "bytes"));
  const auto failing = std::make_shared<std::atomic<bool>>();
  for (const HttpListener::Step step : {HttpListener::Step::Reply, HttpListener::Step::SendFile}) {
    const int at = static_cast<int>(step);
    *failing = true;
    Start({.request_deadline = 1500ms, .stall = 2s}, [failing, step](HttpListener::Step now) {
      if (now == step && failing->exchange(false)) throw std::bad_alloc();
    });
    const httplib::Result failed = Get("/file");
    ASSERT_TRUE(failed) << "step " << at;
    EXPECT_EQ(failed->status, 500) << "step " << at;
    EXPECT_EQ(failed->body, "the server failed\n") << "step " << at;
    const httplib::Result next = Get("/file");
    ASSERT_TRUE(next) << "step " << at;
    EXPECT_EQ(next->status, 200) << "step " << at;
    EXPECT_EQ(next->body, "bytes") << "step " << at;
  }
  std::filesystem::remove(file);
  const httplib::Result gone = Get("/file");
  ASSERT_TRUE(gone);
  EXPECT_EQ(gone->status, 500);
  EXPECT_EQ(gone->body, "a file to send has gone\n");
}

}  // namespace
}  // namespace hexwatch::server

namespace hexwatch::server {
namespace {

// Requests keep coming while the listener ends: each connection that was put aside is taken up again before the library
// stops, which must find none still aside, and the jobs that the library's threads hand in meanwhile are safe to drop.
TEST(HttpListenerEndTest, AListenerDestroyedWhileRequestsComeInEndsCleanly) {
  for (int round = 0; round < 60; ++round) {
    auto listener = HttpListener::Bind(0);
    ASSERT_TRUE(listener);
    ASSERT_TRUE(listener->Start([](ServerRequest, ReplyTo reply) { reply({.body = "ok"}); }));
    const int port = listener->Port();
    std::atomic<bool> stop = false;
    std::vector<std::thread> clients;
    for (int c = 0; c < 6; ++c) {
      clients.emplace_back([&] {
        httplib::Client client("127.0.0.1", port);
        client.set_connection_timeout(200ms);
        client.set_read_timeout(200ms);
        while (!stop) client.Get("/x");
      });
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5 + round % 20));
    listener.reset();
    stop = true;
    for (std::thread& client : clients) client.join();
  }
}

TEST(HttpListenerLogTest, TheLibrarysOwnMessagesGoToTheLogAsWarnings) {
  struct Case {
    const char* sent;
    const char* logged;
  };
  const Case cases[] = {
      {"GET /x HTTP/1.1\r\nHost: x\r\nX-Half: ", "closed by remote side with incomplete request"},
      {"POST /x HTTP/1.1\r\nHost: x\r\nContent-Length: 99999999999999999999999\r\n\r\n", "Too large value"},
  };
  for (const Case& one : cases) {
    testing::internal::CaptureStderr();
    {
      auto listener = HttpListener::Bind(0);
      ASSERT_TRUE(listener);
      ASSERT_TRUE(listener->Start([](ServerRequest, ReplyTo reply) { reply({.body = "ok"}); }));
      const int socket = Connect(listener->Port());
      ASSERT_GE(socket, 0);
      (void)!send(socket, one.sent, std::strlen(one.sent), MSG_NOSIGNAL);
      ReadAll(socket, 300ms);
      close(socket);
      std::this_thread::sleep_for(200ms);
    }
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_THAT(log, testing::AllOf(testing::HasSubstr("warn"), testing::HasSubstr(one.logged))) << one.sent;
  }
}

}  // namespace
}  // namespace hexwatch::server
