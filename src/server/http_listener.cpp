#include "server/http_listener.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <fmt/core.h>
#include <microhttpd.h>
#include <netinet/in.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <cstdarg>
#include <cstdio>
#include <list>
#include <map>
#include <mutex>
#include <new>
#include <optional>
#include <set>
#include <thread>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/string_utils.h"

namespace hexwatch::server {
namespace {

using Clock = std::chrono::steady_clock;

constexpr const char* kText = "text/plain; charset=utf-8";
// Descriptors kept for the database, the files being sent and the rest of the process.
constexpr std::size_t kSpareDescriptors = 256;
// How often the deadlines of requests that are still coming in are looked at.
constexpr auto kDeadlineTurn = std::chrono::milliseconds(100);
// What the library needs in a connection's memory beside the head: its buffers for reading and for the reply's head.
constexpr std::size_t kConnectionMemoryBeyondHead = 16 << 10;

// Why a request is refused before it is answered.
struct Refused {
  int status = 0;
  std::string reason;
};

// For where memory may have run out: made without any.
ServerReply FailedReply() { return {.content_type = kText, .status = 500, .lasting_body = "the server failed\n"}; }

// A 503 passes with time, so it says when to come back: a second lets a burst of requests go by.
ServerReply RefusalReply(int status, std::string reason) {
  ServerReply reply{.body = std::move(reason) + "\n", .content_type = kText, .status = status};
  if (status == MHD_HTTP_SERVICE_UNAVAILABLE) reply.headers.emplace_back(MHD_HTTP_HEADER_RETRY_AFTER, "1");
  return reply;
}

struct Exchange;

// What the replies, which may come on any thread and after the listener has gone, share with it.
struct Hub {
  // Guards every exchange's reply, handing and end, and all that follows.
  std::mutex mutex;
  bool closing = false;
  std::set<std::shared_ptr<Exchange>> handed;  // Put aside until their replies come.
  std::condition_variable ended;               // Told of each exchange that the library is done with.
  // What the bodies of the exchanges in hand may hold, as their heads announced them. Taken and given back through a
  // BodyShare only, so without the lock.
  std::atomic<std::size_t> body_bytes = 0;
};

// A body's share of what the bodies in hand may hold, given back as it goes: so on every path, whether the exchange
// was never made, or its connection failed, or the library is done with it.
class BodyShare {
 public:
  BodyShare() = default;
  // None when `bytes` more would take the bodies in hand past `at_once`.
  static std::optional<BodyShare> Take(std::shared_ptr<Hub> hub, std::size_t bytes, std::size_t at_once) {
    std::size_t held = hub->body_bytes.load();
    do {
      if (bytes > at_once - std::min(at_once, held)) return std::nullopt;
    } while (!hub->body_bytes.compare_exchange_weak(held, held + bytes));
    return BodyShare(std::move(hub), bytes);
  }
  BodyShare(BodyShare&& other) noexcept : hub_(std::move(other.hub_)), bytes_(std::exchange(other.bytes_, 0)) {}
  BodyShare& operator=(BodyShare&& other) noexcept {
    if (this != &other) {
      GiveBack();
      hub_ = std::move(other.hub_);
      bytes_ = std::exchange(other.bytes_, 0);
    }
    return *this;
  }
  BodyShare(const BodyShare&) = delete;
  BodyShare& operator=(const BodyShare&) = delete;
  ~BodyShare() { GiveBack(); }

  std::size_t Bytes() const { return bytes_; }
  void GiveBack() {
    if (hub_) hub_->body_bytes -= bytes_;
    hub_.reset();
    bytes_ = 0;
  }

 private:
  BodyShare(std::shared_ptr<Hub> hub, std::size_t bytes) : hub_(std::move(hub)), bytes_(bytes) {}

