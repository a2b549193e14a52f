// The game as processes on one data folder. Kills at seeded random moments: in turn the real program with the server
// that it starts, while it starts up, fetches the catalogue and waits at the title, and the play driver, game and
// server in one process, while it draws for gems. After each kill the server that the game started must end by itself,
// the files must be whole, every gem must be in the purse or in a draw that the server counted, and the next start must
// let the player in.
#include <gtest/gtest.h>

#include <SQLiteCpp/SQLiteCpp.h>
#include <fmt/core.h>
#include <spawn.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <csignal>
#include <fstream>
#include <random>
#include <sstream>
#include <thread>

#include "app/folder_lock.h"
#include "faults/fault_support.h"
#include "support/engine_test.h"

namespace hexwatch::faults {
namespace {

using namespace std::chrono_literals;

constexpr int kGemsOfADraw = 4;

Path Script(const std::string& name) { return TestFile("faults/play/" + name); }

// Every gem that the player was given: those held, and those spent on draws.
std::int64_t GemsAccountedFor(const Path& data_folder) {
  SQLite::Database database((data_folder / "server" / "server.sqlite").string());
  EXPECT_EQ(database.execAndGet("PRAGMA integrity_check").getString(), "ok");
  const Result<Json> state = Json::Parse(database.execAndGet("SELECT state FROM players").getString());
  if (!state) {
    ADD_FAILURE() << "the player's state cannot be read";
    return 0;
  }
  std::int64_t gems = (*state)["free_gems"].AsInteger();
  for (const Json& lot : (*state)["paid_gems"].items()) gems += lot["qty"].AsInteger();
  for (const Json& draws : (*state)["draws"].items()) gems += kGemsOfADraw * draws["count"].AsInteger();
  return gems;
}

// What the game's save holds of the player and the settings, which none of the runs changes.
std::map<std::string, std::string> SavedPlayer(const Path& data_folder) {
  SQLite::Database database((data_folder / "save.db").string());
  EXPECT_EQ(database.execAndGet("PRAGMA integrity_check").getString(), "ok");
  std::map<std::string, std::string> entries;
  for (SQLite::Statement rows(database, "SELECT key, value FROM entries WHERE key IN ('UUID', 'SettingData')");
       rows.executeStep();) {
    entries[rows.getColumn(0).getString()] = rows.getColumn(1).getString();
  }
  return entries;
}

class GameProcessTest : public testing::Test {
 protected:
  // The server of a killed game becomes ours to wait for.
  GameProcessTest() { prctl(PR_SET_CHILD_SUBREAPER, 1); }
  // A test that failed half-way leaves nothing running: its servers end with their games.
  ~GameProcessTest() override {
    for (const pid_t id : spawned_) {
      if (waitpid(id, nullptr, WNOHANG) != 0) continue;
      kill(id, SIGKILL);
      waitpid(id, nullptr, 0);
    }
    ExpectOrphansEnd();
    prctl(PR_SET_CHILD_SUBREAPER, 0);
  }

  pid_t Spawn(std::vector<std::string> arguments) {
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    std::vector<std::string> environment{"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy", "ALSOFT_DRIVERS=null"};
    for (char** variable = environ; *variable; ++variable) environment.emplace_back(*variable);
    std::vector<char*> envp;
    for (std::string& variable : environment) envp.push_back(variable.data());
    envp.push_back(nullptr);
    pid_t id = 0;
    EXPECT_EQ(posix_spawn(&id, argv.front(), nullptr, nullptr, argv.data(), envp.data()), 0) << arguments.front();
    spawned_.push_back(id);
    return id;
  }

  // The exit status, or nothing when `id` has not ended within the time.
  static std::optional<int> WaitFor(pid_t id, std::chrono::milliseconds time) {
    for (auto left = time; left > 0ms; left -= 10ms) {
      int status = 0;
      if (waitpid(id, &status, WNOHANG) == id) return status;
      std::this_thread::sleep_for(10ms);
    }
    return std::nullopt;
  }

