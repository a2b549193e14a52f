// The server's socket: HTTP/1.1 on a loopback port, one request per connection, on the HTTP server library, which stays
// behind this header. A few threads of the library read every connection without ever waiting on one; each request that
// has come whole is put aside and handed to a pool of workers, and its connection is taken up again once its reply has
// come, from whichever thread and however late. So a client that trickles its bytes, sends nothing or takes its reply
// slowly holds no worker. A request must have come whole within its deadline, which runs from the connection's start,
// and a connection on which nothing moves for a while is dropped. No cap counts an address: on loopback every client
// has the same one. Framing that two readers could take in two ways is refused, and every refusal says why in its body.
#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>

#include "server/http_message.h"

namespace hexwatch::server {

struct ListenerLimits {
  std::size_t workers = 16;
  std::size_t reading_threads = 2;
  // At most; fewer when the process may not open as many descriptors.
  std::size_t connections = 8192;
  std::chrono::milliseconds request_deadline{10'000};
  // A connection on which nothing is read or written for this long is dropped: a reply that its client stops taking,
  // say. Whole seconds.
  std::chrono::seconds stall{5};
  std::size_t max_head_bytes = 16 << 10;
  std::size_t max_body_bytes = 256 << 10;
  // What the bodies of the requests that are coming in or being answered may hold in all; beyond it a request is
  // refused with 503 before its body is read.
  std::size_t body_bytes_at_once = 64 << 20;
};

class HttpListener {
 public:
  // Called on any worker, several at a time. It answers through `reply`, at once or later on any thread. An exception
  // out of it, of any type, or a `reply` that is dropped unused, becomes a 500.
  using Answer = std::function<void(ServerRequest request, ReplyTo reply)>;

  // Listens on 127.0.0.1; port 0 takes any free one. None when the port is taken. Connections wait until Start.
  static std::unique_ptr<HttpListener> Bind(int port, ListenerLimits limits = {});
  ~HttpListener();
  HttpListener(const HttpListener&) = delete;
  HttpListener& operator=(const HttpListener&) = delete;

  int Port() const;
  // For tests, before Start: called at each step at which a request takes memory, so that what it throws fails the
  // step as running out of memory would there: on the library's threads as the exchange is made and handed over, on
  // a worker as its reply is made ready, and as a file's reply is made.
  enum class Step { MakeExchange, HandOver, Reply, SendFile };
  void SetFaultForTests(std::function<void(Step)> fault);
  // Answers on threads of its own until destroyed. False when those could not start.
  bool Start(Answer answer);

 private:
  struct Workings;
  explicit HttpListener(std::unique_ptr<Workings> workings);
  std::unique_ptr<Workings> workings_;
};

}  // namespace hexwatch::server