  std::shared_ptr<Hub> hub_;
  std::size_t bytes_ = 0;
};

// A request from its head to its reply. The library's connection carries it; a reply that comes later finds it
// through the `Pending` that its `ReplyTo` holds.
struct Exchange {
  MHD_Connection* connection = nullptr;
  ServerRequest request;
  BodyShare body;                    // As the head announced it, and held until the exchange ends.
  bool handed = false;               // To the workers, with the connection put aside. Set under the hub's lock.
  std::optional<ServerReply> reply;  // Set, and the connection taken up again, when the reply has come.
  bool gone = false;                 // The library is done with it.
};

// What one header of the request's head says.
struct Field {
  std::string name;  // In lower case.
  std::string value;
};

MHD_Result CollectField(void* fields, MHD_ValueKind, const char* key, std::size_t key_size, const char* value,
                        std::size_t value_size) {
  static_cast<std::vector<Field>*>(fields)->push_back(
      {ToLower(std::string_view(key, key_size)), value ? std::string(value, value_size) : std::string()});
  return MHD_YES;
}

MHD_Result CollectArgument(void* query, MHD_ValueKind, const char* key, const char* value) {
  static_cast<std::map<std::string, std::string>*>(query)->emplace(key, value ? value : "");
  return MHD_YES;
}

std::size_t CountOf(const std::vector<Field>& fields, std::string_view name) {
  return std::ranges::count(fields, name, &Field::name);
}

// The checks of framing and of the head that leave no room for two readings. The library reads the head; these are
// what it lets through on its own.
// A header's name is a token: a blank before its colon, say, would let another reader take it for another header.
bool IsToken(std::string_view name) {
  constexpr std::string_view kMarks = "!#$%&'*+-.^_`|~";
  return !name.empty() && std::ranges::all_of(name, [&](char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
           kMarks.find(c) != std::string_view::npos;
  });
}

std::optional<Refused> CheckHead(const std::vector<Field>& fields, std::string_view method, std::string_view version,
                                 std::size_t head_bytes, const ListenerLimits& limits, std::size_t& body_bytes) {
  if (head_bytes > limits.max_head_bytes)
    return Refused{431, fmt::format("the head is larger than {} KB", limits.max_head_bytes >> 10)};
  for (const Field& field : fields) {
    if (!IsToken(field.name)) return Refused{400, "a header's name is not a token"};
    // A value ends at a line's end, and the library ends it at a NUL too, but it lets a bare CR through.
    if (field.value.find('\r') != std::string::npos) return Refused{400, "a header's value holds a CR"};
  }
  // No body is framed by a transfer coding, so none can be framed in two ways. A blank or repeated one is malformed.
  if (const std::size_t codings = CountOf(fields, "transfer-encoding"); codings > 0) {
    const bool blank = std::ranges::any_of(
        fields, [](const Field& field) { return field.name == "transfer-encoding" && Trim(field.value).empty(); });
    if (codings > 1 || blank) return Refused{400, "Transfer-Encoding is repeated or blank"};
    return Refused{501, "Transfer-Encoding is not accepted: send Content-Length"};
  }
  std::optional<std::string> length;
  for (const Field& field : fields) {
    if (field.name != "content-length") continue;
    if (length && *length != Trim(field.value)) return Refused{400, "Content-Length is given twice and differs"};
    length = std::string(Trim(field.value));
  }
  body_bytes = 0;
  if (length) {
    if (length->empty() || !std::ranges::all_of(*length, [](char c) { return c >= '0' && c <= '9'; }) ||
        length->size() > 12)
      return Refused{400, "Content-Length is not a number"};
    body_bytes = std::stoull(*length);
  }
  // A client that speaks a newer HTTP/1 is answered as one of 1.1, which is what it must understand.
  if (version != MHD_HTTP_VERSION_1_0 && CountOf(fields, "host") != 1)
    return Refused{400, "an HTTP/1.1 request names one Host"};
  if (method != MHD_HTTP_METHOD_GET && method != MHD_HTTP_METHOD_POST)
    return Refused{405, "only GET and POST are answered"};
  if (method == MHD_HTTP_METHOD_GET && body_bytes > 0) return Refused{400, "a GET has no body"};
  if (body_bytes > limits.max_body_bytes)
    return Refused{413, fmt::format("the body is larger than {} KB", limits.max_body_bytes >> 10)};
  return std::nullopt;
}

std::string AddressOf(MHD_Connection* connection) {
  const MHD_ConnectionInfo* info = MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CLIENT_ADDRESS);
  std::array<char, INET6_ADDRSTRLEN> text{};
  if (info && info->client_addr && info->client_addr->sa_family == AF_INET) {
    inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in*>(info->client_addr)->sin_addr, text.data(), text.size());
  }
  return text.data();
}

