// One request while it is being answered, inside its transaction. By the time a handler runs, the caller has been
// identified as its route demands; when the handler returns, the player is saved and goes into the reply's player
// block.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/codec.h"
#include "engine/core/random.h"
#include "server/find.h"
#include "server/http_message.h"
#include "server/refusal.h"
#include "server/routes/log_in_guard.h"
#include "server/state/player.h"
#include "server/state/store.h"
#include "server/switches.h"

namespace hexwatch::server {

// A password's hash takes far too long to be made while the server's one lock is held. The first time that a handler
// asks for one, this is thrown: the request is rolled back, the hash is made without the lock, and the request runs
// again with the outcome.
struct PasswordWork {
  std::string password;
  std::string stored_hash;  // Empty: make a new hash of the password.
  bool operator==(const PasswordWork&) const = default;
};

struct PasswordOutcome {
  PasswordWork work;
  bool matches = false;
  std::string new_hash;
};

struct Call {
  // Refuses a body that is not JSON, lacks a field of the record, or holds a value that does not fit its field.
  template <class Body>
  Body Read() const {
    const Json sent = ParseBody();
    Body body;
    FromJson(sent, body);
    RequireValid(Covers(sent, ToJson(body)), "a field is missing or does not fit");
    return body;
  }

  // Each refuses unless the token is valid.
  void IdentifyByAccountToken(std::string_view token);
  void IdentifyByApiToken(std::string_view uuid);
  // For routes that are open to all but answer a known player in their language and time.
  void TryIdentifyByApiToken();

  // For the identified account.
  void CreatePlayer(std::string name);
  // Anyone by their id, also a player whom the computer runs. None for a player whose record is damaged.
  std::optional<Player> FindOther(const std::string& uuid) const;

  DateTime Now() const { return player ? player->Now() : server_time; }
  std::string Language() const { return player && !player->lang.empty() ? player->lang : "en"; }
  // The number in one place of the path.
  int PathNumber(std::size_t place) const;

  // Each throws PasswordWork unless the request runs again with its outcome.
  bool PasswordMatches(const std::string& stored_hash, const std::string& password) const;
  std::string NewPasswordHash(const std::string& password) const;

  static bool Covers(const Json& sent, const Json& understood);
  Json ParseBody() const;
  void LoadPlayer(AccountId id);

  const ServerRequest& request;
  const Masters& masters;
  const ServerSwitches& switches;
  const std::string& base_url;
  Store& store;
  RandomSource& random;
  DateTime server_time;
  LogInGuard& log_ins;
  const PasswordOutcome* password_outcome = nullptr;
  // What the request holds of `log_ins` while it runs and waits for its hash. None outside a request.
  LogInGuard::Hold* log_in_hold = nullptr;

  std::vector<std::string> path_values{};
  AccountId account = 0;
  std::optional<Player> player{};
  std::string api_token{};  // Without one the reply has no player block.

  // What the handler adds to the envelope.
  Json members = Json::Object();
  int status_code = ApiResponseStatus::kOk;
  std::string status_error{};  // Why, beside a status code that is not a success.
  // Set in place of all that by a route that answers with a web page.
  std::optional<ServerReply> page{};
};

}  // namespace hexwatch::server
