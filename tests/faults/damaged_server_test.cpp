// The real server on damaged or missing files of its own. It refuses to start, names the file and leaves it as it is;
// only a database that is empty starts afresh, and says so.
#include <SQLiteCpp/SQLiteCpp.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "app/server_process.h"
#include "engine/io/catalog.h"
#include "faults/fault_support.h"
#include "server/local_server.h"

namespace hexwatch::faults {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

class DamagedServerTest : public testing::Test {
 protected:
  // Every start in a test uses the same data folder, so a second server meets what the first one
  // left. Only the program can be swapped, which the content test uses to run a copy.
  Result<std::unique_ptr<ServerProcess>> Start(const Path& program = ProgramsFolder() / "hexwatch-server") const {
    return ServerProcess::Start(folder.path(), {}, program);
  }

  Path Database() const { return folder.path() / LocalServer::kDatabaseFile; }

  TemporaryFolder folder;
};

TEST_F(DamagedServerTest, ADamagedPageStopsTheServerAndTheDatabaseIsKept) {
  for (const char* table : {"players", "tokens"}) {
    SCOPED_TRACE(table);
    // Each table gets a database of its own, without the damage of the round before. The server
    // has to create the folder again.
    fs::remove_all(folder.path());
    {
      // The block lets go of the first server before its database is damaged; the file must not be
      // in use while its bytes are rewritten.
      const Result<std::unique_ptr<ServerProcess>> server = Start();
      ASSERT_TRUE(server) << server.error();
      ServerClient client(**server);
      ASSERT_TRUE(client.CreatePlayer((*server)->AccountToken()));
    }
    const std::string damaged = DamagePage(Database(), table);
    const Result<std::unique_ptr<ServerProcess>> refused = Start();
    ASSERT_FALSE(refused) << "the server started on a damaged database";
    EXPECT_THAT(refused.error(), HasSubstr(Database().string() + " is damaged"));
    // Compared with the bytes as damaged, so neither a repair nor a fresh database would pass.
    EXPECT_EQ(ReadFile(Database()), damaged);
  }
}

// A stored player with nine units as "units": {} must keep them, whatever the player calls.
TEST_F(DamagedServerTest, AWronglyTypedRecordFailsItsPlayersCallsAndStaysAsStored) {
  // Kept outside the blocks so that the uuid and token of the player survive the change of server;
  // Reconnect only points the client at the new one.
  ServerClient client("");
  {
    const Result<std::unique_ptr<ServerProcess>> server = Start();
    ASSERT_TRUE(server) << server.error();
    client.Reconnect(**server);
    ASSERT_TRUE(client.CreatePlayer((*server)->AccountToken()));
  }
  std::string damaged;
  {
    // The block closes this connection before the next server opens the file.
    SQLite::Database database(Database().string(), SQLite::OPEN_READWRITE);
    Json state = *Json::Parse(database.execAndGet("SELECT state FROM players").getString());
    state.Set("units", Json::Object());
    // The dumped text is kept for the comparison at the end, because it need not match the
    // original text in layout.
    damaged = state.Dump();
    SQLite::Statement update(database, "UPDATE players SET state = ?");
    update.bind(1, damaged);
    // The update has no WHERE clause, and one changed row confirms that there is just the one
    // player.
    ASSERT_EQ(update.exec(), 1);
  }
  {
    const Result<std::unique_ptr<ServerProcess>> server = Start();
    // Unlike a damaged page, a bad record does not keep the server from starting; it only fails
    // calls.
    ASSERT_TRUE(server) << server.error();
    client.Reconnect(**server);
    // An empty body is sent as GET, the others as POST, so both reading and writing calls are
    // covered. The join names its player in the body and not in its path.
    for (const auto& [path, body] : std::initializer_list<std::pair<std::string, std::string>>{
             {"~/unit", ""},
             {"api/join", R"({"uuid":")" + client.uuid + R"(","lang":"en"})"},
             {"~/stamina_recover", R"({"qty":1})"},
             {"~/party", ""}}) {
      EXPECT_EQ(client.Send(path, body).status, 500) << path;
    }
  }
  // Read once the server is gone, so anything it might have written on its way out would show up
  // too.
  SQLite::Database database(Database().string());
  EXPECT_EQ(database.execAndGet("SELECT state FROM players").getString(), damaged);
}

TEST_F(DamagedServerTest, AnEmptyDatabaseStartsAfreshAndSaysSo) {
  ASSERT_TRUE(WriteFile(Database(), ""));
  // gtest redirects the descriptor itself and not just a C++ stream, so output of a child process
  // that inherits it is caught as well.
  testing::internal::CaptureStderr();
  {
    const Result<std::unique_ptr<ServerProcess>> server = Start();
    ASSERT_TRUE(server) << server.error();
    ServerClient client(**server);
    EXPECT_TRUE(client.CreatePlayer((*server)->AccountToken()));
  }
  EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr(Database().string() + " was empty, and starts afresh"));
}