std::uint16_t PeerPort(int socket) {
  sockaddr_in peer{};
  socklen_t size = sizeof peer;
  if (getpeername(socket, reinterpret_cast<sockaddr*>(&peer), &size) != 0 || peer.sin_family != AF_INET) return 0;
  return ntohs(peer.sin_port);
}

void FreeString(void* text) { delete static_cast<std::string*>(text); }

using Fault = std::function<void(HttpListener::Step)>;

// The library's reply to `reply`: its body moves into it, and a file goes out from disk.
MHD_Response* MakeResponse(ServerReply& reply, const Fault& fault) {
  MHD_Response* response = nullptr;
  if (!reply.file.empty()) {
    const int file = open(reply.file.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat status {};
    if (file >= 0 && fstat(file, &status) == 0 && S_ISREG(status.st_mode)) {
      // The library closes the file with the reply. Its size is one that the library takes, so it fails only for want
      // of memory.
      try {
        if (fault) fault(HttpListener::Step::SendFile);
        response = MHD_create_response_from_fd64(static_cast<std::uint64_t>(status.st_size), file);
      } catch (const std::bad_alloc&) {
      }
      if (!response) {
        close(file);
        reply = FailedReply();
      }
    } else {
      const bool too_many = file < 0 && (errno == EMFILE || errno == ENFILE);
      if (file >= 0) close(file);
      reply = too_many ? RefusalReply(503, "the server has too many files open: try again")
                       : RefusalReply(500, "a file to send has gone");
    }
  }
  if (!response && !reply.lasting_body.empty()) {
    response = MHD_create_response_from_buffer(reply.lasting_body.size(), const_cast<char*>(reply.lasting_body.data()),
                                               MHD_RESPMEM_PERSISTENT);
    if (!response) return nullptr;
  }
  if (!response) {
    auto* body = new std::string(std::move(reply.body));
    response = MHD_create_response_from_buffer_with_free_callback_cls(body->size(), body->data(), FreeString, body);
    if (!response) {
      delete body;
      return nullptr;
    }
  }
  MHD_add_response_header(response, MHD_HTTP_HEADER_CONTENT_TYPE, reply.content_type);
  for (const auto& [name, value] : reply.headers) MHD_add_response_header(response, name.c_str(), value.c_str());
  MHD_add_response_header(response, MHD_HTTP_HEADER_CONNECTION, "close");
  return response;
}

MHD_Result Queue(MHD_Connection* connection, ServerReply reply, const Fault& fault = {}) {
  MHD_Response* response = MakeResponse(reply, fault);
  if (!response) return MHD_NO;
  // Read after the response is made: a file that cannot be sent turns the reply into a refusal.
  const MHD_Result queued = MHD_queue_response(connection, static_cast<unsigned>(reply.status), response);
  MHD_destroy_response(response);
  return queued;
}

// What a ReplyTo holds: the exchange that it answers, once.
class Pending {
 public:
  Pending(std::shared_ptr<Hub> hub, std::shared_ptr<Exchange> exchange)
      : hub_(std::move(hub)), exchange_(std::move(exchange)) {}
  // A reply dropped uncalled is a 500. This runs too as a hand-over that ran out of memory unwinds, so it asks first
  // whether a reply is wanted, and makes one that takes no memory: its body is text that outlives the server.
  ~Pending() {
    const std::scoped_lock lock(hub_->mutex);
    if (Claim()) Deliver({.content_type = kText, .status = 500, .lasting_body = "the server gave no answer\n"});
  }
  Pending(const Pending&) = delete;
  Pending& operator=(const Pending&) = delete;

  void Take(ServerReply reply) {
    const std::scoped_lock lock(hub_->mutex);
    if (Claim()) Deliver(std::move(reply));
  }

 private:
  // True for the first reply only, and only while its exchange waits for one. Under the hub's lock.
  bool Claim() {
    if (replied_) return false;
    replied_ = true;
    const Exchange& exchange = *exchange_;
    // A connection that was never put aside must not be taken up: its hand-over failed, and the library ends it.
    return !hub_->closing && !exchange.gone && !exchange.reply && exchange.handed;
  }
  // Under the hub's lock, once Claim has said yes. Takes no memory.
  void Deliver(ServerReply reply) {
    exchange_->reply = std::move(reply);
    hub_->handed.erase(exchange_);
    MHD_resume_connection(exchange_->connection);
  }

  const std::shared_ptr<Hub> hub_;
  const std::shared_ptr<Exchange> exchange_;
  bool replied_ = false;
};

// What the library has to say of its own, such as a connection that it closed at the connection limit.
void LogLibraryMessage(void*, const char* format, va_list arguments) {
  std::array<char, 512> text{};
  const int written = std::vsnprintf(text.data(), text.size(), format, arguments);
  if (written < 0) return;
  std::string_view message(text.data(), std::min<std::size_t>(static_cast<std::size_t>(written), text.size() - 1));
  while (!message.empty() && (message.back() == '\n' || message.back() == '\r')) message.remove_suffix(1);
  LOG_WARNING("The HTTP library: {}", message);
}

}  // namespace