  // Runs a script of the play driver on the data folder to its end.
  void Play(const std::string& script) {
    const pid_t id = Spawn({ProgramsFolder() / "hexwatch-play", Script(script), "--data-dir", folder.path()});
    const std::optional<int> status = WaitFor(id, 120s);
    if (!status) kill(id, SIGKILL);
    ASSERT_TRUE(status && WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << script << " did not pass";
  }

  // Waits for every process that is left: the servers of killed games, which must end by themselves.
  // Only "no child is left" ends the wait well: what errno held before says nothing of the servers.
  static void ExpectOrphansEnd() {
    for (std::chrono::milliseconds left = 20s;;) {
      const pid_t id = waitpid(-1, nullptr, WNOHANG);
      if (id < 0) {
        EXPECT_EQ(errno, ECHILD);
        return;
      }
      if (id > 0) continue;
      if (left <= 0ms) {
        ADD_FAILURE() << "a server outlived its game";
        return;
      }
      std::this_thread::sleep_for(10ms);
      left -= 10ms;
    }
  }

  // Whether `id` holds the folder's lock within the time: a copy that holds it is past its start. It only looks, in the
  // kernel's list of locks, so that it never keeps the copy from taking the lock.
  bool WaitForLock(pid_t id, std::chrono::milliseconds time) const {
    const Path path = folder.path() / FolderLock::kFileName;
    for (auto left = time; left > 0ms; left -= 10ms) {
      struct stat file {};
      if (stat(path.c_str(), &file) == 0) {
        std::ifstream locks("/proc/locks");
        for (std::string line; std::getline(locks, line);) {
          std::istringstream fields(line);
          std::string number, kind, advice, mode, where;
          pid_t holder = 0;
          fields >> number >> kind >> advice >> mode >> holder >> where;
          if (kind == "FLOCK" && holder == id && where.ends_with(fmt::format(":{}", file.st_ino))) return true;
        }
      }
      std::this_thread::sleep_for(10ms);
    }
    return false;
  }

  TemporaryFolder folder;

 private:
  std::vector<pid_t> spawned_;
};

TEST_F(GameProcessTest, TheNextStartWorksAndNoGemIsLostOrCountedTwice) {
  std::mt19937 random(29);
  // The very first start, as it makes the key, the server's database and the cache, killed part of the way.
  const pid_t first = Spawn({ProgramsFolder() / "hexwatch", "--data-dir", folder.path()});
  if (!WaitFor(first, std::chrono::milliseconds(std::uniform_int_distribution(50, 1500)(random)))) kill(first, SIGKILL);
  WaitFor(first, 10s);
  ExpectOrphansEnd();
  ASSERT_NO_FATAL_FAILURE(Play("prepare.play"));
  const std::int64_t gems = GemsAccountedFor(folder.path());
  const std::optional<std::string> key = ReadFile(folder.path() / "save.key");
  ASSERT_TRUE(key);
  const auto saved = SavedPlayer(folder.path());
  ASSERT_EQ(saved.size(), 2u);

  const int kills = KillCount(4);
  int landed = 0;
  for (int round = 0; round < kills; ++round) {
    const bool real_game = round % 2 == 0;
    SCOPED_TRACE(fmt::format("kill {}, of the {}", round, real_game ? "game" : "play driver"));
    const pid_t id = real_game ? Spawn({ProgramsFolder() / "hexwatch", "--data-dir", folder.path()})
                               : Spawn({ProgramsFolder() / "hexwatch-play", Script("draws.play"), "--data-dir",
                                        folder.path(), "--seed", std::to_string(round)});
    const auto moment = std::chrono::milliseconds(std::uniform_int_distribution(0, real_game ? 3000 : 1200)(random));
    const std::optional<int> early = WaitFor(id, moment);
    if (!early) {
      kill(id, SIGKILL);
      WaitFor(id, 10s);
      ++landed;
    }
    EXPECT_TRUE(!early || (WIFEXITED(*early) && WEXITSTATUS(*early) == 0)) << "it ended by itself, and not well";
    ExpectOrphansEnd();

    EXPECT_EQ(GemsAccountedFor(folder.path()), gems);
    EXPECT_EQ(ReadFile(folder.path() / "save.key"), key) << "the key changed, and what it sealed is lost";
    EXPECT_EQ(SavedPlayer(folder.path()), saved);
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.path())) {
      EXPECT_FALSE(entry.path().extension() == ".damaged") << entry.path();
    }
    ASSERT_NO_FATAL_FAILURE(Play("next_start.play"));
  }
  std::printf("%d of %d kills landed before the end\n", landed, kills);
}

TEST_F(GameProcessTest, ASecondCopyOnTheSameFolderEndsAndTheFirstPlaysOn) {
  ASSERT_NO_FATAL_FAILURE(Play("prepare.play"));
  const pid_t first = Spawn({ProgramsFolder() / "hexwatch", "--data-dir", folder.path()});
  // However slowly the machine starts it, the second copy comes once the first holds the folder.
  ASSERT_TRUE(WaitForLock(first, 60s)) << "the first copy never took the folder";
  ASSERT_FALSE(WaitFor(first, 500ms)) << "the first copy ended";
  const pid_t second = Spawn({ProgramsFolder() / "hexwatch", "--data-dir", folder.path()});
  const std::optional<int> status = WaitFor(second, 10s);
  if (!status) kill(second, SIGKILL);
  ASSERT_TRUE(status) << "the second copy runs beside the first";
  EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) != 0);
  EXPECT_FALSE(WaitFor(first, 500ms)) << "the first copy ended";

  // Closing the window ends the first copy and its server; then the folder is free.
  kill(first, SIGTERM);
  const std::optional<int> ended = WaitFor(first, 20s);
  if (!ended) kill(first, SIGKILL);
  EXPECT_TRUE(ended && WIFEXITED(*ended) && WEXITSTATUS(*ended) == 0);
  ExpectOrphansEnd();
  ASSERT_NO_FATAL_FAILURE(Play("next_start.play"));
}

