/*
 * Keeps accounts, tokens, players and relations in four SQLite tables, with a player's whole state
 * as one JSON text in its row. The constructor opens or creates the file, checks it and applies
 * the schema; the other methods then share that one connection and send their statements through
 * Query, which binds the parameters. Only InTransaction opens a transaction, so steps that belong
 * together, such as reading a player, changing it and saving it, must run inside its `work`. A
 * token leaves IssueToken as plain text and is afterwards found only by its hash.
 */
#include "server/state/store.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <SQLiteCpp/VariadicBind.h>
#include <fmt/core.h>
#include <sodium.h>
#include <sqlite3.h>

#include <stdexcept>

#include "engine/core/codec.h"
#include "engine/core/log.h"
#include "engine/io/catalog.h"
#include "net/api/requests.h"

namespace hexwatch::server {
namespace {

constexpr int kBusyMilliseconds = 5000;
constexpr int kTokensKeptPerKind = 16;
constexpr std::size_t kTokenBytes = 32;
constexpr int kFollow = ApiFriendUpdate::FRIEND_STATUS_FOLLOW;

// This runs at each opening, hence IF NOT EXISTS; a column added here does not reach a table that
// already exists. AUTOINCREMENT keeps a token's serial from being used again, so a higher serial
// is always a newer token. The index serves the half of FriendsOf that searches by to_uuid, for
// which the primary key, led by from_uuid, is no help.
constexpr const char* kSchema = R"(
  PRAGMA journal_mode = WAL;
  CREATE TABLE IF NOT EXISTS accounts (
    id INTEGER PRIMARY KEY,
    email TEXT UNIQUE,  -- Null for the local account.
    password_hash TEXT);
  CREATE TABLE IF NOT EXISTS tokens (
    serial INTEGER PRIMARY KEY AUTOINCREMENT,
    hash TEXT NOT NULL UNIQUE,
    kind INTEGER NOT NULL,
    account INTEGER NOT NULL REFERENCES accounts,
    note TEXT NOT NULL);
  CREATE TABLE IF NOT EXISTS players (
    serial INTEGER PRIMARY KEY,
    account INTEGER NOT NULL UNIQUE REFERENCES accounts,
    uuid TEXT NOT NULL UNIQUE,
    state TEXT NOT NULL);
  CREATE TABLE IF NOT EXISTS relations (
    from_uuid TEXT NOT NULL,
    to_uuid TEXT NOT NULL,
    status INTEGER NOT NULL,
    last_support_time TEXT NOT NULL,
    PRIMARY KEY (from_uuid, to_uuid));
  CREATE INDEX IF NOT EXISTS relations_by_target ON relations (to_uuid);
)";

// A statement with its parameters bound.
class Query : public SQLite::Statement {
 public:
  // Values are bound by position, the first to parameter 1. A numbered parameter such as ?1 may
  // occur several times in the SQL and still takes one value.
  template <class... Values>
  Query(const SQLite::Database& database, const char* sql, const Values&... values) : Statement(database, sql) {
    SQLite::bind(*this, values...);
  }

  // No value means that there was no row. A NULL in the column would read as 0.
  std::optional<std::int64_t> FirstNumber() {
    return executeStep() ? std::optional(getColumn(0).getInt64()) : std::nullopt;
  }

  std::vector<std::string> Texts() {
    std::vector<std::string> texts;
    while (executeStep()) texts.push_back(getColumn(0).getString());
    return texts;
  }

  // Of a query for the id and the state. A record that does not fit is never read in part, since saving what was read
  // would store defaults over what was there.
  std::optional<StoredPlayer> FirstPlayer() {
    if (!executeStep()) return std::nullopt;
    Result<StoredPlayer> state = FromStoredJsonText<StoredPlayer>(getColumn(1).getString());
    if (!state) {
      const std::string uuid = getColumn(0).getString();
      LOG_ERROR("The record of player {} is damaged, and is kept as it is: {}", uuid, state.error());
      throw DamagedRecord("the record of player " + uuid + " is damaged");
    }
    return std::move(*state);
  }
};

// 32 random bytes become 64 hex digits, and the buffer has a 65th place for the closing zero.
// Needs sodium_init, which the constructor of Store has called.
std::string RandomToken() {
  std::array<unsigned char, kTokenBytes> bytes{};
  randombytes_buf(bytes.data(), bytes.size());
  std::array<char, 2 * kTokenBytes + 1> text{};
  return sodium_bin2hex(text.data(), text.size(), bytes.data(), bytes.size());
}

}  // namespace