struct HttpListener::Workings {
  // A request that has come whole, for a worker.
  struct Job {
    ServerRequest request;
    std::shared_ptr<Pending> pending;
  };

  ListenerLimits limits;
  int listening = -1;
  int port = 0;
  std::size_t connection_limit = 0;
  Answer answer;
  Fault fault;
  MHD_Daemon* daemon = nullptr;

  const std::shared_ptr<Hub> hub = std::make_shared<Hub>();

  std::mutex jobs_mutex;  // Guards what follows.
  std::condition_variable has_job;
  std::list<Job> jobs;  // A list, so that a job is queued without taking memory.
  bool stopping = false;
  std::vector<std::thread> workers;

  // Connections whose requests have not come whole, by descriptor, with their deadlines.
  std::mutex deadlines_mutex;  // Guards what follows.
  std::condition_variable deadline_stop;
  struct Deadline {
    int socket = -1;
    std::uint16_t peer_port = 0;
    Clock::time_point time;
  };
  std::map<MHD_Connection*, Deadline> deadlines;
  bool deadlines_stopping = false;
  std::thread deadline_watch;

  ~Workings() {
    if (listening >= 0) close(listening);
  }

  void Work() {
    for (;;) {
      Job job;
      {
        std::unique_lock lock(jobs_mutex);
        has_job.wait(lock, [&] { return stopping || !jobs.empty(); });
        if (stopping) return;
        job = std::move(jobs.front());
        jobs.pop_front();
      }
      const std::shared_ptr<Pending> pending = job.pending;
      // The service logs its own failures; the listener must outlive any, and the memory for `reply` too.
      try {
        if (fault) fault(Step::Reply);
        ReplyTo reply = [pending = std::move(job.pending)](ServerReply made) { pending->Take(std::move(made)); };
        answer(std::move(job.request), std::move(reply));
      } catch (...) {
        pending->Take(FailedReply());
      }
    }
  }

  void WatchDeadlines() {
    std::unique_lock lock(deadlines_mutex);
    while (!deadline_stop.wait_for(lock, kDeadlineTurn, [&] { return deadlines_stopping; })) {
      const Clock::time_point now = Clock::now();
      for (auto place = deadlines.begin(); place != deadlines.end();) {
        if (place->second.time > now) {
          ++place;
          continue;
        }
        // The library finds the connection closed on its next read, and ends it. The descriptor stays the
        // connection's while it is listed here, as the library tells of the end before it closes it; the peer's port
        // makes sure.
        if (PeerPort(place->second.socket) == place->second.peer_port) shutdown(place->second.socket, SHUT_RDWR);
        place = deadlines.erase(place);
      }
    }
  }

