/*
 * Checks what reaches the disk through the key-value store and the secret sealer, each working in
 * a temporary folder. The store is reopened, damaged, killed in the middle of a write and run out
 * of space, and must then give back a whole value or start afresh. The sealer must open only what
 * was sealed with its own key file and has not been changed since.
 */
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <thread>

#include "engine/io/key_value_store.h"
#include "engine/io/secret_sealer.h"
#include "support/engine_test.h"

namespace hexwatch {
namespace {

namespace fs = std::filesystem;

TEST(KeyValueStoreTest, KeepsValuesUntilTheFileIsDeleted) {
  const TemporaryFolder folder;
  // The folder does not exist yet, so the store has to create it.
  const Path file = folder.path() / "new folder" / "save.db";
  // Stays an ordinary key only if keys never become part of the SQL text.
  const std::string hostile_key = "'; DROP TABLE entries; --";
  {
    KeyValueStore store(file);
    EXPECT_TRUE(store.Write("name", "first"));
    EXPECT_TRUE(store.Write("name", "ミラ"));
    EXPECT_TRUE(store.Write(hostile_key, ""));
  }
  // The first store was closed at the end of the block, so these values come from the file.
  KeyValueStore store(file);
  EXPECT_EQ(store.Read("name"), "ミラ");
  EXPECT_EQ(store.Read(hostile_key), "");
  EXPECT_EQ(store.Read("other"), std::nullopt);

  store.DeleteFile();
  // An empty folder shows that no side file of the database is left either. The same store must
  // then be able to begin a new file.
  EXPECT_TRUE(fs::is_empty(file.parent_path()));
  EXPECT_EQ(store.Read("name"), std::nullopt);
  EXPECT_TRUE(store.Write("name", "again"));
  EXPECT_EQ(store.Read("name"), "again");
}

TEST(KeyValueStoreTest, SetsADamagedFileAside) {
  const TemporaryFolder folder;
  const std::string rubbish(5000, 'x');
  ASSERT_TRUE(WriteFile(folder.path() / "save.db", rubbish));
  KeyValueStore store(folder.path() / "save.db");
  EXPECT_TRUE(store.Write("key", "value"));
  EXPECT_EQ(ReadFile(folder.path() / "save.db.damaged"), rubbish);
}

// A whole database with rubbish inside the page that holds its entries, whose reads would fail at every start. The
// engine's log fails the test on any error.
using KeyValueStoreDamageTest = EngineTest;

// Setting the file aside must therefore not be logged as an error.
TEST_F(KeyValueStoreDamageTest, SetsAsideAFileWithADamagedPage) {
  const TemporaryFolder folder;
  const Path file = folder.path() / "save.db";
  {
    KeyValueStore store(file);
    // 20 values of 1000 bytes fill at least five pages of 4096 bytes, so there is a page of
    // entries to damage.
    for (int key = 0; key < 20; ++key) ASSERT_TRUE(store.Write(std::to_string(key), std::string(1000, 'v')));
  }
  constexpr std::size_t kPage = 4096;
  std::string bytes = *ReadFile(file);
  ASSERT_GT(bytes.size(), 3 * kPage);
  // Overwrites 512 bytes from offset 4096, the start of the second page. The first page keeps its
  // header, so the file still looks like a database when it is opened.
  bytes.replace(kPage, kPage / 8, kPage / 8, 'x');
  ASSERT_TRUE(WriteFile(file, bytes));

  KeyValueStore store(file);
  EXPECT_EQ(store.Read("0"), std::nullopt);
  EXPECT_TRUE(store.Write("0", "again"));
  EXPECT_EQ(store.Read("0"), "again");
  EXPECT_EQ(ReadFile(folder.path() / "save.db.damaged"), bytes);
}

TEST(KeyValueStoreTest, AKillLeavesTheOldValueOrTheNewOne) {
  const TemporaryFolder folder;
  const Path file = folder.path() / "save.db";
  // The values differ in letter and length, so a mixture of old and new would equal neither.
  const std::string values[] = {std::string(200'000, 'a'), std::string(300'000, 'b')};
  // The temporary store closes at the end of this statement, so no open database is carried across
  // the fork.
  ASSERT_TRUE(KeyValueStore(file).Write("key", values[0]));

  // Different delays let the kill fall at different points of a write.
  for (const int milliseconds : {5, 17, 41}) {
    const pid_t writer = fork();
    ASSERT_GE(writer, 0);
    if (writer == 0) {
      KeyValueStore store(file);
      // Starts with the second value and alternates until the kill. The loop ends by itself only
      // if a write fails.
      for (size_t i = 1; store.Write("key", values[i % 2]);) ++i;
      // Leaves without running the test program's own clean-up in the child. The parent then sees
      // a normal exit instead of a signal, and fails.
      _exit(1);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
    kill(writer, SIGKILL);
    int status = 0;
    waitpid(writer, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
    const std::optional<std::string> value = KeyValueStore(file).Read("key");
    EXPECT_TRUE(value == values[0] || value == values[1]);
  }
}

// A full disk, made by a limit on the size of the files that this process may write.
class KeyValueStoreFullDiskTest : public EngineTest {
 protected:
  // By default this signal ends the process when a file would pass the limit. Ignored, it lets the
  // write return an error instead.
  KeyValueStoreFullDiskTest() { previous_ = std::signal(SIGXFSZ, SIG_IGN); }
  ~KeyValueStoreFullDiskTest() override {
    // The limit is lifted before the signal handling is restored, so that no later write can end
    // the process.
    SetFileLimit(RLIM_INFINITY);
    std::signal(SIGXFSZ, previous_);
  }

  static void SetFileLimit(rlim_t bytes) {
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // Only the soft limit moves, never above the hard one, so an unprivileged process can raise it
    // again.
    limit.rlim_cur = std::min(bytes, limit.rlim_max);
    setrlimit(RLIMIT_FSIZE, &limit);
  }

 private:
  void (*previous_)(int) = SIG_DFL;
};

TEST_F(KeyValueStoreFullDiskTest, SaysOnceThatWritesFailUntilOneWorks) {
  const TemporaryFolder folder;
  KeyValueStore store(folder.path() / "save.db");
  ASSERT_TRUE(store.Write("small", "value"));
  const std::string large(400'000, 'x');
  // The second round shows that a write that works makes the next failure be reported again.
  for (int round = 0; round < 2; ++round) {
    // 262,144 bytes, less than the 400,000 of the large value.
    SetFileLimit(256 * 1024);
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(store.Write("large", large + std::to_string(i)));
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("Cannot write \"large\""))) << round;
    SetFileLimit(RLIM_INFINITY);
    EXPECT_TRUE(store.Write("large", large));
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
  }
  EXPECT_EQ(store.Read("small"), "value");
  EXPECT_EQ(store.Read("large"), large);
}

TEST(SecretSealerTest, OnlyTheSameInstallOpensAnUntouchedSeal) {
  const TemporaryFolder folder;
  const Path key_file = folder.path() / "key";
  // This sealer creates the key file and is gone after the statement. The one below has to read
  // the same key back.
  const std::string sealed = SecretSealer(key_file).Seal("secret token");
  EXPECT_EQ(fs::status(key_file).permissions(), fs::perms::owner_read | fs::perms::owner_write);

  const SecretSealer sealer(key_file);
  EXPECT_EQ(sealer.Unseal(sealed), "secret token");
  EXPECT_NE(sealer.Seal("secret token"), sealed);
  EXPECT_EQ(SecretSealer(folder.path() / "other key").Unseal(sealed), std::nullopt);

  std::string altered = sealed;
  // Picks a character that differs from the present one, whatever that is.
  altered.back() = altered.back() == '0' ? '1' : '0';
  for (const std::string& bad : {altered, sealed + "0", sealed.substr(0, 20), std::string(100, 'z'), std::string()}) {
    EXPECT_EQ(sealer.Unseal(bad), std::nullopt) << bad;
  }
}

}  // namespace
}  // namespace hexwatch
