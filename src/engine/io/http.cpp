/*
 * Runs HTTP transfers side by side on one curl multi handle. Send only queues a transfer; Poll
 * connects it, lets curl work and hands what has ended to Finish, which records the reply or
 * closes the connection for a redirect, so that a later round connects it anew. The caller owns
 * the transfer and the client holds weak pointers. Each connection shares the pool, so its handle
 * can still be taken out of curl after the client is gone.
 */
#include "engine/io/http.h"

#include <curl/curl.h>
#include <ifaddrs.h>
#include <net/if.h>

#include <algorithm>
#include <chrono>
#include <utility>

#include "engine/io/url.h"
#include "engine/io/wipe.h"

namespace hexwatch {
namespace {

constexpr int kMaxRedirects = 5;
constexpr int kLockstepWaitMilliseconds = 50;
constexpr std::chrono::milliseconds kPatienceWithNewTransfers{4};

// The length of 3 is spelled out because the view would otherwise stop before the zero character,
// which would cut a header short in curl's C strings.
bool HasLineBreak(const std::string& text) { return text.find_first_of(std::string_view("\r\n\0", 3)) != text.npos; }

// Why a request must not be sent; empty when it may.
std::string Objection(const HttpRequest& request, const std::optional<Url>& url) {
  if (!url) return "not an http or https address";
  if (!url->IsSafeToCall()) return "plain http goes only to this machine";
  for (const HttpHeader& header : request.headers) {
    if (HasLineBreak(header.name) || HasLineBreak(header.value)) return "a line break in a header";
  }
  return {};
}

// Headers and bodies carry tokens and passwords, which must reach no one but the server that was named.
bool MayFollowRedirect(const HttpRequest& request) {
  // Connect gives curl a body for POST alone, so for a GET the headers are all there is to look
  // at.
  return request.method == HttpMethod::Get && request.headers.empty();
}

// Copies the text, because curl's own goes away with the handle, and Finish closes the handle
// before it uses the redirect's address.
std::string InfoText(CURL* easy, CURLINFO info) {
  const char* text = nullptr;
  curl_easy_getinfo(easy, info, &text);
  return text ? text : "";
}

}  // namespace

// Shared with the connections, which may outlive the client.
struct HttpClient::Pool {
  Pool() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi = curl_multi_init();
  }
  ~Pool() {
    curl_multi_cleanup(multi);
    curl_global_cleanup();
  }

  CURLM* multi;
};

struct HttpTransfer::Connection {
  // Close comes before the wipe: curl was given a pointer to the body, not a copy, and must let go
  // of it first.
  ~Connection() {
    Close();
    Wipe(request.body);
  }

  // Leaves `easy` null, which Poll takes for a transfer yet to be connected. The handle leaves the
  // multi handle before its cleanup, as curl demands, and the header list is freed after the
  // handle that points to it. A second call finds nulls and does nothing.
  void Close() {
    if (easy) curl_multi_remove_handle(pool->multi, easy);
    curl_easy_cleanup(std::exchange(easy, nullptr));
    curl_slist_free_all(std::exchange(headers, nullptr));
  }

  void AddHeader(const std::string& name, const std::string& value) {
    // To curl, "Name:" drops a header and "Name;" sends it empty.
    headers = curl_slist_append(headers, (value.empty() ? name + ";" : name + ": " + value).c_str());
  }

  static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* target) {
    auto& transfer = *static_cast<HttpTransfer*>(target);
    transfer.received_bytes_ += static_cast<std::int64_t>(count);
    // Returning less than `count` makes curl break off. With a limit of 100 bytes, pieces of 60
    // and 40 pass and one more byte ends the transfer.
    if (transfer.received_bytes_ > transfer.connection_->request.max_reply_bytes) return 0;
    curl_off_t total = 0;
    curl_easy_getinfo(transfer.connection_->easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
    // curl gives -1 for an unknown length, which becomes the 0 that Progress takes for no total.
    transfer.total_bytes_ = std::max<std::int64_t>(total, 0);
    transfer.body_.append(bytes, count);
    return count;
  }

  std::shared_ptr<HttpClient::Pool> pool;
  HttpRequest request;
  CURL* easy = nullptr;
  curl_slist* headers = nullptr;
  int redirects = 0;
};

