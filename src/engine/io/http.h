// The HTTP client. Transfers run side by side and move only inside Poll(), which the frame calls once a step, so
// nothing here needs a lock and no reply arrives in the step of its sending.
//
// What it promises about safety: TLS peers are verified, plain HTTP goes only to this machine, a request that carries
// headers or a body never follows a redirect, and no header, body or query is ever logged.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace hexwatch {

enum class HttpMethod { Get, Post };

enum class HttpResult {
  Success,          // A reply with a 2xx status arrived whole.
  ConnectionError,  // No reply at all: unreachable, timed out, cancelled, or refused before sending.
  ProtocolError,    // A reply with another status, or one that broke off.
};

struct HttpHeader {
  std::string name;
  std::string value;  // Sent unchanged. A line break in it makes the transfer fail.
};

struct HttpRequest {
  HttpMethod method = HttpMethod::Get;
  std::string url;
  std::vector<HttpHeader> headers;
  std::string body;  // POST only. Wiped from memory once the transfer has ended.
  int timeout_seconds = 300;
  // A transfer that has received nothing for this long fails as one that found no network, however long it may take in
  // all, so that a server that has stopped sending does not keep a download waiting until `timeout_seconds`.
  int stall_seconds = 30;
  std::int64_t max_reply_bytes = 256 << 20;
  std::string user_agent;  // Holds no secret, so unlike a header it does not keep a redirect from being followed.
};

// One request and its reply. Dropping the last pointer to a running transfer cancels it.
class HttpTransfer {
 public:
  HttpTransfer();
  ~HttpTransfer();

  bool IsDone() const { return done_; }
  void Cancel();

  // While it runs. The total is 0 until the server has named it.
  std::int64_t ReceivedBytes() const { return received_bytes_; }
  std::int64_t TotalBytes() const { return total_bytes_; }
  float Progress() const;

  // Once it is done. Error replies have a body too.
  HttpResult Result() const { return result_; }
  int Status() const { return status_; }
  const std::string& Body() const { return body_; }
  std::string TakeBody() { return std::move(body_); }
  const std::string& ContentType() const { return content_type_; }
  const std::string& FinalUrl() const { return final_url_; }  // After redirects.
  const std::string& Error() const { return error_; }         // Why it failed, fit for the log.

 private:
  friend class HttpClient;
  struct Connection;

  void Fail(std::string error);

  std::unique_ptr<Connection> connection_;
  bool done_ = false;
  HttpResult result_ = HttpResult::ConnectionError;
  int status_ = 0;
  std::int64_t received_bytes_ = 0;
  std::int64_t total_bytes_ = 0;
  std::string body_;
  std::string content_type_;
  std::string final_url_;
  std::string error_;
};

// The game's one client is Shared<HttpClient>().
class HttpClient {
 public:
  HttpClient();
  ~HttpClient();

  std::shared_ptr<HttpTransfer> Send(HttpRequest request);
  std::shared_ptr<HttpTransfer> Get(std::string url);

  // Moves every transfer on. It waits a few milliseconds at most, or in lockstep until all have ended.
  void Poll();

  // In lockstep every transfer takes exactly one step however slow the machine is, so that a run repeats exactly.
  void SetLockstep(bool lockstep) { lockstep_ = lockstep; }

  // False when the device has no network at all. Loopback counts, because the servers may be local.
  bool IsNetworkEnabled() const;
  // For tests: IsNetworkEnabled() answers false and every new transfer ends in a connection error.
  void SetOffline(bool offline) { offline_ = offline; }

 private:
  friend class HttpTransfer;
  struct Pool;

  void Connect(HttpTransfer& transfer);
  void Finish(HttpTransfer& transfer, int code);

  std::shared_ptr<Pool> pool_;
  std::vector<std::weak_ptr<HttpTransfer>> running_;
  bool lockstep_ = false;
  bool offline_ = false;
};

}  // namespace hexwatch
