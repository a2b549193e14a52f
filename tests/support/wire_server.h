// A server for looking at the wire. It keeps each request exactly as it came, and answers with whatever bytes the test
// has lined up, so it can also break off, say nothing or talk nonsense.
#pragma once

#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace hexwatch {

struct WireRequest {
  // "(none)" when there is no such header.
  std::string Header(const std::string& name) const;

  std::string line;                  // "GET /path"
  std::vector<std::string> headers;  // "Name: value", in order.
  std::string body;
};

class WireServer {
 public:
  WireServer();
  ~WireServer();

  // "http://127.0.0.1:PORT/"
  const std::string& Url() const { return url_; }

  // Each lines up the answer to one request. With none lined up, a request gets "{}".
  void Answer(const std::string& body, int status = 200, const std::string& header = "");
  void AnswerRaw(std::string bytes);
  void HangUp() { AnswerRaw(""); }

  // The requests since the last call, oldest first.
  std::vector<WireRequest> TakeRequests();

 private:
  void Serve(int connection);

  int socket_;
  std::string url_;
  std::mutex mutex_;
  std::deque<std::string> answers_;
  std::vector<WireRequest> requests_;
  std::thread thread_;
};

}  // namespace hexwatch