Store::Store(const Path& file) {
  // A repeated call returns 1, which is no failure, so several stores can exist in one process.
  if (sodium_init() < 0) throw std::runtime_error("no source of randomness");
  // SQLite gives its side files the mode of the database, which it would otherwise create readable by everyone.
  // ":memory:" is a database of its own that lives only as long as this store.
  const bool in_memory = file == kInMemory;
  std::error_code absent;
  // The size of 1 stands for "not empty": with it, and with `absent` left clear, a database in
  // memory is neither created as a file nor reported as empty.
  const std::uintmax_t size = in_memory ? 1 : std::filesystem::file_size(file, absent);
  if (absent && !WriteFile(file, "", FileAccess::OwnerOnly)) throw std::runtime_error("cannot create " + file.string());
  // SQLite takes an empty file for a new database, and drops a log beside it, which cannot belong to it.
  if (!absent && size == 0) LOG_WARNING("{} was empty, and starts afresh", file.string());
  // Damage inside a page would otherwise fail only the requests that touch it. The file is left as it is, for whoever
  // can mend it. quick_check reads every page once: 85 ms for ten thousand players of 9 KB each.
  const auto damaged = [&](std::string_view what) {
    database_.reset();
    return std::runtime_error(fmt::format("{} is damaged, and was left as it is: {}", file.string(), what));
  };
  try {
    // Without OPEN_CREATE a missing file would be an error, so it has to exist by now. A lock held
    // by another connection is waited for up to five seconds before a statement throws.
    database_ = std::make_unique<SQLite::Database>(file.string(), SQLite::OPEN_READWRITE, kBusyMilliseconds);
    if (!in_memory) {
      const std::string verdict = database_->execAndGet("PRAGMA quick_check").getString();
      // This is a plain runtime_error, so the handler below, which takes only SQLite's own
      // exceptions, lets it through unchanged.
      if (verdict != "ok") throw damaged(verdict);
    }
    database_->exec(kSchema);
  } catch (const SQLite::Exception& error) {
    // The check can also throw instead of giving a verdict, for instance when the file is no
    // SQLite database at all. These two codes therefore count as damage too, while others, such as
    // a lock that is not released in time, are reported as a failure to open.
    if (error.getErrorCode() == SQLITE_CORRUPT || error.getErrorCode() == SQLITE_NOTADB) throw damaged(error.what());
    throw std::runtime_error(fmt::format("cannot open {}: {}", file.string(), error.what()));
  }
}

// Defined here because the header only declares SQLite::Database, and unique_ptr needs the full
// type to delete it.
Store::~Store() = default;

// IMMEDIATE takes the write lock at the start, so no other connection can write between what
// `work` reads and what it saves. If `work` throws, commit is not reached and the destructor of
// `transaction` rolls back. Calls cannot be nested, as SQLite refuses a transaction within
// another.
void Store::InTransaction(const std::function<void()>& work) {
  SQLite::Transaction transaction(*database_, SQLite::TransactionBehavior::IMMEDIATE);
  work();
  transaction.commit();
}

// The address is compared exactly, including upper and lower case. The local account has NULL
// there, which equals no text, so it is never found this way.
std::optional<StoredAccount> Store::FindAccount(const std::string& email) {
  Query account(*database_, "SELECT id, password_hash FROM accounts WHERE email = ?", email);
  if (!account.executeStep()) return std::nullopt;
  return StoredAccount{account.getColumn(0).getInt64(), account.getColumn(1).getString()};
}

// An address that is already taken breaks the UNIQUE rule and throws.
AccountId Store::CreateAccount(const std::string& email, const std::string& password_hash) {
  Query(*database_, "INSERT INTO accounts (email, password_hash) VALUES (?, ?)", email, password_hash).exec();
  return database_->getLastInsertRowid();
}

// UNIQUE does not hold for NULLs, so the table itself would accept several accounts without an
// address. Looking first is what keeps it to one.
AccountId Store::LocalAccount() {
  if (const auto id = Query(*database_, "SELECT id FROM accounts WHERE email IS NULL").FirstNumber()) return *id;
  database_->exec("INSERT INTO accounts DEFAULT VALUES");
  return database_->getLastInsertRowid();
}

