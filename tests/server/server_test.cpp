/*
 * Starts a real server in a temporary folder and talks to it over HTTP on the loopback address.
 * The constructor starts it, gets a local token and creates a player with that; the uuid and token
 * in the reply then feed later requests, which go from Call through Send and come back as a Reply.
 * Reply finds values in the parsed JSON by dotted paths. Give and DumpDatabase go round HTTP, to
 * the server object and to its database file.
 */
#include "server/server_test.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <httplib.h>

#include "engine/core/codec.h"
#include "server/small_world.h"
#include "server/state/player.h"
#include "support/engine_test.h"
#include "support/yaml.h"

namespace hexwatch::server {
namespace {

// A step that parses as a number below the item count picks that item; any other step, a number
// past the end included, is looked up as a key. The result refers into root, which has to outlive
// it.
const Json& Walk(const Json& root, std::string_view path) {
  const Json* value = &root;
  for (const std::string& step : Split(path, '.')) {
    const std::optional<int> index = ParseInt(step);
    value = index && *index < std::ssize(value->items()) ? &value->items()[*index] : &(*value)[step];
  }
  return *value;
}

std::string Text(const Json& value) { return value.IsString() ? value.AsString() : value.Dump(); }

std::shared_ptr<Masters> SmallWorld() {
  StrictReader reader;
  std::shared_ptr<Masters> masters = ReadSmallWorld(Yaml(*ReadFile(TestFile("server/masters.yaml"))), reader);
  EXPECT_THAT(reader.problems, testing::IsEmpty());
  return masters;
}

}  // namespace

std::string Reply::At(std::string_view path) const { return Text(Walk(json, path)); }

// Rows with qty 1 and 20 give "1 20" for the field "qty". The field is itself a path, so it may
// reach into a nested value.
std::string Reply::Column(std::string_view path, std::string_view field) const {
  EXPECT_TRUE(Walk(json, path).IsArray()) << path << " in " << body;
  std::vector<std::string> values;
  for (const Json& row : Walk(json, path).items()) values.push_back(Text(Walk(row, field)));
  return hexwatch::Join(values, " ");
}

std::string Reply::Lots(std::string_view path) const {
  EXPECT_TRUE(Walk(json, path).IsArray()) << path << " in " << body;
  std::vector<std::string> lots;
  for (const Json& row : Walk(json, path).items()) lots.push_back(Text(row["item_id"]) + ":" + Text(row["qty"]));
  return hexwatch::Join(lots, " ");
}

ServerTest::ServerTest() : masters(SmallWorld()) {
  Restart();
  account_token = *server->IssueLocalToken();
  created = Call("api/player/create", R"({"name":"Mira","tolvar_token":")" + account_token + "\"}");
  uuid = created.At("player.uuid");
  token = created.At("player.token");
}

// The old server has to go first: the assignment alone would start the new one on the same folder
// while the old one still ran. The clock reads now_ at each call, so Advance also moves the time
// of a running server, and a restart does not turn it back.
void ServerTest::Restart() {
  server.reset();
  server = std::move(*LocalServer::Start({.data_folder = folder.path(),
                                          .masters = masters,
                                          .clock = [this] { return FromUnixMilliseconds(now_); },
                                          .seed = 1}));
}

// Without any response the Reply keeps status 0. A body that is not JSON still arrives in `body`,
// next to a default `json`. Paths go out as the test wrote them, since the client's URL encoding
// is off.
Reply ServerTest::Send(std::string path, const std::string& body, const Headers& headers) {
  if (path.starts_with('~')) path.replace(0, 1, "api/player/" + uuid);
  httplib::Client client("127.0.0.1", server->Port());
  client.set_url_encode(false);
  client.set_tcp_nodelay(true);
  client.set_default_headers({headers.begin(), headers.end()});
  const httplib::Result result =
      body.empty() ? client.Get("/" + path) : client.Post("/" + path, body, "application/json");
  if (!result) return {};
  const Result<Json> json = Json::Parse(result->body);
  return {result->status, result->body, json ? *json : Json()};
}

Reply ServerTest::Call(std::string path, const std::string& body) {
  Reply reply = Send(path, body);
  EXPECT_EQ(reply.status, 200) << path << " " << body << ": " << reply.body;
  return reply;
}

Reply ServerTest::Join(const std::string& lang) {
  return Call("api/join", R"({"uuid":")" + uuid + R"(","lang":")" + lang + "\"}");
}

// The token is handed back but not stored in `token`, so a test passes it on in the headers
// itself.
std::string ServerTest::LogIn(const std::string& email) {
  return Call("account/api/login", R"({"email":")" + email + R"(","password":"open sesame"})").At("token");
}

void ServerTest::Give(int item_id, int qty) {
  EXPECT_TRUE(server->EditPlayer([&](Player& player, const Masters&) { player.Gain(item_id, qty); }));
}

// Gives the id as JSON text, or an empty string if the player does not own the unit.
std::string ServerTest::RecordOf(int unit_id) {
  const Reply reply = Call("~/unit");
  for (const Json& unit : reply.json["ret"]["units"].items()) {
    if (unit["unit_id"].AsInteger() == unit_id) return unit["id"].Dump();
  }
  return {};
}

// Each value is followed by "|" and each row by a line break, so a row of 7 and Mira reads
// "7|Mira|". Table names go into the query text because SQL cannot bind them as parameters.
std::string ServerTest::DumpDatabase() const {
  const SQLite::Database database((folder.path() / LocalServer::kDatabaseFile).string());
  std::string dump;
  for (SQLite::Statement tables(database, "SELECT name FROM sqlite_master WHERE type = 'table'");
       tables.executeStep();) {
    for (SQLite::Statement rows(database, "SELECT * FROM " + tables.getColumn(0).getString()); rows.executeStep();) {
      for (int column = 0; column < rows.getColumnCount(); ++column) dump += rows.getColumn(column).getString() + "|";
      dump += "\n";
    }
  }
  return dump;
}

}  // namespace hexwatch::server
