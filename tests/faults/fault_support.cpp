/*
 * Supplies what the fault tests share: damaging a chosen page of a database, calling the server as
 * a player, timing it, and talking to it over a bare socket. The client builds whole HTTP requests
 * and parses JSON replies, whereas the raw connection sends any bytes and reports what comes back
 * and whether the peer closed. All waiting on a raw connection goes through one loop with a fixed
 * end time. A player has to be created before paths beginning with "~" lead anywhere useful, since
 * they are filled in with its uuid.
 */
#include "faults/fault_support.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <gtest/gtest.h>
#include <httplib.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>

#include "engine/core/string_utils.h"
#include "engine/io/catalog.h"
#include "net/server_settings.h"

namespace hexwatch::faults {

Path ProgramsFolder() { return HEXWATCH_PROGRAMS_FOLDER; }

// A value that is not a number counts as unset and gives the fallback.
int KillCount(int fallback) {
  const char* wanted = std::getenv("HEXWATCH_KILLS");
  return wanted ? ParseInt(wanted).value_or(fallback) : fallback;
}

// Overwrites the start of the table's root page and returns the file's bytes as written, so a
// caller can check later that nobody touched them. The server must not be running. On failure it
// reports to gtest and returns the bytes unchanged.
std::string DamagePage(const Path& database, const std::string& table) {
  std::int64_t page = 0;
  std::int64_t page_size = 0;
  {
    SQLite::Database opened(database.string(), SQLite::OPEN_READWRITE);
    // Moves everything from the write-ahead log into the main file and empties the log. A newer
    // copy of the page left there could otherwise hide the damage.
    opened.exec("PRAGMA wal_checkpoint(TRUNCATE)");
    SQLite::Statement root(opened, "SELECT rootpage FROM sqlite_schema WHERE name = ?");
    root.bind(1, table);
    if (root.executeStep()) page = root.getColumn(0).getInt64();
    page_size = opened.execAndGet("PRAGMA page_size").getInt64();
  }
  std::string bytes = ReadFile(database).value_or("");
  // A table that was not found leaves page at 0, and page 1 also holds the header of the whole
  // file. Damaging that would test something other than a broken table.
  if (page < 2 || std::ssize(bytes) < page * page_size) {
    ADD_FAILURE() << database << " has no page of its own for " << table;
    return bytes;
  }
  // Pages count from 1: with a page size of 4096, page 3 starts at 8192 and its first 512 bytes
  // are replaced. As many bytes go in as come out, so the file keeps its length.
  bytes.replace((page - 1) * page_size, page_size / 8, page_size / 8, 'x');
  EXPECT_TRUE(WriteFile(database, bytes));
  return bytes;
}

ServerClient::ServerClient(std::string url) : url_(std::move(url)) {}

ServerClient::Reply ServerClient::Send(std::string path, const std::string& body, const Headers& headers) const {
  // Only the "~" is replaced: "~/item" becomes "api/player/", the uuid and "/item".
  if (path.starts_with('~')) path.replace(0, 1, "api/player/" + uuid);
  std::string host = url_;
  // The slash goes because one is put before the path below.
  if (host.ends_with('/')) host.pop_back();
  httplib::Client client(host);
  // Paths are sent exactly as given, so a test can send one that encoding would alter.
  client.set_url_encode(false);
  client.set_connection_timeout(5);
  client.set_read_timeout(read_timeout);
  httplib::Headers sent;
  // Headers from the caller take the place of the player's token, which allows calls with a wrong
  // one. The owner's secret is added in either case.
  if (!headers.empty()) {
    sent = {headers.begin(), headers.end()};
  } else if (!token.empty()) {
    sent = {{"API-TOKEN", token}};
  }
  if (!owner_secret.empty()) sent.emplace(kOwnerHeader, owner_secret);
  client.set_default_headers(sent);
  const httplib::Result result =
      body.empty() ? client.Get("/" + path) : client.Post("/" + path, body, "application/json");
  // No answer at all gives a default Reply. An answer that is not JSON keeps its status and has an
  // empty value.
  if (!result) return {};
  const Result<Json> json = Json::Parse(result->body);
  return {result->status, json ? *json : Json()};
}

bool ServerClient::CreatePlayer(const std::string& account_token) {
  // On success the uuid and token are stored in this client, and later calls use them without
  // being told.
  const Reply created = Send("api/player/create", R"({"name":"Mira","tolvar_token":")" + account_token + "\"}");
  if (created.status != 200) return false;
  uuid = created.json["player"]["uuid"].AsString();
  token = created.json["player"]["token"].AsString();
  return !uuid.empty() && !token.empty();
}

std::chrono::steady_clock::duration SlowestProbe(const ServerClient& player, int count,
                                                 std::chrono::milliseconds pause) {
  std::chrono::steady_clock::duration slowest{};
  for (int i = 0; i < count; ++i) {
    const auto start = std::chrono::steady_clock::now();
    // One failed call returns an hour, which exceeds any sensible limit, so callers need no
    // separate check for errors. The pause is not part of the measured time.
    if (player.Send("~/item").status != 200) return std::chrono::hours(1);
    slowest = std::max(slowest, std::chrono::steady_clock::now() - start);
    std::this_thread::sleep_for(pause);
  }
  return slowest;
}

int PortOf(const std::string& url) {
  std::string_view rest = url;
  if (rest.ends_with('/')) rest.remove_suffix(1);
  return ParseInt(rest.substr(rest.rfind(':') + 1)).value_or(0);
}

