// The server's database: accounts, their tokens, their players and who follows whom. Passwords and tokens are kept only
// as hashes. A failure of the database is thrown, and rolls the transaction back like a refusal. One thread at a time.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/files.h"
#include "server/state/player_state.h"

namespace SQLite {
class Database;
}

namespace hexwatch::server {

using AccountId = std::int64_t;

// The numbers are stored.
enum class TokenKind { Account = 1, Api = 2, Payment = 3, OneTime = 4, WebOrder = 5 };

struct TokenGrant {
  AccountId account = 0;
  std::string note;
};

struct StoredAccount {
  AccountId id = 0;
  std::string password_hash;
};

// How one player stands to another.
struct Relation {
  int status = 0;  // One of ApiFriendUpdate's FRIEND_STATUS values.
  std::string last_support_time;
};

// A stored record that does not fit its type. It is logged, with the player and the field, and left as it is.
struct DamagedRecord : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class Store {
 public:
  // The file name of a database that is never written to disk.
  static constexpr const char* kInMemory = ":memory:";

  explicit Store(const Path& file);
  ~Store();

  // All that `work` writes takes effect, or none of it when it throws.
  void InTransaction(const std::function<void()>& work);

  // The account of an address, with its password's hash. The caller checks the password, away from the store's lock.
  std::optional<StoredAccount> FindAccount(const std::string& email);
  AccountId CreateAccount(const std::string& email, const std::string& password_hash);
  // The account of whoever started this server. No address leads to it.
  AccountId LocalAccount();

  // A new random token. Only an account's newest tokens of each kind stay valid.
  std::string IssueToken(TokenKind kind, AccountId account, const std::string& note = {});
  std::optional<TokenGrant> FindToken(TokenKind kind, std::string_view token);
  void RevokeToken(std::string_view token);

  // These throw DamagedRecord for a record that does not fit.
  std::optional<StoredPlayer> PlayerOf(AccountId account);
  std::optional<StoredPlayer> FindPlayer(const std::string& uuid);
  std::optional<AccountId> AccountOfNewestPlayer();
  std::vector<std::string> NewestPlayerIds(int count);
  void SavePlayer(AccountId account, const StoredPlayer& player);

  Relation RelationOf(const std::string& from, const std::string& to);
  void SetRelation(const std::string& from, const std::string& to, const Relation& relation);
  // Everyone who follows this player or is followed by them, by id.
  std::vector<std::string> FriendsOf(const std::string& uuid);
  int CountFollowed(const std::string& uuid);

 private:
  std::unique_ptr<SQLite::Database> database_;
};

}  // namespace hexwatch::server
