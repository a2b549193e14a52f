/*
 * Identifies a request's caller, reads its body and gives handlers what they need of players,
 * passwords and path values. A token leads through the store to an account, and LoadPlayer then
 * fills in the player if the account has one. Time and language follow that player once loaded.
 * What breaks a rule leaves as a thrown Refusal, while the two password methods throw PasswordWork
 * until the request runs again with a matching outcome.
 */
#include "server/routes/call.h"

#include "data/master/master_constants.h"
#include "net/api/requests.h"

namespace hexwatch::server {
namespace {

// A player id doubles as the friend code, so it is nine digits that are easy to pass on.
constexpr int kFirstPlayerId = 100'000'000;
constexpr int kPlayerIdEnd = 1'000'000'000;

[[noreturn]] void RefuseToken() {
  throw Refusal{Refusal::Status::Unauthorized, api_error::kBadToken, "the token is not valid"};
}

}  // namespace

Json Call::ParseBody() const {
  Result<Json> json = Json::Parse(request.body);
  RequireValid(json && json->IsObject(), "the body is not a JSON object");
  return std::move(*json);
}

// Compares what was sent with what the record writes back after reading it. Fields that the record
// does not know are ignored: {"a":1,"b":2} covers {"a":1}, but {"a":"1"} does not cover {"a":0}.
// Arrays must agree in length and order.
bool Call::Covers(const Json& sent, const Json& understood) {
  if (understood.IsObject()) {
    return sent.IsObject() && std::ranges::all_of(understood.members(), [&](const Json::Member& member) {
             return Covers(sent[member.first], member.second);
           });
  }
  if (understood.IsArray()) return sent.IsArray() && std::ranges::equal(sent.items(), understood.items(), Covers);
  return sent == understood;
}

// The account is set even when it has no player yet, which the making of a player relies on.
void Call::LoadPlayer(AccountId id) {
  account = id;
  if (std::optional<StoredPlayer> state = store.PlayerOf(id)) player.emplace(std::move(*state), masters, server_time);
}

void Call::IdentifyByAccountToken(std::string_view token) {
  std::optional<TokenGrant> grant = store.FindToken(TokenKind::Account, token);
  if (!grant) grant = store.FindToken(TokenKind::Payment, token);
  if (!grant) RefuseToken();
  LoadPlayer(grant->account);
}

void Call::TryIdentifyByApiToken() {
  if (const auto grant = store.FindToken(TokenKind::Api, request.Header("api-token"))) LoadPlayer(grant->account);
}

void Call::IdentifyByApiToken(std::string_view uuid) {
  TryIdentifyByApiToken();
  // A valid token of another player is refused too. The player is dropped first, so that Now() and
  // Language() fall back to the server's time and "en".
  if (!player || player->uuid != uuid) {
    player.reset();
    RefuseToken();
  }
  api_token = request.Header("api-token");
  if (switches.ban_message)
    throw Refusal{Refusal::Status::Forbidden, refusal_code::kNotAllowed, "the account is barred"};
}

void Call::CreatePlayer(std::string name) {
  std::string uuid;
  do {
    uuid = std::to_string(random.Range(kFirstPlayerId, kPlayerIdEnd));
  } while (FindOther(uuid));

  player = Player::Create(uuid, std::move(name), masters, server_time);
  if (switches.skip_tutorial) player->ClearUpTo(MasterConstants::LAST_TUTORIAL_STAGE_ID);
  for (const ComputerPlayerRow& row : masters.computer_players) {
    if (row.follows_newcomers) store.SetRelation(row.uuid, uuid, {ApiFriendUpdate::FRIEND_STATUS_FOLLOW});
  }
}

std::optional<Player> Call::FindOther(const std::string& uuid) const {
  if (const ComputerPlayerRow* row = FindBy(masters.computer_players, &ComputerPlayerRow::uuid, uuid)) {
    return Player::Computer(*row, Language(), masters, Now());
  }
  // Another's damaged record, which the store has logged, must not fail the calls of everyone who lists that player.
  std::optional<StoredPlayer> state;
  try {
    state = store.FindPlayer(uuid);
  } catch (const DamagedRecord&) {
    return std::nullopt;
  }
  if (!state) return std::nullopt;
  return Player(std::move(*state), masters, server_time);
}

// The outcome counts only for the very same work. If the stored hash differs on the second run,
// the old answer is not used and the new work is thrown.
bool Call::PasswordMatches(const std::string& stored_hash, const std::string& password) const {
  PasswordWork work{password, stored_hash};
  if (!password_outcome || password_outcome->work != work) throw work;
  return password_outcome->matches;
}

std::string Call::NewPasswordHash(const std::string& password) const {
  PasswordWork work{password, {}};
  if (!password_outcome || password_outcome->work != work) throw work;
  return password_outcome->new_hash;
}

int Call::PathNumber(std::size_t place) const {
  const std::optional<int> number = ParseInt(path_values.at(place));
  RequireValid(number.has_value(), "the path holds no number");
  return *number;
}

}  // namespace hexwatch::server
