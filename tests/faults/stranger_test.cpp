// A server that the game starts for itself answers only the game: a stranger on this machine who finds its port can
// make no account and read nothing of its players. A server that is started for others answers everyone.
#include <gtest/gtest.h>

#include <SQLiteCpp/SQLiteCpp.h>

#include "faults/fault_support.h"
#include "server/local_server.h"

namespace hexwatch::faults {
namespace {

constexpr const char* kEmailLogIn = R"({"email":"owner@example.org","password":"open sesame"})";

int CountAccounts(const Path& folder) {
  SQLite::Database database((folder / LocalServer::kDatabaseFile).string());
  return database.execAndGet("SELECT count(*) FROM accounts WHERE email IS NOT NULL").getInt();
}

TEST(StrangerTest, TheGamesOwnServerAnswersOnlyCallsThatShowItsSecret) {
  const TemporaryFolder folder;
  auto started = ServerProcess::Start(folder.path(), {}, ProgramsFolder() / "hexwatch-server");
  ASSERT_TRUE(started) << started.error();
  const ServerProcess& server = **started;
  ServerClient owner(server);
  ASSERT_TRUE(owner.CreatePlayer(server.AccountToken()));

  ServerClient stranger(server.Url());
  ServerClient guesser(server);
  guesser.owner_secret.assign(server.OwnerSecret().size(), '0');
  for (ServerClient* other : {&stranger, &guesser}) {
    other->uuid = owner.uuid;
    other->token = owner.token;
    const struct {
      std::string path;
      std::string body;
    } calls[] = {
        {"account/api/login", kEmailLogIn},
        {"apiext/check_exist_user", R"({"tolvar_token":")" + server.AccountToken() + "\"}"},
        {"api/player/create", R"({"name":"Eve","tolvar_token":")" + server.AccountToken() + "\"}"},
        {"api/join", R"({"uuid":")" + owner.uuid + R"(","lang":"en"})"},
        {"~", ""},
        {"~/supporter/recommendation", ""},
        {"master/bundle", "{}"},
        {"pay/ott", ""},
    };
    for (const auto& call : calls) EXPECT_EQ(other->Send(call.path, call.body).status, 403) << call.path;
  }
  EXPECT_EQ(CountAccounts(folder.path()), 0);

  // What a browser opens needs no secret: it answers no one in particular.
  EXPECT_EQ(stranger.Send("pages/en/terms/").status, 200);
  EXPECT_EQ(stranger.Send("content/catalog.json").status, 200);

  // The owner still logs in with an address, as the title lets them.
  EXPECT_EQ(owner.Send("account/api/login", kEmailLogIn).status, 200);
  EXPECT_EQ(owner.Send("~").status, 200);
  EXPECT_EQ(CountAccounts(folder.path()), 1);
}

TEST(StrangerTest, AServerStartedForOthersAnswersEveryone) {
  const TemporaryFolder folder;
  auto started = LocalServer::Start({.data_folder = folder.path()});
  ASSERT_TRUE(started) << started.error();
  ServerClient anyone((*started)->Url());
  EXPECT_EQ(anyone.Send("account/api/login", kEmailLogIn).status, 200);
  EXPECT_EQ(CountAccounts(folder.path()), 1);
}

}  // namespace
}  // namespace hexwatch::faults
