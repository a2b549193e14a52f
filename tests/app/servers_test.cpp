// The game's own server, as the real program on the built content.
#include "app/servers.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>
#include <thread>

#include "engine/core/json.h"
#include "engine/io/http.h"

namespace hexwatch {
namespace {

// Sends one request and answers its transfer. Callers read the result straight after the single
// Poll, so they rely on the lockstep mode to have finished the request by then.
std::shared_ptr<HttpTransfer> Post(std::string url, std::string body, const std::string& owner_secret = {}) {
  HttpClient client;
  client.SetLockstep(true);
  std::vector<HttpHeader> headers{{"Content-Type", "application/json"}};
  if (!owner_secret.empty()) headers.push_back({std::string(kOwnerHeader), owner_secret});
  auto transfer = client.Send({HttpMethod::Post, std::move(url), std::move(headers), std::move(body)});
  client.Poll();
  return transfer;
}

// Any reply counts as listening, even an HTTP error; only a failed connection does not.
bool IsListening(const std::string& url) { return Post(url, "{}")->Result() != HttpResult::ConnectionError; }

// Runs two rounds on one folder, each with its own server. The first creates the player and the
// second only asks for it, so equal ids show that the account outlives the process.
TEST(ServersTest, TheOwnServerKnowsTheLocalAccountAgainAndEndsWithTheGame) {
  const TemporaryFolder folder;
  std::vector<std::string> player_ids;
  for (const char* path : {"api/player/create", "apiext/check_exist_user"}) {
    std::string url;
    {
      // Lives to the end of this block only. The url is copied out so that the check below can ask
      // whether the server ended with it.
      const Result<Servers> servers = Servers::Choose("", {}, folder.path());
      ASSERT_TRUE(servers) << servers.error();
      url = servers->own->Url();
      const auto reply = Post(url + path, R"({"name":"Mira","tolvar_token":")" + servers->AccountToken() + "\"}",
                              servers->settings.owner_secret);
      ASSERT_EQ(reply->Status(), 200) << reply->Body();
      player_ids.push_back((*Json::Parse(reply->Body()))["player"]["uuid"].AsString());
    }
    EXPECT_FALSE(IsListening(url));
  }
  EXPECT_THAT(player_ids, testing::Each(testing::AllOf(testing::SizeIs(9), player_ids[0])));
}

TEST(ServersTest, TheOwnServerEndsWhenTheGameIsKilled) {
  const TemporaryFolder folder;
  // Runs in the child process of the death test. SIGKILL leaves no chance for destructors, so the
  // server has to notice the end by itself. The url goes through a file because the child's memory
  // is lost to the test.
  const auto start_and_die = [&] {
    const auto server = ServerProcess::Start(folder.path());
    if (server && WriteFile(folder.path() / "url", (*server)->Url())) raise(SIGKILL);
  };
  ASSERT_EXIT(start_and_die(), testing::KilledBySignal(SIGKILL), "");

  const std::string url = *ReadFile(folder.path() / "url");
  // The server may take a moment to go: up to 200 tries with 50 ms between them, about 10 seconds
  // of waiting.
  for (int tries = 0; tries < 200 && IsListening(url); ++tries)
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_FALSE(IsListening(url));
}

TEST(ServersTest, ADamagedDatabaseIsNamedInTheFailureAndKeptAsItIs) {
  const TemporaryFolder folder;
  const Path database = folder.path() / "server" / "server.sqlite";
  const std::string rubbish(8192, 'x');
  ASSERT_TRUE(WriteFile(database, rubbish));
  const Result<Servers> servers = Servers::Choose("", {}, folder.path());
  ASSERT_FALSE(servers);
  EXPECT_THAT(servers.error(), testing::HasSubstr("did not start: cannot open the database"));
  // The content must be byte for byte the same, and the loop below checks that no file ending in
  // .damaged was put beside it.
  EXPECT_EQ(ReadFile(database), rubbish);
  for (const auto& entry : std::filesystem::directory_iterator(database.parent_path()))
    EXPECT_FALSE(entry.path().filename().string().ends_with(".damaged")) << entry.path();
}

TEST(ServersTest, AnAddressOrASettingsFileStartsNone) {
  const TemporaryFolder folder;
  // Cut-off JSON, so an error that names the file proves that it was read.
  ASSERT_TRUE(WriteFile(folder.path() / Servers::kSettingsFile, "{"));
  EXPECT_THAT(Servers::Choose("", {}, folder.path()).error(), testing::HasSubstr("settings.json: "));

  // The broken settings file is still in the folder, so success here shows that a given address
  // goes before it.
  const Result<Servers> named = Servers::Choose("http://localhost:1", {}, folder.path());
  ASSERT_TRUE(named);
  EXPECT_EQ(named->own, nullptr);
  EXPECT_EQ(named->AccountToken(), "");
}

}  // namespace
}  // namespace hexwatch