ContentFile LargestContentFile(const ServerClient& client) {
  ContentFile largest;
  const ServerClient::Reply catalogue = client.Send("content/catalog.json");
  for (const Json& entry : catalogue.json["entries"].items()) {
    // Of several files of the same size the first one listed is kept.
    if (entry["size"].AsInteger() <= largest.size) continue;
    largest = {.path = "content/" + CatalogFilePath(entry["hash"].AsString()), .size = entry["size"].AsInteger()};
  }
  return largest;
}

RawConnection::RawConnection(int port) {
  // Close-on-exec keeps server processes started later from inheriting the socket, which would
  // hold the connection open after it is closed here.
  const int opened = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in server{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port))};
  inet_pton(AF_INET, "127.0.0.1", &server.sin_addr);
  // The descriptor is stored only once connected. After a failure it is closed here and the other
  // methods see no connection.
  if (opened >= 0 && connect(opened, reinterpret_cast<sockaddr*>(&server), sizeof server) == 0) {
    socket_ = opened;
  } else if (opened >= 0) {
    close(opened);
  }
}

RawConnection::~RawConnection() {
  if (socket_ >= 0) close(socket_);
}

bool RawConnection::Send(std::string_view bytes) const {
  while (!bytes.empty()) {
    // One call may take only part of the bytes, hence the loop. MSG_NOSIGNAL turns writing to a
    // closed peer into an error; the signal sent otherwise would end the test program.
    const ssize_t sent = send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (sent <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(sent));
  }
  return true;
}

namespace {

// Appends what comes until `end`, or until the peer closes (true) or `whole` says it has enough; `most` bytes at most.
template <class Whole>
bool ReadUntil(int socket, std::string& bytes, std::chrono::steady_clock::time_point end, const Whole& whole,
               std::size_t most = std::string::npos) {
  // Asked before waiting, so bytes handed in that already suffice return at once.
  while (!whole(bytes) && bytes.size() < most) {
    // Worked out anew each round from the fixed end, so a peer that sends byte by byte cannot
    // stretch the wait.
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
    pollfd watched{socket, POLLIN, 0};
    if (left.count() <= 0 || poll(&watched, 1, static_cast<int>(left.count())) <= 0) return false;
    char chunk[16 << 10];
    // Never asks for more than is still wanted; what follows stays in the socket for the next
    // read.
    const ssize_t received = recv(socket, chunk, std::min(sizeof chunk, most - bytes.size()), 0);
    // An orderly end and an error such as a reset both count as closed.
    if (received <= 0) return true;
    bytes.append(chunk, static_cast<std::size_t>(received));
  }
  return false;
}

}  // namespace

// `so_far` takes bytes already read from this connection, for example by Take, so that a reply can
// be finished from there. It returns when the announced length is there, the peer closes or the
// time is up.
RawConnection::Reply RawConnection::Read(std::chrono::milliseconds time, std::string so_far) const {
  Reply reply;
  std::string bytes = std::move(so_far);
  const auto whole = [](const std::string& so_far) {
    const std::size_t end = so_far.find("\r\n\r\n");
    if (end == std::string::npos) return false;
    const std::string head = ToLower(so_far.substr(0, end));
    const std::size_t length = head.find("\r\ncontent-length:");
    if (length == std::string::npos) return false;
    // 17 is the length of the searched text with its line break. For "HTTP/1.1 200 OK" and
    // "Content-Length: 5" the head ends at 34, so the reply is whole at 34 + 4 + 5 = 43 bytes.
    // When this is the last header no further '\r' is found, and the number runs to the end of the
    // head.
    const std::int64_t size =
        ParseInt(Trim(head.substr(length + 17, head.find('\r', length + 2) - length - 17))).value_or(-1);
    return size >= 0 && so_far.size() >= end + 4 + static_cast<std::size_t>(size);
  };
  if (socket_ >= 0) reply.closed = ReadUntil(socket_, bytes, std::chrono::steady_clock::now() + time, whole);
  const std::size_t end = bytes.find("\r\n\r\n");
  // If the blank line never came, everything received is the head and the body stays empty.
  reply.head = bytes.substr(0, end);
  if (end != std::string::npos) reply.body = bytes.substr(end + 4);
  // In "HTTP/1.1 200" the status is the three characters from offset 9.
  if (bytes.starts_with("HTTP/1.") && bytes.size() >= 12) reply.status = ParseInt(bytes.substr(9, 3)).value_or(0);
  return reply;
}

// The bytes are taken out of the socket, so a later Read has to be given them.
std::string RawConnection::Peek(std::chrono::milliseconds time) const { return Take(std::string::npos, time); }

// Returns fewer than `count` bytes if the peer closes or the time runs out first.
std::string RawConnection::Take(std::size_t count, std::chrono::milliseconds time) const {
  std::string bytes;
  if (socket_ >= 0)
    ReadUntil(
        socket_, bytes, std::chrono::steady_clock::now() + time, [](const std::string&) { return false; }, count);
  return bytes;
}

// Reads and discards whatever still arrives while it waits for the close. A connection that was
// never made counts as not closed.
bool RawConnection::IsClosedWithin(std::chrono::milliseconds time) const {
  std::string bytes;
  return socket_ >= 0 &&
         ReadUntil(socket_, bytes, std::chrono::steady_clock::now() + time, [](const std::string&) { return false; });
}

void AllowManyFiles() {
  rlimit files{};
  if (getrlimit(RLIMIT_NOFILE, &files) != 0) return;
  // Raises the soft limit to the hard one, which needs no privileges; processes started afterwards
  // inherit it. A failure is ignored and leaves the old limit.
  files.rlim_cur = files.rlim_max;
  setrlimit(RLIMIT_NOFILE, &files);
}

}  // namespace hexwatch::faults