  void Notify(MHD_Connection* connection, MHD_ConnectionNotificationCode code) {
    const std::scoped_lock lock(deadlines_mutex);
    if (code == MHD_CONNECTION_NOTIFY_CLOSED) {
      deadlines.erase(connection);
      return;
    }
    const MHD_ConnectionInfo* info = MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CONNECTION_FD);
    if (info) {
      deadlines[connection] = {.socket = info->connect_fd,
                               .peer_port = PeerPort(info->connect_fd),
                               .time = Clock::now() + limits.request_deadline};
    }
  }

  void StopDeadline(MHD_Connection* connection) {
    const std::scoped_lock lock(deadlines_mutex);
    deadlines.erase(connection);
  }

  // The library calls this first when a head has come, then with each part of the body, then once with none, and
  // again once a connection that was put aside has been taken up.
  MHD_Result Access(MHD_Connection* connection, const char* url, const char* method, const char* version,
                    const char* upload, std::size_t* upload_size, void** context) {
    auto* holder = static_cast<std::shared_ptr<Exchange>*>(*context);
    if (!holder) return TakeHead(connection, url, method, version, context);
    if (*upload_size > 0) return TakeBody(**holder, upload, upload_size);
    if (!(*holder)->handed) return HandOver(connection, *holder);
    return Resume(connection, **holder);
  }

  // Refuses the head, or takes its body's share and sets up the exchange that the library carries from then on.
  MHD_Result TakeHead(MHD_Connection* connection, const char* url, const char* method, const char* version,
                      void** context) {
    std::vector<Field> fields;
    MHD_get_connection_values_n(connection, MHD_HEADER_KIND, CollectField, &fields);
    std::size_t announced = 0;
    const MHD_ConnectionInfo* head = MHD_get_connection_info(connection, MHD_CONNECTION_INFO_REQUEST_HEADER_SIZE);
    std::optional<Refused> refused =
        CheckHead(fields, method, version, head ? head->header_size : 0, limits, announced);
    std::optional<BodyShare> body;
    if (!refused) {
      body = BodyShare::Take(hub, announced, limits.body_bytes_at_once);
      if (!body) refused = Refused{503, "the server is taking in too much at once: try again"};
    }
    if (refused) {
      StopDeadline(connection);
      return Queue(connection, RefusalReply(refused->status, std::move(refused->reason)));
    }
    auto exchange = std::make_shared<Exchange>();
    exchange->connection = connection;
    exchange->body = std::move(*body);
    ServerRequest& request = exchange->request;
    request.is_post = std::string_view(method) == MHD_HTTP_METHOD_POST;
    request.path = std::string_view(url).starts_with('/') ? url + 1 : url;
    for (Field& field : fields) request.headers.emplace(std::move(field.name), std::move(field.value));
    MHD_get_connection_values(connection, MHD_GET_ARGUMENT_KIND, CollectArgument, &request.query);
    request.address = AddressOf(connection);
    request.body.reserve(announced);
    if (fault) fault(Step::MakeExchange);
    *context = new std::shared_ptr<Exchange>(std::move(exchange));
    return MHD_YES;
  }

  // Keeps what the head announced, and no more.
  static MHD_Result TakeBody(Exchange& exchange, const char* upload, std::size_t* upload_size) {
    const std::size_t room = exchange.body.Bytes() - std::min(exchange.body.Bytes(), exchange.request.body.size());
    exchange.request.body.append(upload, std::min(room, *upload_size));
    *upload_size = 0;
    return MHD_YES;
  }

  // Puts the connection aside and hands its request to the workers. What may fail comes before the connection is
  // put aside: the library takes no failure from a suspended connection, which would then never end.
  MHD_Result HandOver(MHD_Connection* connection, const std::shared_ptr<Exchange>& exchange) {
    StopDeadline(connection);
    std::list<Job> job;
    job.push_back({std::move(exchange->request), std::make_shared<Pending>(hub, exchange)});
    std::set<std::shared_ptr<Exchange>> listing{exchange};
    auto listed = listing.extract(listing.begin());
    if (fault) fault(Step::HandOver);
    {
      // Suspended and listed at once, so that the listener's end, which resumes what is listed and then stops the
      // library, finds every suspended connection, and only those: the library must stop with none suspended.
      const std::scoped_lock lock(hub->mutex);
      if (hub->closing) return Queue(connection, RefusalReply(503, "the server is stopping"));
      MHD_suspend_connection(connection);
      exchange->handed = true;
      hub->handed.insert(std::move(listed));
    }
    {
      const std::scoped_lock lock(jobs_mutex);
      jobs.splice(jobs.end(), job);
    }
    has_job.notify_one();
    return MHD_YES;
  }

  // Sends the reply that has come, or, as the listener ends, a refusal.
  MHD_Result Resume(MHD_Connection* connection, Exchange& exchange) {
    std::optional<ServerReply> reply;
    {
      const std::scoped_lock lock(hub->mutex);
      reply = std::move(exchange.reply);
    }
    return Queue(connection, reply ? std::move(*reply) : RefusalReply(503, "the server is stopping"), fault);
  }

  void Complete(void** context) {
    auto* holder = static_cast<std::shared_ptr<Exchange>*>(*context);
    if (!holder) return;
    {
      const std::scoped_lock lock(hub->mutex);
      (*holder)->gone = true;
      hub->handed.erase(*holder);
    }
    hub->ended.notify_all();
    // Now, though a worker may still hold the exchange.
    (*holder)->body.GiveBack();
    delete holder;
    *context = nullptr;
  }

  static MHD_Result OnAccess(void* self, MHD_Connection* connection, const char* url, const char* method,
                             const char* version, const char* upload, std::size_t* upload_size, void** context) {
    try {
      return static_cast<Workings*>(self)->Access(connection, url, method, version, upload, upload_size, context);
    } catch (...) {
      // Out of memory, most likely. No connection is suspended when a step fails, so the library drops it and tells
      // of its end; what the exchange took goes back with it, or at once when there was no exchange yet.
      return MHD_NO;
    }
  }
  static void OnComplete(void* self, MHD_Connection*, void** context, MHD_RequestTerminationCode) {
    static_cast<Workings*>(self)->Complete(context);
  }
  static void OnNotify(void* self, MHD_Connection* connection, void**, MHD_ConnectionNotificationCode code) {
    try {
      static_cast<Workings*>(self)->Notify(connection, code);
    } catch (...) {
      // Without memory for its deadline, the connection still has the library's time-out for silence.
    }
  }
};

