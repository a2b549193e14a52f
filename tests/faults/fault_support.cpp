#include "faults/fault_support.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <gtest/gtest.h>
#include <httplib.h>

#include <cstdlib>

#include "engine/core/string_utils.h"
#include "net/server_settings.h"

namespace hexwatch::faults {

Path ProgramsFolder() { return HEXWATCH_PROGRAMS_FOLDER; }

int KillCount(int fallback) {
  const char* wanted = std::getenv("HEXWATCH_KILLS");
  return wanted ? ParseInt(wanted).value_or(fallback) : fallback;
}

std::string DamagePage(const Path& database, const std::string& table) {
  std::int64_t page = 0;
  std::int64_t page_size = 0;
  {
    SQLite::Database opened(database.string(), SQLite::OPEN_READWRITE);
    opened.exec("PRAGMA wal_checkpoint(TRUNCATE)");
    SQLite::Statement root(opened, "SELECT rootpage FROM sqlite_schema WHERE name = ?");
    root.bind(1, table);
    if (root.executeStep()) page = root.getColumn(0).getInt64();
    page_size = opened.execAndGet("PRAGMA page_size").getInt64();
  }
  std::string bytes = ReadFile(database).value_or("");
  if (page < 2 || std::ssize(bytes) < page * page_size) {
    ADD_FAILURE() << database << " has no page of its own for " << table;
    return bytes;
  }
  bytes.replace((page - 1) * page_size, page_size / 8, page_size / 8, 'x');
  EXPECT_TRUE(WriteFile(database, bytes));
  return bytes;
}

ServerClient::ServerClient(std::string url) : url_(std::move(url)) {}

ServerClient::Reply ServerClient::Send(std::string path, const std::string& body, const Headers& headers) const {
  if (path.starts_with('~')) path.replace(0, 1, "api/player/" + uuid);
  std::string host = url_;
  if (host.ends_with('/')) host.pop_back();
  httplib::Client client(host);
  client.set_url_encode(false);
  client.set_connection_timeout(5);
  client.set_read_timeout(10);
  httplib::Headers sent;
  if (!headers.empty()) {
    sent = {headers.begin(), headers.end()};
  } else if (!token.empty()) {
    sent = {{"API-TOKEN", token}};
  }
  if (!owner_secret.empty()) sent.emplace(kOwnerHeader, owner_secret);
  client.set_default_headers(sent);
  const httplib::Result result =
      body.empty() ? client.Get("/" + path) : client.Post("/" + path, body, "application/json");
  if (!result) return {};
  const Result<Json> json = Json::Parse(result->body);
  return {result->status, json ? *json : Json()};
}

bool ServerClient::CreatePlayer(const std::string& account_token) {
  const Reply created = Send("api/player/create", R"({"name":"Mira","tolvar_token":")" + account_token + "\"}");
  if (created.status != 200) return false;
  uuid = created.json["player"]["uuid"].AsString();
  token = created.json["player"]["token"].AsString();
  return !uuid.empty() && !token.empty();
}

}  // namespace hexwatch::faults