// A copy of the built server beside a copy of the content that it reads; the catalogue's files stay where they are.
Path CopyServer(const Path& root) {
  const Path built = ContentFolder();
  // The folders bin and share stand side by side, as the started program is given no path to its
  // content.
  const Path content = root / "share" / "hexwatch";
  fs::create_directories(root / "bin");
  fs::create_directories(content / "catalogue");
  fs::copy_file(ProgramsFolder() / "hexwatch-server", root / "bin" / "hexwatch-server");
  fs::copy(built / "masters", content / "masters", fs::copy_options::recursive);
  fs::copy(built / "pages", content / "pages", fs::copy_options::recursive);
  fs::copy_file(built / "catalogue" / kCatalogFileName, content / "catalogue" / kCatalogFileName);
  // Only a link: whatever is changed below it would change the built content itself. Damage
  // therefore has to stay with the files copied above.
  fs::create_directory_symlink(built / "catalogue" / kCatalogFilesFolder, content / "catalogue" / kCatalogFilesFolder);
  return root / "bin" / "hexwatch-server";
}

TEST_F(DamagedServerTest, MissingOrDamagedContentStopsTheServerAndIsNamed) {
  // These return nothing because ASSERT can only be used in such functions.
  const auto remove = [](const Path& file) { ASSERT_TRUE(fs::remove(file)) << file; };
  const auto rubbish = [](const Path& file) { ASSERT_TRUE(WriteFile(file, "\x13\x37 not what was here")); };
  // Leaves the beginning of the file intact, so it fails as JSON cut short and not as a file of
  // another kind.
  const auto halve = [](const Path& file) { fs::resize_file(file, fs::file_size(file) / 2); };
  const std::string lost_hash(64, '0');
  // Alters the list and not the stored files, which are shared through the link. The first entry
  // then names a file that is not there. The list must have at least one entry.
  const auto lose_a_listed_file = [&](const Path& catalogue) {
    Json listed = *Json::Parse(*ReadFile(catalogue));
    listed.Find("entries")->items().front().Set("hash", lost_hash);
    ASSERT_TRUE(WriteFile(catalogue, listed.Dump()));
  };
  // `named` is the least the refusal has to say. Where content is missing it includes the words
  // "is missing", while damaged content need only be named.
  const struct {
    const char* file;
    std::function<void(const Path&)> damage;
    std::string named;
  } cases[] = {
      {"masters/master_products.json", remove, "master_products.json is missing"},
      {"masters/new_player.json", remove, "new_player.json is missing"},
      {"masters/master_items.json", rubbish, "master_items.json"},
      {"catalogue/catalog.json", remove, "catalogue"},
      {"catalogue/catalog.json", halve, "catalogue"},
      {"catalogue/catalog.json", lose_a_listed_file, lost_hash + " is missing"},
      {"pages/frame.html", remove, "frame.html is missing"},
      {"pages/payment/done.html", remove, "done.html is missing"},
      {"pages/news/welcome.html", remove, "welcome.html is missing"},
      {"pages/payment/till.png", remove, "till.png is missing"},
  };
  for (const auto& [file, damage, named] : cases) {
    SCOPED_TRACE(file);
    // A fresh copy for each case, so that the damage does not add up from one to the next.
    const TemporaryFolder copy;
    const Path program = CopyServer(copy.path());
    // The undamaged copy must start first; otherwise the refusal below could come from a faulty
    // copy. The server lives only for this statement and is gone before the damage is done.
    ASSERT_TRUE(Start(program)) << "the copy does not start whole";
    // An ASSERT that fails inside the function would only leave that function, and the case would
    // go on with intact content. This wrapper stops the test.
    ASSERT_NO_FATAL_FAILURE(damage(copy.path() / "share" / "hexwatch" / file));
    const Result<std::unique_ptr<ServerProcess>> refused = Start(program);
    ASSERT_FALSE(refused) << "the server started without it";
    EXPECT_THAT(refused.error(), HasSubstr(named));
  }
}

}  // namespace
}  // namespace hexwatch::faults
