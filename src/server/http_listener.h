// The server's socket: HTTP/1.1 on a loopback port, one request per connection. One thread reads every connection
// without ever waiting on one, and hands each request that has arrived whole to a pool of workers. So a client that
// trickles its bytes or sends nothing at all holds no worker, and loses its connection when the request's deadline,
// which runs from the connection's start, has passed. A reply that its client does not take at once is handed back to
// that thread too, so a client that reads slowly or not at all holds no worker either. An address may hold only so many
// connections at once.
#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>

#include "server/http_message.h"

namespace hexwatch::server {

struct ListenerLimits {
  std::size_t workers = 16;
  std::size_t connections = 512;
  std::size_t connections_per_address = 128;
  std::chrono::milliseconds request_deadline{10'000};
  // A reply that its client stops taking for this long is dropped.
  std::chrono::milliseconds write_stall{5'000};
  // What the replies that wait on their clients may hold in all. A reply that does not fit is dropped, as the client
  // would otherwise keep a worker waiting.
  std::size_t waiting_reply_bytes = 256 << 20;
  std::size_t max_head_bytes = 16 << 10;
  std::size_t max_body_bytes = 256 << 10;
};

class HttpListener {
 public:
  using Answer = std::function<ServerReply(const ServerRequest&)>;

  // Listens on 127.0.0.1; port 0 takes any free one. None when the port is taken.
  static std::unique_ptr<HttpListener> Bind(int port, ListenerLimits limits = {});
  ~HttpListener();
  HttpListener(const HttpListener&) = delete;
  HttpListener& operator=(const HttpListener&) = delete;

  int Port() const;
  // Answers on threads of its own until destroyed. `answer` is called on any worker, several at a time.
  void Start(Answer answer);

 private:
  struct Workings;
  explicit HttpListener(std::unique_ptr<Workings> workings);
  std::unique_ptr<Workings> workings_;
};

}  // namespace hexwatch::server