HttpTransfer::HttpTransfer() = default;
HttpTransfer::~HttpTransfer() = default;

void HttpTransfer::Cancel() {
  // A transfer that is done keeps its result, however late the cancel comes.
  if (!done_) Fail("cancelled");
}

float HttpTransfer::Progress() const {
  if (done_) return 1;
  // Of 600 bytes, 150 received give 0.25. Without a total it stays at 0 until the transfer is
  // done.
  return total_bytes_ > 0 ? std::min(1.f, static_cast<float>(received_bytes_) / static_cast<float>(total_bytes_)) : 0;
}

// Destroys the connection and the request in it, so a caller must not touch either afterwards;
// Connect and Finish return at once for this reason. A part of the body that has already arrived
// stays in `body_`.
void HttpTransfer::Fail(std::string error) {
  connection_.reset();
  result_ = HttpResult::ConnectionError;
  status_ = 0;
  error_ = std::move(error);
  done_ = true;
}

HttpClient::HttpClient() : pool_(std::make_shared<Pool>()) {}

// Ends what still runs, or its owners would wait for a Poll that never comes.
HttpClient::~HttpClient() {
  for (const auto& weak : running_) {
    if (const auto transfer = weak.lock()) transfer->Cancel();
  }
}

std::shared_ptr<HttpTransfer> HttpClient::Send(HttpRequest request) {
  auto transfer = std::make_shared<HttpTransfer>();
  transfer->connection_ = std::make_unique<HttpTransfer::Connection>();
  transfer->connection_->pool = pool_;
  transfer->connection_->request = std::move(request);
  running_.push_back(transfer);
  return transfer;
}

std::shared_ptr<HttpTransfer> HttpClient::Get(std::string url) {
  HttpRequest request;
  request.url = std::move(url);
  return Send(std::move(request));
}

// Outside lockstep the rounds go on until 4 ms have passed since the last call of Connect, or
// until no transfer is left; a redirect connected meanwhile starts the 4 ms again. If nothing was
// new, the first round is also the last. In lockstep only an empty list ends the loop.
void HttpClient::Poll() {
  // Connecting, sending and receiving each need a turn. New transfers get them in one step if their server answers at
  // once, as a local one does; a step for each turn would double the time of the first download.
  auto patience_ends = std::chrono::steady_clock::time_point::min();
  while (!running_.empty()) {
    for (const auto& weak : running_) {
      const auto transfer = weak.lock();
      // `done_` is asked before `connection_`, which is null once a transfer has ended.
      if (!transfer || transfer->done_ || transfer->connection_->easy) continue;
      Connect(*transfer);
      patience_ends = std::chrono::steady_clock::now() + kPatienceWithNewTransfers;
    }

    int active = 0;
    curl_multi_perform(pool_->multi, &active);
    int left = 0;
    bool any_ended = false;
    while (const CURLMsg* message = curl_multi_info_read(pool_->multi, &left)) {
      // This is the bare address that Connect stored. Destroying a transfer takes its handle out
      // of curl, so no handle outlasts the transfer it points to. Finish may free the handle,
      // after which `message` must not be read again.
      HttpTransfer* transfer = nullptr;
      curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
      Finish(*transfer, message->data.result);
      any_ended = true;
    }
    // Also drops transfers that ended without a message from curl, by Cancel or by a refusal in
    // Connect. One that follows a redirect is not done and stays.
    std::erase_if(running_, [](const auto& weak) { return weak.expired() || weak.lock()->done_; });

    if (!lockstep_ && std::chrono::steady_clock::now() >= patience_ends) return;
    const int wait_milliseconds = lockstep_ ? kLockstepWaitMilliseconds : 1;
    // No wait after a transfer has ended, since it may have left a redirect that the next round
    // can connect at once.
    if (active > 0 && !any_ended) curl_multi_poll(pool_->multi, nullptr, 0, wait_milliseconds, nullptr);
  }
}

