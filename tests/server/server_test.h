// The base of the server's tests: a real server on the small world of masters.yaml, called over HTTP with paths and
// bodies that are written out by hand. It starts with one player, who has not logged in yet.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <map>

#include "engine/core/json.h"
#include "server/local_server.h"

namespace hexwatch::server {

struct Reply {
  // The value at a path such as "ret.items.0.qty", as JSON text but without the quotes of a string.
  std::string At(std::string_view path) const;
  // One field of each row of a list, joined by blanks.
  std::string Column(std::string_view path, std::string_view field) const;
  // "item_id:qty" of each row of a list.
  std::string Lots(std::string_view path = "ret.items") const;

  int status = 0;
  std::string body;
  Json json;
};

class ServerTest : public testing::Test {
 protected:
  using Headers = std::map<std::string, std::string>;

  ServerTest();

  // On the same database.
  void Restart();
  void Advance(std::chrono::milliseconds time) { now_ += time.count(); }

  // "~" at the start of a path stands for "api/player/ID". Without a body the request is a GET.
  Reply Send(std::string path, const std::string& body, const Headers& headers);
  Reply Send(std::string path, const std::string& body = "") {
    return Send(std::move(path), body, {{"API-TOKEN", token}});
  }
  // The same, for a request that must succeed.
  Reply Call(std::string path, const std::string& body = "");
  Reply Join(const std::string& lang = "en");
  std::string LogIn(const std::string& email);

  void Give(int item_id, int qty);
  // The server's record id of an owned unit.
  std::string RecordOf(int unit_id);
  // Every row of every table.
  std::string DumpDatabase() const;

  TemporaryFolder folder;
  std::shared_ptr<Masters> masters;
  std::unique_ptr<LocalServer> server;
  std::string account_token;
  Reply created;
  std::string uuid;
  std::string token;

 private:
  std::atomic<std::int64_t> now_ = ToUnixMilliseconds(MakeDateTime({2026, 4, 1, 12}));
};

}  // namespace hexwatch::server