std::unique_ptr<HttpListener> HttpListener::Bind(int port, ListenerLimits limits) {
  auto workings = std::make_unique<Workings>();
  workings->limits = limits;
  workings->listening = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (workings->listening < 0) return nullptr;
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

  rlimit descriptors{};
  getrlimit(RLIMIT_NOFILE, &descriptors);
  const std::size_t allowed = descriptors.rlim_cur == RLIM_INFINITY ? limits.connections : descriptors.rlim_cur;
  workings->connection_limit = std::clamp(allowed > kSpareDescriptors ? allowed - kSpareDescriptors : allowed / 2,
                                          std::size_t{1}, limits.connections);
  return std::unique_ptr<HttpListener>(new HttpListener(std::move(workings)));
}

HttpListener::HttpListener(std::unique_ptr<Workings> workings) : workings_(std::move(workings)) {}

HttpListener::~HttpListener() {
  Workings& workings = *workings_;
  {
    const std::scoped_lock lock(workings.jobs_mutex);
    workings.stopping = true;
  }
  workings.has_job.notify_all();
  for (std::thread& worker : workings.workers) worker.join();
  {
    // Replies that come from now on are dropped; what was put aside is taken up again to be refused. The library
    // closes every connection as it stops, whatever it still had to send, so it is stopped once those refusals have
    // gone out, or once a connection on which nothing moves would have been dropped anyway.
    Hub& hub = *workings.hub;
    std::unique_lock lock(hub.mutex);
    hub.closing = true;
    for (const std::shared_ptr<Exchange>& exchange : hub.handed) MHD_resume_connection(exchange->connection);
    const std::set<std::shared_ptr<Exchange>> refused = std::move(hub.handed);
    hub.handed.clear();
    hub.ended.wait_for(lock, workings.limits.stall, [&] {
      return std::ranges::all_of(refused, [](const std::shared_ptr<Exchange>& exchange) { return exchange->gone; });
    });
  }
  {
    const std::scoped_lock lock(workings.deadlines_mutex);
    workings.deadlines_stopping = true;
  }
  workings.deadline_stop.notify_all();
  if (workings.deadline_watch.joinable()) workings.deadline_watch.join();
  if (workings.daemon) {
    MHD_stop_daemon(workings.daemon);
    // The library has closed it with the daemon.
    workings.listening = -1;
  }
  // Only now, as the library's threads push jobs until they stop. Their replies are dropped.
  workings.jobs.clear();
}