void HttpClient::Connect(HttpTransfer& transfer) {
  HttpTransfer::Connection& connection = *transfer.connection_;
  const HttpRequest& request = connection.request;
  const std::optional<Url> url = ParseWebUrl(request.url);
  if (offline_) return transfer.Fail("no network");
  if (std::string objection = Objection(request, url); !objection.empty()) return transfer.Fail(std::move(objection));

  CURL* easy = connection.easy = curl_easy_init();
  for (const HttpHeader& header : request.headers) connection.AddHeader(header.name, header.value);
  if (request.method == HttpMethod::Post) {
    // Without this curl may ask the server for leave to send a larger body and wait for the
    // answer.
    connection.headers = curl_slist_append(connection.headers, "Expect:");
    // The size is given because a body may hold zero characters, where curl would otherwise stop.
    // `request` must keep the body in place until Close.
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
    curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request.body.data());
  }
  // Calls to this machine bypass any proxy that the environment names.
  if (url->IsLoopback()) curl_easy_setopt(easy, CURLOPT_NOPROXY, "*");
  curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
  // Keeps curl from folding "/./" and "/../" out of the path before it is sent.
  curl_easy_setopt(easy, CURLOPT_PATH_AS_IS, 1L);
  curl_easy_setopt(easy, CURLOPT_HTTPHEADER, connection.headers);
  if (!request.user_agent.empty()) curl_easy_setopt(easy, CURLOPT_USERAGENT, request.user_agent.c_str());
  curl_easy_setopt(easy, CURLOPT_TIMEOUT, static_cast<long>(request.timeout_seconds));
  // Less than 1 byte a second for `stall_seconds` ends the transfer with CURLE_OPERATION_TIMEDOUT,
  // the code that Finish reports as a connection error.
  curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
  curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, static_cast<long>(request.stall_seconds));
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &HttpTransfer::Connection::Receive);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer);
  curl_easy_setopt(easy, CURLOPT_PRIVATE, &transfer);
  curl_multi_add_handle(pool_->multi, easy);
}

void HttpClient::Finish(HttpTransfer& transfer, int code) {
  HttpTransfer::Connection& connection = *transfer.connection_;
  long status = 0;
  curl_easy_getinfo(connection.easy, CURLINFO_RESPONSE_CODE, &status);
  const char* curl_error = curl_easy_strerror(static_cast<CURLcode>(code));
  // A status of 0 means that no reply came. A timeout counts the same, even after a 200 and half a
  // body.
  if (status == 0 || code == CURLE_OPERATION_TIMEDOUT) return transfer.Fail(curl_error);

  // Redirects are followed here, not by curl, so that each new address meets the same checks as the first.
  std::string redirect = InfoText(connection.easy, CURLINFO_REDIRECT_URL);
  // The counter goes from 0 to 4 for the five redirects that are followed. At the sixth it is 5,
  // the test fails, and the reply ends the transfer under its own status, such as "status 302".
  if (!redirect.empty() && MayFollowRedirect(connection.request) && connection.redirects++ < kMaxRedirects) {
    connection.Close();
    connection.request.url = std::move(redirect);
    transfer.body_.clear();
    transfer.received_bytes_ = transfer.total_bytes_ = 0;
    return;
  }

  const bool success = code == CURLE_OK && status >= 200 && status < 300;
  transfer.result_ = success ? HttpResult::Success : HttpResult::ProtocolError;
  transfer.status_ = static_cast<int>(status);
  if (!success) transfer.error_ = code == CURLE_OK ? "status " + std::to_string(status) : curl_error;
  transfer.content_type_ = InfoText(connection.easy, CURLINFO_CONTENT_TYPE);
  // Taken before the reset below, which destroys the request along with the connection.
  transfer.final_url_ = connection.request.url;
  transfer.connection_.reset();
  transfer.done_ = true;
}

bool HttpClient::IsNetworkEnabled() const {
  if (offline_) return false;
  ifaddrs* first = nullptr;
  // When the system will not say, let the transfer find out.
  if (getifaddrs(&first) != 0) return true;
  bool any_up = false;
  for (const ifaddrs* interface = first; interface; interface = interface->ifa_next) {
    any_up |= (interface->ifa_flags & IFF_UP) != 0;
  }
  freeifaddrs(first);
  return any_up;
}

}  // namespace hexwatch
