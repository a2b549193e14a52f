// A full disk, made by a limit on the size of the files that a process may write; the signal that would end it is
// ignored, so that a write fails as it would on a full disk. The server refuses what it cannot store, keeps what it has
// answered, and goes on once there is room. The game plays on when its own save cannot grow.
#include <gtest/gtest.h>

#include <fmt/core.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "app/server_process.h"
#include "faults/fault_support.h"
#include "support/engine_test.h"

namespace hexwatch::faults {
namespace {

constexpr const char* kDraw = R"({"data":{"housing_id":"standard","cost_item_no":1,"cost_qty":4}})";

class FullDiskTest : public testing::Test {
 protected:
  FullDiskTest() { previous_ = std::signal(SIGXFSZ, SIG_IGN); }
  ~FullDiskTest() override { std::signal(SIGXFSZ, previous_); }

  static void LimitFiles(pid_t id, rlim_t bytes) {
    const rlimit limit{bytes, RLIM_INFINITY};
    ASSERT_EQ(prlimit(id, RLIMIT_FSIZE, &limit, nullptr), 0);
  }

  // Gems held and draws counted.
  static std::pair<std::int64_t, std::int64_t> Purse(const ServerClient& client) {
    const auto player = client.Send("api/player/" + client.uuid);
    const auto draws = client.Send("~/wgacha");
    EXPECT_EQ(player.status, 200);
    std::int64_t count = 0;
    for (const Json& record : draws.json["ret"]["gacha_infos"].items()) count += record["count"].AsInteger();
    return {player.json["player"]["swl"].AsInteger(), count};
  }

  TemporaryFolder folder;

 private:
  void (*previous_)(int) = SIG_DFL;
};

TEST_F(FullDiskTest, TheServerRefusesWhatItCannotStoreAndKeepsWhatItAnswered) {
  auto started =
      ServerProcess::Start(folder.path(), {"--debug-routes", "--skip-tutorial"}, ProgramsFolder() / "hexwatch-server");
  ASSERT_TRUE(started) << started.error();
  std::unique_ptr<ServerProcess> server = std::move(*started);
  ServerClient client(*server);
  ASSERT_TRUE(client.CreatePlayer(server->AccountToken()));
  ASSERT_EQ(client.Send("debug/player/" + client.uuid + "/item/add", R"({"item_id":1,"qty":4000})").status, 200);
  const auto [gems, draws] = Purse(client);

  // Room for a few draws, then none.
  std::uintmax_t largest = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
    largest = std::max(largest, entry.file_size());
  }
  ASSERT_NO_FATAL_FAILURE(LimitFiles(server->Id(), largest + 64 * 1024));
  int answered = 0;
  int refused = 0;
  for (int i = 0; i < 200 && refused < 3; ++i) {
    const int status = client.Send("~/wgacha/execute", kDraw).status;
    ASSERT_NE(status, 0) << "the server did not answer";
    answered += status == 200;
    refused += status != 200;
    if (status != 200) {
      EXPECT_EQ(status, 500);
    }
  }
  EXPECT_EQ(refused, 3) << "the disk never filled";
  EXPECT_EQ(Purse(client), std::pair(gems - 4 * answered, draws + answered)) << "while full";

  LimitFiles(server->Id(), RLIM_INFINITY);
  EXPECT_EQ(client.Send("~/wgacha/execute", kDraw).status, 200) << "with room again";
  ++answered;
  server.reset();
  started = ServerProcess::Start(folder.path(), {}, ProgramsFolder() / "hexwatch-server");
  ASSERT_TRUE(started) << started.error();
  client.Reconnect(**started);
  EXPECT_EQ(Purse(client), std::pair(gems - 4 * answered, draws + answered)) << "after a restart";
}

// Files may not grow past 100 KiB: the log of the game's save, which takes the whole player on every change, reaches
// that first. The game draws on, then starts again with room.
TEST_F(FullDiskTest, TheGamePlaysOnWhenItsSaveCannotGrow) {
  const auto play = [&](const std::string& script, rlim_t limit) {
    // Made before the fork: the child of a process with threads may only set the limit and start the program.
    const std::string program = ProgramsFolder() / "hexwatch-play";
    const std::string file = TestFile("faults/play/" + script);
    const std::string data_folder = folder.path();
    const rlimit files{limit, limit};
    const pid_t id = fork();
    if (id == 0) {
      setrlimit(RLIMIT_FSIZE, &files);
      execl(program.c_str(), program.c_str(), file.c_str(), "--data-dir", data_folder.c_str(), nullptr);
      _exit(127);
    }
    int status = 0;
    waitpid(id, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  };
  ASSERT_EQ(play("prepare.play", RLIM_INFINITY), 0);
  EXPECT_EQ(play("full_save.play", 100 * 1024), 0);
  EXPECT_EQ(play("next_start.play", RLIM_INFINITY), 0);
}

}  // namespace
}  // namespace hexwatch::faults
