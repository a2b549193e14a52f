// A stored player whose record does not fit its type is damage: it is neither read in part nor written over.
#include <SQLiteCpp/SQLiteCpp.h>

#include "server/server_test.h"

namespace hexwatch::server {
namespace {

using testing::HasSubstr;

// Damages stored players behind a running server's back and checks how its requests answer. A test
// reads a player's state from the database file, alters one field of the JSON, writes it back and
// sends requests. The stored text must afterwards equal the damaged one exactly, which shows that
// no request repaired it or saved over it.
class DamagedRecordTest : public ServerTest {
 protected:
  // Opens the file anew for each read, apart from the server's own connection. An unknown uuid
  // gives an empty text.
  std::string StoredState(const std::string& of) const {
    const SQLite::Database database((folder.path() / LocalServer::kDatabaseFile).string());
    SQLite::Statement query(database, "SELECT state FROM players WHERE uuid = ?");
    query.bind(1, of);
    return query.executeStep() ? query.getColumn(0).getString() : "";
  }

  void Store(const std::string& of, const std::string& state) const {
    SQLite::Database database((folder.path() / LocalServer::kDatabaseFile).string(), SQLite::OPEN_READWRITE);
    SQLite::Statement update(database, "UPDATE players SET state = ? WHERE uuid = ?");
    update.bind(1, state);
    update.bind(2, of);
    // An update that matches no row is no error to SQLite, so the count is checked; otherwise a
    // wrong uuid would leave the record whole.
    ASSERT_EQ(update.exec(), 1);
  }

  // Works on a copy, so the caller can still put the whole record back. The text must be valid
  // JSON, as the parse result is used unchecked.
  static std::string Changed(const std::string& state_text, const std::function<void(Json&)>& change) {
    Json state = *Json::Parse(state_text);
    change(state);
    return state.Dump();
  }
};

TEST_F(DamagedRecordTest, EveryRequestFailsAndTheRecordStaysAsStored) {
  Join();
  Give(1, 50);
  const std::string whole = StoredState(uuid);
  // The name is also what the log must report, even where the damage lies inside the first unit.
  // Some values have the wrong type; 4294967296 is a number, but 2^32 needs more than 32 bits.
  const struct {
    const char* field;
    std::function<void(Json&)> change;
  } cases[] = {
      {"units", [](Json& state) { state.Set("units", Json::Object()); }},
      {"coins", [](Json& state) { state.Set("coins", "many"); }},
      {"last_record_id", [](Json& state) { state.Set("last_record_id", Json()); }},
      {"free_gems", [](Json& state) { state.Set("free_gems", 4294967296); }},
      {"exp", [](Json& state) { state.Find("units")->items().front().Set("exp", "lots"); }},
      {"stage_statuses",
       [](Json& state) {
         state.Set("stage_statuses", Json::Object({{"first", 1}}));
       }},
      {"skill_levels", [](Json& state) { state.Find("units")->items().front().Set("skill_levels", Json::Array({5})); }},
      {"favorite", [](Json& state) { state.Find("units")->items().front().Set("favorite", 1); }},
      {"sortie", [](Json& state) { state.Set("sortie", 5); }},
      {"hero_name", [](Json& state) { state.Set("hero_name", Json::Array({"Mira"})); }},
      {"stamp_cards",
       [](Json& state) {
         state.Set("stamp_cards", Json::Object({{"7", "full"}}));
       }},
  };
  for (const auto& [field, change] : cases) {
    SCOPED_TRACE(field);
    // Each case starts from the whole record, so one field is wrong at a time and the log can be
    // tied to it.
    const std::string damaged = Changed(whole, change);
    Store(uuid, damaged);
    testing::internal::CaptureStderr();
    EXPECT_EQ(Send("~/unit").status, 500);
    EXPECT_EQ(Send("~/stamina_recover", R"({"qty":1})").status, 500);
    EXPECT_EQ(Send("api/join", R"({"uuid":")" + uuid + R"(","lang":"en"})").status, 500);
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_THAT(log, HasSubstr("player " + uuid));
    EXPECT_THAT(log, HasSubstr(std::string(field) + ": expected"));
    EXPECT_EQ(StoredState(uuid), damaged);
  }

  // With the whole record back, the same server answers again without a restart, so the earlier
  // failures must not stick.
  Store(uuid, whole);
  EXPECT_EQ(Call("~/unit").Column("ret.units", "unit_id"), "1 3001");
  EXPECT_EQ(StoredState(uuid), whole);
}

// One damaged record must not fail the calls of everyone who lists that player.
TEST_F(DamagedRecordTest, AnotherPlayersDamagedRecordOnlyLeavesThemOut) {
  const Reply other = Call("api/player/create", R"({"name":"Ann","tolvar_token":")" + LogIn("ann@example.org") + "\"}");
  const std::string ann = other.At("player.uuid");
  Call("~/friend/update_status", R"({"others":[{"uuid":")" + ann + R"(","status":1}]})");
  // Shows that Ann is listed while her record is whole, so her absence below is due to the damage.
  EXPECT_THAT(Call("~/friend").Column("ret.friends", "friend_uuid"), HasSubstr(ann));

  const std::string damaged = Changed(StoredState(ann), [](Json& state) { state.Set("name", 7); });
  Store(ann, damaged);
  // Captured and dropped, to keep what the server logs about the damage out of the test's output.
  testing::internal::CaptureStderr();
  const Reply friends = Call("~/friend");
  testing::internal::GetCapturedStderr();
  EXPECT_THAT(friends.Column("ret.friends", "friend_uuid"), testing::Not(HasSubstr(ann)));
  EXPECT_EQ(StoredState(ann), damaged);
}

}  // namespace
}  // namespace hexwatch::server