std::string Store::IssueToken(TokenKind kind, AccountId account, const std::string& note) {
  std::string token = RandomToken();
  const int kind_number = static_cast<int>(kind);
  Query(*database_, "INSERT INTO tokens (hash, kind, account, note) VALUES (?, ?, ?, ?)", ContentHash(token),
        kind_number, account, note)
      .exec();
  // Sorts this account's tokens of this kind from newest to oldest, skips 16 and deletes the rest;
  // LIMIT -1 means no limit. The 17th token thus removes the first, and the one just inserted
  // always survives.
  Query(*database_,
        "DELETE FROM tokens WHERE serial IN (SELECT serial FROM tokens WHERE kind = ? AND account = ? ORDER BY serial "
        "DESC LIMIT -1 OFFSET ?)",
        kind_number, account, kTokensKeptPerKind)
      .exec();
  return token;
}

// The kind must match as well, so a token issued for one purpose is not accepted for another.
std::optional<TokenGrant> Store::FindToken(TokenKind kind, std::string_view token) {
  Query query(*database_, "SELECT account, note FROM tokens WHERE hash = ? AND kind = ?", ContentHash(token),
              static_cast<int>(kind));
  if (!query.executeStep()) return std::nullopt;
  return TokenGrant{query.getColumn(0).getInt64(), query.getColumn(1).getString()};
}

// An unknown token deletes nothing and is no error.
void Store::RevokeToken(std::string_view token) {
  Query(*database_, "DELETE FROM tokens WHERE hash = ?", ContentHash(token)).exec();
}

std::optional<StoredPlayer> Store::PlayerOf(AccountId account) {
  return Query(*database_, "SELECT uuid, state FROM players WHERE account = ?", account).FirstPlayer();
}

std::optional<StoredPlayer> Store::FindPlayer(const std::string& uuid) {
  return Query(*database_, "SELECT uuid, state FROM players WHERE uuid = ?", uuid).FirstPlayer();
}

std::optional<AccountId> Store::AccountOfNewestPlayer() {
  return Query(*database_, "SELECT account FROM players ORDER BY serial DESC LIMIT 1").FirstNumber();
}

std::vector<std::string> Store::NewestPlayerIds(int count) {
  return Query(*database_, "SELECT uuid FROM players ORDER BY serial DESC LIMIT ?", count).Texts();
}

// The first save inserts the row, and later ones replace only its state. The serial therefore
// keeps the order in which players were first saved, on which the two queries for the newest rely.
// The uuid column is not updated either, so an account's player must keep its uuid.
void Store::SavePlayer(AccountId account, const StoredPlayer& player) {
  // Most requests only read, and then nothing is written.
  Query(*database_,
        "INSERT INTO players (account, uuid, state) VALUES (?, ?, ?) ON CONFLICT (account) DO UPDATE SET state = "
        "excluded.state WHERE state != excluded.state",
        account, player.uuid, ToJsonText(player))
      .exec();
}

// Each direction has its own row. A missing one reads as status 0 with no support time.
Relation Store::RelationOf(const std::string& from, const std::string& to) {
  Query query(*database_, "SELECT status, last_support_time FROM relations WHERE from_uuid = ? AND to_uuid = ?", from,
              to);
  if (!query.executeStep()) return {};
  return {query.getColumn(0).getInt(), query.getColumn(1).getString()};
}

// The whole row is replaced, so to change one field, start from what RelationOf returns. The
// values follow the order of the columns in kSchema.
void Store::SetRelation(const std::string& from, const std::string& to, const Relation& relation) {
  Query(*database_, "INSERT OR REPLACE INTO relations VALUES (?, ?, ?, ?)", from, to, relation.status,
        relation.last_support_time)
      .exec();
}

// UNION drops duplicates, so two players who follow each other appear once in each other's list.
std::vector<std::string> Store::FriendsOf(const std::string& uuid) {
  return Query(*database_,
               "SELECT to_uuid FROM relations WHERE from_uuid = ?1 AND status = ?2 UNION SELECT from_uuid FROM "
               "relations WHERE to_uuid = ?1 AND status = ?2 ORDER BY 1",
               uuid, kFollow)
      .Texts();
}

// count(*) gives a row even when nothing matches, so there is always a number to dereference. Only
// those whom the player follows are counted, not the followers.
int Store::CountFollowed(const std::string& uuid) {
  return static_cast<int>(
      *Query(*database_, "SELECT count(*) FROM relations WHERE from_uuid = ? AND status = ?", uuid, kFollow)
           .FirstNumber());
}

}  // namespace hexwatch::server