// A new player killed as the hero is named, so also as the server makes the player: the next start asks for the name
// only if there is no player yet, and there is one player, the one that the save names.
TEST_F(GameProcessTest, ANewPlayerKilledWhileNamedIsMadeOnce) {
  std::mt19937 random(31);
  const int kills = KillCount(3);
  for (int round = 0; round < kills; ++round) {
    SCOPED_TRACE(fmt::format("kill {}", round));
    std::filesystem::remove_all(folder.path());
    std::filesystem::create_directories(folder.path());
    const pid_t id = Spawn({ProgramsFolder() / "hexwatch-play", Script("new_name.play"), "--data-dir", folder.path()});
    if (!WaitFor(id, std::chrono::milliseconds(std::uniform_int_distribution(300, 1300)(random)))) kill(id, SIGKILL);
    WaitFor(id, 10s);
    ASSERT_NO_FATAL_FAILURE(Play("after_name.play"));

    SQLite::Database server((folder.path() / "server" / "server.sqlite").string());
    EXPECT_EQ(server.execAndGet("SELECT count(*) FROM players").getInt(), 1);
    const std::string uuid = server.execAndGet("SELECT uuid FROM players").getString();
    SQLite::Database save((folder.path() / "save.db").string());
    EXPECT_EQ(save.execAndGet("SELECT value FROM entries WHERE key = 'UUID'").getString(), Json(uuid).Dump());
  }
}

// Each file of the game damaged in turn: the game sets it aside or fetches it again, says so only as a warning, and
// lets the player in as before.
TEST_F(GameProcessTest, ADamagedSaveKeyCatalogueOrDownloadIsMadeAgain) {
  ASSERT_NO_FATAL_FAILURE(Play("prepare.play"));
  const std::int64_t gems = GemsAccountedFor(folder.path());
  const Path files = folder.path() / "cache" / "assets" / "files";
  const auto rubbish = [](const Path& file) { ASSERT_TRUE(WriteFile(file, "\x13\x37 not what was here")); };
  const auto halve = [](const Path& file) { std::filesystem::resize_file(file, std::filesystem::file_size(file) / 2); };
  const struct {
    const char* name;
    std::function<void()> damage;
  } cases[] = {
      {"save.db", [&] { rubbish(folder.path() / "save.db"); }},
      {"save.db", [&] { halve(folder.path() / "save.db"); }},
      {"save.db", [&] { DamagePage(folder.path() / "save.db", "entries"); }},
      {"save.key", [&] { rubbish(folder.path() / "save.key"); }},
      {"save.key", [&] { halve(folder.path() / "save.key"); }},
      {"cache/assets/catalog.json", [&] { rubbish(folder.path() / "cache/assets/catalog.json"); }},
      {"cache/assets/catalog.json", [&] { halve(folder.path() / "cache/assets/catalog.json"); }},
      {"every download",
       [&] {
         for (const auto& entry : std::filesystem::directory_iterator(files)) halve(entry.path());
       }},
  };
  for (const auto& [name, damage] : cases) {
    SCOPED_TRACE(name);
    damage();
    ASSERT_NO_FATAL_FAILURE(Play("next_start.play"));
    EXPECT_EQ(GemsAccountedFor(folder.path()), gems);
    EXPECT_EQ(std::filesystem::file_size(folder.path() / "save.key"), 32u);
    EXPECT_TRUE(Json::Parse(ReadFile(folder.path() / "cache/assets/catalog.json").value_or("")));
  }
}

}  // namespace
}  // namespace hexwatch::faults