int HttpListener::Port() const { return workings_->port; }

void HttpListener::SetFaultForTests(std::function<void(Step)> fault) { workings_->fault = std::move(fault); }

bool HttpListener::Start(Answer answer) {
  Workings& workings = *workings_;
  workings.answer = std::move(answer);
  const ListenerLimits& limits = workings.limits;
  // poll, not epoll. The library's epoll loop takes the news of at most 128 connections at a time and, when a call
  // brings exactly that many, asks for more with the wait it worked out before, which lasts until something else
  // happens on that thread or the earliest idle time-out comes; only then does it read what it has, so those
  // connections are answered seconds late, or closed unanswered once past their own time-out. poll takes the news of
  // all at once.
  const unsigned flags = MHD_USE_INTERNAL_POLLING_THREAD | MHD_USE_POLL | MHD_ALLOW_SUSPEND_RESUME | MHD_USE_ERROR_LOG;
  // A single reading thread is the library's own rather than a pool of one, which it would ignore with a warning.
  const MHD_OptionItem pool[] = {{limits.reading_threads > 1 ? MHD_OPTION_THREAD_POOL_SIZE : MHD_OPTION_END,
                                  static_cast<intptr_t>(limits.reading_threads), nullptr},
                                 {MHD_OPTION_END, 0, nullptr}};
  workings.daemon = MHD_start_daemon(
      flags, 0, nullptr, nullptr, &Workings::OnAccess, &workings,  //
      // First, so that it takes every message.
      MHD_OPTION_EXTERNAL_LOGGER, &LogLibraryMessage, nullptr,  //
      MHD_OPTION_LISTEN_SOCKET, workings.listening,             //
      MHD_OPTION_ARRAY, pool, MHD_OPTION_CONNECTION_LIMIT, static_cast<unsigned>(workings.connection_limit),
      MHD_OPTION_CONNECTION_TIMEOUT, static_cast<unsigned>(limits.stall.count()), MHD_OPTION_CONNECTION_MEMORY_LIMIT,
      limits.max_head_bytes + kConnectionMemoryBeyondHead, MHD_OPTION_STRICT_FOR_CLIENT, 0,  //
      MHD_OPTION_NOTIFY_COMPLETED, &Workings::OnComplete, &workings,                         //
      MHD_OPTION_NOTIFY_CONNECTION, &Workings::OnNotify, &workings,                          //
      MHD_OPTION_END);
  if (!workings.daemon) return false;
  workings.deadline_watch = std::thread([&workings] { workings.WatchDeadlines(); });
  for (std::size_t i = 0; i < limits.workers; ++i) workings.workers.emplace_back([&workings] { workings.Work(); });
  return true;
}

}  // namespace hexwatch::server
