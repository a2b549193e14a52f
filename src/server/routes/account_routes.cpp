// Accounts, the making of a player, and the player's profile and parties.
#include <stdexcept>

#include "engine/core/utf8.h"
#include "net/api/requests.h"
#include "net/server_settings.h"
#include "server/routes/log_in_guard.h"
#include "server/routes/router.h"

namespace hexwatch::server {
namespace {

// Wider than the game's input fields, whose limits are a matter of layout.
constexpr int kMaxNameCharacters = 40;
constexpr int kMaxCommentCharacters = 200;
constexpr std::size_t kMaxEmailBytes = 254;
constexpr std::size_t kMaxPasswordBytes = 1024;
constexpr std::size_t kMaxPartySize = 12;

void RequireName(const std::string& name) {
  RequireValid(CountCharacters(name) <= kMaxNameCharacters, "a name is too long");
}

void LogInByEmail(Call& call, const ApiLauncherLogin::SendParamater& body) {
  const std::string email = ToLower(Trim(body.email));
  RequireValid(Contains(email, "@") && email.size() <= kMaxEmailBytes, "that is not an e-mail address");
  RequireValid(!body.password.empty() && body.password.size() <= kMaxPasswordBytes,
               "the password is empty or too long");
  if (!call.log_in_hold) throw std::logic_error("a log-in outside a request");
  LogInGuard::Hold& hold = *call.log_in_hold;
  const std::optional<StoredAccount> known = call.store.FindAccount(email);
  // A guess at a password is a try at a known account, counted before its hash. A run with the hash made checks the
  // wait once more, its try already counted; so does one whose account was made meanwhile by a log-in like it, which
  // the bucket of new accounts let through.
  if (known && !call.password_outcome)
    call.log_ins.BeginTry(email, body.password, call.server_time, hold);
  else
    call.log_ins.RequireMayTry(email, call.server_time);

  // The first log-in with an address makes its account.
  AccountId account = 0;
  if (known) {
    if (!call.PasswordMatches(known->password_hash, body.password)) {
      call.log_ins.NoteFailure(email, call.server_time, hold);
      throw Refusal{Refusal::Status::Unauthorized, refusal_code::kNotAllowed, "wrong address or password"};
    }
    call.log_ins.NoteSuccess(email, hold);
    account = known->id;
  } else {
    call.log_ins.TakeNewAccount(call.server_time, hold);
    const std::string hash = call.NewPasswordHash(body.password);
    account = call.store.CreateAccount(email, hash);
    call.log_ins.NoteAccountMade(hold);
  }
  call.members.Set("token", call.store.IssueToken(TokenKind::Account, account));
  call.members.Set("error", "");
}

ApiResponseUserCheck CheckUser(Call& call, const ApiUserCheck::SendParamater& body) {
  // A token that leads to no account leads to no player either.
  if (const auto grant = call.store.FindToken(TokenKind::Account, body.tolvar_token)) call.LoadPlayer(grant->account);
  if (!call.player) return {};
  call.api_token = call.store.IssueToken(TokenKind::Api, call.account);
  return {.uuid = call.player->uuid};
}

ApiResponseCreate UnitsAndParties(const Player& player) {
  return {.units = player.UnitRows(), .parties = player.PartyRows()};
}

ApiResponseCreate CreatePlayer(Call& call, const ApiCreate::SendParamater& body) {
  call.IdentifyByAccountToken(body.tolvar_token);
  RequireAllowed(!call.player, "the account already has a player");
  RequireValid(!body.name.empty(), "the name is empty");
  RequireName(body.name);
  call.CreatePlayer(body.name);
  call.api_token = call.store.IssueToken(TokenKind::Api, call.account);
  return UnitsAndParties(*call.player);
}

// The player block is the whole answer.
void GetProfile(Call&) {}

ApiResponseCreate UpdateProfile(Call& call, const ApiPlayer::SendParamater& body) {
  Player& player = *call.player;
  RequireName(body.name);
  RequireName(body.hero_name);
  RequireValid(CountCharacters(body.players_comment) <= kMaxCommentCharacters, "the message is too long");
  const OwnedUnit& partner = RequireFound(player.FindUnit(body.partner_id), "partner");
  RequireValid(body.partner_rank >= 0 && body.partner_rank <= partner.promotion_num,
               "the partner has not reached that rank");
  RequireFound(player.FindUnit(body.supporter_id), "supporter");
  // A background that has expired since it was chosen may stay.
  const bool is_kept =
      body.bg_image == player.bg_image || body.bg_image == kDefaultHomeBackground || body.bg_image == 0;
  const bool is_owned =
      call.masters.KindOfItem(body.bg_image) == ItemKind::HomeBackground && player.Count(body.bg_image) > 0;
  RequireAllowed(is_kept || is_owned, "that background is not owned");

  if (!body.name.empty()) player.name = body.name;
  if (!body.hero_name.empty()) player.hero_name = body.hero_name;
  player.comment = body.players_comment;
  player.partner_id = body.partner_id;
  player.partner_rank = body.partner_rank;
  player.supporter_id = body.supporter_id;
  player.bg_image = body.bg_image;
  return UnitsAndParties(player);
}

ApiResponseParty GetParties(Call& call) { return {.parties = call.player->PartyRows()}; }

std::vector<int> ReadMembers(Player& player, const std::string& unit_list) {
  std::vector<int> members;
  if (unit_list.empty()) return members;
  for (const std::string& text : Split(unit_list, ',')) {
    const int unit_id = RequireFound(player.FindUnit(ParseInt(text).value_or(0)), "unit").unit_id;
    RequireValid(!Includes(members, unit_id), "a unit is in a party twice");
    members.push_back(unit_id);
  }
  RequireValid(members.size() <= kMaxPartySize, "a party is too large");
  return members;
}

ApiResponseParty UpdateParties(Call& call, const ApiParty::SendParamater& body) {
  Player& player = *call.player;
  for (const ApiParty::Parties& party : body.parties) {
    RequireValid(party.number >= 1 && party.number <= std::ssize(player.parties), "no such party");
    RequireName(party.name);
    player.parties[party.number - 1] = {party.name, ReadMembers(player, party.unit_list)};
  }
  return GetParties(call);
}

}  // namespace

void AddAccountRoutes(Router& router) {
  router.Begin(Access::Account, service_path::kAccount);
  router.Post<ApiLauncherLogin>(LogInByEmail);

  router.Begin(Access::Open);
  router.Post<ApiUserCheck>(CheckUser);
  router.Post<ApiCreate>(CreatePlayer);

  router.Begin(Access::Player);
  router.Get<ApiPlayer>(GetProfile);
  router.Post<ApiPlayer>(UpdateProfile);
  router.Get<ApiParty>(GetParties);
  router.Post<ApiParty>(UpdateParties);
}

}  // namespace hexwatch::server
